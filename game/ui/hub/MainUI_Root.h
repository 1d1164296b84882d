// The interface hub: the one object through which every window is reached. Each window is built from
// its template "UI/MainUI/" + name under the hub on first use and handed back while it lives; once
// anything destroys it, the next use builds a fresh one. The hub is kept across scene changes, and a
// second hub (a later scene's copy) removes itself.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/math/Vector2.h"
#include "game/ui/hub/FlavorWindow.h"

namespace game {

class AccessObject;
class MiniPopUp;
class MusicBoxWindow;
// Windows whose own classes come with their subsystems; until then their accessors answer null.
class PauseWindow_Root;
class WeaponWindow;
class ItemViewWindow;
class ConfigWindow;
class SkillTreeWindow;
class FlavorLogWindow;
class ItemGetWindow;
class ZorizaChipWindow;
class ScrapObjWindow;
class ShopWindow;
class SoulPodWindow;
class WorkBenchWindow;
class MapWindow;
class CutInUI;
class EncountWindow;
class Unstable_Window;
class CollectionWindow;
class TypeSelectWindow;
class GameSettingWindow;
class GachaWindow;
class AchieveWindow;
class ResultWindow;
class ContinueWindow;
class ScenarioWindow;
class StageResultWindow;
class BossStatusPopUp;
class LoginBonusWindow;
class UnstableCharmWindow;
class TutorialWindow;
class StoreWindow;
class ExtraContentsWindow;
class BossRushModeWindow;
class BossRush_NextStageWindow;
class NameChangeWindow;
class RankingWindow;
class RankingPlayerInspector;
class BossRushScoreResultWindow;
class CloudSaveLoadWindow;
class TutorialListWindow;
class AvatarChangeWindow;

namespace detail {

inline engine::Vector2& HubLastTouchPos() {
    static engine::ProcessLocal<engine::Vector2> position(engine::ProcessState::Lifetime::Runtime);
    return position.Get();
}

}  // namespace detail

class MainUI_Root : public engine::Behaviour, public engine::Singleton<MainUI_Root> {
public:
    static constexpr std::string_view kWindowFolder = "UI/MainUI/";

    enum class PauseWindowMode { Default = 0, Encount = 1 };

    // Where the primary pointer last went down, in screen pixels.
    static inline engine::Vector2& LastTouchPos = detail::HubLastTouchPos();

    // One field per window; a field reads absent once its window is destroyed, by anyone.
    engine::Ref<FlavorWindow> flavorwindow;
    engine::Ref<game::PauseWindow_Root> pausewindow;
    engine::Ref<MiniPopUp> minipopup;
    engine::Ref<WeaponWindow> weaponwindow;
    engine::Ref<ItemViewWindow> itemviewwindow;
    engine::Ref<ConfigWindow> configwindow;
    engine::Ref<SkillTreeWindow> skilltreewindow;
    engine::Ref<FlavorLogWindow> flavorlogwindow;
    engine::Ref<ItemGetWindow> itemgetwindow;
    engine::Ref<ZorizaChipWindow> zorizachipwindow;
    engine::Ref<ScrapObjWindow> scrapobjwindow;
    engine::Ref<ShopWindow> shopwindow;
    engine::Ref<SoulPodWindow> soulpodwindow;
    engine::Ref<WorkBenchWindow> workbenchwindow;
    engine::Ref<MapWindow> mapwindow;
    engine::Ref<CutInUI> cutinui;
    engine::Ref<EncountWindow> encountwindow;
    engine::Ref<Unstable_Window> unstablewindow;
    engine::Ref<CollectionWindow> collectionwindow;
    engine::Ref<TypeSelectWindow> typeselectwindow;
    engine::Ref<GameSettingWindow> gamesettingwindow;
    engine::Ref<GachaWindow> gachawindow;
    engine::Ref<MusicBoxWindow> musicboxwindow;
    engine::Ref<AchieveWindow> achievewindow;
    engine::Ref<ResultWindow> resultwindow;
    engine::Ref<ContinueWindow> continuewindow;
    engine::Ref<ScenarioWindow> scenariowindow;
    engine::Ref<StageResultWindow> stageresultwindow;
    engine::Ref<BossStatusPopUp> bossstatuspopup;
    engine::Ref<LoginBonusWindow> loginbonuswindow;
    engine::Ref<UnstableCharmWindow> unstablecharmwindow;
    engine::Ref<TutorialWindow> tutorialwindow;
    engine::Ref<StoreWindow> storewindow;
    engine::Ref<ExtraContentsWindow> extracontentswindow;
    engine::Ref<BossRushModeWindow> bossrushmodewindow;
    engine::Ref<BossRush_NextStageWindow> bossrush_nextstagewindow;
    engine::Ref<NameChangeWindow> namechangewindow;
    engine::Ref<RankingWindow> rankingwindow;
    engine::Ref<RankingPlayerInspector> rankingplayerinspector;
    engine::Ref<BossRushScoreResultWindow> bossrushscoreresultwindow;
    engine::Ref<CloudSaveLoadWindow> cloudsaveloadwindow;
    engine::Ref<TutorialListWindow> tutoriallistwindow;
    engine::Ref<AvatarChangeWindow> avatarchangewindow;
    engine::Ref<engine::GameObject> PauseWindow_Root;

    PauseWindowMode pausewindowmode = PauseWindowMode::Default;
    bool isPause = false;
    std::vector<int> WaitTutorialID;
    std::vector<int> WaitNobelID;
    SELKA_FIELDS(isPause, WaitTutorialID, WaitNobelID)

