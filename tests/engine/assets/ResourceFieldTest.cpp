// Asset fields read from content by resource path.
#include "engine/assets/ResourceField.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/FieldJson.h"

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

}  // namespace
}  // namespace engine
