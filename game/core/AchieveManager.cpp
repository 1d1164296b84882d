// Granting, notification marks, the pop-up queue and the analytics event of a shown pop-up.
#include "game/core/AchieveManager.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/GameSetting.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/MainManager.h"
#include "game/shell/KelvaneTrackerMgr.h"

namespace game {

using namespace engine;

namespace {

// Achievements that unlock a loadout type mark the title's loadout-type button (flag 0); those that
// unlock a music track mark its music-box button (flag 1). Achievement 8 does both.
constexpr std::array kMusicUnlockAchievements = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                                 11, 13, 15, 16, 17, 18, 25, 28, 50, 55};
constexpr size_t kTypeNotification = 0;
constexpr size_t kMusicNotification = 1;
// Achievement a is text id a + 3 of the achievement table.
constexpr int kAchieveTextOffset = 3;

template <size_t N>
bool Contains(const std::array<int, N>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Compares only the first half of each pair, the achievement id.
bool UnlocksLoadoutType(int SetAchieveID) {
    const auto& unlocks = MainManager::kTypeUnlockAchievements;
    return std::any_of(unlocks.begin(), unlocks.end(),
                       [SetAchieveID](const auto& unlock) { return unlock.first == SetAchieveID; });
}

// Pads to three digits: 7 becomes "007:" and 1234 stays "1234:". The buffer holds any 32-bit id
// with its sign, colon and terminator.
std::string PopNumberText(int SetAchieveID) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d:", SetAchieveID);
    return digits;
}

}  // namespace

// Registration is what lets the static Achieve_Get reach this object's queue through Required().
void AchieveManager::Awake() {
    RegisterInstance(*this);
}

void AchieveManager::Update() {
    PopActivate_Update();
}

void AchieveManager::Achieve_Get(int SetAchieveID) {
    GameSetting& progress = GameSetting::Required();
    std::vector<int>& status = progress.AchieveStatus;
    // The negative test comes first, because the cast would turn a negative id into a huge index.
    if (SetAchieveID < 0 || static_cast<size_t>(SetAchieveID) >= status.size()) {
        Log::Warning("Achieve_Get: achievement " + std::to_string(SetAchieveID) + " does not exist");
        return;
    }
    // A reference into the record, so the assignment below changes the stored status itself. Only
    // the value 1 counts as held.
    int& held = status[static_cast<size_t>(SetAchieveID)];
    if (held == 1) {
        return;
    }
    held = 1;
    Required().PopListAdd(SetAchieveID);
    // The two mark tests are independent, not alternatives, since one achievement can set both.
    // The save comes last so that the status and the marks are already set when the record is
    // written.
    if (UnlocksLoadoutType(SetAchieveID)) {
        progress.NotificationFrag[kTypeNotification] = true;
    }
    if (Contains(kMusicUnlockAchievements, SetAchieveID)) {
        progress.NotificationFrag[kMusicNotification] = true;
    }
    progress.DataSave();
}

void AchieveManager::PopListAdd(int SetAchieveID) {
    AchieveStockList.push_back(SetAchieveID);
}

void AchieveManager::PopActivate_Update() {
    // Runs every frame and waits while the previous pop-up is still active. With a display time of
    // 3 seconds, three achievements granted together take about nine seconds to show.
    if (AchieveStockList.empty() || !AchievePop_Root || AchievePop_Root->activeSelf()) {
        return;
    }
    // The id is copied because the entry is erased before the event and the log line use it. The
    // pop-up is filled before it is activated, so it never appears with the previous achievement's
    // content.
    int achievement = AchieveStockList.front();
    FillPop(achievement);
    AchieveStockList.erase(AchieveStockList.begin());
    AchievePop_Root->SetActive(true);
    // When the network is unreachable the event is dropped, not kept for later; the pop-up shows
    // either way.
    if (Application::internetReachability() != InternetReachability::NotReachable) {
        SendAchieveEvent(achievement);
    }
    Log::Info("Achieve_Pop:" + std::to_string(achievement));
}

void AchieveManager::FillPop(int SetAchieveID) {
    if (AchievePop_ID_Text) {
        AchievePop_ID_Text->SetText(PopNumberText(SetAchieveID));
    }
    if (AchievePop_Text) {
        AchievePop_Text->SetText(
            ExcelSheetManager::Required().AchieveTextSearch(SetAchieveID + kAchieveTextOffset, 0, false));
    }
    // Icons are indexed by the achievement id itself, texts by the id plus the offset: achievement
    // 5 uses icon 5 and text 8. An id beyond the icons leaves the previous sprite in place.
    const ItemResourceStorage& catalogue = ItemResourceStorage::Required();
    if (AchievePop_Image && SetAchieveID >= 0 && SetAchieveID < catalogue.AchieveCount()) {
        AchievePop_Image->sprite = catalogue.AchieveIcon[static_cast<size_t>(SetAchieveID)];
    }
}

// The event carries the English title whatever the player's language.
void AchieveManager::SendAchieveEvent(int SetAchieveID) {
    const AchieveSheetParam* row =
        ExcelSheetManager::Required().achievesheet.RowOf(SetAchieveID + kAchieveTextOffset);
    if (!row) {
        Log::Warning("Achieve_Pop: achievement " + std::to_string(SetAchieveID) +
                     " has no title row; no analytics event is sent");
        return;
    }
    // The title is part of the event name, so rewording it in the sheet starts a new event in the
    // analytics.
    KelvaneTrackerMgr::Instance().GetPlugin().OnRecordEvent("Achieve_" + row->Text_EN_Title);
}

void AchieveManager::AchieveReset() {
    // Zeroes the entries without resizing the list, so the same ids stay valid for Achieve_Get and
    // can be granted again.
    GameSetting& progress = GameSetting::Required();
    std::fill(progress.AchieveStatus.begin(), progress.AchieveStatus.end(), 0);
    progress.DataSave();
}

// Each activation starts its own countdown, which is why one pop-up object can serve the whole
// queue.
void AchievePop::OnEnable() {
    StartCoroutine(HideAfterDisplay());
}

Routine AchievePop::HideAfterDisplay() {
    co_await WaitForSecondsRealtime(displaySeconds);
    // Going inactive is also the signal PopActivate_Update waits for before it shows the next
    // entry.
    gameObject().SetActive(false);
}

}  // namespace game
