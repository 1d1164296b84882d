/*
 * Lists the contents of an opened box, lets the player take entries one at a time and restocks the
 * box for a reroll. The box owns the data: its two parallel lists, use count and reroll count are
 * changed here, and ListReload then rebuilds the entries from them. A take runs from the selected
 * entry through the pop-up and the grant to the shortened lists, and closing the pop-up of the
 * last take closes the window too. Play stands still from WindowOpen to WindowClose. A reroll is
 * paid for or handed to an advert, and its paths must reopen the shared hold lock
 * `FillButton::PushEnabled`.
 */
#include "game/run/map/ItemGetWindow.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/Log.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/MainManager.h"
#include "game/core/TextNumbers.h"
#include "game/flow/ScreenEffectManager.h"
#include "game/flow/SoundPool.h"
#include "game/run/map/AccessPointTrade.h"
#include "game/run/map/AccessPointWindow.h"
#include "game/run/map/DropListButton.h"
#include "game/run/map/DropListEntry.h"
#include "game/shell/AdMobManager.h"
#include "game/ui/hub/FillButton.h"
#include "game/ui/hub/FlavorWindow.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/OptionalParts.h"
#include "game/ui/hub/RerollEffectObj.h"
#include "game/ui/hub/WindowConventions.h"

namespace game {
namespace {

using access_window::InterfaceText;

constexpr int kTakeSoundPreset = 1;
constexpr int kUseCountText = 53;
constexpr int kRerollCountText = 63;
constexpr int kRerollIconSprite = 5;
constexpr float kTakeFlashSeconds = 3.0f;
constexpr float kTakeFlashFade = 3.0f;

bool IsFreeBox(const AccessObject& box) {
    return box.forcesettingitem == AccessObject::ForceSettingItem::Zezodi;
}

// WindowClose runs the end-of-use check for these two kinds of access object and no others.
bool IsBox(const AccessObject& object) {
    return object.accesstype == AccessObject::AccessType::SelkaCharm ||
           object.accesstype == AccessObject::AccessType::ZorizaChip;
}

// The position must exist in both lists, since a take erases from both: with three types and two
// ids, position 2 is refused.
bool IsEntryOf(const AccessObject& box, int position) {
    return position >= 0 && static_cast<size_t>(position) < box.ItemTypeID_List.size() &&
           static_cast<size_t>(position) < box.ItemID_List.size();
}

void TakeFlash() {
    if (ScreenEffectManager* effects = ScreenEffectManager::Instance.get()) {
        effects->Flash(ScreenEffectManager::ColorList[0], kTakeFlashSeconds, kTakeFlashFade);
    }
}

}  // namespace

void ItemGetWindow::WindowOpen() {
    // The steps' result guards StopPlay, just as CloseWindowSteps guards ResumePlay in
    // WindowClose, so stopping and resuming stay paired when either method is called twice.
    if (!OpenWindowSteps({isOpen, canvasgroup.get(), Anim.get()}, kOpenState)) {
        return;
    }
    StopPlay();
    // An aim held as the box opened would otherwise fire or dash once play resumes.
    if (PlayerBase* heroine = PlayerBase::Instance.get()) {
        heroine->isAiming = false;
        heroine->isAttackMode = false;
    }
}

// The lists are taken by value, so the rebuild works on its own copies even though callers pass
// the box's own lists.
void ItemGetWindow::ListReload(std::vector<int> ItemTypeID, std::vector<int> ItemID,
                               AccessObject* SetAccessObject) {
    if (!SetAccessObject) {
        engine::Log::Warning("ItemGetWindow: no box to list");
        return;
    }
    const bool isFreeBox = IsFreeBox(*SetAccessObject);
    ShowRerollControls(!isFreeBox);
    if (!isFreeBox && MainUI_Root::Instance) {
        MainUI_Root::Instance->WaitTutorialAdd(kRerollTutorial);
    }
    // Must be set before RerollButtonReload, which takes the box from this field and not from the
    // argument.
    TargetAccessObject = SetAccessObject;
    RerollButtonReload();
    SetText(UseCountText, InterfaceText(kUseCountText) + " : " + IntegerText(SetAccessObject->UseCount));
    // Runs before the use count is tested, so a used-up box ends with an empty list and not with
    // its old entries.
    ButtonDestroy();
    if (SetAccessObject->UseCount <= 0) {
        return;
    }
    AddEntries(ItemTypeID, ItemID);
}

// The first room's free box gives its one charm without a reroll or an advert.
void ItemGetWindow::ShowRerollControls(bool shown) {
    if (RerollButtonCanvasGroup) {
        RerollButtonCanvasGroup->gameObject().SetActive(shown);
    }
    // Showing leaves the advert button as it is; RerollButtonReload passes it to ShowRerollButton,
    // which gets the cost and the counts to go by.
    if (!shown) {
        SetShown(AdButton, false);
    }
}

void ItemGetWindow::AddEntries(const std::vector<int>& types, const std::vector<int>& ids) {
    if (!DropListButton || !DropListButton_Root) {
        engine::Log::Warning("ItemGetWindow: no entry template or entry root");
        return;
    }
    if (types.size() != ids.size()) {
        engine::Log::Warning("ItemGetWindow: " + IntegerText(static_cast<int>(types.size())) + " types for " +
                             IntegerText(static_cast<int>(ids.size())) + " ids; the unmatched are left out");
    }
    // The shorter list decides: three types and two ids give entries 0 and 1.
    const size_t entries = std::min(types.size(), ids.size());
    for (size_t position = 0; position < entries; ++position) {
        engine::GameObject* object = engine::Instantiate(*DropListButton, DropListButton_Root.get());
        object->SetName("DropListButton_" + IntegerText(static_cast<int>(position)));
        if (auto* entry = object->GetComponent<game::DropListButton>()) {
            // The entry carries its position in the box's lists, which is the index a take erases
            // at. Skipping or reordering entries here would make a tap remove the wrong pair.
            entry->ParamSet(types[position], ids[position], static_cast<int>(position));
        }
    }
}

// Hidden at once, so that the old entries neither take a tap nor hold their place in the list until
// the end of the frame destroys them.
void ItemGetWindow::ButtonDestroy() {
    if (!DropListButton_Root) {
        return;
    }
    for (engine::GameObject* entry : DropListButton_Root->children()) {
        entry->SetActive(false);
    }
    engine::DestroyChildren(DropListButton_Root.get());
}

// Takes the selected entry. The pop-up and the grant read the selected type and id, and the
// removal needs the selected position, so the selection has to stay intact until TakeSelectedFrom
// clears the position.
void ItemGetWindow::GetButtonPush() {
    AccessObject* box = TargetAccessObject.get();
    // Guards the unchecked erases in TakeSelectedFrom. A second push without a new selection also
    // stops here, because the position was reset by the take before.
    if (!box || box->UseCount <= 0 || !IsEntryOf(*box, LastSelectedButtonID)) {
        engine::Log::Warning("ItemGetWindow: no entry to take");
        return;
    }
    if (SoundPool::Instance) {
        SoundPool::Instance->PreSetSoundPlay(kTakeSoundPreset);
    }
    TakeFlash();
    if (MainUI_Root::Instance && MainUI_Root::Instance->flavorwindow) {
        MainUI_Root::Instance->flavorwindow->FlavorWindow_Close();
    }
    PopUpOpen();
    drop_list::Grant(LastSelectedTypeID, LastSelectedItemID);
    TakeSelectedFrom(*box);
    // Entries carry fixed positions, so the list is rebuilt after each take to renumber them.
    ListReload(box->ItemTypeID_List, box->ItemID_List, box);
}

// A take needs a new tap, so the entry that moves into the freed position is not taken with it.
void ItemGetWindow::TakeSelectedFrom(AccessObject& box) {
    // The caller must have checked the position against both lists. Both erases belong together:
    // taking position 1 of three moves the old position 2 to 1 in each list, and types and ids
    // still match.
    const auto position = static_cast<std::ptrdiff_t>(LastSelectedButtonID);
    box.ItemTypeID_List.erase(box.ItemTypeID_List.begin() + position);
    box.ItemID_List.erase(box.ItemID_List.begin() + position);
    --box.UseCount;
    LastSelectedButtonID = kNoSelection;
}

void ItemGetWindow::PopUpOpen() {
    // An open pop-up keeps the icon and text it has.
    if (isPopUpOpen) {
        return;
    }
    SetShown(PopUp_Root, true);
    OpenWindowSteps({isPopUpOpen, PopUpGroup.get(), PopUpAnim.get()});
    if (PopUpImage) {
        PopUpImage->sprite = drop_list::EntryIcon(LastSelectedTypeID, LastSelectedItemID);
    }
    SetText(PopUpText, drop_list::TakenLine(LastSelectedTypeID, LastSelectedItemID));
}

void ItemGetWindow::PopUpClose() {
    if (!CloseWindowSteps({isPopUpOpen, PopUpGroup.get(), PopUpAnim.get()})) {
        return;
    }
    // With uses left, the window stays open for the next pick; after the last one, or if the box
    // is gone, it closes along with the pop-up.
    const AccessObject* box = TargetAccessObject.get();
    if (!box || box->UseCount <= 0) {
        WindowClose();
    }
}

void ItemGetWindow::WindowClose() {
    if (!CloseWindowSteps({isOpen, canvasgroup.get(), Anim.get()}, kCloseState)) {
        return;
    }
    ButtonDestroy();
    ResumePlay();
    // The box may be gone by now, so it is looked up again. Its check comes after play has
    // resumed.
    if (AccessObject* box = TargetAccessObject.get(); box && IsBox(*box)) {
        box->UseEndCheck();
    }
}

void ItemGetWindow::RerollButtonReload() {
    // Without a box there is nothing to reroll, so the hold lock is simply opened and the texts
    // stay as they are.
    const AccessObject* box = TargetAccessObject.get();
    if (!box) {
        FillButton::PushEnabled = true;
        return;
    }
    ShowRerollButton({RerollButtonCanvasGroup, RerollCostText, AdButton}, *box, MainManager::RerollCost_Item,
                     box->RerollCount > 0, !IsFreeBox(*box));
    SetText(RerollCountText, InterfaceText(kRerollCountText) + " " + IntegerText(box->RerollCount) + "/" +
                                 IntegerText(box->GetRerollMaxCount()));
    if (RerollIconImage) {
        RerollIconImage->sprite =
            ItemResourceStorage::SpriteAt(ItemResourceStorage::Required().TokenSprite, kRerollIconSprite);
    }
}

void ItemGetWindow::RerollButtonPush() {
    AccessObject* box = TargetAccessObject.get();
    if (!box || box->RerollCount <= 0) {
        // The hold that brought us here closed the lock; nothing else will open it.
        FillButton::PushEnabled = true;
        return;
    }
    // A reroll that cannot be paid is not refused but offered for an advert. The reroll count is
    // untouched at this point.
    if (!SpendReroll(*box, MainManager::RerollCost_Item)) {
        AskForAdvert();
        return;
    }
    RerollSubmit();
}

// The advert's end, granted or not, opens the hold lock again.
void ItemGetWindow::AskForAdvert() {
    AdMobManager* adverts = AdMobManager::Instance.get();
    if (!adverts) {
        engine::Log::Warning("ItemGetWindow: no advert manager to ask");
        FillButton::PushEnabled = true;
        return;
    }
    // Set before the request, which takes no argument of its own; this field is what marks the
    // reward as a charm or chip reroll.
    adverts->adrewardtype = AdMobManager::AdRewardType::Reroll_CharmChip;
    adverts->UserChoseToWatchAd();
}

// The restock enables the box, but the heroine may use it again only once the window has closed.
void ItemGetWindow::RerollSubmit() {
    FillButton::PushEnabled = true;
    // Puts the dissolve back to its start; Update then moves it on frame by frame.
    if (effect) {
        effect->SetValue(0.0f);
    }
    AccessObject* box = TargetAccessObject.get();
    if (!box) {
        return;
    }
    // Counted here and not in RerollButtonPush, so a push that ends at the advert without a reroll
    // uses up none.
    --box->RerollCount;
    // Must come before ListReload, which reads the box's new lists, and before access is switched
    // off at the end, which the restock would otherwise undo.
    box->SetUp_CharmBox();
    ListReload(box->ItemTypeID_List, box->ItemID_List, box);
    RerollButtonReload();
    box->isAccessEnabled = false;
}

void ItemGetWindow::Update() {
    if (effect) {
        RerollEffectObj::DissolveStep(*effect);
    }
}

// Calls methods by name. The names are plain strings that the compiler does not check against
// their callers, so renaming a method must leave its string alone or change the senders too. The
// table is static and built on the first message.
engine::MessageResult ItemGetWindow::ReceiveMessage(std::string_view method, engine::MessageArg argument) {
    static const engine::MessageTable<ItemGetWindow> table{
        {"WindowClose", &ItemGetWindow::WindowClose},
        {"PopUpClose", &ItemGetWindow::PopUpClose},
        {"RerollButtonPush", &ItemGetWindow::RerollButtonPush}};
    return table.Dispatch(*this, method, argument);
}

}  // namespace game
