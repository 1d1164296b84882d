// The charm and chip box window: the offers of the box that opened it, one button per offer while the
// box has uses left, and its reroll. It opens itself when the hub shows it; an offer is taken from the
// item detail window, whose take button the window binds as it shows an offer.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/run/map/AccessPointWindow.h"

namespace game {

class ItemGetWindow : public AccessPointWindow {
public:
    static constexpr int kRerollTutorial = 14;
    static constexpr int kNoSelection = -1;

    std::vector<OfferButton> ItemButtons;
    engine::Ref<engine::GameObject> RerollButton;
    engine::Ref<engine::GameObject> AdButton;
    engine::Ref<engine::Text> UseCountText;
    engine::Ref<engine::Text> RerollCountText;

    // The offers shown, in button order, and the one shown last in the item detail window.
    std::vector<int> ItemTypeList;
    std::vector<int> ItemIDList;
    int SelectID = kNoSelection;
    SELKA_FIELDS(isOpen, ItemTypeList, ItemIDList, SelectID)

    void ListReload(std::vector<int> SetItemType, std::vector<int> SetItemID, AccessObject* SetAccessObject);
    // Shows offer SetID in the item detail window with its take button.
    void ItemButtonPush(int SetID);
    void GetButtonPush();
    void RerollButtonPush();
    void RerollButtonReload();

    engine::MessageResult ReceiveMessage(std::string_view method, engine::MessageArg argument) override;

protected:
    void OnEnable() override;
    void OnWindowClosed() override;

private:
    void ShowRerollControls(const AccessObject& box);
    void ShowOffers(int useCount);
    void ShowDetail(int itemType, int itemID);
    static void AddItem(int itemType, int itemID);
};

}  // namespace game
