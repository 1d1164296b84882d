// The boot scene's kept trees, built from their content files and wired by the boot: the objects in
// their order, the records on them, and what a tree that lacks a wired object leaves.
#include "game/GameScenes.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/combat/player/PlayerBase.h"
#include "game/combat/player/ZorizaBase.h"
#include "game/core/AchieveManager.h"
#include "game/core/ConfigHolder.h"
#include "game/core/DataSaveRoot.h"
#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "game/core/ItemManager.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/MainManager.h"
#include "game/core/MapManager.h"
#include "game/core/SkillTreeStatus.h"
#include "game/core/TokenStatus.h"
#include "game/core/UnlockManager.h"
#include "game/flow/BGMPool.h"
#include "game/flow/EventManager.h"
#include "game/flow/FirstLoader.h"
#include "game/flow/MainScene_Camera.h"
#include "game/flow/SceneChanger.h"
#include "game/flow/ScreenEffectManager.h"
#include "game/flow/SoundPool.h"
#include "game/ui/battle/BattleUI.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/SingletonMap.h"
#include "tests/game/core/RecordsFixture.h"

namespace game {
namespace {

using nlohmann::json;

class GameScenesTest : public RecordsFixture {
protected:
    // Reads the file from the source tree rather than through the resources, so a test can edit
    // its own copy. A missing file gives empty text, on which the parse throws and the test fails.
    static json ContentFile(const std::string& path) {
        std::ifstream file(std::filesystem::path(SELKA_SOURCE_DIR) / "content" / (path + ".json"));
        std::stringstream text;
        text << file.rdbuf();
        return json::parse(text.str());
    }
    // Stands in for the content file at `path` for this test.
    static void Replace(const std::string& path, const json& tree) {
        // Registers the edited tree under the path of the original. This has to happen before the
        // boot, which reads the tree while it builds the scene.
        engine::Resources::Register<engine::TextAsset>(
            path, std::make_shared<const engine::TextAsset>(engine::TextAsset{path, tree.dump()}));
    }
    static std::vector<std::string> Names(const std::vector<engine::GameObject*>& objects) {
        std::vector<std::string> names;
        for (const engine::GameObject* object : objects) {
            names.push_back(object->name());
        }
        return names;
    }
    // Objects without a parent, in the order the runtime holds them. The runtime still owns them,
    // so the pointers must not be used after it has been replaced.
    std::vector<engine::GameObject*> Roots() const {
        std::vector<engine::GameObject*> roots;
        for (const auto& object : runtime->objects()) {
            if (object->parent() == nullptr) {
                roots.push_back(object.get());
            }
        }
        return roots;
    }
};

// Looked at as the boot scene is built, before its first frame, whose first save shows the icon.
TEST_F(GameScenesTest, BootBuildsTheKeptTreesInOrderWithTheirRecordsAndWiresThem) {
    // Captured before the runtime exists, so that errors logged while the scene is registered and
    // built are counted too.
    engine::LogCapture errors(engine::LogLevel::Error);
    runtime.emplace();
    RegisterGameScenes(runtime->scenes());
    // The scene is built within this call and no step follows, so the checks below see the trees
    // as built and wired.
    ASSERT_TRUE(runtime->scenes().ActivateNow(kBootScene));
    // The message after the check is evaluated just when the check fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(errors.Texts().empty()) << errors.Texts().front();
    std::vector<engine::GameObject*> roots = Roots();
    // Other roots may follow, so the order of the first three is all that is fixed. Stopping here
    // on a shorter list protects the indexing below.
    ASSERT_GE(roots.size(), 3u);
    EXPECT_EQ(Names({roots[0], roots[1], roots[2]}),
              (std::vector<std::string>{"DataSaveRoot", "MainManager", "ExcelSheetManager"}));

    engine::GameObject& saveRoot = *roots[0];
    EXPECT_EQ(Names(saveRoot.children()),
              (std::vector<std::string>{"SaveIcon", "ItemResourceStorage", "ConfigHolder", "GameSetting",
                                        "UnlockManager", "TokenStatus", "SkillTreeStatus",
                                        "InGameDataManager", "ItemManager"}));
    // Listed in the order of the save root's children, leaving out SaveIcon at index 0. The loop
    // therefore compares record 0 with child 1, and so on up to record 7 with child 8.
    const engine::Component* records[] = {
        ItemResourceStorage::Instance.get(), ConfigHolder::Instance.get(), GameSetting::Instance.get(),
        UnlockManager::Instance.get(),       TokenStatus::Instance.get(),  SkillTreeStatus::Instance.get(),
        InGameDataManager::Instance.get(),   ItemManager::Instance.get(),
    };
    for (size_t index = 0; index < std::size(records); ++index) {
        ASSERT_NE(records[index], nullptr) << index;
        // Comparing addresses shows that each record sits on its own object in the tree, which a
        // check for a set Instance alone would not.
        EXPECT_EQ(&records[index]->gameObject(), saveRoot.children()[index + 1]);
    }
    engine::GameObject& icon = *saveRoot.children()[0];
    ASSERT_EQ(DataSaveRoot::Instance.get(), saveRoot.GetComponent<DataSaveRoot>());
    EXPECT_EQ(DataSaveRoot::Instance->SaveIcon.get(), &icon);
    EXPECT_FALSE(icon.activeSelf());
    ASSERT_EQ(icon.children().size(), 1u);
    // If the icon's child had no text, both sides would be null and still compare equal, so the
    // next line checks for null separately.
    EXPECT_EQ(DataSaveRoot::Instance->SaveIconText.get(), icon.children()[0]->GetComponent<engine::Text>());
    EXPECT_NE(DataSaveRoot::Instance->SaveIconText.get(), nullptr);

    engine::GameObject& managers = *roots[1];
    EXPECT_NE(managers.GetComponent<MainManager>(), nullptr);
    AchieveManager* achievements = managers.GetComponent<AchieveManager>();
    ASSERT_NE(achievements, nullptr);
    // The pop-up is reached through the wired reference and then checked against the tree: it has
    // to be a hidden child of the manager's own object.
    engine::GameObject* pop = achievements->AchievePop_Root.get();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->parent(), &managers);
    EXPECT_FALSE(pop->activeSelf());
    EXPECT_NE(pop->GetComponent<AchievePop>(), nullptr);
    // The checks below rely on this order: the image is taken from child 0, the title text from
    // child 1 and the number text from child 2.
    EXPECT_EQ(Names(pop->children()), (std::vector<std::string>{"Icon", "Title", "Number"}));
    EXPECT_EQ(achievements->AchievePop_Image.get(), pop->children()[0]->GetComponent<engine::Image>());
    EXPECT_EQ(achievements->AchievePop_Text.get(), pop->children()[1]->GetComponent<engine::Text>());
    EXPECT_EQ(achievements->AchievePop_ID_Text.get(), pop->children()[2]->GetComponent<engine::Text>());
    EXPECT_NE(achievements->AchievePop_ID_Text.get(), nullptr);
}

// What the file says is what the boot builds: a renamed record object and an added child follow it.
TEST_F(GameScenesTest, TheSaveRootsChildrenComeFromItsDataFile) {
    json tree = ContentFile("Boot/DataSaveRoot");
    json& children = tree.at("children");
    // Makes sure index 3 still means GameSetting, so that a reordered data file fails here instead
    // of renaming another object.
    ASSERT_EQ(children.at(3).at("name"), "GameSetting");
    children.at(3)["name"] = "Progress";
    // An entry with nothing but a name, no components and no children, is enough to build an
    // object.
    children.push_back({{"name", "Extra"}});
    Replace("Boot/DataSaveRoot", tree);
    Boot();
    ASSERT_NE(GameSetting::Instance.get(), nullptr);
    // The record is found on the renamed object, so its place comes from the file's entry and does
    // not depend on the name GameSetting.
    EXPECT_EQ(GameSetting::Instance->gameObject().Path(), "DataSaveRoot/Progress");
    EXPECT_EQ(DataSaveRoot::Instance->gameObject().children().back()->name(), "Extra");
    // The nine children of the unchanged file and the added one.
    EXPECT_EQ(DataSaveRoot::Instance->gameObject().children().size(), 10u);
}

// A tree without an object the boot wires says which, and the rest of it is still wired.
TEST_F(GameScenesTest, ATreeLackingAWiredObjectIsNamedAndTheRestWired) {
    json tree = ContentFile("Boot/MainManager");
    json& pop = tree.at("children").at(0);
    ASSERT_EQ(pop.at("children").at(2).at("name"), "Number");
    // Two different gaps are made: Number is removed as an object, while Title stays but loses its
    // components. Removing index 2 leaves Title at index 1 for the next line.
    pop.at("children").erase(2);
    pop.at("children").at(1)["components"] = json::array();
    Replace("Boot/MainManager", tree);
    engine::LogCapture errors(engine::LogLevel::Error);
    Boot();
    // The whole list is compared, so the boot has to report each gap once, with its own wording,
    // Title before Number, and log no other error.
    EXPECT_EQ(errors.Texts(), (std::vector<std::string>{
                                  "Boot: MainManager/AchievePop/Title lacks the component the boot wires",
                                  "Boot: MainManager has no AchievePop/Number",
                              }));
    const AchieveManager& achievements = *AchieveManager::Instance;
    // The pop-up and its image are still wired, so one gap does not stop the wiring. The two
    // references that could not be found stay null.
    EXPECT_NE(achievements.AchievePop_Root.get(), nullptr);
    EXPECT_NE(achievements.AchievePop_Image.get(), nullptr);
    EXPECT_EQ(achievements.AchievePop_Text.get(), nullptr);
    EXPECT_EQ(achievements.AchievePop_ID_Text.get(), nullptr);
}

// The kept audio-visual objects and the scene changer come up with the boot, beside the loading screen,
// which goes with the boot scene; the event system stands beside the hub, whose children are windows.
TEST_F(GameScenesTest, BootAlsoBuildsTheKeptEffectsAudioAndSceneChangerAndTheLoadingScreen) {
    engine::LogCapture errors(engine::LogLevel::Error);
    runtime.emplace();
    RegisterGameScenes(runtime->scenes());
    ASSERT_TRUE(runtime->scenes().ActivateNow(kBootScene));
    EXPECT_TRUE(errors.Texts().empty()) << errors.Texts().front();
    // Gathered as plain components so that one loop can check four unrelated types. The null check
    // comes first because the next line goes through the pointer to its object.
    const engine::Component* kept[] = {SceneChanger::Instance.get(), BGMPool::Instance.get(),
                                       SoundPool::Instance.get(), ScreenEffectManager::Instance.get()};
    for (const engine::Component* service : kept) {
        ASSERT_NE(service, nullptr);
        EXPECT_TRUE(service->gameObject().isKept()) << service->gameObject().name();
    }
    EXPECT_EQ(BGMPool::Instance->channelCount(), 2);
    // Both fades have to exist and start hidden. The size is asserted first, because the loop
    // would pass without checking anything if the list were empty.
    ASSERT_EQ(ScreenEffectManager::Instance->Fade_Obj.size(), 2u);
    for (const engine::Ref<engine::GameObject>& fade : ScreenEffectManager::Instance->Fade_Obj) {
        ASSERT_TRUE(fade);
        EXPECT_FALSE(fade->activeSelf());
    }
    EXPECT_TRUE(MainUI_Root::Instance->gameObject().children().empty());
    auto* events = runtime->FindObjectOfType<engine::EventSystem>();
    ASSERT_NE(events, nullptr);
    EXPECT_TRUE(events->gameObject().isKept());
    auto* loader = runtime->FindObjectOfType<FirstLoader>();
    ASSERT_NE(loader, nullptr);
    // Unlike the services above, the loader is not kept across scenes.
    EXPECT_FALSE(loader->gameObject().isKept());
    // The slider runs from 0 to 100, not over the 0 to 1 of a fraction, so progress has to be
    // given to it on that scale.
    EXPECT_EQ(loader->PerSlider->minValue(), 0.0f);
    EXPECT_EQ(loader->PerSlider->maxValue(), 100.0f);
    EXPECT_TRUE(loader->PerText && loader->canvasgroup);
    // Both effect objects are wired but start hidden.
    EXPECT_FALSE(loader->CoreEffectObj->activeSelf());
    EXPECT_FALSE(loader->TimeEffectObj->activeSelf());
}

// The run scene holds what its sequences wait for and the time warp's three hidden map variants.
TEST_F(GameScenesTest, TheRunSceneHoldsTheRoomHolderHeroineCompanionEventsHudCameraAndMapVariants) {
    // The boot has to come first: it creates the runtime and registers the scene that the next
    // line activates by name.
    Boot();
    ASSERT_TRUE(runtime->scenes().ActivateNow(SceneChanger::kMainScene));
    EXPECT_TRUE(MapManager::Instance);
    EXPECT_TRUE(PlayerBase::Instance);
    EXPECT_TRUE(ZorizaBase::Instance);
    EXPECT_TRUE(EventManager::Instance);
    EXPECT_TRUE(BattleUI::Instance);
    EXPECT_TRUE(MainScene_Camera::Instance);
    // Asserted, unlike the checks above, because the following lines read through the instance.
    ASSERT_TRUE(SingletonMap::Instance);
    ASSERT_EQ(SingletonMap::Instance->Obj.size(), 3u);
    for (const engine::Ref<engine::GameObject>& variant : SingletonMap::Instance->Obj) {
        ASSERT_TRUE(variant);
        EXPECT_FALSE(variant->activeSelf());
    }
    // These scenes are looked up by name and not activated, so this shows that they are registered
    // and says nothing about what they build.
    for (const std::string& scene :
         {SceneChanger::kTitleScene, SceneChanger::kEndRollScene, SceneChanger::kEndRollAfterScene}) {
        EXPECT_TRUE(runtime->scenes().HasScene(scene)) << scene;
    }
}

}  // namespace
}  // namespace game
