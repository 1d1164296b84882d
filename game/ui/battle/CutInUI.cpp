/*
 * Shows the banner's waiting line and hides the banner again, on messages that ReceiveMessage
 * matches by name. NextText has to be filled before TextStart arrives, because it is read at that
 * moment.
 */
#include "game/ui/battle/CutInUI.h"

#include "engine/core/GameObject.h"
#include "game/ui/hub/TextAdder.h"

namespace game {

void CutInUI::TextStart() {
    if (!text) {
        return;
    }
    // The typewriter is looked up on the label's own object.
    if (TextAdder* typewriter = text->GetComponent<TextAdder>()) {
        typewriter->TextSet(NextText);
    } else {
        text->SetText(NextText);
    }
}

void CutInUI::CutInEnd() {
    gameObject().SetActive(false);
}

engine::MessageResult CutInUI::ReceiveMessage(std::string_view method, engine::MessageArg argument) {
    static const engine::MessageTable<CutInUI> table{{"TextStart", &CutInUI::TextStart},
                                                     {"CutInEnd", &CutInUI::CutInEnd}};
    return table.Dispatch(*this, method, argument);
}

}  // namespace game
