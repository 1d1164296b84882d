// Asset fields read from content by resource path.
#include "engine/assets/ResourceField.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/FieldJson.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

TEST(ResourceFieldTest, APathNamesTheRegisteredAssetNullAnEmptyEntryAndAnythingElseIsRefused) {
    auto tap = AudioClip::Silent("Tap", 100, 1, 48000);
    Resources::Register<AudioClip>("Sounds/SE/Tap", tap);

    std::vector<std::shared_ptr<const AudioClip>> list;
    ASSERT_TRUE(ReadJsonValue(nlohmann::json::array({"Sounds/SE/Tap", nullptr}), list));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], tap);
    EXPECT_EQ(list[1], nullptr);

    // A list is taken whole or not at all.
    EXPECT_FALSE(ReadJsonValue(nlohmann::json::array({"Sounds/SE/Tap", "Sounds/SE/Missing"}), list));
    EXPECT_FALSE(ReadJsonValue(nlohmann::json::array({"Sounds/SE/Tap", 3}), list));
    EXPECT_EQ(list.size(), 2u);

    std::shared_ptr<const AudioClip> single = tap;
    EXPECT_FALSE(ReadJsonValue(nlohmann::json("Sounds/SE/Missing"), single));
    EXPECT_EQ(single, tap);
    // A template at the path is not a clip.
    Resources::RegisterTemplate("Sounds/SE/NotAClip", {"NotAClip", {}});
    EXPECT_FALSE(ReadJsonValue(nlohmann::json("Sounds/SE/NotAClip"), single));
}

// A template file is read the first time a field names it, so one template file may name another
// that nothing has loaded yet; a file that does not load is refused like a missing path.
TEST(ResourceFieldTest, ATemplatePathReadsItsFileWhenNothingHasLoadedItYet) {
    Resources::SetContentRoot(std::filesystem::path(SELKA_SOURCE_DIR) / "tests/engine/assets/fixtures");
    ASSERT_EQ(Resources::Load<Template>("Templates/Plain"), nullptr)
        << "not loaded before the field names it";
    std::shared_ptr<const Template> named;
    ASSERT_TRUE(ReadJsonValue(nlohmann::json("Templates/Plain"), named));
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named, Resources::Load<Template>("Templates/Plain"));

    LogCapture log(LogLevel::Error);
    EXPECT_FALSE(ReadJsonValue(nlohmann::json("Templates/Bad/UnknownType"), named));
    EXPECT_FALSE(ReadJsonValue(nlohmann::json("Templates/NoSuchFile"), named));
    EXPECT_EQ(named, Resources::Load<Template>("Templates/Plain"));
}

}  // namespace
}  // namespace engine
