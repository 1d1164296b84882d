#include "engine/io/PreferenceStore.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/io/TempDataFolder.h"

namespace engine {
namespace {

TEST(PreferenceStore, TypedValuesRoundTripThroughTheFile) {
    TempDataFolder data;
    {
        PreferenceStore preferences;
        preferences.SetInt("quality", -3);
        preferences.SetFloat("volume", 0.1f);
        preferences.SetString("name", "Selka");
        preferences.SetInt("removed", 1);
        preferences.DeleteKey("removed");
        ASSERT_TRUE(preferences.Save());
    }
    PreferenceStore reopened;
    EXPECT_EQ(reopened.GetInt("quality"), -3);
    EXPECT_EQ(reopened.GetFloat("volume"), 0.1f);
    EXPECT_EQ(reopened.GetString("name"), "Selka");
    EXPECT_FALSE(reopened.HasKey("removed"));
    EXPECT_EQ(reopened.GetInt("removed", 9), 9);
}

TEST(PreferenceStore, ValueOfAnotherTypeAnswersTheDefault) {
    TempDataFolder data;
    PreferenceStore preferences;
    preferences.SetString("text", "5");
    preferences.SetFloat("ratio", 2.0f);
    EXPECT_EQ(preferences.GetInt("text", -1), -1);
    EXPECT_EQ(preferences.GetInt("ratio", -1), -1);
    EXPECT_EQ(preferences.GetString("ratio", "none"), "none");
    EXPECT_EQ(preferences.GetFloat("text", 1.5f), 1.5f);
}

TEST(PreferenceStore, OutOfRangeIntegerAnswersTheDefault) {
    TempDataFolder data;
    WriteFileBytes(data.Path() / PreferenceStore::kDefaultFileName,
                   R"({"big": 4294967296, "low": -4294967296})");
    PreferenceStore preferences;
    EXPECT_EQ(preferences.GetInt("big", 7), 7);
    EXPECT_EQ(preferences.GetInt("low", 7), 7);
}

TEST(PreferenceStore, UnreadableFileIsSetAsideAndTheStoreStartsEmpty) {
    TempDataFolder data;
    std::filesystem::path file = data.Path() / PreferenceStore::kDefaultFileName;
    WriteFileBytes(file, "{broken");
    LogCapture warnings(LogLevel::Warning);
    PreferenceStore preferences;
    EXPECT_FALSE(preferences.HasKey("broken"));
    EXPECT_EQ(warnings.Lines().size(), 1u);
    EXPECT_EQ(ReadFileBytes(data.Path() / "Preferences.json.corrupt-1"), "{broken");
    EXPECT_TRUE(preferences.Save());
}

}  // namespace
}  // namespace engine