    // Building a window neither shows nor opens it: it keeps the active state of its template.
    FlavorWindow* flavorwindow_p();
    game::PauseWindow_Root* pausewindow_p();  // named in full: a field below shares its name
    MiniPopUp* minipopup_p();
    WeaponWindow* weaponwindow_p();
    ItemViewWindow* itemviewwindow_p();
    ConfigWindow* configwindow_p();
    SkillTreeWindow* skilltreewindow_p();
    FlavorLogWindow* flavorlogwindow_p();
    ItemGetWindow* itemgetwindow_p();
    ZorizaChipWindow* zorizachipwindow_p();
    ScrapObjWindow* scrapobjwindow_p();
    ShopWindow* shopwindow_p();
    SoulPodWindow* soulpodwindow_p();
    WorkBenchWindow* workbenchwindow_p();
    MapWindow* mapwindow_p();
    CutInUI* cutinui_p();
    EncountWindow* encountwindow_p();
    Unstable_Window* unstablewindow_p();
    CollectionWindow* collectionwindow_p();
    TypeSelectWindow* typeselectwindow_p();
    GameSettingWindow* gamesettingwindow_p();
    GachaWindow* gachawindow_p();
    MusicBoxWindow* musicboxwindow_p();
    AchieveWindow* achievewindow_p();
    ResultWindow* resultwindow_p();
    ContinueWindow* continuewindow_p();
    ScenarioWindow* scenariowindow_p();
    StageResultWindow* stageresultwindow_p();
    BossStatusPopUp* bossstatuspopup_p();
    LoginBonusWindow* loginbonuswindow_p();
    UnstableCharmWindow* unstablecharmwindow_p();
    TutorialWindow* tutorialwindow_p();
    StoreWindow* storewindow_p();
    ExtraContentsWindow* extracontentswindow_p();
    BossRushModeWindow* bossrushmodewindow_p();
    BossRush_NextStageWindow* bossrush_nextstagewindow_p();
    NameChangeWindow* namechangewindow_p();
    RankingWindow* rankingwindow_p();
    RankingPlayerInspector* rankingplayerinspector_p();
    BossRushScoreResultWindow* bossrushscoreresultwindow_p();
    CloudSaveLoadWindow* cloudsaveloadwindow_p();
    TutorialListWindow* tutoriallistwindow_p();
    AvatarChangeWindow* avatarchangewindow_p();

    // A new object from the template "UI/MainUI/" + SetPath, under the hub; null, after the loader's
    // error line, when there is no such template.
    engine::GameObject* GetUI_Obj(std::string_view SetPath);

    // Shows the item detail window, then fills and opens it.
    void FlavorWindow_Open(std::string IconSprite, engine::Color FrameColor, std::string TitleString,
                           std::string FlavorString, int SetRarity, bool isGetWindow, float SetIconSize,
                           FlavorWindow::WindowMode SetWindowMode);
    // Shows the pop-up first, so that its enable handler never sees this message, then fills it.
    void MiniPopOpen(std::string SetText, std::string SetSprite, bool isPause, bool isCloseResume);
    void MiniPopOpen_List(std::vector<std::string> SetText, std::vector<std::string> SetSprite, bool isPause,
                          bool isCloseResume);

    // Shows the cut-in banner over the battle, or over every window when isTop, with a white flash
    // when isFlash; the banner types the text out itself.
    void CutInTextOpen(std::string SetString, bool isTop, bool isFlash);
    // One story scene or tutorial page; a second one while its window lives changes nothing.
    void ScenarioWindowOpen(int SetScenarioID, bool SetisBossEvent, bool isForseEvent);
    void TutorialWindowPop(int TutorialID, int SetEventID, bool SetQuickMode);
    // Shows the map, then opens it as a return from a room or as the re-entry of the chosen room.
    void MapWindowOpen(bool isReturn, bool isAutoNextRoom);
    // The windows of the room objects, each opened for the object that was used.
    void TrashBoxOpen(AccessObject* SetAccessObject);
    void ShopOpen(AccessObject* SetAccessObject);
    void WorkBenchOpen(AccessObject* SetAccessObject);
    void SoulPodOpen(AccessObject* SetAccessObject);
    // The companion's chip list takes the player's control; it gives it back as it closes.
    void ChipSelectorOpen();
    // The encounter window stops time and control itself.
    void EncountWindowOpen();

    // The pause proper stops time and player control and gives both back as it closes; the status
    // view, opened over a window that owns time and control, leaves them as it finds them.
    void PauseON();
    void StatusOpen();
    void PauseOff();
    // Show and hide the pause window without touching time or control.
    void PauseWindow_Open();
    void PauseWindow_Close();

    // Seen ids are dropped as they are queued; the same id may stand in a queue twice.
    void WaitNobelAdd(int SetID);
    void WaitTutorialAdd(int SetID);
    // At most one queued item a frame, scenes before pages, and only while no scenario, tutorial or
    // login-bonus window is on screen.
    void WaitNobelAndTutorial_Update();

protected:
    void Awake() override;
    void Update() override;

private:
    template <class Window>
    void OpenFor(Window* window, AccessObject* SetAccessObject);
    template <class Window>
    Window* Accessed(engine::Ref<Window>& field, std::string_view templateName);
    std::nullptr_t NotBuiltYet(std::string_view templateName);
};

}  // namespace game
