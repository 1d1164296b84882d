// The game's scenes. The boot scene creates the long-lived objects and the boot loader; later scenes
// hold what a screen needs beside them. The save root's kept tree holds the catalogue, the item manager
// and every persistent record, so they outlive every scene change and have loaded before the first
// scene after the boot runs: they start ahead of the boot loader, which reads them as it starts.
// The kept trees are content files (content/Boot/, content/Audio/) where they have one; code only wires
// the references between their objects, which data cannot state, and builds the effect layer, the
// sound player and the loading screen, which hold nothing but their wiring.
#include "game/GameScenes.h"

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ComponentTypes.h"
#include "game/combat/player/PlayerSceneObjects.h"
#include "game/combat/player/TouchInputObjects.h"
#include "game/core/AchieveManager.h"
#include "game/core/DataSaveRoot.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/MapManager.h"
#include "game/flow/BGMPool.h"
#include "game/flow/EventManager.h"
#include "game/flow/FirstLoader.h"
#include "game/flow/MainScene_Camera.h"
#include "game/flow/SceneChanger.h"
#include "game/flow/ScreenEffectManager.h"
#include "game/flow/SoundObject.h"
#include "game/flow/SoundPool.h"
#include "game/run/map/MapWindowTemplate.h"
#include "game/ui/battle/BattleUI.h"
#include "game/ui/battle/BattleWindowTemplates.h"
#include "game/ui/battle/DamageUI.h"
#include "game/ui/battle/EndRoll_Root.h"
#include "game/ui/battle/FlyTextCanvas.h"
#include "game/ui/hub/HubWindowTemplates.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/SingletonMap.h"
#include "game/ui/hub/TitleScreenTemplate.h"

