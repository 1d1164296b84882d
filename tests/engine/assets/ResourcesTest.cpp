/*
 * Exercises the static asset registry behind Resources: templates registered in code, files found
 * under a content root, requests that finish on a later frame, and the unload count. Registrations
 * and the root belong to the process and can outlast a test, while the unload count starts again
 * with a new Runtime. The two lifetime tests tell these apart: a second Runtime keeps what was
 * registered, and ProcessState::ResetAll drops it and takes the root from the environment.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Runtime.h"
#include "tests/support/ScopedEnvironment.h"

namespace engine {
namespace {

class ResourcesTest : public ::testing::Test {
protected:
    Runtime runtime;
};

TEST_F(ResourcesTest, TemplatesByPathMissingIsNullAndFoldersListInNameOrder) {
    // Registered as 1 then 0 but listed as 0 then 1, so the order comes from the names. The Area_1
    // entry must stay out of the Area_0 listing.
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
    // The template is already registered, yet the request stays open until a frame has run.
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
    // A real text file one level above the root, so the null for ../secret comes from the refusal
    // to leave the root and not from a missing file.
    std::ofstream(root / "secret.txt") << "outside";
    Resources::SetContentRoot(root / "Text");
    auto sheet = Resources::Load<TextAsset>("Sheet");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->text, "id,ja,en\n");
    EXPECT_EQ(Resources::Load<TextAsset>("../secret"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("/etc/passwd"), nullptr);
    std::filesystem::remove_all(root);
}

TEST_F(ResourcesTest, UnloadUnusedIsCounted) {
    Resources::UnloadUnusedAssets();
    Resources::UnloadUnusedAssets();
    EXPECT_EQ(Resources::unloadCount(), 2);
}

struct Probe {
    std::string file;
};

// Ties the .probe extension to Probe, so loading "Thing" finds Thing.probe under the root. The
// callback receives the file's path and keeps only its last part.
void RegisterProbeLoader() {
    Resources::RegisterFileLoader<Probe>({".probe"}, [](const std::filesystem::path& file) {
        return std::make_shared<const Probe>(Probe{file.filename().string()});
    });
}

// What boot registers and the content root are the program's; the unload count is one run's.
TEST(ResourcesLifetime, ANewRuntimeKeepsRegistrationsAndTheRootAndCountsUnloadsAfresh) {
    {
        // Scoped so that the first Runtime is gone before the second one is built.
        Runtime first;
        Resources::RegisterTemplate("UI/MainUI/PauseWindow", {"PauseWindow", {}});
        RegisterProbeLoader();
        Resources::SetContentRoot("/chosen/content");
        Resources::UnloadUnusedAssets();
    }
    Runtime second;
    EXPECT_NE(Resources::Load<Template>("UI/MainUI/PauseWindow"), nullptr);
    EXPECT_EQ(Resources::ContentRoot(), std::filesystem::path("/chosen/content"));
    EXPECT_EQ(Resources::unloadCount(), 0);
}

TEST(ResourcesLifetime, AProcessResetDropsRegistrationsAndAddedLoadersAndRereadsTheRoot) {
    auto root =
        std::filesystem::temp_directory_path() / ("selka-resources-reset-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    std::ofstream(root / "Sheet.txt") << "kept";
    std::ofstream(root / "Thing.probe") << "added";
    Resources::RegisterTemplate("UI/MainUI/PauseWindow", {"PauseWindow", {}});
    RegisterProbeLoader();
    Resources::SetContentRoot(root);
    // Shows that the added loader works before the reset, so the later null is the reset's doing.
    ASSERT_NE(Resources::Load<Probe>("Thing"), nullptr);

    testsupport::ScopedEnvironment contentDir("SELKA_CONTENT_DIR", root.c_str());
    // Differs from the environment's folder, so finding root again after the reset proves that it
    // was read anew. The scoped variable must still be in place when ResetAll runs.
    Resources::SetContentRoot("/elsewhere");
    ProcessState::ResetAll();
    EXPECT_EQ(Resources::ContentRoot(), root);
    EXPECT_EQ(Resources::Load<Template>("UI/MainUI/PauseWindow"), nullptr);
    EXPECT_EQ(Resources::Load<Probe>("Thing"), nullptr);
    auto sheet = Resources::Load<TextAsset>("Sheet");
    ASSERT_NE(sheet, nullptr) << "the built-in text loader stays";
    EXPECT_EQ(sheet->text, "kept");
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace engine
