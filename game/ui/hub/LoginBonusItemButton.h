// One icon of the login bonus window; a tap explains its currency in the item detail window.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class LoginBonusItemButton : public engine::Behaviour {
public:
    static constexpr int kTapSoundPreset = 0;
    static constexpr float kDetailIconSize = 64.0f;

    engine::Ref<engine::Image> ItemIconImage;
    engine::Ref<engine::Text> ItemCountText;
    int ItemID = 0;
    SELKA_FIELDS(ItemID)

    void ButtonPush();

    engine::MessageResult ReceiveMessage(std::string_view method, engine::MessageArg argument) override;
};

}  // namespace game
