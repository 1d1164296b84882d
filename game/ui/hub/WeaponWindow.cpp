/*
 * Fills and runs the gun window. WindowOpen stores the mode, sets the controls for it, then writes
 * one panel's picture, texts and mod lines; the mode also decides which close and confirm handlers
 * act. In swap mode the box in ChangeTargetAccessObj is the shared state: the reroll handlers
 * spend its counts and refill panel 1, and WeaponChange exchanges its gun with the heroine's. Play
 * is stopped when swap mode is set and resumed in OnDisable, which also clears the mod lines.
 * Button presses arrive by name through ReceiveMessage or as direct calls.
 */
#include "game/ui/hub/WeaponWindow.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/combat/player/GunsStatus.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/AccessObject.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/GunModsStatus.h"
#include "game/core/InGameDataManager.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/MainManager.h"
#include "game/core/TextNumbers.h"
#include "game/core/TokenStatus.h"
#include "game/shell/AdMobManager.h"
#include "game/ui/battle/BossRushModeWindow.h"
#include "game/ui/hub/ColorStorage.h"
#include "game/ui/hub/FillButton.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/OptionalParts.h"
#include "game/ui/hub/RerollEffectObj.h"
#include "game/ui/hub/WindowConventions.h"
#include "game/ui/progression/CollectionWindow.h"

