/*
 * Offers one randomly drawn charm for unstable cores. Opening the window draws the charm into
 * ItemID, and the picture, texts, detail view, grant and pop-up all read that field, so the player
 * gets the charm that was shown. A completed hold on the get button either pays, saves and closes,
 * or refuses and blinks the button. Each of these outcomes sets FillButton::PushEnabled again, so
 * that later holds are accepted.
 */
#include "game/run/map/UnstableCharmWindow.h"

#include <cstddef>
#include <string>

#include "engine/core/Random.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/InGameDataManager.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/SelkaItemStatus.h"
#include "game/core/TextNumbers.h"
#include "game/core/TokenStatus.h"
#include "game/flow/SoundPool.h"
#include "game/run/map/AccessPointTrade.h"
#include "game/run/map/AccessPointWindow.h"
#include "game/ui/hub/ColorStorage.h"
#include "game/ui/hub/FillButton.h"
#include "game/ui/hub/FlavorWindow.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/OptionalParts.h"
#include "game/ui/hub/WindowConventions.h"

namespace game {
namespace {

using access_window::InterfaceText;

constexpr int kDetailSound = 0;
constexpr int kPushSound = 1;
constexpr int kCharmCategory = 2;
constexpr int kCharmRarity = 0;
constexpr float kDetailIconSize = 128.0f;
constexpr int kGotText = 29;
constexpr int kSpentText = 143;

void PlayInterfaceSound(int preset) {
    if (SoundPool::Instance) {
        SoundPool::Instance->PreSetSoundPlay(preset);
    }
}

int HeldCores() {
    return TokenStatus::Required().Core_Unstable;
}

std::string CharmSprite(int charmID) {
    return ItemResourceStorage::SpriteAt(ItemResourceStorage::Required().SelkaCharm, charmID);
}

std::string UnstableCoreSprite() {
    return ItemResourceStorage::SpriteAt(ItemResourceStorage::Required().ItemIcons, kUnstableCoreIcon);
}

// Uses the global generator, not the item draws of ItemManager. The list needs at least one entry,
// because the drawn index is used without a further check.
int DrawUnstableCharm() {
    const auto& charms = SelkaItemStatus::UnstableCharmID;
    const int index = engine::Random::Global().Range(0, static_cast<int>(charms.size()));
    return charms[static_cast<size_t>(index)];
}

}  // namespace

// The buttons are set before the open steps, so they match the cores held even when those steps
// report false. In that case no new charm is drawn and ItemID keeps its value.
void UnstableCharmWindow::OnEnable() {
    AdButtonActiveCheck();
    if (!OpenWindowSteps({isOpen, canvasgroup.get(), Anim.get()}, kOpenState)) {
        return;
    }
    ItemSetUp();
    AdButtonActiveCheck();
}

// Each call draws anew, so calling it on an open window would swap the charm under the player.
void UnstableCharmWindow::ItemSetUp() {
    SetText(UseUnstableCountText, "-" + IntegerText(UnstableCharmCost));
    ItemID = DrawUnstableCharm();
    if (ItemImage) {
        ItemImage->sprite = CharmSprite(ItemID);
    }
    ExcelSheetManager& texts = ExcelSheetManager::Required();
    SetText(CharmNameText, texts.GetCharmText(ItemID, true));
    SetText(CharmEffectText, texts.GetCharmText(ItemID, false));
}

// The get button is shown even when cores are short, because GetButtonPush is what explains the
// refusal.
void UnstableCharmWindow::AdButtonActiveCheck() {
    SetShown(AdButton, IsShortOfCores());
    SetShown(GetButton, true);
}

// Read anew each frame, so cores gained while the window is open show up without a call from
// elsewhere.
void UnstableCharmWindow::Update() {
    SetText(UnstableCountText, IntegerText(HeldCores()));
}

void UnstableCharmWindow::ItemButtonPush() {
    // The tip list is static and shared, so it is emptied before the detail window opens for this
    // charm.
    FlavorWindow::TipsList.clear();
    if (MainUI_Root* hub = MainUI_Root::Instance.get()) {
        ExcelSheetManager& texts = ExcelSheetManager::Required();
        hub->FlavorWindow_Open(CharmSprite(ItemID), ColorStorage::ItemCategoryColorList[kCharmCategory],
                               texts.GetCharmText(ItemID, true), texts.GetCharmText(ItemID, false),
                               kCharmRarity, false, kDetailIconSize, FlavorWindow::WindowMode::Basic);
    }
    PlayInterfaceSound(kDetailSound);
}

// A hold that completes after the window has closed (a second finger on the close button) must not
// take the offer a second time, nor leave the hold lock shut.
void UnstableCharmWindow::GetButtonPush() {
    if (!isOpen) {
        FillButton::PushEnabled = true;
        return;
    }
    PlayInterfaceSound(kPushSound);
    // Tested before anything is granted, so a refusal leaves charm, cores and save untouched.
    if (IsShortOfCores()) {
        RefuseShortOfCores();
        return;
    }
    // Charm and payment both come before the save, so that a single save holds the two together.
    GrantCharm(ItemID);
    MainManager::Core_Unstable_Add(-UnstableCharmCost);
    InGameDataManager::Required().DataSave(false);
    // Must precede any new ItemSetUp, since it names the bought charm through ItemID.
    ShowPurchase();
    WindowClose();
}

bool UnstableCharmWindow::IsShortOfCores() const {
    // Holding exactly the price is enough: with a price of 3, 3 cores buy and 2 are short.
    return HeldCores() < UnstableCharmCost;
}

// The advert button stays offered: it is the way to the cores the charm needs.
void UnstableCharmWindow::RefuseShortOfCores() {
    if (MainUI_Root* hub = MainUI_Root::Instance.get()) {
        hub->MiniPopOpen(InterfaceText(kUnstableCoreText) + InterfaceText(kShortText), UnstableCoreSprite(),
                         false, false);
    }
    // The lock is lifted here because a refusal leaves the window open, and the player may hold
    // again.
    FillButton::PushEnabled = true;
    StartCoroutine(GetButtonReload());
}

void UnstableCharmWindow::ShowPurchase() {
    MainUI_Root* hub = MainUI_Root::Instance.get();
    if (!hub) {
        return;
    }
    // Texts and icons match by position: the charm gained first, then the cores spent.
    hub->MiniPopOpen_List(
        {InterfaceText(kGotText) + ":" + ExcelSheetManager::Required().GetCharmText(ItemID, true),
         InterfaceText(kSpentText) + " x" + IntegerText(UnstableCharmCost)},
        {CharmSprite(ItemID), UnstableCoreSprite()}, false, true);
}

// Hides the button for one frame. The trigger is set last, once the button that carries the
// animator is shown again.
engine::Routine UnstableCharmWindow::GetButtonReload() {
    SetShown(GetButton, false);
    co_await engine::NextFrame();
    SetShown(GetButton, true);
    if (GetButtonAnim) {
        GetButtonAnim->SetTrigger(kGetButtonReloadTrigger);
    }
}

// Does nothing on a closed window, so a repeated close does not replay the closing animation.
void UnstableCharmWindow::WindowClose() {
    if (!isOpen) {
        return;
    }
    FillButton::PushEnabled = true;
    CloseWindowSteps({isOpen, canvasgroup.get(), Anim.get()}, kCloseState);
}

engine::MessageResult UnstableCharmWindow::ReceiveMessage(std::string_view method,
                                                          engine::MessageArg argument) {
    // These names are the link to callers that only hold a string, such as the fill button built
    // with "GetButtonPush"; renaming a method means keeping the key in step.
    static const engine::MessageTable<UnstableCharmWindow> table{
        {"WindowClose", &UnstableCharmWindow::WindowClose},
        {"GetButtonPush", &UnstableCharmWindow::GetButtonPush}};
    return table.Dispatch(*this, method, argument);
}

}  // namespace game
