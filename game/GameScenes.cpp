// The boot scene creates the long-lived objects; later scenes are registered by their subsystems.
// The save root's kept tree holds the catalogue and every persistent record, so they outlive every
// scene change and have loaded before the first scene after the boot runs.
#include "game/GameScenes.h"

#include "engine/core/GameObject.h"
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
    AddRecordObject<ItemResourceStorage>("ItemResourceStorage", *root);
    AddRecordObject<ConfigHolder>("ConfigHolder", *root);
    AddRecordObject<GameSetting>("GameSetting", *root);
    AddRecordObject<UnlockManager>("UnlockManager", *root);
    AddRecordObject<TokenStatus>("TokenStatus", *root);
    AddRecordObject<SkillTreeStatus>("SkillTreeStatus", *root);
    AddRecordObject<InGameDataManager>("InGameDataManager", *root);
    AddRecordObject<ItemManager>("ItemManager", *root);
}

// The game manager keeps its own object across scene loads.
void BuildGameManagers() {
    engine::GameObject::Create("MainManager")->AddComponent<MainManager>();
}

// Kept across scene loads; its tables load as it is created, before anything asks for a text.
void BuildTextService() {
    engine::GameObject::Create("ExcelSheetManager")->AddComponent<ExcelSheetManager>();
}

}  // namespace

void RegisterGameScenes(engine::SceneManager& scenes) {
    scenes.Register(kBootScene, [] {
        BuildDataSaveRoot();
        BuildGameManagers();
        BuildTextService();
    });
}

}  // namespace game