namespace game {
namespace {

std::string Text(int id) {
    return ExcelSheetManager::Required().LanguageTextSearch(id, false);
}

// The upgrade bonus in single precision, as the damage formulas compute it.
int UpgradedAttack(int attack, int level) {
    // The bonus is a percentage per level and the result is rounded down. If UpgradeLvAttackPer
    // were 10, an attack of 25 at level 3 would give 1.3 * 25 = 32.5, shown as 32.
    const float factor = GunModsStatus::UpgradeLvAttackPer * static_cast<float>(level) * 0.01f + 1.0f;
    return static_cast<int>(std::floor(factor * static_cast<float>(attack)));
}

// Two-way choice used for table indexes and catalogues: red takes index 0, and any other type is
// handled as blue with index 1.
bool IsRed(const GunsStatus& gun) {
    return gun.guntype == GunsStatus::GunType::Red;
}

}  // namespace

// Each showing starts from the same state: input on, frame at full scale, and the opening
// animation played from its beginning.
void WeaponWindow::OnEnable() {
    SetWindowInteractive(MainGroup.get(), true);
    if (FrameRect) {
        FrameRect->transform().SetLocalScale(engine::Vector3::One());
    }
    if (Anim) {
        Anim->Play(kWindowOpenState, 0.0f);
    }
    isOpen = true;
}

void WeaponWindow::OnDisable() {
    // Both panels are cleared whatever the mode was. ShowModLines only appends, so lines left here
    // would reappear above those of the next gun.
    for (int panel = 0; panel < kPanelCount; ++panel) {
        ResetText(panel);
        SetShown(WeaponFrame[panel], false);
    }
    // At program end the manager may have gone first.
    if (windowtype == WindowType::WeaponChange && MainManager::Instance) {
        ResumePlay();
    }
}

void WeaponWindow::Update() {
    // RerollSubmit puts the effect at 0, and this step then moves it on frame by frame while the
    // window is active.
    if (effect) {
        RerollEffectObj::DissolveStep(*effect);
    }
}

// The order matters: the mode is stored before SetModeControls reads it, and the panel is shown
// after that call because the inspection setup hides both panels. Outside swap mode a second call
// for the other panel therefore leaves only that last panel visible. An index other than 0 or 1 is
// logged and changes nothing.
void WeaponWindow::WindowOpen(int SetWindowID, const GunsStatus& SetStatus, WindowType SetWindowType,
                              bool isResult) {
    if (SetWindowID < 0 || SetWindowID >= kPanelCount) {
        engine::Log::Warning("WeaponWindow: no panel " + IntegerText(SetWindowID));
        return;
    }
    windowtype = SetWindowType;
    SetModeControls();
    SetShown(WeaponFrame[SetWindowID], true);
    int level = SetStatus.UpgradeLv;
    std::vector<int> mods = SetStatus.GunMods.get();
    // Only the level and the mod list are replaced by the run record's; the gun ID, the base
    // attack and the other values still come from SetStatus.
    if (isResult) {
        const InGameDataManager& record = InGameDataManager::Required();
        level = record.Gun_UpGradeLv[IsRed(SetStatus) ? 0 : 1];
        mods = (IsRed(SetStatus) ? record.GunMods_Red : record.GunMods_Blue).get();
    }
    ShowGun(SetWindowID, SetStatus, level);
    ShowStatusLines(SetWindowID, SetStatus, level);
    ShowModLines(SetWindowID, mods);
}

// Hides all the confirm buttons first, so a window reopened in another mode keeps none from the
// last one. SetConfirmButtons has to come last: the inspection setup hides CategoryObj, which the
// boss-rush modes show again.
void WeaponWindow::SetModeControls() {
    SetShown(BR_SetButton, false);
    SetShown(BR_RemoveButton, false);
    SetShown(BR_CloseButton, false);
    SetShown(SelectUnlockButton, false);
    if (windowtype == WindowType::WeaponChange) {
        SetPanelsForSwap();
    } else {
        SetPanelsForInspection();
    }
    SetConfirmButtons();
}

// Serves every mode except the swap. Taps on the panels and the hold buttons are switched off, so
// these modes can't start a weapon change.
void WeaponWindow::SetPanelsForInspection() {
    for (int panel = 0; panel < kPanelCount; ++panel) {
        SetShown(WeaponFrame[panel], false);
        if (WeaponFrame_Image[panel]) {
            WeaponFrame_Image[panel]->raycastTarget = false;
        }
        if (fillbuttons[panel]) {
            fillbuttons[panel]->SetEnabled(false);
            // A hold button may have no PreImage; null is then passed in place of its object.
            SetShown(fillbuttons[panel]->PreImage ? &fillbuttons[panel]->PreImage->gameObject() : nullptr,
                     false);
        }
    }
    for (const engine::Ref<engine::GameObject>& button : ChangeVerButton) {
        SetShown(button, false);
    }
    SetShown(CategoryObj, false);
}

// Panels stay as they are: the gun box fills both, one call each.
void WeaponWindow::SetPanelsForSwap() {
    if (MainUI_Root::Instance) {
        MainUI_Root::Instance->WaitTutorialAdd(kSwapTutorial);
    }
    for (int panel = 0; panel < kPanelCount; ++panel) {
        if (fillbuttons[panel]) {
            fillbuttons[panel]->SetEnabled(true);
            SetShown(fillbuttons[panel]->PreImage ? &fillbuttons[panel]->PreImage->gameObject() : nullptr,
                     true);
        }
        if (WeaponFrame_Image[panel]) {
            WeaponFrame_Image[panel]->raycastTarget = true;
        }
    }
    SetShown(CategoryObj, true);
    SetText(CategoryText, Text(kSwapCaptionText));
    // Matched by ResumePlay in OnDisable. WindowOpen comes through here on each swap-mode call, so
    // filling two panels, or a reroll, repeats the stop.
    StopPlay();
    for (const engine::Ref<engine::GameObject>& button : ChangeVerButton) {
        SetShown(button, true);
    }
    // Reads the box's counts, so ChangeTargetAccessObj must already be set; without a box the
    // reroll texts keep their old content.
    RerollButtonReload();
}

// Turns on just what the mode needs after SetModeControls has hidden the rest. The inspector and
// the swap add nothing here.
void WeaponWindow::SetConfirmButtons() {
    switch (windowtype) {
        case WindowType::UnlockSelect:
            SetShown(BR_CloseButton, true);
            SetText(UnlockCostText, "-" + IntegerText(MainManager::SelectUnlockCost));
            SetShown(SelectUnlockButton, true);
            // The button is shown even when the price can't be paid; this call then fades it and
            // blocks its input.
            SelectUnlockButton_ActiveCheck();
            break;
        case WindowType::BossRushSetting_Remove:
        case WindowType::BossRushSetting_Set:
            // The two boss-rush modes differ only in this button. Both also show the close button
            // and the cost caption.
            SetShown(windowtype == WindowType::BossRushSetting_Set ? BR_SetButton : BR_RemoveButton, true);
            SetShown(BR_CloseButton, true);
            SetShown(CategoryObj, true);
            CostReload();
            break;
        case WindowType::Inspector:
        case WindowType::WeaponChange:
            break;
    }
}

void WeaponWindow::ShowGun(int panel, const GunsStatus& gun, int level) {
    const bool red = IsRed(gun);
    const ItemResourceStorage& catalogue = ItemResourceStorage::Required();
    // One rarity number, looked up in the list of the gun's colour, picks both the frame sprite
    // and its tint.
    const int rarity =
        red ? GunModsStatus::RarityCheck_Red(gun.GunID) : GunModsStatus::RarityCheck_Blue(gun.GunID);
    if (Image_GunFrame[panel]) {
        Image_GunFrame[panel]->color = ColorStorage::ItemImageColor[red ? 0 : 1];
    }
    if (Image_Gun[panel]) {
        Image_Gun[panel]->sprite = ItemResourceStorage::SpriteAt(
            red ? catalogue.GunSprite_Red_Image : catalogue.GunSprite_Blue_Image, gun.GunID);
    }
    if (RarityFrame[panel]) {
        RarityFrame[panel]->sprite = ItemResourceStorage::SpriteAt(catalogue.RarityFrame, rarity);
        RarityFrame[panel]->color = ColorStorage::RarityColor[static_cast<size_t>(rarity)];
    }
    const int type = red ? 0 : 1;
    ExcelSheetManager& texts = ExcelSheetManager::Required();
    // The third argument picks the text: 0 fills the name label and 1 the flavor label. The level
    // is passed too, so a run record's level reaches both texts.
    SetText(Text_GunName[panel], texts.GetGunName(type, gun.GunID, 0, level));
    SetText(Text_Flavor[panel], texts.GetGunName(type, gun.GunID, 1, level));
}

void WeaponWindow::ShowStatusLines(int panel, const GunsStatus& gun, int level) {
    // Attack comes first, the bomb's attack in parentheses, then the shots per burst: upgraded
    // values of 120 and 80 with a burst of 3 read "120(80)x3" after the caption. Only the two
    // attack values depend on the level.
    SetText(Text_Status_0[panel], Text(kAttackText) + IntegerText(UpgradedAttack(gun.Attack, level)) + "(" +
                                      IntegerText(UpgradedAttack(gun.BombAttack, level)) + ")" + "x" +
                                      IntegerText(gun.BurstShotCount) + "\n" + Text(kCriticalRateText) +
                                      DecimalText(gun.CriticalPer) + "%" + "\n" + Text(kCriticalDamageText) +
                                      DecimalText(gun.CriticalDamage) + "\n");
    SetText(Text_Status_1[panel], Text(kElementDebuffText) + DecimalText(gun.ElementDebuffPer) + "%" + "(" +
                                      DecimalText(gun.ElementDebuffPer_Bomb) + "%" + ")" + "\n" +
                                      Text(kElementUseText) + DecimalText(gun.UseElementPoint) + "\n" +
                                      Text(kRecastText) + DecimalText(gun.ShotRecast) + "\n");
}

// Adds one line per mod under the panel's content object and removes none, so a panel that is
// filled again needs ResetText first, as RerollSubmit does. An empty list adds nothing.
void WeaponWindow::ShowModLines(int panel, const std::vector<int>& mods) {
    if (!ContentObj[panel]) {
        return;
    }
    for (int mod : mods) {
        engine::GameObject* line = engine::Instantiate(ModsTextObj, ContentObj[panel].get());
        if (auto* label = line->GetComponentInChildren<engine::Text>()) {
            label->SetText(ExcelSheetManager::Required().GetGunModText(mod, false));
        }
    }
}

// Also callable by message with any integer, hence the range check. Panels without a content
// object are skipped.
void WeaponWindow::ResetText(int TargetWindowID) {
    if (TargetWindowID < 0 || TargetWindowID >= kPanelCount || !ContentObj[TargetWindowID]) {
        return;
    }
    for (engine::GameObject* line : ContentObj[TargetWindowID]->children()) {
        engine::Destroy(line);
    }
}

// The boss-rush modes reuse the caption that holds the swap title in swap mode. With no loadout
// window the caption keeps its previous text.
void WeaponWindow::CostReload() {
    BossRushModeWindow* loadout = BossRushModeWindow::Current();
    if (!loadout) {
        engine::Log::Warning("WeaponWindow: no boss-rush loadout window for the cost");
        return;
    }
    SetText(CategoryText, loadout->SelectedCostText());
}

void WeaponWindow::SelectUnlockButton_ActiveCheck() {
    if (!SelectUnlockButton_CanvasGroup) {
        return;
    }
    // A balance equal to the price is enough. Input and opacity change together, so a faded button
    // can't be pressed.
    const bool affordable = TokenStatus::Required().Core_Unstable >= MainManager::SelectUnlockCost;
    SetWindowInteractive(SelectUnlockButton_CanvasGroup.get(), affordable);
    SelectUnlockButton_CanvasGroup->SetAlpha(affordable ? 1.0f : kUnlockUnusableAlpha);
}

// Redraws the reroll controls from the box and the core balance without spending anything, so it
// can be called again after either changes.
void WeaponWindow::RerollButtonReload() {
    // Set before the box check, so hold buttons accept presses again even when no box is assigned.
    // The flag is shared by all FillButton objects.
    FillButton::PushEnabled = true;
    const AccessObject* box = ChangeTargetAccessObj.get();
    if (!box) {
        return;
    }
    const int cores = TokenStatus::Required().Core_Unstable;
    const bool canPay = cores >= MainManager::RerollCost_Gun;
    const bool hasFree = box->RerollCount_Free > 0;
    // Without a free reroll, both a remaining count and the price are needed. With 2 rerolls left
    // and a balance one core short, the reroll button fades and the advert button appears.
    SetRerollUsable(hasFree || (box->RerollCount > 0 && canPay));
    SetShown(AdButton, !canPay && !hasFree);
    SetText(RerollCountText, Text(kRerollCountText) + " " + IntegerText(box->RerollCount) + "/" +
                                 IntegerText(box->GetRerollMaxCount()));
    if (RerollIconImage) {
        RerollIconImage->sprite =
            ItemResourceStorage::SpriteAt(ItemResourceStorage::Required().TokenSprite, kUnstableCoreToken);
    }
    // A free reroll replaces the price with the number of free ones. Otherwise the text is the
    // price and then the balance: a price of 30 with 45 cores reads "-30 (45)".
    SetText(RerollCostText,
            hasFree ? Text(kFreeRerollText) + "(" + IntegerText(box->RerollCount_Free) + ")"
                    : "-" + IntegerText(MainManager::RerollCost_Gun) + " (" + IntegerText(cores) + ")");
}

void WeaponWindow::SetRerollUsable(bool usable) {
    if (RerollButtonCanvasGroup) {
        SetWindowInteractive(RerollButtonCanvasGroup.get(), usable);
        RerollButtonCanvasGroup->SetAlpha(usable ? 1.0f : kRerollUnusableAlpha);
    }
}

// Handles both the reroll hold and the advert button. A free reroll is used first, then cores are
// charged, and an advert is requested only when neither is possible. Nothing happens once
// RerollCount is 0.
void WeaponWindow::RerollButtonPush() {
    AccessObject* box = ChangeTargetAccessObj.get();
    if (!box || box->RerollCount <= 0) {
        return;
    }
    if (box->RerollCount_Free > 0) {
        // A free reroll also uses up an ordinary one, because RerollSubmit lowers RerollCount: 3
        // left with 1 free becomes 2 left with 0 free.
        --box->RerollCount_Free;
    } else if (TokenStatus::Required().Core_Unstable < MainManager::RerollCost_Gun) {
        if (!AdMobManager::Instance) {
            // Nobody to show an advert: the request ends as one that failed to show.
            engine::Log::Warning("WeaponWindow: no advert manager");
            FillButton::PushEnabled = true;
            return;
        }
        // The reward type is set before the advert is requested. This path returns without
        // charging cores or rerolling the box.
        AdMobManager::Instance->adrewardtype = AdMobManager::AdRewardType::Reroll_GunCase;
        AdMobManager::Instance->UserChoseToWatchAd();
        return;
    } else {
        MainManager::Core_Unstable_Add(-MainManager::RerollCost_Gun);
    }
    RerollSubmit();
}

// Carries out a reroll that is already paid for; it checks neither price nor count, so callers
// must do that first.
void WeaponWindow::RerollSubmit() {
    AccessObject* box = ChangeTargetAccessObj.get();
    if (!box) {
        return;
    }
    if (effect) {
        effect->SetValue(0.0f);
    }
    // Panel 1 shows the boxed gun. Its old mod lines go before WindowOpen appends the new ones,
    // while panel 0 keeps the heroine's gun untouched.
    ResetText(1);
    FillButton::PushEnabled = true;
    --box->RerollCount;
    box->SetUp_GunBox(false);
    // The gun is looked up only after SetUp_GunBox has run, and the list or its first entry may
    // still be empty.
    const GunsStatus* gun = box->StorageList.empty() || !box->StorageList[0]
                                ? nullptr
                                : box->StorageList[0]->GetComponent<GunsStatus>();
    if (gun) {
        WindowOpen(1, *gun, WindowType::WeaponChange, false);
    }
    // WindowOpen already reloads these controls in swap mode; this call also updates the lowered
    // count when no gun was found.
    RerollButtonReload();
}

// Everything the swap depends on is checked before any gun moves, so a refusal leaves both sides
// as they were. Element indexes the heroine's holders and guns, so only 0 and 1 pass.
void WeaponWindow::WeaponChange() {
    AccessObject* box = ChangeTargetAccessObj.get();
    PlayerBase* heroine = PlayerBase::Instance.get();
    if (!box || !heroine || box->StorageList.empty() || !box->StorageList[0] ||
        (box->Element != 0 && box->Element != 1)) {
        engine::Log::Warning("WeaponWindow: no gun box or heroine to swap with");
        return;
    }
    const size_t element = static_cast<size_t>(box->Element);
    engine::GameObject* holder = heroine->GunHolder[element].get();
    // Remembered before the box's gun moves in, so the old gun can still be found. It may be null,
    // and then nothing goes back into the box.
    const GunsStatus* previous = heroine->GunsStatus[element].get();
    box->StorageList[0]->transform().SetParent(holder ? &holder->transform() : nullptr, false);
    if (previous) {
        previous->gameObject().transform().SetParent(
            box->StorageRoot ? &box->StorageRoot->transform() : nullptr, false);
    }
    // Both guns are under their new parents before the box and the heroine reload.
    box->StorageReload_Gun();
    heroine->GunStatus_Reload();
    Window_CloseStart();
}

void WeaponWindow::Window_CloseStart() {
    // The mod lines and stopped play are left alone here; OnDisable deals with them once the
    // window goes inactive.
    CloseWindowSteps({isOpen, MainGroup.get(), Anim.get()});
}

void WeaponWindow::BG_Push() {
    // A tap outside the panels closes only a plain inspection, so the other modes can't be
    // dismissed by a stray tap.
    if (windowtype == WindowType::Inspector) {
        Window_CloseStart();
    }
}

// The boss-rush modes ignore the back key and are left through their own buttons.
void WeaponWindow::BackButtonPush() {
    if (windowtype == WindowType::Inspector || windowtype == WindowType::WeaponChange ||
        windowtype == WindowType::UnlockSelect) {
        Window_CloseStart();
    }
}

void WeaponWindow::BossRush_SetButtonPush() {
    // The loadout window is told before this one closes. Without a loadout window the press only
    // closes this window.
    if (BossRushModeWindow* loadout = BossRushModeWindow::Current()) {
        loadout->SetButtonPush();
    }
    Window_CloseStart();
}

void WeaponWindow::BossRush_RemoveButtonPush() {
    if (BossRushModeWindow* loadout = BossRushModeWindow::Current()) {
        loadout->RemoveButtonPush();
    }
    Window_CloseStart();
}

// Handler of the close button, which the unlock mode shows as well as the two boss-rush modes.
void WeaponWindow::BossRush_ButtonPushCommon() {
    Window_CloseStart();
}

void WeaponWindow::BuyButtonPush() {
    CollectionWindow* collection = CollectionWindow::Current();
    if (!collection) {
        engine::Log::Warning("WeaponWindow: no collection window for the purchase");
        return;
    }
    // This handler doesn't close the window itself, unlike the boss-rush buttons.
    collection->SelectUnlock_Submit();
}

engine::MessageResult WeaponWindow::ReceiveMessage(std::string_view method, engine::MessageArg argument) {
    // The hold buttons and the back key use these names as plain strings, so a renamed entry must
    // be changed in the template too. RerollSubmit is left out, so a message can't reroll without
    // the payment step.
    static const engine::MessageTable<WeaponWindow> table{
        {"Window_CloseStart", &WeaponWindow::Window_CloseStart},
        {"WeaponChange", &WeaponWindow::WeaponChange},
        {"RerollButtonPush", &WeaponWindow::RerollButtonPush},
        {"RerollButtonReload", &WeaponWindow::RerollButtonReload},
        {"BG_Push", &WeaponWindow::BG_Push},
        {"BackButtonPush", &WeaponWindow::BackButtonPush},
        {"BossRush_SetButtonPush", &WeaponWindow::BossRush_SetButtonPush},
        {"BossRush_RemoveButtonPush", &WeaponWindow::BossRush_RemoveButtonPush},
        {"BossRush_ButtonPushCommon", &WeaponWindow::BossRush_ButtonPushCommon},
        {"BuyButtonPush", &WeaponWindow::BuyButtonPush},
        {"ResetText", &WeaponWindow::ResetText}};
    return table.Dispatch(*this, method, argument);
}

}  // namespace game
