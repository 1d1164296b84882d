// The collection: every red gun, blue gun, charm and chip by category, and in its unlock-selection
// mode the purchase of one locked item's unlock for unstable cores. The purchase needs the cores
// held, but spending unstable cores never lowers the balance.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

namespace game {

class CollectionWindow : public engine::Behaviour {
public:
    static constexpr int kNoSelection = 999;
    static constexpr int kShortOfCoresText = 97;
    static constexpr int kShortOfCoresSecondText = 82;
    static constexpr int kUnlockedText = 650;
    static constexpr int kUnstableCoreIcon = 8;
    static constexpr int kUnlockSound = 13;
    static constexpr float kUnlockSoundPitch = 1.2f;

    // The item chosen in unlock-selection mode: 0 red gun, 1 blue gun, 2 charm, 3 chip, and its id.
    int UnlockSelectTypeID = kNoSelection;
    int UnlockSelectItemID = kNoSelection;
    SELKA_FIELDS(UnlockSelectTypeID, UnlockSelectItemID)

    // The collection window the hub holds; null while there is none.
    static CollectionWindow* Current();

    // Called by the buy buttons of the gun and item detail windows.
    void SelectUnlock_Submit();

private:
    // The name the purchase pop-up shows; empty for an unknown type.
    std::string SelectedItemName() const;
    void CloseDetailWindow() const;
    void WindowReload();
};

}  // namespace game
