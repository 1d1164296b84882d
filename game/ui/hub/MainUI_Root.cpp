/*
 * Hands out the hub's windows, building each from its template on demand, and opens the common
 * ones for the rest of the game. An accessor gives its field and template name to Accessed, which
 * returns the living window or has GetUI_Obj build one under the hub. The opening calls get their
 * window that way, activate it and pass on their arguments. The pause calls share isPause and
 * pausewindowmode; the mode set on opening decides whether PauseOff resumes play. Each frame
 * Update also offers the queues of waiting scenes and tutorial pages a chance to open one window.
 */
#include "game/ui/hub/MainUI_Root.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/MainManager.h"
#include "game/core/UnlockManager.h"
#include "game/flow/ScreenEffectManager.h"
#include "game/flow/SoundPool.h"
#include "game/run/map/EncountWindow.h"
#include "game/run/map/ItemGetWindow.h"
#include "game/run/map/MapWindow.h"
#include "game/run/map/ScrapObjWindow.h"
#include "game/run/map/ShopWindow.h"
#include "game/run/map/SoulPodWindow.h"
#include "game/run/map/UnstableCharmWindow.h"
#include "game/run/map/WorkBenchWindow.h"
#include "game/run/map/ZorizaChipWindow.h"
#include "game/ui/battle/BossRushScoreResultWindow.h"
#include "game/ui/battle/BossRush_NextStageWindow.h"
#include "game/ui/battle/ContinueWindow.h"
#include "game/ui/battle/CutInUI.h"
#include "game/ui/battle/ResultWindow.h"
#include "game/ui/battle/ScenarioWindow.h"
#include "game/ui/battle/StageResultWindow.h"
#include "game/ui/hub/FlavorWindow.h"
#include "game/ui/hub/ItemViewWindow.h"
#include "game/ui/hub/LoginBonusWindow.h"
#include "game/ui/hub/MiniPopUp.h"
#include "game/ui/hub/PauseWindow_Root.h"
#include "game/ui/hub/TutorialListWindow.h"
#include "game/ui/hub/TutorialWindow.h"
#include "game/ui/hub/WeaponWindow.h"
#include "game/ui/hub/WindowConventions.h"
#include "game/ui/hub/WindowPresence.h"
#include "game/ui/progression/MusicBoxWindow.h"

