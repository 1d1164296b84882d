/*
 * Turns the companion's chips into a list of entries and the list back into chips. OnEnable starts
 * ButtonReload, a coroutine that adds the entries over several frames; the player then reorders or
 * marks them, and ChipReload writes the outcome to the companion. In between, the list alone holds
 * the new order. isButtonInstanting ties the two directions together: toggling, deleting, closing
 * and writing back do nothing until it is true.
 */
#include "game/run/map/ZorizaChipWindow.h"

#include <string>

#include "engine/core/Log.h"
#include "game/combat/player/ZorizaBase.h"
#include "game/core/AchieveManager.h"
#include "game/core/InGameDataManager.h"
#include "game/core/MainManager.h"
#include "game/flow/SoundPool.h"
#include "game/run/map/AccessPointWindow.h"
#include "game/ui/hub/FillButton.h"
#include "game/ui/hub/OptionalParts.h"
#include "game/ui/hub/WindowConventions.h"

namespace game {
namespace {

constexpr int kButtonSoundPreset = 0;
constexpr int kConfirmSoundPreset = 1;
constexpr int kDeletedText = 61;
constexpr int kNoChipsAchievement = 26;
constexpr engine::Color kDeleteModeFrameColor{1.0f, 0.0f, 1.0f, 1.0f};
constexpr engine::Color kReadyFrameColor{1.0f, 1.0f, 1.0f, 1.0f};

void PlaySound(int preset) {
    if (SoundPool::Instance) {
        SoundPool::Instance->PreSetSoundPlay(preset);
    }
}

// None without a companion.
std::vector<int> EquippedChipIDs() {
    std::vector<int> chipIDs;
    if (ZorizaBase* companion = ZorizaBase::Instance.get()) {
        for (const engine::Ref<GunsStatus>& chip : companion->EquipGunStatus) {
            // Empty slots are skipped, so the list has no gaps.
            if (chip) {
                chipIDs.push_back(chip->GunID);
            }
        }
    }
    return chipIDs;
}

}  // namespace

void ZorizaChipWindow::OnEnable() {
    if (!OpenWindowSteps({isOpen, canvasgroup.get(), Anim.get()})) {
        return;
    }
    // WindowClose leaves this flag as it was, so a window closed in delete mode is put right here
    // when it next opens.
    isDeleteMode = false;
    ShowDeleteMode();
    StartCoroutine(ButtonReload());
}

engine::Routine ZorizaChipWindow::ButtonReload() {
    // Despite its name, the flag is true once building is over. It drops before the list is
    // cleared, so no button can act on the empty list during the wait.
    isButtonInstanting = false;
    if (ReOrderList) {
        ReOrderList->Clear();
    }
    co_await engine::WaitFrames(kBuildDelayFrames);
    // The ids are read once: the companion's list may be rebuilt while the entries appear.
    const std::vector<int> chipIDs = EquippedChipIDs();
    for (int chipID : chipIDs) {
        AddEntry(chipID);
        // One entry appears per frame: three chips take the 30 frames of delay and three more.
        co_await engine::NextFrame();
    }
    // Reached with no chips as well, so an empty window can still be closed.
    isButtonInstanting = true;
}

void ZorizaChipWindow::AddEntry(int chipID) {
    if (!ChipButton || !ViewContent || !ReOrderList) {
        engine::Log::Warning("ZorizaChipWindow: no entry template or list; chip " + std::to_string(chipID) +
                             " is not listed");
        return;
    }
    engine::GameObject* object = engine::Instantiate(*ChipButton, ViewContent.get());
    ReOrderList->Add(*object);
    if (auto* entry = object->GetComponent<ZorizaChipWindowButton>()) {
        entry->ParamSet(chipID);
    }
}

// Read from the list on each call, so the result follows the order the player has dragged the
// entries into.
std::vector<ZorizaChipWindowButton*> ZorizaChipWindow::Entries() const {
    std::vector<ZorizaChipWindowButton*> entries;
    if (!ReOrderList) {
        return entries;
    }
    for (engine::GameObject* object : ReOrderList->Items()) {
        if (auto* entry = object->GetComponent<ZorizaChipWindowButton>()) {
            entries.push_back(entry);
        }
    }
    return entries;
}

void ZorizaChipWindow::ShowDeleteMode() {
    if (ReOrderList) {
        // Dragging is off while entries are being marked.
        ReOrderList->SetDraggable(!isDeleteMode);
    }
    SetShown(DeleteButton, isDeleteMode);
    if (Anim) {
        Anim->SetBool(kDeleteModeParameter, isDeleteMode);
    }
    if (DeleteButtonFrame) {
        DeleteButtonFrame->color = isDeleteMode ? kDeleteModeFrameColor : kReadyFrameColor;
    }
}

void ZorizaChipWindow::DeleteModeToggleButtonPush() {
    if (!isButtonInstanting) {
        return;
    }
    PlaySound(kButtonSoundPreset);
    isDeleteMode = !isDeleteMode;
    ShowDeleteMode();
    for (ZorizaChipWindowButton* entry : Entries()) {
        entry->DeleteModeToggle(isDeleteMode);
    }
}

void ZorizaChipWindow::DeleteFinishButtonPush() {
    if (!isButtonInstanting) {
        return;
    }
    PlaySound(kConfirmSoundPreset);
    isDeleteMode = false;
    ShowDeleteMode();
    FillButton::PushEnabled = true;
    if (PopUp) {
        PopUp->PopUpOpen(access_window::InterfaceText(kDeletedText), "", false, true);
    }
    // Must run before ButtonReload, which lowers the flag ChipReload tests and clears the entries
    // it reads; the other way round the deletion would be lost. The rebuild then lists what the
    // companion holds now.
    ChipReload();
    StartCoroutine(ButtonReload());
}

// More than a query, since it also destroys the marked entries. With chips 4, 7 and 9 listed and 7
// marked, it returns 4 and 9.
std::vector<int> ZorizaChipWindow::KeptChipIDs() {
    std::vector<int> keptIDs;
    for (ZorizaChipWindowButton* entry : Entries()) {
        if (entry->isDelete) {
            engine::Destroy(&entry->gameObject());
        } else {
            keptIDs.push_back(entry->ItemID);
        }
    }
    return keptIDs;
}

// The ids are gathered before ResetChip, and adding them one by one gives the companion the list's
// order. Marked entries are destroyed even when there is no companion to update.
void ZorizaChipWindow::ChipReload() {
    if (!isButtonInstanting) {
        return;
    }
    const std::vector<int> keptIDs = KeptChipIDs();
    ZorizaBase* companion = ZorizaBase::Instance.get();
    if (!companion) {
        engine::Log::Warning("ZorizaChipWindow: no companion to take the listed chips");
        return;
    }
    companion->ResetChip();
    for (int chipID : keptIDs) {
        companion->AddChip(chipID);
    }
    // Applies on closing too, so a window closed with no chips listed also earns the achievement.
    if (keptIDs.empty()) {
        AchieveManager::Achieve_Get(kNoChipsAchievement);
    }
}

void ZorizaChipWindow::WindowClose() {
    // The flag is tested first, so the closing steps do not begin while entries are still being
    // added.
    if (!isButtonInstanting || !CloseWindowSteps({isOpen, canvasgroup.get(), Anim.get()})) {
        return;
    }
    for (ZorizaChipWindowButton* entry : Entries()) {
        entry->DeleteModeToggle(false);
    }
    ChipReload();
    // In the boss rush, control stays as it is.
    if (InGameDataManager::Required().gamemode != InGameDataManager::GameMode::BossRush) {
        MainManager::Required().isPlayerControllEnabled = true;
    }
}

engine::MessageResult ZorizaChipWindow::ReceiveMessage(std::string_view method, engine::MessageArg argument) {
    static const engine::MessageTable<ZorizaChipWindow> table{
        {"WindowClose", &ZorizaChipWindow::WindowClose},
        {"DeleteFinishButtonPush", &ZorizaChipWindow::DeleteFinishButtonPush},
        {"DeleteModeToggleButtonPush", &ZorizaChipWindow::DeleteModeToggleButtonPush}};
    return table.Dispatch(*this, method, argument);
}

}  // namespace game
