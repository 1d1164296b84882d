// Placeholder clips described in content: rendering of one entry, refusal of impossible ones, and the
// list registering its clips as resources by path, by address and in folder listings.
#include "engine/audio/PlaceholderClips.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "tests/support/ScopedTempFolder.h"

namespace engine {
namespace {

using nlohmann::json;

// Matching the start of a line pins the source and the key at fault but leaves the wording after
// them free to change.
bool LoggedLineStartingWith(const LogCapture& log, const std::string& start) {
    for (const std::string& text : log.Texts()) {
        if (text.starts_with(start)) {
            return true;
        }
    }
    return false;
}

TEST(PlaceholderClips, AToneIsATriangleWaveFadingToSilenceOverTheClip) {
    // 2 Hz at 8 frames a second: a period of 4 frames; the fade is 1 - frame / 8.
    const json entry = json::parse(
        R"({"path": "Sounds/SE/SE_07_Beep", "frames": 8, "channels": 2, "rate": 8, "tone": {"hertz": 2, "amplitude": 0.5}})");
    std::string error;
    const auto clip = RenderPlaceholderClip(entry, error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->name(), "SE_07_Beep");
    EXPECT_EQ(clip->samples(), 8);
    EXPECT_EQ(clip->channels(), 2);
    // The wave starts at its peak and runs 1, 0, -1, 0 through each period. Frame 2 is -0.5 x (1 -
    // 2/8) = -0.375 and frame 6 is -0.5 x (1 - 6/8) = -0.125.
    const float expected[] = {0.5f, 0.0f, -0.375f, 0.0f, 0.25f, 0.0f, -0.125f, 0.0f};
    for (int64_t frame = 0; frame < 8; ++frame) {
        EXPECT_FLOAT_EQ(clip->Sample(frame, 0), expected[frame]) << frame;
        EXPECT_EQ(clip->Sample(frame, 1), clip->Sample(frame, 0)) << frame;
    }
}

TEST(PlaceholderClips, AnEntryWithoutAToneIsSilentAndHoldsNoSamples) {
    const json entry = json::parse(
        R"({"path": "Assets/BundleFile/BGM/05_Cave_MainLoop.ogg", "frames": 3969000, "channels": 2, "rate": 44100})");
    std::string error;
    const auto clip = RenderPlaceholderClip(entry, error);
    ASSERT_NE(clip, nullptr) << error;
    // The name is the last part of the path without its extension.
    EXPECT_EQ(clip->name(), "05_Cave_MainLoop");
    // The length is known without storing the 7,938,000 samples that 3969000 stereo frames would
    // need; 3969000 / 44100 is exactly 90 s.
    EXPECT_FALSE(clip->hasData());
    EXPECT_EQ(clip->exactLength(), 90.0);
}

// Each entry breaks one rule, and the error has to open with the key that broke it, so whoever
// edits the list knows where to look.
TEST(PlaceholderClips, ImpossibleEntriesAreRefusedWithTheKeyAtFault) {
    struct Case {
        const char* entry;
        const char* key;
    };
    // Several limits depend on the rate. At 8 frames a second an hour is 28800 frames and the
    // highest tone is 4 Hz, so 28801 and 4.01 are just past the line. An entry that is not an
    // object is reported as lacking its path.
    const Case cases[] = {
        {R"({"frames": 8, "channels": 1, "rate": 8})", "path"},
        {R"({"path": "", "frames": 8, "channels": 1, "rate": 8})", "path"},
        {R"({"path": "A", "frames": 8, "channels": 1, "rate": 0})", "rate"},
        {R"({"path": "A", "frames": 8, "channels": 1, "rate": 384001})", "rate"},
        {R"({"path": "A", "frames": 8, "channels": 0, "rate": 8})", "channels"},
        {R"({"path": "A", "frames": 8, "channels": 9, "rate": 8})", "channels"},
        {R"({"path": "A", "frames": 0, "channels": 1, "rate": 8})", "frames"},
        {R"({"path": "A", "frames": 28801, "channels": 1, "rate": 8})", "frames"},  // past an hour
        {R"({"path": "A", "frames": 1.5, "channels": 1, "rate": 8})", "frames"},
        {R"({"path": "A", "frames": 8, "channels": 1, "rate": 8, "tone": 440})", "tone"},
        {R"({"path": "A", "frames": 8, "channels": 1, "rate": 8, "tone": {"hertz": 4.01, "amplitude": 1}})",
         "tone"},
        {R"({"path": "A", "frames": 8, "channels": 1, "rate": 8, "tone": {"hertz": 0, "amplitude": 1}})",
         "tone"},
        {R"({"path": "A", "frames": 8, "channels": 1, "rate": 8, "tone": {"hertz": 2, "amplitude": 1.01}})",
         "tone"},
        {R"(["A", 8])", "path"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        std::string error;
        EXPECT_EQ(RenderPlaceholderClip(json::parse(c.entry), error), nullptr);
        // rfind with position 0 can match only at the start, so this tests for a prefix, colon
        // included.
        EXPECT_EQ(error.rfind(std::string(c.key) + ":", 0), 0u) << error;
    }
    // On the lines themselves: an hour of frames, half the rate and full amplitude are taken.
    std::string error;
    // 8 channels are accepted as well, one below the 9 refused above.
    EXPECT_NE(RenderPlaceholderClip(json::parse(R"({"path": "A", "frames": 28800, "channels": 8, "rate": 8,
                                                    "tone": {"hertz": 4, "amplitude": 1}})"),
                                    error),
              nullptr)
        << error;
}

class PlaceholderListTest : public ::testing::Test {
protected:
    // The members below are initialised before this body runs, so the temporary folder already
    // exists when the content root is pointed at it.
    PlaceholderListTest() {
        std::filesystem::create_directories(folder / "Audio");
        Resources::SetContentRoot(folder);
    }

    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file. The list is therefore complete on disk before a test registers it. A second call
    // replaces the earlier text.
    void WriteList(const std::string& text) { std::ofstream(folder / "Audio/PlaceholderClips.json") << text; }

