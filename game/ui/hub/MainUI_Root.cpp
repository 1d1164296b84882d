#include "game/ui/hub/MainUI_Root.h"

#include <memory>

#include "engine/assets/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "game/ui/hub/FlavorWindow.h"
#include "game/ui/hub/MiniPopUp.h"
#include "game/ui/hub/WindowPresence.h"
#include "game/ui/progression/MusicBoxWindow.h"

namespace game {

void MainUI_Root::Awake() {
    if (!RegisterInstance(*this)) {
        return;
    }
    engine::DontDestroyOnLoad(&gameObject());
}

void MainUI_Root::Update() {
    if (engine::Input::GetMouseButtonDown(0)) {
        engine::Vector3 position = engine::Input::mousePosition();
        LastTouchPos = {position.x, position.y};
    }
}

engine::GameObject* MainUI_Root::GetUI_Obj(std::string_view SetPath) {
    std::shared_ptr<const engine::Template> source =
        engine::LoadTemplate(std::string(kWindowFolder) + std::string(SetPath));
    if (!source) {
        return nullptr;
    }
    engine::GameObject* window = engine::Instantiate(*source, &gameObject());
    window->AddComponent<WindowPresence>()->windowName = std::string(SetPath);
    return window;
}

template <class Window>
Window* MainUI_Root::Accessed(engine::Ref<Window>& field, std::string_view templateName) {
    if (!field) {
        engine::GameObject* created = GetUI_Obj(templateName);
        field = created ? created->GetComponent<Window>() : nullptr;
        if (created && !field) {
            engine::Log::Error("MainUI_Root: the template " + std::string(templateName) +
                               " lacks its window");
        }
    }
    return field.get();
}

// A window whose class is not built answers as a missing template does.
std::nullptr_t MainUI_Root::NotBuiltYet(std::string_view templateName) {
    engine::Log::Warning("MainUI_Root: no window " + std::string(kWindowFolder) + std::string(templateName) +
                         " yet");
    return nullptr;
}

FlavorWindow* MainUI_Root::flavorwindow_p() {
    return Accessed(flavorwindow, "FlavorWindow");
}

PauseWindow_Root* MainUI_Root::pausewindow_p() {
    return NotBuiltYet("PauseWindow_Root");
}

MiniPopUp* MainUI_Root::minipopup_p() {
    return Accessed(minipopup, "MiniPopUp");
}

WeaponWindow* MainUI_Root::weaponwindow_p() {
    return NotBuiltYet("WeaponWindow");
}

ItemViewWindow* MainUI_Root::itemviewwindow_p() {
    return NotBuiltYet("ItemViewWindow");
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
    return NotBuiltYet("ItemGetWindow");
}

ZorizaChipWindow* MainUI_Root::zorizachipwindow_p() {
    return NotBuiltYet("ZorizaChipWindow");
}

ScrapObjWindow* MainUI_Root::scrapobjwindow_p() {
    return NotBuiltYet("MaterialStorageWindow");
}

ShopWindow* MainUI_Root::shopwindow_p() {
    return NotBuiltYet("ShopWindow");
}

SoulPodWindow* MainUI_Root::soulpodwindow_p() {
    return NotBuiltYet("SoulPodWindow");
}

WorkBenchWindow* MainUI_Root::workbenchwindow_p() {
    return NotBuiltYet("WorkBenchWindow");
}

MapWindow* MainUI_Root::mapwindow_p() {
    return NotBuiltYet("MapWindow");
}

CutInUI* MainUI_Root::cutinui_p() {
    return NotBuiltYet("CutInTextUI");
}

EncountWindow* MainUI_Root::encountwindow_p() {
    return NotBuiltYet("EncountWindow");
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
    return NotBuiltYet("ResultWindow");
}

ContinueWindow* MainUI_Root::continuewindow_p() {
    return NotBuiltYet("ContinueWindow");
}

ScenarioWindow* MainUI_Root::scenariowindow_p() {
    return NotBuiltYet("ScenarioWindow");
}

StageResultWindow* MainUI_Root::stageresultwindow_p() {
    return NotBuiltYet("StageResultWindow");
}

BossStatusPopUp* MainUI_Root::bossstatuspopup_p() {
    return NotBuiltYet("BossStatusPopUp");
}

LoginBonusWindow* MainUI_Root::loginbonuswindow_p() {
    return NotBuiltYet("LoginBonusWindow");
}

UnstableCharmWindow* MainUI_Root::unstablecharmwindow_p() {
    return NotBuiltYet("UnstableCharmWindow");
}

TutorialWindow* MainUI_Root::tutorialwindow_p() {
    return NotBuiltYet("TutorialWindow");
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
    return NotBuiltYet("BossRush_NextStageWindow");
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
    return NotBuiltYet("BossRush_ScoreResultWindow");
}

CloudSaveLoadWindow* MainUI_Root::cloudsaveloadwindow_p() {
    return NotBuiltYet("CloudSaveLoadWindow");
}

TutorialListWindow* MainUI_Root::tutoriallistwindow_p() {
    return NotBuiltYet("TutorialListWindow");
}

AvatarChangeWindow* MainUI_Root::avatarchangewindow_p() {
    return NotBuiltYet("AvatarChangeWindow");
}

void MainUI_Root::MiniPopOpen(std::string SetText, std::string SetSprite, bool isPause, bool isCloseResume) {
    MiniPopUp* popup = minipopup_p();
    if (!popup) {
        return;
    }
    popup->gameObject().SetActive(true);
    popup->PopUpOpen(std::move(SetText), std::move(SetSprite), isPause, isCloseResume);
}

void MainUI_Root::MiniPopOpen_List(std::vector<std::string> SetText, std::vector<std::string> SetSprite,
                                   bool isPause, bool isCloseResume) {
    MiniPopUp* popup = minipopup_p();
    if (!popup) {
        return;
    }
    popup->gameObject().SetActive(true);
    popup->PopUpOpen_List(std::move(SetText), std::move(SetSprite), isPause, isCloseResume);
}

}  // namespace game
