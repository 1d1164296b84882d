#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override { Resources::Clear(); }
    void TearDown() override { Resources::Clear(); }
    Runtime runtime;
};

TEST_F(ResourcesTest, TemplatesByPathMissingIsNullAndFoldersListInNameOrder) {
    Resources::RegisterTemplate("Map/Area_0/Item/Map_Item_0_1", {"Map_Item_0_1", {}});
    Resources::RegisterTemplate("Map/Area_0/Item/Map_Item_0_0", {"Map_Item_0_0", {}});
    Resources::RegisterTemplate("Map/Area_1/Item/Map_Item_1_0", {"Map_Item_1_0", {}});
    EXPECT_EQ(Resources::Load<Template>("UI/MainUI/Nothing"), nullptr);
    ASSERT_NE(Resources::Load<Template>("Map/Area_0/Item/Map_Item_0_1"), nullptr);
    auto all = Resources::LoadAll<Template>("Map/Area_0/Item");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->name, "Map_Item_0_0");
    EXPECT_EQ(all[1]->name, "Map_Item_0_1");
}

TEST_F(ResourcesTest, AsynchronousLoadsCompleteOnALaterFrameAndCanFail) {
    Resources::RegisterTemplate("UI/MainUI/PauseWindow", {"PauseWindow", {}});
    runtime.Step();
    auto found = Resources::LoadAsync<Template>("UI/MainUI/PauseWindow");
    auto missing = Resources::LoadAssetAsync<Template>("Assets/BundleFile/BGM/none.ogg");
    EXPECT_FALSE(found->isDone());
    runtime.Step();
    EXPECT_TRUE(found->succeeded());
    EXPECT_TRUE(missing->isDone());
    EXPECT_FALSE(missing->succeeded());
}

TEST_F(ResourcesTest, TextAssetsComeFromTheContentRootAndCannotEscapeIt) {
    auto root = std::filesystem::temp_directory_path() / ("selka-resources-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Text");
    std::ofstream(root / "Text" / "Sheet.csv") << "id,ja,en\n";
    std::ofstream(root / "secret.txt") << "outside";
    auto previous = Resources::ContentRoot();
    Resources::SetContentRoot(root / "Text");
    auto sheet = Resources::Load<TextAsset>("Sheet");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->text, "id,ja,en\n");
    EXPECT_EQ(Resources::Load<TextAsset>("../secret"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("/etc/passwd"), nullptr);
    Resources::SetContentRoot(previous);
    std::filesystem::remove_all(root);
}

TEST_F(ResourcesTest, UnloadUnusedIsCounted) {
    Resources::UnloadUnusedAssets();
    Resources::UnloadUnusedAssets();
    EXPECT_EQ(Resources::unloadCount(), 2);
}

}  // namespace
}  // namespace engine
