// The boot scene creates the long-lived objects; later scenes are registered by their subsystems.
// The save root's kept tree holds the catalogue, the item manager and every persistent record, so
// they outlive every scene change and have loaded before the first scene after the boot runs.
// The trees themselves are content files (content/Boot/); code only wires the references between
// their objects, which data cannot state.
#include "game/GameScenes.h"

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/TemplateLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ComponentTypes.h"
#include "game/core/AchieveManager.h"
#include "game/core/DataSaveRoot.h"
#include "game/core/ExcelSheetManager.h"
#include "game/ui/hub/HubWindowTemplates.h"
#include "game/ui/hub/MainUI_Root.h"

namespace game {

namespace {

constexpr const char* kDataSaveRootTree = "Boot/DataSaveRoot";
constexpr const char* kGameManagersTree = "Boot/MainManager";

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
// achievement pop-up waits hidden under them until an achievement shows.
void BuildGameManagers() {
    engine::GameObject* root = InstantiateBootTree(kGameManagersTree);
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

// The interface hub, kept across scene loads, with the event system that takes the UI's input; every
// window is built under it when first asked for.
void BuildInterfaceHub() {
    engine::GameObject* hub = engine::GameObject::Create("MainUI_Root");
    hub->AddComponent<engine::Canvas>();
    hub->AddComponent<MainUI_Root>();
    engine::GameObject::Create("EventSystem", hub)->AddComponent<engine::EventSystem>();
}

}  // namespace

void RegisterGameScenes(engine::SceneManager& scenes) {
    RegisterComponentTypes();
    RegisterHubWindowTemplates();
    scenes.Register(kBootScene, [] {
        BuildDataSaveRoot();
        BuildGameManagers();
        BuildTextService();
        BuildInterfaceHub();
    });
}

}  // namespace game
