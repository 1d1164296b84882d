// The boot scene creates the long-lived objects; later scenes are registered by their subsystems.
// The save root's kept tree holds the catalogue, the item manager and every persistent record, so
// they outlive every scene change and have loaded before the first scene after the boot runs.
#include "game/GameScenes.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ComponentTypes.h"
#include "game/core/AchieveManager.h"
#include "game/core/ConfigHolder.h"
#include "game/core/DataSaveRoot.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "game/core/ItemManager.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/MainManager.h"
#include "game/core/SkillTreeStatus.h"
#include "game/core/TokenStatus.h"
#include "game/core/UnlockManager.h"

namespace game {

namespace {

template <class Record>
void AddRecordObject(const char* name, engine::GameObject& root) {
    engine::GameObject::Create(name, &root)->AddComponent<Record>();
}

void BuildDataSaveRoot() {
    engine::GameObject* root = engine::GameObject::Create("DataSaveRoot");
    auto* saveRoot = root->AddComponent<DataSaveRoot>();
    engine::GameObject* icon = engine::GameObject::Create("SaveIcon", root);
    icon->SetActive(false);
    saveRoot->SaveIcon = icon;
    saveRoot->SaveIconText = engine::GameObject::Create("SaveIconText", icon)->AddComponent<engine::Text>();
    AddRecordObject<ItemResourceStorage>("ItemResourceStorage", *root);
    AddRecordObject<ConfigHolder>("ConfigHolder", *root);
    AddRecordObject<GameSetting>("GameSetting", *root);
    AddRecordObject<UnlockManager>("UnlockManager", *root);
    AddRecordObject<TokenStatus>("TokenStatus", *root);
    AddRecordObject<SkillTreeStatus>("SkillTreeStatus", *root);
    AddRecordObject<InGameDataManager>("InGameDataManager", *root);
    AddRecordObject<ItemManager>("ItemManager", *root);
}

// The achievement pop-up waits hidden under its manager until an achievement shows.
void BuildAchievePop(AchieveManager& achievements) {
    engine::GameObject* pop = engine::GameObject::Create("AchievePop", &achievements.gameObject());
    pop->SetActive(false);
    pop->AddComponent<AchievePop>();
    achievements.AchievePop_Root = pop;
    achievements.AchievePop_Image = engine::GameObject::Create("Icon", pop)->AddComponent<engine::Image>();
    achievements.AchievePop_Text = engine::GameObject::Create("Title", pop)->AddComponent<engine::Text>();
    achievements.AchievePop_ID_Text = engine::GameObject::Create("Number", pop)->AddComponent<engine::Text>();
}

// The game manager keeps its object across scene loads, and the achievement manager with it.
void BuildGameManagers() {
    engine::GameObject* managers = engine::GameObject::Create("MainManager");
    managers->AddComponent<MainManager>();
    BuildAchievePop(*managers->AddComponent<AchieveManager>());
}

// Kept across scene loads; its tables load as it is created, before anything asks for a text.
void BuildTextService() {
    engine::GameObject::Create("ExcelSheetManager")->AddComponent<ExcelSheetManager>();
}

}  // namespace

void RegisterGameScenes(engine::SceneManager& scenes) {
    RegisterComponentTypes();
    scenes.Register(kBootScene, [] {
        BuildDataSaveRoot();
        BuildGameManagers();
        BuildTextService();
    });
}

}  // namespace game