    // Has to stay declared before folder, which is initialised from it; members are initialised in
    // declaration order.
    testsupport::ScopedTempFolder temporary;
    const std::filesystem::path folder = temporary.Path();
};

TEST_F(PlaceholderListTest, EachEntryLoadsByItsPathOrAddressAndAppearsInItsFolder) {
    // SE_01 is listed before SE_00 on purpose of the check below: the folder listing has to come
    // back in name order, not in the order of the entries.
    WriteList(R"({"placeholder": true, "clips": [
        {"path": "Sounds/SE/SE_01_Close", "frames": 4, "channels": 1, "rate": 8, "tone": {"hertz": 2, "amplitude": 0.5}},
        {"path": "Sounds/SE/SE_00_Tap", "frames": 2, "channels": 1, "rate": 8, "tone": {"hertz": 2, "amplitude": 0.5}},
        {"path": "Assets/BundleFile/BGM/11_Fanfare_Intro.ogg", "frames": 88200, "channels": 2, "rate": 44100}]})");
    LogCapture log(LogLevel::Error);
    // The result is the number of clips registered, here one for each entry.
    EXPECT_EQ(RegisterPlaceholderClips(std::string(kPlaceholderClipList)), 3);
    EXPECT_TRUE(log.Lines().empty());

    const auto tap = Resources::Load<AudioClip>("Sounds/SE/SE_00_Tap");
    ASSERT_NE(tap, nullptr);
    EXPECT_EQ(tap->samples(), 2);
    std::vector<std::string> listed;
    for (const auto& clip : Resources::LoadAll<AudioClip>("Sounds/SE")) {
        listed.push_back(clip->name());
    }
    EXPECT_EQ(listed, (std::vector<std::string>{"SE_00_Tap", "SE_01_Close"}));
    const auto intro = Resources::LoadAssetAsync<AudioClip>("Assets/BundleFile/BGM/11_Fanfare_Intro.ogg");
    // The request has already succeeded when it is returned; no frame has to run in between.
    ASSERT_TRUE(intro->succeeded());
    EXPECT_EQ(intro->result()->name(), "11_Fanfare_Intro");
    // 88200 frames at 44100 Hz.
    EXPECT_EQ(intro->result()->exactLength(), 2.0);
}

// Damage is contained at two levels: a bad entry costs that entry alone, while a list that cannot
// be read as an object with a clips array registers nothing and returns 0.
TEST_F(PlaceholderListTest, ABadEntryIsSkippedAndLoggedAndADamagedListRegistersNothing) {
    EXPECT_EQ(RegisterPlaceholderClips(std::string(kPlaceholderClipList)), 0);  // no list at all

    WriteList(R"({"clips": [{"path": "Sounds/SE/Good", "frames": 2, "channels": 1, "rate": 8},
                            {"path": "Sounds/SE/Bad", "frames": 0, "channels": 1, "rate": 8}]})");
    LogCapture log(LogLevel::Error);
    EXPECT_EQ(RegisterPlaceholderClips(std::string(kPlaceholderClipList)), 1);
    EXPECT_NE(Resources::Load<AudioClip>("Sounds/SE/Good"), nullptr);
    EXPECT_EQ(Resources::Load<AudioClip>("Sounds/SE/Bad"), nullptr);
    // The index in the message counts from 0, so clips[1] is the second entry, followed by the key
    // at fault.
    EXPECT_TRUE(LoggedLineStartingWith(log, "Audio/PlaceholderClips: clips[1]: frames:"));

    // In turn: JSON cut off in the middle, clips given as an object instead of an array, and an
    // array at the top level. The same message covers the three.
    for (const char* damaged : {R"({"clips": )", R"({"clips": {"path": "A"}})", "[]"}) {
        SCOPED_TRACE(damaged);
        // Without clearing, the line logged for the previous text would satisfy the check for this
        // one.
        log.Clear();
        WriteList(damaged);
        EXPECT_EQ(RegisterPlaceholderClips(std::string(kPlaceholderClipList)), 0);
        EXPECT_TRUE(
            LoggedLineStartingWith(log, "Audio/PlaceholderClips: needs an object with a \"clips\" list"));
    }
}

}  // namespace
}  // namespace engine
