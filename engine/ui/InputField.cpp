// All writes to the text go through SetText, the one place where the limit is enforced.
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/ui/Utf8.h"

namespace engine {

// Filters text through the limit, then stores it and notifies listeners only if it differs from
// what is held. Typed bytes edit a copy that is committed once per call, so one batch raises at
// most one value change. Selection opens the field to typing, and a new line or deselection ends
// the edit.
std::string InputField::WithinLimit(std::string text) const {
    return limit > 0 ? Utf8::Truncate(text, limit) : text;
}

void InputField::SetText(std::string text) {
    std::string kept = WithinLimit(std::move(text));
    if (kept == content) {
        return;
    }
    content = std::move(kept);
    onValueChanged.Invoke(content);
}

void InputField::SetCharacterLimit(int characters) {
    limit = std::max(characters, 0);
    SetText(content);
}

void InputField::ActivateInputField() {
    if (IsInteractable()) {
        focused = true;
    }
}

void InputField::DeactivateInputField() {
    // A submit already cleared the focus, so the later deselection stops here and the end-edit
    // listeners are not called twice.
    if (!focused) {
        return;
    }
    focused = false;
    onEndEdit.Invoke(content);
}

void InputField::ReceiveTyping(const std::string& typed) {
    if (!focused) {
        return;
    }
    std::string edited = content;
    bool droppingCharacter = false;  // a character typed past the limit, with its continuation bytes
    for (char byte : typed) {
        if (byte == '\n' || byte == '\r') {
            // Commit comes first so that the end-edit listeners get the final text; bytes after
            // the new line are discarded.
            SetText(edited);
            DeactivateInputField();
            return;
        }
        if (byte == '\b') {
            Utf8::EraseLast(edited);
            continue;
        }
        if (Utf8::StartsCharacter(byte)) {
            // Decided on a character's first byte and kept for its continuation bytes: with limit
            // 2 and "ab" held, both bytes of a typed "é" are dropped.
            droppingCharacter = limit > 0 && Utf8::CodePointCount(edited) >= limit;
        }
        if (!droppingCharacter) {
            edited.push_back(byte);
        }
    }
    SetText(edited);
}

}  // namespace engine
