/*
 * Fills the two gun panels, keeps their buttons in step with the balance, and carries out the
 * purchases. WindowOpen draws everything once. After that a held button arrives through
 * ReceiveMessage, its push method asks a Refuses check, then pays, changes the gun and redraws the
 * parts that moved. The balance, the bench's use count and the guns live outside the window and
 * are read afresh on each redraw. FillButton::PushEnabled is the shared hold lock, which a push
 * has to open again before the next hold can count.
 */
#include "game/run/map/WorkBenchWindow.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Vector2.h"
#include "game/combat/player/GunsStatus.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/AccessObject.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/GunModsStatus.h"
#include "game/core/InGameDataManager.h"
#include "game/core/ItemManager.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/MainManager.h"
#include "game/core/SelkaItemStatus.h"
#include "game/core/SkillTreeStatus.h"
#include "game/core/TextNumbers.h"
#include "game/flow/SoundPool.h"
#include "game/run/map/AccessPointTrade.h"
#include "game/run/map/AccessPointWindow.h"
#include "game/ui/hub/FillButton.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/OptionalParts.h"
#include "game/ui/hub/WeaponWindow.h"

namespace game {
namespace {

using access_window::InterfaceText;

constexpr int kGunButtonSound = 0;
// Puts the price on a second caption line, behind an inline icon.
constexpr const char* kCostSprite = "\n<sprite=5> ";

int Scrap() {
    return InGameDataManager::Required().Scrap_Cursed;
}

// The workbench's messages stay on screen while the window keeps time stopped, and carry no icon.
void ShowMessage(const std::string& text) {
    if (MainUI_Root* hub = MainUI_Root::Instance.get()) {
        hub->MiniPopOpen(text, "", false, true);
    }
}

// A refused purchase leaves everything as it was but the hold lock, which opens for the next press.
void RefuseWith(int textID) {
    FillButton::PushEnabled = true;
    ShowMessage(InterfaceText(textID));
}

// Attack and bomb attack raised by `level` upgrades, then "x" and the burst count.
std::string AttackLine(const GunsStatus& gun, int level) {
    const float factor = GunModsStatus::UpgradeLvAttackPer * static_cast<float>(level) / 100.0f + 1.0f;
    const auto raised = [factor](int attack) {
        return IntegerText(static_cast<int>(std::floor(factor * static_cast<float>(attack))));
    };
    return InterfaceText(WorkBenchWindow::kAttackText) + raised(gun.Attack) + "(" + raised(gun.BombAttack) +
           ")" + "x" + IntegerText(gun.BurstShotCount);
}

}  // namespace

// OpenFor decides whether the window opens for this bench; when it declines, nothing is redrawn.
// The redraws come after it because the use count is read through TargetAccessObj.
void WorkBenchWindow::WindowOpen(AccessObject* SetAccessObject) {
    if (!OpenFor(SetAccessObject)) {
        return;
    }
    TokenReload();
    ButtonReload();
    for (int k = 0; k < static_cast<int>(GunImage.size()); ++k) {
        GunReload(k);
        ModReload(k);
    }
}

// The modifier is a percentage taken off: at 25, a cost of 300 becomes 225. The result stays a
// float, so callers round once, after the discount.
float WorkBenchWindow::GetDiscount(float SetCost) {
    if (!PlayerBase::HeldByHeroine(kDiscountCharm)) {
        return SetCost;
    }
    return SetCost * (1.0f - SelkaItemStatus::SelkaMods[kDiscountMod] / 100.0f);
}

// The price grows by one UpgradeCost per level already bought: a gun at level 0 pays one, a gun at
// level 2 pays three. UpgradeLv is therefore the level before the purchase. Flooring drops any
// fraction the discount leaves, in the player's favour.
int WorkBenchWindow::GetUpgradeCost(int UpgradeLv) {
    const int cost = GunModsStatus::UpgradeCost * (UpgradeLv + 1);
    return static_cast<int>(std::floor(GetDiscount(static_cast<float>(cost))));
}

int WorkBenchWindow::GetModsUpCost() {
    return static_cast<int>(std::floor(GetDiscount(static_cast<float>(GunModsStatus::ModsUpgradeCost))));
}

// The range is tested before the cast to size_t, since a negative number would turn into a huge
// index. The pointer still belongs to the heroine, and callers have to handle null.
GunsStatus* WorkBenchWindow::HeldGun(int SetID) {
    PlayerBase* heroine = PlayerBase::Instance.get();
    if (!heroine || SetID < 0 || SetID >= kGunCount) {
        return nullptr;
    }
    return heroine->GunsStatus[static_cast<size_t>(SetID)].get();
}

// With no bench this reads as 0, so a positive result also proves that TargetAccessObj is set;
// ButtonPush_LvUp relies on that.
int WorkBenchWindow::UsesLeft() const {
    return TargetAccessObj ? TargetAccessObj->UseCount : 0;
}

bool WorkBenchWindow::IsModAddUnlocked() {
    return SkillTreeStatus::Required().CommonSkillTree[kModAddSkillNode] != 0;
}

void WorkBenchWindow::TokenReload() {
    SetText(TokenCount, IntegerText(Scrap()));
    // A bench has one use without the skill, and the node's value adds to it: a node at 2 shows a
    // total of 3.
    const int usesPerBench = SkillTreeStatus::Required().CommonSkillTree[kUseSkillNode] + 1;
    SetText(UseCount,
            InterfaceText(kUseCountText) + " " + IntegerText(UsesLeft()) + "/" + IntegerText(usesPerBench));
    if (TokenRect) {
        // Jumping to the pop size here makes the icon pulse at each refresh, as IconSizeUpdate
        // then eases it back to rest.
        TokenRect->SetSize(kTokenPopSize);
    }
}

void WorkBenchWindow::IconSizeUpdate() {
    if (TokenRect) {
        // Unscaled time is needed because the window keeps time stopped, so scaled time would
        // leave the icon stuck at its large size.
        TokenRect->SetSize(engine::MoveTowards(TokenRect->size(), kTokenRestSize,
                                               kTokenShrinkSpeed * engine::Time::unscaledDeltaTime()));
    }
}

// Alpha only changes the look; the other two flags are what stop a greyed button from taking
// input.
void WorkBenchWindow::ButtonGroupSet(engine::CanvasGroup* setcanvasgroup, bool isActive) {
    if (!setcanvasgroup) {
        return;
    }
    setcanvasgroup->SetAlpha(isActive ? 1.0f : kGreyedAlpha);
    setcanvasgroup->blocksRaycasts = isActive;
    setcanvasgroup->interactable = isActive;
}

// Both panels are redrawn after any purchase, because the guns draw on one balance and buying for
// one may put the other out of reach. The mod-add buttons are hidden first, so they stay hidden
// when the early return finds the skill locked.
void WorkBenchWindow::ButtonReload() {
    for (const engine::Ref<engine::GameObject>& button : Button_SpUp_Obj) {
        SetShown(button, false);
    }
    for (size_t k = 0; k < UpGradeButtonText.size(); ++k) {
        ShowUpgradeButton(k, HeldGun(static_cast<int>(k)));
    }
    if (!IsModAddUnlocked()) {
        return;
    }
    for (size_t k = 0; k < Button_SpUp_Obj.size(); ++k) {
        ShowModAddButton(k, HeldGun(static_cast<int>(k)));
    }
}

void WorkBenchWindow::ShowUpgradeButton(size_t k, const GunsStatus* gun) {
    // An empty slot is priced as level 0 so that the caption still has a figure; the null test
    // below keeps its button grey.
    const int cost = GetUpgradeCost(gun ? gun->UpgradeLv : 0);
    // Running out of uses outranks the price: the caption says so and shows no cost, however much
    // scrap is held.
    if (UsesLeft() <= 0) {
        SetText(UpGradeButtonText[k], InterfaceText(kNoUseLeftText));
        ButtonGroupSet(Button_BaseUp_Group[k].get(), false);
        return;
    }
    SetText(UpGradeButtonText[k], InterfaceText(kUpgradeText) + kCostSprite + IntegerText(cost));
    ButtonGroupSet(Button_BaseUp_Group[k].get(), gun && Scrap() >= cost);
}

void WorkBenchWindow::ShowModAddButton(size_t k, const GunsStatus* gun) {
    SetShown(Button_SpUp_Obj[k], true);
    // The limit here belongs to the gun, not the bench, so the use count plays no part in this
    // button.
    if (gun && gun->ModsAddCount > 0) {
        SetText(ModsUpButtonText[k], InterfaceText(kModAddDoneText));
        ButtonGroupSet(Button_SpUp_Group[k].get(), false);
        return;
    }
    const int cost = GetModsUpCost();
    SetText(ModsUpButtonText[k], InterfaceText(kModAddText) + kCostSprite + IntegerText(cost));
    ButtonGroupSet(Button_SpUp_Group[k].get(), gun && Scrap() >= cost);
}

// Without a gun the panel's name, picture and frame keep what they showed before. The sprite lists
// and the rarity checks are separate for red and blue, so the same GunID means different guns in
// slots 0 and 1.
void WorkBenchWindow::GunReload(int SetID) {
    const GunsStatus* gun = HeldGun(SetID);
    if (!gun) {
        return;
    }
    const size_t k = static_cast<size_t>(SetID);
    const ItemResourceStorage& catalogue = ItemResourceStorage::Required();
    SetText(GunName_Text[k], ExcelSheetManager::Required().GetGunName(SetID, gun->GunID, 0, gun->UpgradeLv));
    if (GunImage[k]) {
        GunImage[k]->sprite = ItemResourceStorage::SpriteAt(
            SetID == 0 ? catalogue.GunSprite_Red_Image : catalogue.GunSprite_Blue_Image, gun->GunID);
    }
    const int rarity =
        SetID == 0 ? GunModsStatus::RarityCheck_Red(gun->GunID) : GunModsStatus::RarityCheck_Blue(gun->GunID);
    if (RarityFrame[k]) {
        access_window::ShowRarityFrame(*RarityFrame[k], rarity);
    }
}

// The old lines go before the gun is looked up, so a slot that has become empty ends with no lines
// instead of stale ones. The list is rebuilt whole from GunMods, in that order.
void WorkBenchWindow::ModReload(int SetID) {
    if (SetID < 0 || SetID >= kGunCount || !GunContent_Obj[static_cast<size_t>(SetID)]) {
        return;
    }
    engine::GameObject& content = *GunContent_Obj[static_cast<size_t>(SetID)];
    for (engine::GameObject* line : content.children()) {
        engine::Destroy(line);
    }
    const GunsStatus* gun = HeldGun(SetID);
    if (!gun || !GunModText_Obj) {
        return;
    }
    for (int mod : gun->GunMods) {
        engine::GameObject* line = engine::Instantiate(*GunModText_Obj, &content);
        if (auto* label = line->GetComponentInChildren<engine::Text>()) {
            label->SetText(ExcelSheetManager::Required().GetGunModText(mod, false));
        }
    }
}

// Returns true once it has dealt with the refusal, so the caller just returns. The null test has
// to come first, as the price is read from the gun; uses are tested before scrap, so a spent bench
// reports that even to a player who is also short of scrap.
bool WorkBenchWindow::RefusesUpgrade(const GunsStatus* gun, int SetID) const {
    if (!gun) {
        FillButton::PushEnabled = true;
        engine::Log::Warning("WorkBenchWindow: no gun " + IntegerText(SetID) + " to upgrade");
        return true;
    }
    if (UsesLeft() <= 0) {
        RefuseWith(kNoUseLeftText);
        return true;
    }
    if (Scrap() < GetUpgradeCost(gun->UpgradeLv)) {
        RefuseShortOf(kCursedScrapText, kCursedScrapIcon);
        return true;
    }
    return false;
}

void WorkBenchWindow::ButtonPush_LvUp(int SetID) {
    GunsStatus* gun = HeldGun(SetID);
    if (RefusesUpgrade(gun, SetID)) {
        return;
    }
    // Payment comes before the level rises, because the price is worked out from the level.
    // Swapped, a gun at level 0 would be checked against one UpgradeCost and charged two.
    MainManager::Scrap_Cursed_Add(-GetUpgradeCost(gun->UpgradeLv));
    ++gun->UpgradeLv;
    const int level = gun->UpgradeLv;
    // The level has already risen, so level - 1 gives the old attack figures and level the new
    // ones.
    ShowMessage(InterfaceText(kUpgradedText) + "\n" +
                ExcelSheetManager::Required().GetGunName(SetID, gun->GunID, 0, level) + "\n" +
                AttackLine(*gun, level - 1) + " -> " + AttackLine(*gun, level));
    // TargetAccessObj needs no test here: RefusesUpgrade lets a push through only with uses left,
    // and UsesLeft is 0 without a bench.
    --TargetAccessObj->UseCount;
    FillButton::PushEnabled = true;
    // The redraws come last, so that they read the new balance, level and use count.
    TokenReload();
    GunReload(SetID);
    ButtonReload();
}

// The unlock is tested here as well as in ButtonReload, since a message can arrive whatever the
// button shows. The null test comes first because the later test reads ModsAddCount.
bool WorkBenchWindow::RefusesModAdd(const GunsStatus* gun, int SetID) {
    if (!gun || !IsModAddUnlocked()) {
        FillButton::PushEnabled = true;
        engine::Log::Warning("WorkBenchWindow: gun " + IntegerText(SetID) + " takes no mod add");
        return true;
    }
    if (gun->ModsAddCount > 0) {
        RefuseWith(kModAddDoneText);
        return true;
    }
    if (Scrap() < GetModsUpCost()) {
        RefuseShortOf(kCursedScrapText, kCursedScrapIcon);
        return true;
    }
    return false;
}

void WorkBenchWindow::ButtonPush_SpUp(int SetID) {
    GunsStatus* gun = HeldGun(SetID);
    if (RefusesModAdd(gun, SetID)) {
        return;
    }
    // Drawn before paying: a gun that already carries every mod gets none and pays nothing.
    const int mod = ItemManager::Required().GetGunModAdd(*gun);
    // Opened before the test below, so that the path without a mod releases the lock too.
    FillButton::PushEnabled = true;
    if (mod == ItemManager::kNoItem) {
        engine::Log::Warning("WorkBenchWindow: gun " + IntegerText(SetID) + " has no mod left to add");
        return;
    }
    MainManager::Scrap_Cursed_Add(-GetModsUpCost());
    gun->GunMods.push_back(mod);
    // This count is what makes RefusesModAdd turn down a second add and ShowModAddButton show the
    // done caption. The bench's use count is left alone.
    ++gun->ModsAddCount;
    // Called after the new mod is in GunMods, so that the reload can take it in.
    gun->ActiveGunMods_Reload();
    engine::Log::Info("WorkBenchWindow: mod " + IntegerText(mod) + " added");
    ShowMessage(InterfaceText(kModAddedText) + "\n\n" +
                ExcelSheetManager::Required().GetGunModText(mod, false));
    ModReload(SetID);
    TokenReload();
    ButtonReload();
}

// The click sound plays even when there is no gun or no detail window to show.
void WorkBenchWindow::OpenGunDetail(int SetID) {
    const GunsStatus* gun = HeldGun(SetID);
    WeaponWindow* detail = gun ? MainUI_Root::Required().weaponwindow_p() : nullptr;
    if (detail) {
        detail->gameObject().SetActive(true);
        detail->WindowOpen(0, *gun, WeaponWindow::WindowType::Inspector, false);
    }
    GunButton_Push_Common();
}

void WorkBenchWindow::GunButton_Red_Push() {
    OpenGunDetail(0);
}

void WorkBenchWindow::GunButton_Blue_Push() {
    OpenGunDetail(1);
}

void WorkBenchWindow::GunButton_Push_Common() {
    if (SoundPool::Instance) {
        SoundPool::Instance->PreSetSoundPlay(kGunButtonSound);
    }
}

engine::MessageResult WorkBenchWindow::ReceiveMessage(std::string_view method, engine::MessageArg argument) {
    // The keys must match the method names that the window's template gives its purchase buttons;
    // renaming a method means changing both places. The table is built once, on the first message.
    static const engine::MessageTable<WorkBenchWindow> table{
        {"ButtonPush_LvUp", &WorkBenchWindow::ButtonPush_LvUp},
        {"ButtonPush_SpUp", &WorkBenchWindow::ButtonPush_SpUp}};
    return DispatchOwn(table, method, argument);
}

}  // namespace game
