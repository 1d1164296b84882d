// A one-line text entry. The text never exceeds the character limit (0 means none), whether set by
// code or typed; typing reaches the field while it is focused, which selecting it does. The edit
// ends, calling the end-edit listeners with the text, when the field loses the selection or the
// player submits with a new line.
#pragma once

#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class InputField : public Selectable {
public:
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return content; }
    // Cut to the character limit; listeners hear of a change.
    void SetText(std::string text);
    int characterLimit() const { return limit; }
    void SetCharacterLimit(int characters);  // cuts the present text too; negative counts as 0

    bool isFocused() const { return focused; }
    void ActivateInputField();
    void DeactivateInputField();
    // Characters typed this frame: '\b' erases one, '\n' or '\r' submits.
    void ReceiveTyping(const std::string& typed);

    void OnSelect() override { ActivateInputField(); }
    void OnDeselect() override { DeactivateInputField(); }

private:
    std::string WithinLimit(std::string text) const;

    std::string content;
    int limit = 0;
    bool focused = false;
};

}  // namespace engine
