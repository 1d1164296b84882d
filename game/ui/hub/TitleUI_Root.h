// The title hub's main menu: the account currencies, the feature buttons that the player's progress
// unlocks one by one, the notification marks and the button that starts a new run. The button rules
// run each time the menu is shown; the marks, counters and start button follow the records every
// frame. It lives with the title scene; one menu at a time, and a later copy removes itself.
#pragma once

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/render/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace game {

class TitleUI_Root : public engine::Behaviour, public engine::Singleton<TitleUI_Root> {
public:
    // Indices of MainButtons.
    enum MainButton : int {
        UnstableButton = 0,
        SkillButton = 1,
        FlavorLogButton = 2,
        CollectionButton = 3,
        GachaButton = 4,
        TypeSelectButton = 5,
        GameSettingButton = 6,
        MusicButton = 7,
        AchieveButton = 8,
    };
    static constexpr int kMainButtonCount = 9;
    // Scrap_Pure, Core_Pure, Core_Unstable.
    static constexpr int kTokenCountTextCount = 3;
    static constexpr std::string_view kStartPushState = "StartPush";
    // The tutorial page that opens the account's shops and trees, and the first story-log page.
    static constexpr int kShopTutorialID = 11;
    static constexpr int kFirstFlavorLog = 0;
    // Extras wait until the player may choose a difficulty past this one.
    static constexpr int kExtraCausalityThreshold = 2;
    // (music track, achievement that unlocks it); track 0 is always unlocked.
    static constexpr std::array<std::pair<int, int>, 26> kMusicUnlockAchievements = {
        {{1, 1},   {2, 5},   {3, 2},   {4, 3},   {5, 6},   {6, 7},   {7, 4},   {8, 10},  {9, 25},
         {10, 18}, {11, 7},  {12, 28}, {13, 50}, {14, 55}, {15, 11}, {16, 17}, {17, 15}, {18, 13},
         {19, 16}, {20, 15}, {21, 17}, {22, 17}, {23, 8},  {24, 9},  {25, 8},  {26, 9}}};

    engine::Ref<engine::Animator> Anim;
    engine::Ref<engine::CanvasGroup> canvasgroup;
    std::array<engine::Ref<engine::Text>, kTokenCountTextCount> TokenCountText;
    std::array<engine::Ref<engine::GameObject>, kMainButtonCount> MainButtons;
    engine::Ref<engine::GameObject> ExtraContentsButton;
    engine::Ref<engine::GameObject> StartButton;
    // Mark i shows GameSetting.NotificationFrag[i].
    std::vector<engine::Ref<engine::GameObject>> NotificationMark;
    bool isStartPush = false;
    SELKA_FIELDS(isStartPush)

    // The menu under the title scene's canvas, hidden until the title screen shows it; the menu that
    // was there already when one is.
    static TitleUI_Root* CreateInScene(engine::GameObject& parent);

    // The button rules: each shows its button exactly while its condition holds.
    void ButtonPopCheck();
    void UnstableButtonPopCheck();
    void SkillTreePopCheck();
    void LogPopCheck();
    void CollectionPopCheck();
    void GachaPopCheck();
    // Brings the loadout types up to date from the achievements first; type 0 does not count.
    void TypePopCheck();
    // Unlocks the tracks of the achievements held first; tracks are never locked again, and nothing is
    // saved here.
    void MusicButtonPopCheck();
    void AchievePopCheck();
    void ExtraPopCheck();
    // Works out GameSetting.isTimeBoxGet (not saved here) and shows the time-box button by it.
    void TimeBoxGetCheck();
    // Called again by the windows that clear a notification as they close.
    void NotificationCheck();
    void TokenCount_Update();

    // The animation that takes the menu off screen as a run or a boss rush begins.
    void UI_Elase();
    // Takes the menu out of input for good and starts a new run.
    void NewGameStart();

    // Button handlers: the pushes that play the tap sound play it before the window shows.
    void UnstableButtonPush();
    void SkillButtonPush();
    void FlavorLogButtonPush();
    void CollectionButtonPush();
    void GachaButtonPush();
    void TypeSelectButtonPush();
    void GameSettingButtonPush();
    void MusicButtonPush();
    void AchieveButtonPush();
    void ExtraContentsButtonPush();
    void ConfigButtonPush();

protected:
    void OnEnable() override;
    void Update() override;

private:
    void ShowMainButton(MainButton button, bool shown);
    // Hidden while a story scene waits; otherwise shown, unless it was pressed.
    void StartButtonUpdate();
};

}  // namespace game
