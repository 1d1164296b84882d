/*
 * Fills the pause window from live objects where they exist and from the run record where they do
 * not. Enabling the window empties and refills two icon queues, which Update then drains, while
 * gun panels are filled only when PauseWindow_GunReload is called. Closing takes two steps:
 * CloseStart plays the closing state, and the event at its end calls PauseWindowClose, which
 * passes the hiding to the hub. Button handlers open other windows through the hub's accessors and
 * cope with a null answer. Giving up the run saves first and changes scene last.
 */
#include "game/ui/hub/PauseWindow_Root.h"

#include <string>

#include "engine/core/Log.h"
#include "game/combat/player/GunsStatus.h"
#include "game/combat/player/PlayerBase.h"
#include "game/combat/player/ZorizaBase.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GunModsStatus.h"
#include "game/core/InGameDataManager.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/MainManager.h"
#include "game/core/RecordSaveGroup.h"
#include "game/core/UnlockManager.h"
#include "game/flow/SceneChanger.h"
#include "game/flow/SoundPool.h"
#include "game/ui/hub/CatalogueProbe.h"
#include "game/ui/hub/ColorStorage.h"
#include "game/ui/hub/ItemIcon.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/OptionalParts.h"
#include "game/ui/hub/PooledListSteps.h"
#include "game/ui/hub/WeaponWindow.h"
#include "game/ui/hub/WindowConventions.h"

