/*
 * Runs the trash box's window: it decides how many offer groups are visible, has them rolled,
 * keeps the gun switch and sells rerolls against the box being accessed. Enabling refreshes only
 * what is visible, while Start and a successful RerollButtonPush go through Reroll, which rolls
 * the groups and then brings groups, gun slots and reroll button back in line. A taken group calls
 * ItemGetClose, which spends the box's use before the common close steps. isWeaponGet ties the
 * parts together: the switch flips it, the gun slots follow it, and a take reads it.
 */
#include "game/run/map/ScrapObjWindow.h"

#include <algorithm>

#include "game/core/AccessObject.h"
#include "game/core/ItemManager.h"
#include "game/core/MainManager.h"
#include "game/flow/SoundPool.h"
#include "game/run/map/AccessPointTrade.h"
#include "game/ui/hub/FillButton.h"
#include "game/ui/hub/OptionalParts.h"
#include "game/ui/hub/RerollEffectObj.h"
#include "game/ui/hub/WindowConventions.h"

namespace game {
namespace {

constexpr int kRerollText = 63;
constexpr int kSwitchSoundPreset = 1;

void SetGroupShown(const engine::Ref<ScrapObjWindowGroup>& group, bool shown) {
    if (group) {
        group->gameObject().SetActive(shown);
    }
}

}  // namespace

void ScrapObjWindow::WindowOpen(AccessObject* SetAccessObject) {
    OpenFor(SetAccessObject);
}

void ScrapObjWindow::OnEnable() {
    GroupActiveCheck();
    // Each enabling turns the switch back on, so a choice to decline guns does not outlast the
    // window being hidden.
    isWeaponGet = true;
    SetShown(WeaponGetToggleObj, true);
    SetShown(WeaponGetButton,
             SkillTreeStatus::Required().CommonSkillTree[ScrapObjWindowGroup::kOfferCountSkill] >=
                 ScrapObjWindowGroup::kWeaponSwitchLevel);
}

// A new window rolls its offers once; reopening it shows them as they were.
void ScrapObjWindow::Start() {
    Reroll();
}

void ScrapObjWindow::Update() {
    if (effect) {
        RerollEffectObj::DissolveStep(*effect);
    }
}

// Every group is rolled, shown or not. The run's rarity pity is cleared before and after, so these free
// offers neither draw on it nor build it up.
void ScrapObjWindow::Reroll() {
    ItemManager& items = ItemManager::Required();
    items.RarityReset();
    for (const engine::Ref<ScrapObjWindowGroup>& group : ItemListGroup) {
        if (group) {
            group->ItemGroupSet();
        }
    }
    GroupActiveCheck();
    items.RarityReset();
    // Has to follow the rolls: ItemGroupSet and a group's OnEnable both show gun slots without
    // looking at the switch, so declined guns are hidden again here.
    WeaponButtonReload();
    RerollButtonReload();
}

void ScrapObjWindow::GroupActiveCheck() {
    for (const engine::Ref<ScrapObjWindowGroup>& group : ItemListGroup) {
        SetGroupShown(group, false);
    }
    // Level 0 shows one group and level 2 shows three. A negative level shows none, and the length
    // of the list caps the rest.
    const int level = SkillTreeStatus::Required().CommonSkillTree[kGroupCountSkill];
    const size_t shown = std::min(ItemListGroup.size(), static_cast<size_t>(std::max(level + 1, 0)));
    for (size_t group = 0; group < shown; ++group) {
        SetGroupShown(ItemListGroup[group], true);
    }
}

void ScrapObjWindow::WeaponGetButtonPush() {
    if (SoundPool::Instance) {
        SoundPool::Instance->PreSetSoundPlay(kSwitchSoundPreset);
    }
    isWeaponGet = !isWeaponGet;
    SetShown(WeaponGetToggleObj, isWeaponGet);
    WeaponButtonReload();
}

void ScrapObjWindow::WeaponButtonReload() {
    for (const engine::Ref<ScrapObjWindowGroup>& group : ItemListGroup) {
        if (group) {
            group->WeaponGetToggle(isWeaponGet);
        }
    }
}

// Paid rerolls are never refused for their number, only for their price.
void ScrapObjWindow::RerollButtonReload() {
    SetText(RerollCountText, access_window::InterfaceText(kRerollText));
    const AccessObject* box = TargetAccessObj.get();
    if (!box) {
        FillButton::PushEnabled = true;
        return;
    }
    ShowRerollButton({RerollButtonCanvasGroup, RerollCostText, AdButton}, *box,
                     MainManager::RerollCost_ScrapObj, true);
}

void ScrapObjWindow::RerollButtonPush() {
    AccessObject* box = TargetAccessObj.get();
    // The box is tested first, so SpendReroll is not reached without one. A refused spend leaves
    // the offers as they are.
    if (!box || !SpendReroll(*box, MainManager::RerollCost_ScrapObj)) {
        FillButton::PushEnabled = true;
        return;
    }
    if (effect) {
        // The dissolve goes back to zero before the new offers are rolled, and Update steps it
        // from there.
        effect->SetValue(0.0f);
    }
    Reroll();
}

void ScrapObjWindow::ItemGetClose() {
    if (!isOpen) {
        return;
    }
    if (AccessObject* box = TargetAccessObj.get()) {
        if (!box->AddObject.empty()) {
            SetShown(box->AddObject[0], false);
        }
        // The use is cleared before closing because OnWindowClosed treats a take and a plain close
        // alike; this count is what tells them apart afterwards.
        box->UseCount = 0;
    }
    WindowClose_Common();
}

void ScrapObjWindow::WindowClose_Common() {
    // OnWindowClosed runs only when the close steps report true, so otherwise the box's access is
    // left alone.
    if (CloseWindowSteps({isOpen, canvasgroup.get(), Anim.get()})) {
        OnWindowClosed();
    }
}

// Either close leaves the box switched off; the heroine stepping away switches it on again while it
// has its use.
void ScrapObjWindow::OnWindowClosed() {
    if (TargetAccessObj) {
        TargetAccessObj->isAccessEnabled = false;
    }
}

engine::MessageResult ScrapObjWindow::ReceiveMessage(std::string_view method, engine::MessageArg argument) {
    static const engine::MessageTable<ScrapObjWindow> table{
        {"RerollButtonPush", &ScrapObjWindow::RerollButtonPush}};
    return DispatchOwn(table, method, argument);
}

}  // namespace game