namespace game {
namespace {

// Preset played as the pause window opens; PauseWindow_Close plays none.
constexpr int kButtonSoundPreset = 0;
// Gives a queued tutorial page no further step when it closes.
constexpr int kQueuedTutorialEvent = 3;
// CutInTextOpen picks between these two sorting layers by its isTop argument.
constexpr const char* kFrontLayer = "FrontUI";
constexpr const char* kInterfaceLayer = "UI";
constexpr engine::Color kCutInFlashColor{1.0f, 1.0f, 1.0f, 0.7f};
constexpr float kCutInFlashSeconds = 0.05f;
constexpr float kCutInFlashFade = 1.0f;

// Whether an id may wait in a queue: one with no seen flag names no scene or page, so it is refused
// with a log line rather than read past the list.
bool IsUnseen(const std::vector<int>& seenFlags, int id, const char* queue) {
    // With 10 flags, ids 0 to 9 pass, while -1 and 10 are refused.
    if (id < 0 || static_cast<size_t>(id) >= seenFlags.size()) {
        engine::Log::Error([&] { return std::string(queue) + ": no such id " + std::to_string(id); });
        return false;
    }
    // Only the value 1 counts as seen; any other lets the id through.
    return seenFlags[static_cast<size_t>(id)] != 1;
}

}  // namespace

// Only the hub that registers as the instance is marked to outlive its scene; a later copy returns
// before that step.
void MainUI_Root::Awake() {
    if (!RegisterInstance(*this)) {
        return;
    }
    engine::DontDestroyOnLoad(&gameObject());
}

void MainUI_Root::Update() {
    // The press is recorded before the queues run, so a window they open in this frame already
    // finds the new position in LastTouchPos.
    if (engine::Input::GetMouseButtonDown(0)) {
        engine::Vector3 position = engine::Input::mousePosition();
        LastTouchPos = {position.x, position.y};
    }
    WaitNobelAndTutorial_Update();
}

// Builds a new object on every call and stores it in no field; reusing a living window is the work
// of Accessed.
engine::GameObject* MainUI_Root::GetUI_Obj(std::string_view SetPath) {
    std::shared_ptr<const engine::Template> source =
        engine::LoadTemplate(std::string(kWindowFolder) + std::string(SetPath));
    if (!source) {
        return nullptr;
    }
    engine::GameObject* window = engine::Instantiate(*source, &gameObject());
    // The name is kept without the folder: "ShopWindow", not "UI/MainUI/ShopWindow".
    window->AddComponent<WindowPresence>()->windowName = std::string(SetPath);
    return window;
}

// A field reads empty both before first use and after its window is destroyed, so one test covers
// building and rebuilding. The result is null when the template is missing or the new object lacks
// the Window component, so callers must test it.
template <class Window>
Window* MainUI_Root::Accessed(engine::Ref<Window>& field, std::string_view templateName) {
    if (!field) {
        engine::GameObject* created = GetUI_Obj(templateName);
        field = created ? created->GetComponent<Window>() : nullptr;
        // The loader has already logged a missing template, so only an object without its
        // component is reported here.
        if (created && !field) {
            engine::Log::Error("MainUI_Root: the template " + std::string(templateName) +
                               " lacks its window");
        }
    }
    return field.get();
}

// A window whose class is not built answers as a missing template does.
std::nullptr_t MainUI_Root::NotBuiltYet(std::string_view templateName) {
    // No field is consulted or filled, so the warning is repeated on each call.
    engine::Log::Warning("MainUI_Root: no window " + std::string(kWindowFolder) + std::string(templateName) +
                         " yet");
    // nullptr_t converts to any window pointer, which lets one function serve accessors whose
    // classes are only declared.
    return nullptr;
}

// The pattern for the accessors that build: Window is deduced from the field, so the named
// template must carry exactly that component.
FlavorWindow* MainUI_Root::flavorwindow_p() {
    return Accessed(flavorwindow, "FlavorWindow");
}

PauseWindow_Root* MainUI_Root::pausewindow_p() {
    // Read before Accessed fills the field, so that PauseWindow_Root is set only by the call that
    // builds the window. A rebuilt window replaces the old object in the same way.
    bool absent = !pausewindow;
    game::PauseWindow_Root* window = Accessed(pausewindow, "PauseWindow_Root");
    if (absent && window) {
        PauseWindow_Root = &window->gameObject();
    }
    return window;
}

MiniPopUp* MainUI_Root::minipopup_p() {
    return Accessed(minipopup, "MiniPopUp");
}

WeaponWindow* MainUI_Root::weaponwindow_p() {
    return Accessed(weaponwindow, "WeaponWindow");
}

ItemViewWindow* MainUI_Root::itemviewwindow_p() {
    return Accessed(itemviewwindow, "ItemViewWindow");
}

ConfigWindow* MainUI_Root::configwindow_p() {
    return NotBuiltYet("ConfigWindow_Root");
}

SkillTreeWindow* MainUI_Root::skilltreewindow_p() {
    return NotBuiltYet("SkillTreeWindow");
}

FlavorLogWindow* MainUI_Root::flavorlogwindow_p() {
    return NotBuiltYet("FlavorLogWindow");
}

ItemGetWindow* MainUI_Root::itemgetwindow_p() {
    return Accessed(itemgetwindow, "ItemGetWindow");
}

ZorizaChipWindow* MainUI_Root::zorizachipwindow_p() {
    return Accessed(zorizachipwindow, "ZorizaChipWindow");
}

ScrapObjWindow* MainUI_Root::scrapobjwindow_p() {
    // The template's name differs from the class here, so it cannot be derived from the type.
    return Accessed(scrapobjwindow, "MaterialStorageWindow");
}

ShopWindow* MainUI_Root::shopwindow_p() {
    return Accessed(shopwindow, "ShopWindow");
}

SoulPodWindow* MainUI_Root::soulpodwindow_p() {
    return Accessed(soulpodwindow, "SoulPodWindow");
}

WorkBenchWindow* MainUI_Root::workbenchwindow_p() {
    return Accessed(workbenchwindow, "WorkBenchWindow");
}

MapWindow* MainUI_Root::mapwindow_p() {
    return Accessed(mapwindow, "MapWindow");
}

CutInUI* MainUI_Root::cutinui_p() {
    // Another template named differently from its class: "CutInTextUI" must carry a CutInUI.
    return Accessed(cutinui, "CutInTextUI");
}

EncountWindow* MainUI_Root::encountwindow_p() {
    return Accessed(encountwindow, "EncountWindow");
}

Unstable_Window* MainUI_Root::unstablewindow_p() {
    return NotBuiltYet("Unstable_Window");
}

CollectionWindow* MainUI_Root::collectionwindow_p() {
    return NotBuiltYet("CollectionWindow");
}

TypeSelectWindow* MainUI_Root::typeselectwindow_p() {
    return NotBuiltYet("TypeSelectWindow");
}

GameSettingWindow* MainUI_Root::gamesettingwindow_p() {
    return NotBuiltYet("GameSettingWindow");
}

GachaWindow* MainUI_Root::gachawindow_p() {
    return NotBuiltYet("GachaWindow");
}

MusicBoxWindow* MainUI_Root::musicboxwindow_p() {
    return Accessed(musicboxwindow, "MusicBoxWindow");
}

AchieveWindow* MainUI_Root::achievewindow_p() {
    return NotBuiltYet("AchieveWindow");
}

ResultWindow* MainUI_Root::resultwindow_p() {
    return Accessed(resultwindow, "ResultWindow");
}

ContinueWindow* MainUI_Root::continuewindow_p() {
    return Accessed(continuewindow, "ContinueWindow");
}

ScenarioWindow* MainUI_Root::scenariowindow_p() {
    return Accessed(scenariowindow, "ScenarioWindow");
}

StageResultWindow* MainUI_Root::stageresultwindow_p() {
    return Accessed(stageresultwindow, "StageResultWindow");
}

BossStatusPopUp* MainUI_Root::bossstatuspopup_p() {
    return NotBuiltYet("BossStatusPopUp");
}

LoginBonusWindow* MainUI_Root::loginbonuswindow_p() {
    return Accessed(loginbonuswindow, "LoginBonusWindow");
}

UnstableCharmWindow* MainUI_Root::unstablecharmwindow_p() {
    return Accessed(unstablecharmwindow, "UnstableCharmWindow");
}

TutorialWindow* MainUI_Root::tutorialwindow_p() {
    return Accessed(tutorialwindow, "TutorialWindow");
}

StoreWindow* MainUI_Root::storewindow_p() {
    return NotBuiltYet("StoreWindow");
}

ExtraContentsWindow* MainUI_Root::extracontentswindow_p() {
    return NotBuiltYet("ExtraContentsWindow");
}

BossRushModeWindow* MainUI_Root::bossrushmodewindow_p() {
    return NotBuiltYet("BossRushModeWindow");
}

BossRush_NextStageWindow* MainUI_Root::bossrush_nextstagewindow_p() {
    return Accessed(bossrush_nextstagewindow, "BossRush_NextStageWindow");
}

NameChangeWindow* MainUI_Root::namechangewindow_p() {
    return NotBuiltYet("NameChangeWindow");
}

RankingWindow* MainUI_Root::rankingwindow_p() {
    return NotBuiltYet("RankingWindow");
}

RankingPlayerInspector* MainUI_Root::rankingplayerinspector_p() {
    return NotBuiltYet("RankingPlayerInspector");
}

BossRushScoreResultWindow* MainUI_Root::bossrushscoreresultwindow_p() {
    // The template name has an underscore that the class name lacks.
    return Accessed(bossrushscoreresultwindow, "BossRush_ScoreResultWindow");
}

CloudSaveLoadWindow* MainUI_Root::cloudsaveloadwindow_p() {
    return NotBuiltYet("CloudSaveLoadWindow");
}

TutorialListWindow* MainUI_Root::tutoriallistwindow_p() {
    return Accessed(tutoriallistwindow, "TutorialListWindow");
}

AvatarChangeWindow* MainUI_Root::avatarchangewindow_p() {
    return NotBuiltYet("AvatarChangeWindow");
}

void MainUI_Root::FlavorWindow_Open(std::string IconSprite, engine::Color FrameColor, std::string TitleString,
                                    std::string FlavorString, int SetRarity, bool isGetWindow,
                                    float SetIconSize, FlavorWindow::WindowMode SetWindowMode) {
    FlavorWindow* window = flavorwindow_p();
    if (!window) {
        return;
    }
    window->gameObject().SetActive(true);
    // The strings are this method's own copies, so they are moved on rather than copied again.
    window->FlavorWindow_Open(std::move(IconSprite), FrameColor, std::move(TitleString),
                              std::move(FlavorString), SetRarity, isGetWindow, SetIconSize, SetWindowMode);
}

void MainUI_Root::MiniPopOpen(std::string SetText, std::string SetSprite, bool isPause, bool isCloseResume) {
    MiniPopUp* popup = minipopup_p();
    if (!popup) {
        return;
    }
    popup->gameObject().SetActive(true);
    // PopUpOpen drops the message while an earlier one is open, and the caller gets no sign of it.
    popup->PopUpOpen(std::move(SetText), std::move(SetSprite), isPause, isCloseResume);
}

void MainUI_Root::MiniPopOpen_List(std::vector<std::string> SetText, std::vector<std::string> SetSprite,
                                   bool isPause, bool isCloseResume) {
    MiniPopUp* popup = minipopup_p();
    if (!popup) {
        return;
    }
    popup->gameObject().SetActive(true);
    // Sprites pair with texts by position: texts {"A", "B"} with a single sprite give "A" the icon
    // and "B" none.
    popup->PopUpOpen_List(std::move(SetText), std::move(SetSprite), isPause, isCloseResume);
}

void MainUI_Root::CutInTextOpen(std::string SetString, bool isTop, bool isFlash) {
    CutInUI* cutin = cutinui_p();
    if (!cutin) {
        return;
    }
    // The hub and the banner under it outlive scene changes, so the main camera is looked up on
    // each call instead of being kept from an earlier scene. The layer is also set each time,
    // since the same banner serves both values of isTop.
    if (engine::Canvas* canvas = cutin->GetComponent<engine::Canvas>()) {
        canvas->worldCamera = engine::Camera::main();
        canvas->sortingLayerName = isTop ? kFrontLayer : kInterfaceLayer;
    }
    // Cleared before the banner is shown, or the previous cut-in's text would appear until the new
    // one is typed.
    if (cutin->text) {
        cutin->text->SetText("");
    }
    cutin->gameObject().SetActive(true);
    cutin->NextText = std::move(SetString);
    // The flash is optional: without an effect manager the banner still shows its text.
    if (isFlash && ScreenEffectManager::Instance) {
        ScreenEffectManager::Instance->Flash(kCutInFlashColor, kCutInFlashSeconds, kCutInFlashFade);
    }
}

void MainUI_Root::ScenarioWindowOpen(int SetScenarioID, bool SetisBossEvent, bool isForseEvent) {
    // The field is tested rather than scenariowindow_p(), which would build the window and so
    // always find one.
    if (scenariowindow) {
        return;
    }
    engine::Log::Info("ScenarioID:" + std::to_string(SetScenarioID));
    // The seen flag affects only the log here; the window gets the id either way.
    if (UnlockManager::Required().ScenarioFragList[SetScenarioID] == 1) {
        engine::Log::Info("シナリオフラグ消化済み:" + std::to_string(SetScenarioID));
    }
    // Whether a scene read before is played again is the scenario player's to decide.
    if (ScenarioWindow* window = scenariowindow_p()) {
        window->gameObject().SetActive(true);
        window->ParamSet(SetScenarioID, SetisBossEvent, isForseEvent);
    }
}

void MainUI_Root::TutorialWindowPop(int TutorialID, int SetEventID, bool SetQuickMode) {
    // A hidden window still blocks the call; the next page can open only once this window has been
    // destroyed.
    if (tutorialwindow) {
        return;
    }
    if (TutorialWindow* window = tutorialwindow_p()) {
        window->gameObject().SetActive(true);
        window->ParamSet(TutorialID, SetEventID, SetQuickMode);
    }
}

// Unlike a scene or tutorial page, a living map does not block the call: it is shown and opened
// again with the new arguments.
void MainUI_Root::MapWindowOpen(bool isReturn, bool isAutoNextRoom) {
    MapWindow* window = mapwindow_p();
    if (!window) {
        return;
    }
    window->gameObject().SetActive(true);
    window->WindowOpen(isReturn, isAutoNextRoom);
}

// The common path of the four room-object windows. Each accessor's return type selects Window,
// whose WindowOpen must accept an AccessObject pointer. A null window, from a failed build, ends
// the call quietly.
template <class Window>
void MainUI_Root::OpenFor(Window* window, AccessObject* SetAccessObject) {
    if (!window) {
        return;
    }
    window->gameObject().SetActive(true);
    window->WindowOpen(SetAccessObject);
}

void MainUI_Root::TrashBoxOpen(AccessObject* SetAccessObject) {
    // The trash box is served by the scrapobjwindow field and its "MaterialStorageWindow"
    // template.
    OpenFor(scrapobjwindow_p(), SetAccessObject);
}

void MainUI_Root::ShopOpen(AccessObject* SetAccessObject) {
    OpenFor(shopwindow_p(), SetAccessObject);
}

void MainUI_Root::WorkBenchOpen(AccessObject* SetAccessObject) {
    OpenFor(workbenchwindow_p(), SetAccessObject);
}

void MainUI_Root::SoulPodOpen(AccessObject* SetAccessObject) {
    OpenFor(soulpodwindow_p(), SetAccessObject);
}

void MainUI_Root::ChipSelectorOpen() {
    if (ZorizaChipWindow* window = zorizachipwindow_p()) {
        window->gameObject().SetActive(true);
    }
    // Only control is taken here; StopPlay, which would stop time as well, is not called.
    MainManager::Required().isPlayerControllEnabled = false;
}

void MainUI_Root::EncountWindowOpen() {
    if (EncountWindow* window = encountwindow_p()) {
        window->gameObject().SetActive(true);
    }
}

void MainUI_Root::PauseWindow_Open() {
    // A second opening would replay the sound and reload the lists, so it stops here.
    if (isPause) {
        return;
    }
    if (game::PauseWindow_Root* window = pausewindow_p()) {
        // Indices 0 and 1 are both reloaded before the window is shown; PauseWindow_Close pools
        // the icons of the same two.
        window->PauseWindow_GunReload(0);
        window->PauseWindow_GunReload(1);
    }
    if (SoundPool::Instance) {
        SoundPool::Instance->PreSetSoundPlay(kButtonSoundPreset);
    }
    // Inside the class this bare name is the object field, not the type. pausewindow_p() fills it,
    // so the test has to come after that call.
    if (PauseWindow_Root) {
        PauseWindow_Root->SetActive(true);
    }
    // Set even when no window could be built, so that PauseOff can still undo what PauseON
    // stopped.
    isPause = true;
}

void MainUI_Root::PauseWindow_Close() {
    if (!isPause) {
        return;
    }
    // The field is used instead of the accessor, so closing never builds a window merely to empty
    // it.
    if (pausewindow) {
        pausewindow->ItemIcon_AllPool(0);
        pausewindow->ItemIcon_AllPool(1);
    }
    if (PauseWindow_Root) {
        PauseWindow_Root->SetActive(false);
    }
    isPause = false;
}

void MainUI_Root::PauseON() {
    bool heroineHeld = PlayerBase::Instance && PlayerBase::Instance->GimmickLock;
    // Control that is already off belongs to something else, such as an open window. Pausing over
    // it would let PauseOff hand control back while that holder still needs it off.
    if (heroineHeld || !MainManager::Required().isPlayerControllEnabled || isPause) {
        return;
    }
    // PauseOff reads this mode to decide about resuming, so each opening sets it afresh; a value
    // left by StatusOpen would keep play stopped.
    pausewindowmode = PauseWindowMode::Default;
    PauseWindow_Open();
    StopPlay();
}

// Player control is not checked as in PauseON, because this view is meant to open while another
// window holds it.
void MainUI_Root::StatusOpen() {
    if (isPause) {
        return;
    }
    pausewindowmode = PauseWindowMode::Encount;
    PauseWindow_Open();
}

void MainUI_Root::PauseOff() {
    if (!isPause) {
        return;
    }
    // Closing clears isPause, so a repeated PauseOff returns at the top and play is resumed at
    // most once per pause.
    PauseWindow_Close();
    // The map stops time and control itself and gives them back when it closes.
    bool mapShowing = mapwindow && mapwindow->gameObject().activeSelf();
    // Default mode with no map showing resumes play; Default over a visible map, or Encount in any
    // case, leaves time and control to the window that holds them.
    if (mapShowing || pausewindowmode != PauseWindowMode::Default) {
        return;
    }
    ResumePlay();
}

void MainUI_Root::WaitNobelAdd(int SetID) {
    // The flag is read at queuing time only; an id marked seen while it waits is still passed to
    // ScenarioWindowOpen.
    if (IsUnseen(UnlockManager::Required().ScenarioFragList, SetID, "WaitNobelAdd")) {
        WaitNobelID.push_back(SetID);
    }
}

void MainUI_Root::WaitTutorialAdd(int SetID) {
    // Pages have their own flags and queue, so scene 3 and page 3 are unrelated.
    if (IsUnseen(UnlockManager::Required().TutorialFragList, SetID, "WaitTutorialAdd")) {
        WaitTutorialID.push_back(SetID);
    }
}

void MainUI_Root::WaitNobelAndTutorial_Update() {
    // The fields are read directly because the accessors would build the windows. While one of
    // these three lives, both queues simply wait.
    if (scenariowindow || tutorialwindow || loginbonuswindow) {
        return;
    }
    if (!WaitNobelID.empty()) {
        int scenario = WaitNobelID.front();
        // Removed before the opening call, so an id whose window cannot be built is dropped
        // instead of being retried every frame.
        WaitNobelID.erase(WaitNobelID.begin());
        ScenarioWindowOpen(scenario, false, false);
    } else if (!WaitTutorialID.empty()) {
        // Reached only with no scenes left: scenes {4, 5} and page {2} open as 4, 5, 2, each after
        // the window before it is gone.
        int tutorial = WaitTutorialID.front();
        WaitTutorialID.erase(WaitTutorialID.begin());
        TutorialWindowPop(tutorial, kQueuedTutorialEvent, false);
    }
}

}  // namespace game