namespace game {
namespace {

constexpr int kButtonSoundPreset = 0;
constexpr int kLastPrologueStep = 9;
constexpr int kGunNameColumn = 0;

// A scene without a sound pool leaves the press silent, and the rest of the handler still runs.
void PlayButtonSound() {
    if (SoundPool::Instance) {
        SoundPool::Instance->PreSetSoundPlay(kButtonSoundPreset);
    }
}

// The bound is inclusive: step 9 still counts as prologue, step 10 does not.
bool InPrologue() {
    return GameSetting::Required().PrologueFrag <= kLastPrologueStep;
}

// Guards the array accesses of the public methods, which take plain ints. With a count of 2,
// indexes 0 and 1 pass, while 2 logs "PauseWindow_Root: no gun panel 2" and the caller returns
// without touching anything.
bool IsValidIndex(int index, int count, const char* what) {
    if (index >= 0 && index < count) {
        return true;
    }
    engine::Log::Warning("PauseWindow_Root: no " + std::string(what) + " " + std::to_string(index));
    return false;
}

// The detail window shows one gun, always in its first panel.
void OpenGunDetails(const GunsStatus* gun, bool isResult) {
    // A null gun short-circuits, so the hub is not even asked for the window and nothing opens;
    // past the check below, both pointers are known to be set.
    WeaponWindow* window = gun ? MainUI_Root::Required().weaponwindow_p() : nullptr;
    if (!window) {
        return;
    }
    window->gameObject().SetActive(true);
    window->WindowOpen(0, *gun, WeaponWindow::WindowType::Inspector, isResult);
}

}  // namespace

void PauseWindow_Root::OnEnable() {
    ItemIcon_Reload();
    SetWindowInteractive(canvasgroup.get(), true);
    isOpen = true;
    ReturnButton_ActiveCheck();
    CompanionHalf_ActiveCheck();
}

// At most one icon of each list a frame, and only while the window shows.
void PauseWindow_Root::Update() {
    // The test is whether an id was waiting, not its value, so an item with id 0 still gets its
    // icon. The lists advance side by side: 3 charms and 5 chips need five updates, the first
    // three adding one of each.
    if (std::optional<int> charm = TakeFirstWaiting(SelkaIcon_InstantID)) {
        ItemIcon_Instant(*charm, 0);
    }
    if (std::optional<int> chip = TakeFirstWaiting(ZorizaIcon_InstantID)) {
        ItemIcon_Instant(*chip, 1);
    }
}

void PauseWindow_Root::PauseWindow_GunReload(int SetID) {
    if (!IsValidIndex(SetID, kGunPanels, "gun panel")) {
        return;
    }
    // A heroine in the scene takes precedence over the record. If her slot is empty the panel
    // keeps what it showed before, with no fallback to the recorded gun.
    if (PlayerBase* heroine = PlayerBase::Instance.get()) {
        const GunsStatus* gun = heroine->GunsStatus[static_cast<size_t>(SetID)].get();
        if (!gun) {
            engine::Log::Warning("PauseWindow_Root: the heroine holds no gun " + std::to_string(SetID));
            return;
        }
        ShowGun(SetID, gun->GunID, gun->UpgradeLv, gun->GunMods.get());
        return;
    }
    const InGameDataManager& record = InGameDataManager::Required();
    const bool red = SetID == 0;
    // Level is looked up by panel index, but id and mods sit in separate red and blue fields, so
    // all three must be chosen by the same SetID to describe one gun.
    ShowGun(SetID, red ? record.GunID_Red : record.GunID_Blue,
            record.Gun_UpGradeLv[static_cast<size_t>(SetID)],
            (red ? record.GunMods_Red : record.GunMods_Blue).get());
}

// SetID must already be checked, since it indexes the arrays directly. Each panel part is optional
// on its own: a missing label or image is skipped and the others are still filled.
void PauseWindow_Root::ShowGun(int SetID, int gunID, int level, const std::vector<int>& mods) {
    const size_t panel = static_cast<size_t>(SetID);
    const bool red = SetID == 0;
    const ItemResourceStorage& catalogue = ItemResourceStorage::Required();
    if (GunName_Text[panel]) {
        GunName_Text[panel]->SetText(
            ExcelSheetManager::Required().GetGunName(SetID, gunID, kGunNameColumn, level));
    }
    if (GunImage[panel]) {
        GunImage[panel]->sprite = ItemResourceStorage::SpriteAt(
            red ? catalogue.GunSprite_Red_Image : catalogue.GunSprite_Blue_Image, gunID);
    }
    // The same number picks both the frame sprite and its tint, which keeps the two in step.
    const int rarity = red ? GunModsStatus::RarityCheck_Red(gunID) : GunModsStatus::RarityCheck_Blue(gunID);
    if (RarityFrame[panel]) {
        RarityFrame[panel]->sprite = ItemResourceStorage::SpriteAt(catalogue.RarityFrame, rarity);
        RarityFrame[panel]->color = ColorStorage::RarityColor[static_cast<size_t>(rarity)];
    }
    ShowModLines(SetID, mods);
}

// The lines of the previous fill go first, so a panel never shows another gun's mods.
void PauseWindow_Root::ShowModLines(int SetID, const std::vector<int>& mods) {
    engine::GameObject* content = GunContent_Obj[static_cast<size_t>(SetID)].get();
    if (!content) {
        return;
    }
    for (engine::GameObject* line : content->children()) {
        engine::Destroy(line);
    }
    // An empty mod list adds nothing, so the panel ends up without lines.
    for (int mod : mods) {
        engine::GameObject* line = engine::Instantiate(GunModText_Obj, content);
        // The window may still be hidden, so the line's own label is taken, not a search among active ones.
        if (auto* label = line->GetComponent<engine::Text>()) {
            label->SetText(ExcelSheetManager::Required().GetGunModText(mod, false));
        }
    }
}

void PauseWindow_Root::ItemIcon_Reload() {
    // Both lists go back before either queue is filled, because each call clears both queues.
    // Moving the second call below the charm assignment would lose the charms just queued.
    ItemIcon_AllPool(0);
    ItemIcon_AllPool(1);
    const InGameDataManager& record = InGameDataManager::Required();
    // This is a copy, so draining the queue leaves the run record untouched.
    SelkaIcon_InstantID = record.ItemMods;
    if (ZorizaBase* companion = ZorizaBase::Instance.get()) {
        // Empty chip slots are skipped. Appending is enough here because the queue was cleared
        // above; without that, every reload would add the chips again.
        for (const engine::Ref<GunsStatus>& chip : companion->EquipGunStatus) {
            if (chip) {
                ZorizaIcon_InstantID.push_back(chip->GunID);
            }
        }
    } else {
        ZorizaIcon_InstantID = record.ZorizaChipList;
    }
}

// Either list's return empties both queues: a list rebuild always queues both again.
void PauseWindow_Root::ItemIcon_AllPool(int WindowID) {
    SelkaIcon_InstantID.clear();
    ZorizaIcon_InstantID.clear();
    // The check follows the clearing, so a bad index still empties both queues but returns no
    // icons.
    if (!IsValidIndex(WindowID, kIconLists, "icon list")) {
        return;
    }
    const size_t list = static_cast<size_t>(WindowID);
    ReturnListToPool(ItemContents_Obj[list].get(), ItemIconPool[list].get());
}

void PauseWindow_Root::ItemIcon_Instant(int SetItemID, int WindowID) {
    if (!IsValidIndex(WindowID, kIconLists, "icon list")) {
        return;
    }
    const size_t list = static_cast<size_t>(WindowID);
    engine::GameObject* object = TakeListObject(ItemIconPool[list].get(), ItemContents_Obj[list].get());
    // If no object could be had, or it carries no ItemIcon, the id is dropped: nothing puts it
    // back in the queue.
    if (ItemIcon* icon = object ? object->GetComponent<ItemIcon>() : nullptr) {
        icon->ParamSet(SetItemID);
    }
}

// Without a heroine there is no run to leave and no settings to change from here.
void PauseWindow_Root::ReturnButton_ActiveCheck() {
    const bool heroine = static_cast<bool>(PlayerBase::Instance);
    // The two buttons differ during the prologue: with a heroine at step 9 the settings button
    // shows and the return button does not; from step 10 both show.
    SetShown(ReturnButton, heroine && !InPrologue());
    SetShown(ConfigButton, heroine);
}

void PauseWindow_Root::CompanionHalf_ActiveCheck() {
    const std::vector<int>& story = UnlockManager::Required().StoryFragList;
    // The size test comes first and guards both lookups: index 11 needs at least 12 entries. A
    // shorter list counts as not between the steps. Flags 10 and 11 at 1 and 0 hide the half; at 0
    // and 0, or 1 and 1, it shows unless the prologue hides it.
    const bool betweenMeetingAndJoining = story.size() > kCompanionJoinedStoryFlag &&
                                          story[kCompanionMetStoryFlag] == 1 &&
                                          story[kCompanionJoinedStoryFlag] == 0;
    SetShown(ZorizaWindow_Root, !betweenMeetingAndJoining && !InPrologue());
}

// Hides nothing itself; the window stays active until the closing state reaches its event.
void PauseWindow_Root::CloseStart() {
    CloseWindowSteps({isOpen, canvasgroup.get(), Anim.get()}, kCloseState);
}

void PauseWindow_Root::PauseWindowClose() {
    MainUI_Root::Required().PauseOff();
}

void PauseWindow_Root::GunButton_Red_Push() {
    GunButton_Push_Common(0);
}

void PauseWindow_Root::GunButton_Blue_Push() {
    GunButton_Push_Common(1);
}

// Without a heroine the detail window gets the catalogue gun and takes level and mods from the record.
void PauseWindow_Root::GunButton_Push_Common(int SetID) {
    if (!IsValidIndex(SetID, kGunPanels, "gun panel")) {
        return;
    }
    if (PlayerBase* heroine = PlayerBase::Instance.get()) {
        OpenGunDetails(heroine->GunsStatus[static_cast<size_t>(SetID)].get(), false);
    } else {
        const ItemResourceStorage& catalogue = ItemResourceStorage::Required();
        const InGameDataManager& record = InGameDataManager::Required();
        // The gun pointer comes from this local probe, so the details are opened inside the block,
        // while the probe still exists.
        CatalogueProbe probe(SetID == 0 ? catalogue.ObjList_RedGun : catalogue.ObjList_BlueGun,
                             SetID == 0 ? record.GunID_Red : record.GunID_Blue);
        OpenGunDetails(probe.Get<GunsStatus>(), true);
    }
    PlayButtonSound();
}

void PauseWindow_Root::ItemViewButton_Push_Common() {
    if (ItemViewWindow* view = MainUI_Root::Required().itemviewwindow_p()) {
        view->gameObject().SetActive(true);
    }
    PlayButtonSound();
}

// The window is activated before its mode is set and its list reloaded, so whatever its enabling
// does comes first and the mode chosen here has the last word.
void PauseWindow_Root::ItemViewSelkaButton_Push() {
    ItemViewButton_Push_Common();
    ReloadItemView(ItemViewWindow::WindowMode::SelkaItem);
}

void PauseWindow_Root::ItemViewZorizaButton_Push() {
    ItemViewButton_Push_Common();
    ReloadItemView(ItemViewWindow::WindowMode::ZorizaItem);
}

void PauseWindow_Root::ReloadItemView(ItemViewWindow::WindowMode mode) {
    // Reads the hub's reference directly, as the accessor was already called in the step before;
    // if that yielded no window, the reload is skipped.
    if (ItemViewWindow* view = MainUI_Root::Required().itemviewwindow.get()) {
        view->windowmode = mode;
        view->ItemIcon_Reload();
    }
}

// The settings and achievement windows come with their own subsystems; until then the hub's accessors
// answer null with their log line.
void PauseWindow_Root::ConfigWindowButton_Push() {
    PlayButtonSound();
    MainUI_Root::Required().configwindow_p();
}

void PauseWindow_Root::AchieveWindowButton_Push() {
    PlayButtonSound();
    MainUI_Root::Required().achievewindow_p();
}

// The pending result is what the title pays out, so it is stored before the scene change can begin,
// in one commit with the run it pays for.
void PauseWindow_Root::ReturnButton_Push() {
    SetWindowInteractive(canvasgroup.get(), false);
    GameSetting& setting = GameSetting::Required();
    setting.isResultWaiting = true;
    {
        // The braces matter: the group is destroyed at the closing one, so it has ended before
        // player control is switched off and the scene change is requested. The waiting flag is
        // set above them so that the settings save includes it.
        RecordSaveGroup group;
        InGameDataManager::Required().DataSave(false);
        setting.DataSave();
    }
    MainManager::Required().isPlayerControllEnabled = false;
    SceneChanger::Required().GameOverResult();
}

engine::MessageResult PauseWindow_Root::ReceiveMessage(std::string_view method, engine::MessageArg argument) {
    // These strings are the names the window's template gives to its back target and close
    // animation event, so renaming a method must leave its string matching there. Button handlers
    // are bound by member pointer and need no entry. The table is built once, on the first
    // message.
    static const engine::MessageTable<PauseWindow_Root> table{
        {"CloseStart", &PauseWindow_Root::CloseStart},
        {"PauseWindowClose", &PauseWindow_Root::PauseWindowClose},
    };
    return table.Dispatch(*this, method, argument);
}

}  // namespace game
