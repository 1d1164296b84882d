/*
 * Sets, saves and reads typed preferences through a JSON file in a temporary data folder. Some
 * tests write through the store and read back, others lay down a file by hand and look at what the
 * store makes of it. The folder has to be set up before a store is made, and a handwritten file
 * has to be there before the store that reads it. Asking with an unlikely default tells a refused
 * value from a stored one.
 */
#include "engine/io/PreferenceStore.h"

#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/io/TempDataFolder.h"

namespace engine {
namespace {

TEST(PreferenceStore, TypedValuesRoundTripThroughTheFile) {
    TempDataFolder data;
    {
        // The first store is gone before the second opens, so the second has to answer from the
        // file. Exact equality on 0.1f, which has no exact binary form, needs the text to carry
        // enough digits.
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

// The bound is 1 MiB: a file of exactly that is read, one a byte longer is set aside unread.
TEST(PreferenceStore, AFileIsReadUpToItsBoundAndSetAsideBeyondIt) {
    constexpr std::size_t kBound = 1024 * 1024;
    const std::string value = "{\"quality\": 3}";
    struct Case {
        std::size_t size;
        int quality;
        bool isSetAside;
    };
    const Case cases[] = {{kBound, 3, false}, {kBound + 1, -1, true}};
    for (const Case& file : cases) {
        SCOPED_TRACE(file.size);
        TempDataFolder data;
        // The 14 bytes of JSON are padded with trailing spaces, which JSON allows, so both files
        // would parse to 3 and differ in size alone.
        WriteFileBytes(data.Path() / "Preferences.json", value + std::string(file.size - value.size(), ' '));
        EXPECT_EQ(PreferenceStore().GetInt("quality", -1), file.quality);
        EXPECT_EQ(std::filesystem::exists(data.Path() / "Preferences.json.corrupt-1"), file.isSetAside);
    }
}

TEST(PreferenceStore, ValueOfAnotherTypeAnswersTheDefault) {
    TempDataFolder data;
    PreferenceStore preferences;
    preferences.SetString("text", "5");
    preferences.SetFloat("ratio", 2.0f);
    // Nothing is converted: the text "5" is no integer, and 2.0 is none either, though it is
    // whole.
    EXPECT_EQ(preferences.GetInt("text", -1), -1);
    EXPECT_EQ(preferences.GetInt("ratio", -1), -1);
    EXPECT_EQ(preferences.GetString("ratio", "none"), "none");
    EXPECT_EQ(preferences.GetFloat("text", 1.5f), 1.5f);
}

TEST(PreferenceStore, OutOfRangeIntegerAnswersTheDefault) {
    TempDataFolder data;
    // These are 2^32 and -2^32; cut to 32 bits both would become 0, so an answer of 7 shows a
    // range check.
    WriteFileBytes(data.Path() / PreferenceStore::kDefaultFileName,
                   R"({"big": 4294967296, "low": -4294967296})");
    PreferenceStore preferences;
    EXPECT_EQ(preferences.GetInt("big", 7), 7);
    EXPECT_EQ(preferences.GetInt("low", 7), 7);
}

// The largest float is kept; a number past it, either way, would not convert and answers the default.
TEST(PreferenceStore, FloatBeyondTheRangeOfAFloatAnswersTheDefaultWithAWarning) {
    TempDataFolder data;
    // All six numbers fit a double, so they parse, and the limit is met when a float is asked for.
    WriteFileBytes(data.Path() / PreferenceStore::kDefaultFileName,
                   R"({"largest": 3.4028234663852886e38, "lowest": -3.4028234663852886e38,
                       "past": 3.4028236e38, "far": 1e39, "below": -1e39, "huge": 1e308})");
    LogCapture warnings(LogLevel::Warning);
    PreferenceStore preferences;
    EXPECT_EQ(preferences.GetFloat("largest"), std::numeric_limits<float>::max());
    EXPECT_EQ(preferences.GetFloat("lowest"), -std::numeric_limits<float>::max());
    EXPECT_TRUE(warnings.Lines().empty());
    for (const char* key : {"past", "far", "below", "huge"}) {
        SCOPED_TRACE(key);
        warnings.Clear();
        EXPECT_EQ(preferences.GetFloat(key, 0.5f), 0.5f);
        ASSERT_EQ(warnings.Lines().size(), 1u);
        EXPECT_EQ(warnings.Lines()[0].text,
                  std::string("preferences Preferences.json: ") + key +
                      " holds a number beyond the range of a float; the default is used");
    }
}

TEST(PreferenceStore, UnreadableFileIsSetAsideAndTheStoreStartsEmpty) {
    TempDataFolder data;
    std::filesystem::path file = data.Path() / PreferenceStore::kDefaultFileName;
    WriteFileBytes(file, "{broken");
    // Opened before the store, so the warning is caught whether the file is read at construction
    // or at the first query.
    LogCapture warnings(LogLevel::Warning);
    PreferenceStore preferences;
    EXPECT_FALSE(preferences.HasKey("broken"));
    EXPECT_EQ(warnings.Lines().size(), 1u);
    EXPECT_EQ(ReadFileBytes(data.Path() / "Preferences.json.corrupt-1"), "{broken");
    EXPECT_TRUE(preferences.Save());
}

}  // namespace
}  // namespace engine
