// A button that explains one value in the item detail window; the companion's status values are the
// one kind it explains so far, and any other kind only answers the tap with the button sound.
// Templates name the class InspectorButton; the file is named for what the button does.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldEnum.h"
#include "engine/core/Fields.h"
#include "engine/core/Messages.h"

namespace game {

class InspectorButton : public engine::Behaviour {
public:
    enum class SheetType { ZorizaStatus = 0 };

    static constexpr int kButtonSoundPreset = 0;
    static constexpr size_t kFrameColor = 3;
    static constexpr float kIconSize = 64.0f;

    SheetType sheettype = SheetType::ZorizaStatus;
    int ItemID = 0;
    SELKA_FIELDS(sheettype, ItemID)

    void ButtonPush();

    engine::MessageResult ReceiveMessage(std::string_view method, engine::MessageArg argument) override;

protected:
    // Answers the tap of a button on its own object.
    void Awake() override;
};

}  // namespace game

template <>
struct engine::FieldEnumCount<game::InspectorButton::SheetType> {
    static constexpr int value = 1;
};