namespace game {

namespace {

// The shared attack pool, the enemy bullet pool and the attack factory, each filled from its fields.
constexpr const char* kAttackPoolsTree = "Templates/Attacks/AttackPools";
// The time warp shows entries 0 and 1 after the gate's entry 2.
constexpr const char* kTimeWarpVariants[] = {"TimeWarpMap_0", "TimeWarpMap_1", "TimeWarpGate"};

// Null when the file was refused; the loader has said why.
engine::GameObject* InstantiateBootTree(const std::string& path) {
    std::shared_ptr<const engine::Template> tree = engine::LoadTemplate(path);
    return tree ? engine::Instantiate(*tree) : nullptr;
}

// The object at `path` under the root ("" for the root itself); a tree that lacks what the boot
// wires is named in an error line and left unwired there.
engine::GameObject* WiredObject(engine::GameObject& root, std::string_view path) {
    engine::Transform* found = path.empty() ? &root.transform() : root.transform().Find(path);
    if (!found) {
        engine::Log::Error("Boot: " + root.name() + " has no " + std::string(path));
    }
    return found ? &found->gameObject() : nullptr;
}

template <class T>
T* WiredPart(engine::GameObject& root, std::string_view path) {
    engine::GameObject* object = WiredObject(root, path);
    T* part = object ? object->GetComponent<T>() : nullptr;
    if (object && !part) {
        engine::Log::Error("Boot: " + object->Path() + " lacks the component the boot wires");
    }
    return part;
}

engine::GameObject* HiddenChild(const char* name, engine::GameObject& parent) {
    engine::GameObject* child = engine::GameObject::Create(name, &parent);
    child->SetActive(false);
    return child;
}

// The save root pops its icon on every save; the icon and its label are objects of its tree.
void BuildDataSaveRoot() {
    engine::GameObject* root = InstantiateBootTree(kDataSaveRootTree);
    auto* saveRoot = root ? WiredPart<DataSaveRoot>(*root, "") : nullptr;
    if (!saveRoot) {
        return;
    }
    saveRoot->SaveIcon = WiredObject(*root, "SaveIcon");
    saveRoot->SaveIconText = WiredPart<engine::Text>(*root, "SaveIcon/SaveIconText");
}

// The game manager keeps its object across scene loads, and the achievement manager with it; the
// achievement pop-up waits hidden under them until an achievement shows. The event system that takes
// the UI's input is its child, where the touch input looks for it.
void BuildGameManagers() {
    engine::GameObject* root = InstantiateBootTree(kGameManagersTree);
    if (root) {
        engine::GameObject::Create("EventSystem", root)->AddComponent<engine::EventSystem>();
    }
    auto* achievements = root ? WiredPart<AchieveManager>(*root, "") : nullptr;
    if (!achievements) {
        return;
    }
    achievements->AchievePop_Root = WiredObject(*root, "AchievePop");
    achievements->AchievePop_Image = WiredPart<engine::Image>(*root, "AchievePop/Icon");
    achievements->AchievePop_Text = WiredPart<engine::Text>(*root, "AchievePop/Title");
    achievements->AchievePop_ID_Text = WiredPart<engine::Text>(*root, "AchievePop/Number");
}

// Kept across scene loads; its tables load as it is created, before anything asks for a text.
void BuildTextService() {
    engine::GameObject::Create("ExcelSheetManager")->AddComponent<ExcelSheetManager>();
}

// The interface hub, kept across scene loads; every window is built under it when first asked for,
// and the return to the title destroys all its children, so the event system that takes the UI's input
// lives under the game manager instead.
void BuildInterfaceHub() {
    engine::GameObject* hub = engine::GameObject::Create("MainUI_Root");
    hub->AddComponent<engine::Canvas>();
    hub->AddComponent<MainUI_Root>();
}

// Kept by itself; its channels are children of its content tree.
void BuildMusicPlayer() {
    InstantiateBootTree(kMusicPlayerTree);
}

// Every sound id's clip in id order, from the sound folder's clips named "SE_" + two digits.
std::vector<std::shared_ptr<const engine::AudioClip>> SoundIdClips() {
    std::vector<std::shared_ptr<const engine::AudioClip>> clips;
    for (auto& clip : engine::Resources::LoadAll<engine::AudioClip>(std::string(SoundPool::kSoundFolder))) {
        if (clip->name().starts_with("SE_")) {
            clips.push_back(std::move(clip));
        }
    }
    return clips;
}

// Kept by itself; its voices are made from a template of one audio source and its voice component.
void BuildSoundPlayer() {
    engine::Resources::RegisterTemplate(std::string(SoundPool::kVoiceTemplatePath),
                                        {"SoundObject", [](engine::GameObject& voice) {
                                             voice.AddComponent<engine::AudioSource>();
                                             voice.AddComponent<SoundObject>();
                                         }});
    engine::GameObject* player = engine::GameObject::Create("SoundPool");
    auto* sounds = player->AddComponent<SoundPool>();
    sounds->SE_List = SoundIdClips();
}

// Kept by itself, so its sequences go on through the loads they start.
void BuildSceneChanger() {
    engine::GameObject::Create("SceneChanger")->AddComponent<SceneChanger>();
}

// The boot scene's own loading screen, replaced with the rest of the scene by the first real one.
void BuildLoadingScreen() {
    engine::GameObject* screen = engine::GameObject::Create("FirstLoader");
    screen->AddComponent<engine::Canvas>();
    auto* loader = screen->AddComponent<FirstLoader>();
    loader->canvasgroup = screen->AddComponent<engine::CanvasGroup>();
    loader->PerText = engine::GameObject::Create("PerText", screen)->AddComponent<engine::Text>();
    loader->PerSlider = engine::GameObject::Create("PerSlider", screen)->AddComponent<engine::Slider>();
    loader->PerSlider->SetMaxValue(FirstLoader::kBarMaximum);
    loader->CoreEffectObj = HiddenChild("CoreEffect", *screen);
    loader->TimeEffectObj = HiddenChild("TimeEffect", *screen);
}

void BuildBootScene() {
    BuildDataSaveRoot();
    BuildGameManagers();
    BuildTextService();
    BuildInterfaceHub();
    BuildMusicPlayer();
    BuildSoundPlayer();
    ScreenEffectManager::CreateLayer();
    BuildSceneChanger();
    BuildLoadingScreen();
}

void BuildMainCamera() {
    engine::GameObject* object = engine::GameObject::Create("Main Camera");
    object->SetTag(std::string(engine::Camera::kMainCameraTag));
    object->transform().SetPosition({0.0f, 0.0f, MainScene_Camera::kCameraDepth});
    object->AddComponent<engine::Camera>();
    object->AddComponent<MainScene_Camera>();
}

// The map variants the time warp switches on, off until then.
void BuildTimeWarpMap() {
    engine::GameObject* holder = engine::GameObject::Create("SingletonMap");
    auto* variants = holder->AddComponent<SingletonMap>();
    for (const char* name : kTimeWarpVariants) {
        variants->Obj.emplace_back(HiddenChild(name, *holder));
    }
}

// Built switched off and then woken, so that each pool has its fields when it fills in advance.
void BuildAttackPools() {
    const std::shared_ptr<const engine::Template> pools = engine::LoadTemplate(kAttackPoolsTree);
    if (!pools) {
        return;
    }
    engine::GameObject* holder = engine::GameObject::Create("AttackMachinery");
    holder->SetActive(false);
    engine::Instantiate(*pools, holder);
    holder->SetActive(true);
}

// The run scene. Its first frame starts the prologue step that is due: the scene changer starts it as
// the scene activates, once everything below exists.
void BuildMainScene() {
    MapManager::CreateInScene();
    CreateHeroineAndCompanion();
    CreateTouchInput();
    BuildAttackPools();
    engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
    BattleUI::CreateInScene();
    DamageUI::CreateInScene();
    FlyTextCanvas::CreateInScene();
    BuildMainCamera();
    BuildTimeWarpMap();
}

// The title panel and its hidden menu; the return's result windows open over them.
void BuildTitleScene() {
    engine::GameObject* object = engine::GameObject::Create("TitleCamera");
    object->SetTag(std::string(engine::Camera::kMainCameraTag));
    object->AddComponent<engine::Camera>();
    BuildTitleScreen();
}

}  // namespace

void RegisterGameScenes(engine::SceneManager& scenes) {
    RegisterComponentTypes();
    RegisterHubWindowTemplates();
    RegisterBattleWindowTemplates();
    RegisterMapWindowTemplate();
    scenes.Register(kBootScene, BuildBootScene);
    scenes.Register(SceneChanger::kTitleScene, BuildTitleScene);
    scenes.Register(SceneChanger::kMainScene, BuildMainScene);
    scenes.Register(SceneChanger::kEndRollScene, [] { EndRoll_Root::CreateInScene(); });
    scenes.Register(SceneChanger::kEndRollAfterScene, [] { EndRoll_Root::CreateInScene(); });
}

}  // namespace game
