// The cut-in banner: a line of text that slides in over the battle. The hub empties the label and
// leaves the line to show in NextText; the banner's own animation types it out when it calls
// TextStart, so that the text never appears before the banner is in place.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class CutInUI : public engine::Behaviour {
public:
    engine::Ref<engine::Text> text;
    std::string NextText;
    SELKA_FIELDS(NextText)

    // Typed out by the label's typewriter when it has one, else shown whole.
    void TextStart();
    // The end of the banner's animation hides it.
    void CutInEnd();

    engine::MessageResult ReceiveMessage(std::string_view method, engine::MessageArg argument) override;
};

}  // namespace game
