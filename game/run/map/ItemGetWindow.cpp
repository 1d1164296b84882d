#include "game/run/map/ItemGetWindow.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/MainManager.h"
#include "game/core/SelkaItemStatus.h"
#include "game/core/TextNumbers.h"
#include "game/core/ZorizaItemStatus.h"
#include "game/flow/ScreenEffectManager.h"
#include "game/flow/SoundPool.h"
#include "game/run/map/AccessPointTrade.h"
#include "game/ui/hub/ColorStorage.h"
#include "game/ui/hub/FlavorWindow.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/OptionalParts.h"

namespace game {
namespace {

using access_window::InterfaceText;
using access_window::ItemName;
using access_window::ItemSprite;

constexpr int kButtonSoundPreset = 0;
constexpr int kTakeSoundPreset = 1;
constexpr int kRerollCountText = 63;
constexpr float kDetailIconSize = 100.0f;
constexpr size_t kCharmKind = 2;
constexpr size_t kChipKind = 3;

int Rarity(int itemType, int itemID) {
    switch (itemType) {
        case 0:
            return SelkaItemStatus::RarityCheck(itemID);
        case 1:
            return ZorizaItemStatus::RarityCheck(itemID);
        default:
            return 0;
    }
}

std::string Description(int itemType, int itemID) {
    ExcelSheetManager& texts = ExcelSheetManager::Required();
    switch (itemType) {
        case 0:
            return texts.GetCharmText(itemID, false);
        case 1:
            return texts.GetChipText(itemID, 1);
        default:
            return "";
    }
}

engine::Color FrameColor(int itemType) {
    return ColorStorage::ItemImageColor[itemType == 1 ? kChipKind : kCharmKind];
}

bool IsBox(const AccessObject& object) {
    return object.accesstype == AccessObject::AccessType::SelkaCharm ||
           object.accesstype == AccessObject::AccessType::ZorizaChip;
}

}  // namespace

void ItemGetWindow::OnEnable() {
    OpenFor(TargetAccessObj.get());
}

void ItemGetWindow::ListReload(std::vector<int> SetItemType, std::vector<int> SetItemID,
                               AccessObject* SetAccessObject) {
    TargetAccessObj = SetAccessObject;
    ItemTypeList = std::move(SetItemType);
    ItemIDList = std::move(SetItemID);
    if (!SetAccessObject) {
        ShowOffers(0);
        return;
    }
    ShowRerollControls(*SetAccessObject);
    SetText(UseCountText, IntegerText(SetAccessObject->UseCount));
    ShowOffers(SetAccessObject->UseCount);
}

// The first room's free box offers its one charm without a reroll.
void ItemGetWindow::ShowRerollControls(const AccessObject& box) {
    if (box.forcesettingitem == AccessObject::ForceSettingItem::Zezodi) {
        SetShown(RerollButton, false);
        SetShown(AdButton, false);
        return;
    }
    SetShown(RerollButton, true);
    if (MainUI_Root::Instance) {
        MainUI_Root::Instance->WaitTutorialAdd(kRerollTutorial);
    }
    SetText(RerollCountText, InterfaceText(kRerollCountText) + " " + IntegerText(box.RerollCount) + "/" +
                                 IntegerText(box.GetRerollMaxCount()));
}

void ItemGetWindow::ShowOffers(int useCount) {
    const size_t offers = std::min(ItemTypeList.size(), ItemIDList.size());
    if (offers > ItemButtons.size()) {
        engine::Log::Warning("ItemGetWindow: " + IntegerText(static_cast<int>(offers)) + " offers for " +
                             IntegerText(static_cast<int>(ItemButtons.size())) + " buttons");
    }
    for (size_t slot = 0; slot < ItemButtons.size(); ++slot) {
        const OfferButton& button = ItemButtons[slot];
        const bool shown = useCount > 0 && slot < offers;
        SetShown(button.Root, shown);
        if (!shown) {
            continue;
        }
        if (button.Icon) {
            button.Icon->sprite = ItemSprite(ItemTypeList[slot], ItemIDList[slot]);
        }
        SetText(button.NameText, ItemName(ItemTypeList[slot], ItemIDList[slot]));
    }
}

void ItemGetWindow::ItemButtonPush(int SetID) {
    if (SetID < 0 || static_cast<size_t>(SetID) >= std::min(ItemTypeList.size(), ItemIDList.size())) {
        engine::Log::Warning("ItemGetWindow: no offer " + IntegerText(SetID));
        return;
    }
    if (SoundPool::Instance) {
        SoundPool::Instance->PreSetSoundPlay(kButtonSoundPreset);
    }
    SelectID = SetID;
    ShowDetail(ItemTypeList[static_cast<size_t>(SetID)], ItemIDList[static_cast<size_t>(SetID)]);
}

void ItemGetWindow::ShowDetail(int itemType, int itemID) {
    MainUI_Root* hub = MainUI_Root::Instance.get();
    if (!hub) {
        return;
    }
    // Expanding the description fills the tip lines, so it comes before the window shows them.
    FlavorWindow::TipsList.clear();
    const std::string description = Description(itemType, itemID);
    hub->FlavorWindow_Open(ItemSprite(itemType, itemID), FrameColor(itemType), ItemName(itemType, itemID),
                           description, Rarity(itemType, itemID), true, kDetailIconSize,
                           FlavorWindow::WindowMode::Basic);
    FlavorWindow* detail = hub->flavorwindow.get();
    engine::Button* take =
        detail && detail->GetButton ? detail->GetButton->GetComponent<engine::Button>() : nullptr;
    if (take) {
        take->onClick.RemoveAllListeners();
        take->onClick.AddListener(this, &ItemGetWindow::GetButtonPush);
    }
}

void ItemGetWindow::GetButtonPush() {
    AccessObject* box = TargetAccessObj.get();
    const size_t offer = static_cast<size_t>(SelectID);
    if (!box || box->UseCount <= 0 || SelectID < 0 || offer >= box->ItemTypeID_List.size() ||
        offer >= box->ItemID_List.size()) {
        engine::Log::Warning("ItemGetWindow: no offer selected to take");
        return;
    }
    const int itemType = box->ItemTypeID_List[offer];
    const int itemID = box->ItemID_List[offer];
    if (SoundPool::Instance) {
        SoundPool::Instance->PreSetSoundPlay(kTakeSoundPreset);
    }
    ScreenEffectManager::BasicFlash();
    MainUI_Root* hub = MainUI_Root::Instance.get();
    if (hub && hub->flavorwindow) {
        hub->flavorwindow->FlavorWindow_Close();
    }
    if (hub) {
        hub->MiniPopOpen(ItemName(itemType, itemID), ItemSprite(itemType, itemID), false, false);
    }
    AddItem(itemType, itemID);
    box->ItemTypeID_List.erase(box->ItemTypeID_List.begin() + static_cast<std::ptrdiff_t>(offer));
    box->ItemID_List.erase(box->ItemID_List.begin() + static_cast<std::ptrdiff_t>(offer));
    --box->UseCount;
    SelectID = kNoSelection;
    ListReload(box->ItemTypeID_List, box->ItemID_List, box);
}

void ItemGetWindow::AddItem(int itemType, int itemID) {
    switch (itemType) {
        case 0:
            GrantCharm(itemID);
            break;
        case 1:
            GrantChip(itemID);
            break;
        case 2:
            MainManager::Scrap_Cursed_Add(itemID);
            break;
        default:
            engine::Log::Warning("ItemGetWindow: no item type " + IntegerText(itemType));
    }
}

void ItemGetWindow::RerollButtonReload() {
    if (TargetAccessObj) {
        ShowRerollControls(*TargetAccessObj);
    }
}

void ItemGetWindow::RerollButtonPush() {
    AccessObject* box = TargetAccessObj.get();
    if (!box || !PayReroll(*box, MainManager::RerollCost_Item)) {
        return;
    }
    box->SetUp_CharmBox();
    ListReload(box->ItemTypeID_List, box->ItemID_List, box);
}

void ItemGetWindow::OnWindowClosed() {
    AccessObject* box = TargetAccessObj.get();
    if (box && IsBox(*box)) {
        box->UseEndCheck();
    }
}

engine::MessageResult ItemGetWindow::ReceiveMessage(std::string_view method, engine::MessageArg argument) {
    static const engine::MessageTable<ItemGetWindow> table{
        {"ItemButtonPush", &ItemGetWindow::ItemButtonPush},
        {"GetButtonPush", &ItemGetWindow::GetButtonPush},
        {"RerollButtonPush", &ItemGetWindow::RerollButtonPush}};
    return DispatchOwn(table, method, argument);
}

}  // namespace game
