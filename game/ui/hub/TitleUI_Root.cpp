/*
 * Keeps the title menu in step with the player's records and turns its button presses into open
 * windows or a new run. CreateInScene builds and registers the menu; from then on, showing it runs
 * the button rules through OnEnable, and Update polls the marks, counters and start button. The
 * rules mostly read UnlockManager and GameSetting, but the time-box and music rules also write
 * their findings back there, in memory only. Press handlers fetch a window from MainUI_Root and
 * activate its object, while NewGameStart closes the menu and hands over to SceneChanger.
 */
#include "game/ui/hub/TitleUI_Root.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "engine/core/Log.h"
#include "game/core/GameSetting.h"
#include "game/core/MainManager.h"
#include "game/core/RecordLists.h"
#include "game/core/TokenStatus.h"
#include "game/core/UnlockManager.h"
#include "game/flow/SceneChanger.h"
#include "game/flow/SoundPool.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/OptionalParts.h"
#include "game/ui/hub/TitleMenuTemplate.h"
#include "game/ui/hub/WindowConventions.h"
#include "game/ui/progression/CollectionWindow.h"
#include "game/ui/progression/GameSettingWindow.h"
#include "game/ui/progression/MusicBoxWindow.h"

namespace game {
namespace {

constexpr int kTapSoundPreset = 0;

void PlayTapSound() {
    // Tests Instance instead of calling Required, so a missing sound pool costs only the sound and
    // the press still goes through.
    if (SoundPool::Instance) {
        SoundPool::Instance->PreSetSoundPlay(kTapSoundPreset);
    }
}

// A window opens itself once its object is active. Several windows of the menu come with later
// subsystems and are only declared so far; their accessors answer null until then, so a window whose
// class this file cannot see yet and that is built all the same is reported rather than left hidden.
template <class Window>
void ShowWindow(Window* window) {
    // sizeof is ill-formed for a class that is only declared, so the test is false for it and the
    // member call below is never instantiated. Including the header that defines a window's class
    // is what moves it to the first branch.
    if constexpr (requires { sizeof(Window); }) {
        if (window) {
            window->gameObject().SetActive(true);
        }
    } else if (window) {
        engine::Log::Error(std::string("TitleUI_Root: a window was built that the menu cannot show: ") +
                           __PRETTY_FUNCTION__);
    }
}

// Four rules share this test, so the unstable, skill, collection and gacha buttons appear
// together.
bool ShopTutorialSeen() {
    return EntryOr(UnlockManager::Required().TutorialFragList, TitleUI_Root::kShopTutorialID) == 1;
}

bool AnyTypeBeyondTheFirst() {
    const std::array<int, 20>& types = UnlockManager::Required().UnlockStatus_Type;
    return std::any_of(types.begin() + 1, types.end(), [](int status) { return status != 0; });
}

}  // namespace

// When another menu already holds the instance, the caller receives that one, so the title
// screen's TitleUI_Obj points at the registered menu.
TitleUI_Root* TitleUI_Root::CreateInScene(engine::GameObject& parent) {
    TitleUI_Root* menu = BuildTitleMenu(parent);
    // Built hidden, the menu would otherwise wait for its first showing to claim its place.
    return RegisterInstance(*menu) ? menu : Instance.get();
}

// The time-box rule is not part of ButtonPopCheck, so calling ButtonPopCheck alone leaves
// GameSettingButton as it was.
void TitleUI_Root::OnEnable() {
    TimeBoxGetCheck();
    ButtonPopCheck();
}

void TitleUI_Root::Update() {
    NotificationCheck();
    TokenCount_Update();
    StartButtonUpdate();
}

void TitleUI_Root::ButtonPopCheck() {
    UnstableButtonPopCheck();
    SkillTreePopCheck();
    LogPopCheck();
    CollectionPopCheck();
    GachaPopCheck();
    TypePopCheck();
    MusicButtonPopCheck();
    AchievePopCheck();
    NotificationCheck();
    ExtraPopCheck();
}

void TitleUI_Root::ShowMainButton(MainButton button, bool shown) {
    SetShown(MainButtons[static_cast<size_t>(button)], shown);
}

void TitleUI_Root::UnstableButtonPopCheck() {
    ShowMainButton(UnstableButton, ShopTutorialSeen());
}

void TitleUI_Root::SkillTreePopCheck() {
    ShowMainButton(SkillButton, ShopTutorialSeen());
}

void TitleUI_Root::LogPopCheck() {
    ShowMainButton(FlavorLogButton, EntryOr(UnlockManager::Required().FlavorLogStatus, kFirstFlavorLog) != 0);
}

void TitleUI_Root::CollectionPopCheck() {
    ShowMainButton(CollectionButton, ShopTutorialSeen());
}

void TitleUI_Root::GachaPopCheck() {
    ShowMainButton(GachaButton, ShopTutorialSeen());
}

void TitleUI_Root::TypePopCheck() {
    // Must come before the test below, or a type earned since the last showing would not count
    // until the menu is shown again.
    MainManager::TypeUnlockCheck();
    ShowMainButton(TypeSelectButton, AnyTypeBeyondTheFirst());
}

void TitleUI_Root::MusicButtonPopCheck() {
    std::array<int, 40>& tracks = UnlockManager::Required().UnlockStatus_BGM;
    const std::vector<int>& achievements = GameSetting::Required().AchieveStatus;
    tracks[0] = UnlockManager::kUnlocked;
    // One achievement may open several tracks: 17 opens 16, 21 and 22. Tracks index the array
    // unchecked, so the table must stay below 40.
    for (auto [track, achievement] : kMusicUnlockAchievements) {
        if (EntryOr(achievements, achievement) == 1) {
            tracks[static_cast<size_t>(track)] = UnlockManager::kUnlocked;
        }
    }
    // With kUnlocked at 1 and the other tracks at 0, track 0 alone sums to 1 and the button stays
    // hidden; one more track makes 2 and shows it.
    ShowMainButton(MusicButton, std::accumulate(tracks.begin(), tracks.end(), 0) > 1);
}

void TitleUI_Root::AchievePopCheck() {
    // Entry 0 is the achievement that TitleUI_First::StartButtonPush requests before it opens the
    // menu.
    ShowMainButton(AchieveButton, EntryOr(GameSetting::Required().AchieveStatus, 0) == 1);
}

void TitleUI_Root::ExtraPopCheck() {
    // The comparison is strict: a maximum of 2 keeps the extras hidden, 3 shows them.
    SetShown(ExtraContentsButton, GameSetting::Required().GetCausalityMax() > kExtraCausalityThreshold);
}

void TitleUI_Root::TimeBoxGetCheck() {
    const std::vector<int>& story = UnlockManager::Required().StoryFragList;
    auto flag = [&story](int index) { return EntryOr(story, index); };
    // Story flag 1 grants the box, and two stretches of the story take it away: from flag 10 until
    // flag 11, and from 14 until 15. With flags 1 and 10 at 1 and 11 at 0 the result is false;
    // once 11 is set it is true again, unless the second stretch applies.
    bool boxGet = flag(1) != 0 && !(flag(10) == 1 && flag(11) == 0) && !(flag(14) == 1 && flag(15) == 0);
    GameSetting::Required().isTimeBoxGet = boxGet;
    ShowMainButton(GameSettingButton, boxGet);
}

void TitleUI_Root::NotificationCheck() {
    const std::array<bool, 10>& flags = GameSetting::Required().NotificationFrag;
    // Marks beyond the ten flags are hidden instead of reading past the array.
    for (size_t mark = 0; mark < NotificationMark.size(); ++mark) {
        SetShown(NotificationMark[mark], mark < flags.size() && flags[mark]);
    }
}

void TitleUI_Root::TokenCount_Update() {
    const TokenStatus& tokens = TokenStatus::Required();
    // The order must match the labels in TokenCountText, since both are walked by the same index.
    const std::array<int, kTokenCountTextCount> counts = {tokens.Scrap_Pure, tokens.Core_Pure,
                                                          tokens.Core_Unstable};
    for (size_t label = 0; label < counts.size(); ++label) {
        if (TokenCountText[label]) {
            TokenCountText[label]->SetText(std::to_string(counts[label]));
        }
    }
}

void TitleUI_Root::StartButtonUpdate() {
    // A waiting scene wins even after a press. With none waiting and the button pressed, neither
    // branch runs and the button keeps its current state.
    if (!MainUI_Root::Required().WaitNobelID.empty()) {
        SetShown(StartButton, false);
    } else if (!isStartPush) {
        SetShown(StartButton, true);
    }
}

void TitleUI_Root::UI_Elase() {
    if (Anim) {
        Anim->Play(kStartPushState);
    }
}

void TitleUI_Root::NewGameStart() {
    UI_Elase();
    // Keeps StartButtonUpdate from showing the button again on the frames before the scene
    // changes.
    isStartPush = true;
    SetWindowInteractive(canvasgroup.get(), false);
    SceneChanger::Required().NewGameStart();
}

void TitleUI_Root::UnstableButtonPush() {
    MainUI_Root& hub = MainUI_Root::Required();
    // Read at press time, so the same button leads to the store or the unstable window as the flag
    // changes.
    if (MainManager::Required().isStoreItemActive) {
        ShowWindow(hub.storewindow_p());
    } else {
        ShowWindow(hub.unstablewindow_p());
    }
}

void TitleUI_Root::SkillButtonPush() {
    ShowWindow(MainUI_Root::Required().skilltreewindow_p());
}

void TitleUI_Root::FlavorLogButtonPush() {
    ShowWindow(MainUI_Root::Required().flavorlogwindow_p());
}

// If the accessor answers null, the tap sound still plays and no window opens; the same holds for
// the handlers below.
void TitleUI_Root::CollectionButtonPush() {
    PlayTapSound();
    ShowWindow(MainUI_Root::Required().collectionwindow_p());
}

void TitleUI_Root::GachaButtonPush() {
    PlayTapSound();
    ShowWindow(MainUI_Root::Required().gachawindow_p());
}

void TitleUI_Root::TypeSelectButtonPush() {
    PlayTapSound();
    ShowWindow(MainUI_Root::Required().typeselectwindow_p());
}

void TitleUI_Root::GameSettingButtonPush() {
    PlayTapSound();
    ShowWindow(MainUI_Root::Required().gamesettingwindow_p());
}

void TitleUI_Root::MusicButtonPush() {
    PlayTapSound();
    ShowWindow(MainUI_Root::Required().musicboxwindow_p());
}

void TitleUI_Root::AchieveButtonPush() {
    PlayTapSound();
    ShowWindow(MainUI_Root::Required().achievewindow_p());
}

void TitleUI_Root::ExtraContentsButtonPush() {
    PlayTapSound();
    ShowWindow(MainUI_Root::Required().extracontentswindow_p());
}

// No rule in this class shows or hides a config button, as it has no index in MainButtons.
void TitleUI_Root::ConfigButtonPush() {
    PlayTapSound();
    ShowWindow(MainUI_Root::Required().configwindow_p());
}

}  // namespace game
