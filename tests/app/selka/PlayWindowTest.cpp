// `selka play` in a window on a virtual display: screenshots of the title and of the first room of a new
// run, played from the example script that starts one, and the one-line refusal where no display is.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/render/sdl/PngEncoder.h"
#include "tests/app/selka/ShellCommand.h"
#include "tests/engine/render/sdl/PngDecode.h"

namespace selka {
namespace {

const std::string kSelka = SELKA_BINARY_DIR "/app/selka";
const std::filesystem::path kScript = SELKA_SOURCE_DIR "/examples/new-run-abandoned-from-pause.jsonl";
const std::filesystem::path kSave = SELKA_SOURCE_DIR "/examples/new-run-abandoned-from-pause.save.json";
// In that script the title is up from frame 245 until the start button's press at 340; in the first room
// the story window is tapped shut at 560, and the pause button is pressed at 640.
constexpr int kTitleFrame = 290;
constexpr int kFirstRoomFrame = 620;
// The display's own libraries (D-Bus, the Mesa driver SDL loads and unloads) keep a few blocks to the
// end, which the sanitizer build's leak check would count against the window: it is off for it alone.
const std::string kNoLeakCheck = "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 ";

// A display of its own for each run, which the tests running alongside cannot take from it.
const std::string kVirtualDisplay = SELKA_SOURCE_DIR "/scripts/virtual-display ";

bool HasXvfb() {
    return ExitCode("command -v Xvfb >/dev/null") == 0;
}

std::string FileText(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

engine::RgbaPixels ReadPng(const std::filesystem::path& file) {
    const std::string bytes = FileText(file);
    return engine::DecodePng(engine::ImageBytes(bytes.begin(), bytes.end()));
}

uint32_t PixelAt(const engine::RgbaPixels& image, size_t index) {
    const uint8_t* pixel = &image.bytes[index * 4];
    return uint32_t{pixel[0]} << 24 | uint32_t{pixel[1]} << 16 | uint32_t{pixel[2]} << 8 | pixel[3];
}

size_t PixelCount(const engine::RgbaPixels& image) {
    return image.bytes.size() / 4;
}

// The share of the pixels that are not of the image's commonest colour: 0 for a blank image.
double ShareUnlikeTheCommonest(const engine::RgbaPixels& image) {
    std::map<uint32_t, size_t> counts;
    for (size_t i = 0; i < PixelCount(image); ++i) {
        ++counts[PixelAt(image, i)];
    }
    size_t commonest = 0;
    for (const auto& [colour, count] : counts) {
        commonest = std::max(commonest, count);
    }
    return 1.0 - static_cast<double>(commonest) / static_cast<double>(PixelCount(image));
}

double ShareDiffering(const engine::RgbaPixels& first, const engine::RgbaPixels& second) {
    size_t differing = 0;
    for (size_t i = 0; i < PixelCount(first); ++i) {
        differing += PixelAt(first, i) != PixelAt(second, i) ? 1 : 0;
    }
    return static_cast<double>(differing) / static_cast<double>(PixelCount(first));
}

class PlayWindowTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(work); }
    void TearDown() override { std::filesystem::remove_all(work); }

    // Plays the script from the example's save, in a data folder of its own, up to frame and captures it
    // under the umask given.
    int Screenshot(int frame, const std::filesystem::path& png, const std::string& umask) {
        const std::filesystem::path data = work / ("data-" + std::to_string(frame));
        const std::string keyDir = "SELKA_KEY_DIR=" + Quoted(work / "key") + " ";
        const int imported = ExitCode(keyDir + Quoted(kSelka) + " save import " + Quoted(kSave) +
                                      " --data-dir " + Quoted(data));
        if (imported != 0) {
            return imported;
        }
        return ExitCode("umask " + umask + " && " + keyDir + kNoLeakCheck + kVirtualDisplay + Quoted(kSelka) +
                        " play --screenshot " + Quoted(png) + " --frames " + std::to_string(frame) +
                        " --input " + Quoted(kScript) + " --data-dir " + Quoted(data) + " 2>>" +
                        Quoted(errors()));
    }
    std::filesystem::path errors() const { return work / "errors.txt"; }

    const std::filesystem::path work =
        std::filesystem::temp_directory_path() / ("selka-play-" + std::to_string(::getpid()));
};

TEST_F(PlayWindowTest, TheTitleAndTheFirstRoomOfANewRunAreDrawnAndDiffer) {
    ASSERT_TRUE(HasXvfb()) << "Xvfb is not installed: scripts/install-deps installs it";
    ASSERT_EQ(Screenshot(kTitleFrame, work / "title.png", "022"), 0) << FileText(errors());
    ASSERT_EQ(Screenshot(kFirstRoomFrame, work / "room.png", "007"), 0) << FileText(errors());
    // A picture the player asked for is an ordinary file, not one kept from others like a save.
    EXPECT_EQ(std::filesystem::status(work / "title.png").permissions(),
              static_cast<std::filesystem::perms>(0644));
    EXPECT_EQ(std::filesystem::status(work / "room.png").permissions(),
              static_cast<std::filesystem::perms>(0660));

    const engine::RgbaPixels title = ReadPng(work / "title.png");
    const engine::RgbaPixels room = ReadPng(work / "room.png");
    ASSERT_EQ(title.width, 1080);
    ASSERT_EQ(title.height, 1920);
    ASSERT_EQ(room.width, title.width);
    ASSERT_EQ(room.height, title.height);
    // A thousandth of the screen is some 2,000 pixels: more than stray edges, less than any one window.
    EXPECT_GT(ShareUnlikeTheCommonest(title), 0.001);
    EXPECT_GT(ShareUnlikeTheCommonest(room), 0.001);
    EXPECT_GT(ShareDiffering(title, room), 0.001);
}

// Without a sound card the game plays silent and says so in one line of its own; with one it says
// nothing. The sound library's own errors are not the player's business.
TEST_F(PlayWindowTest, PlayingInTheWindowPrintsOnlyTheGamesOwnLines) {
    ASSERT_TRUE(HasXvfb()) << "Xvfb is not installed: scripts/install-deps installs it";
    const int exitCode =
        ExitCode(kNoLeakCheck + kVirtualDisplay + Quoted(kSelka) + " play --frames 5 --data-dir " +
                 Quoted(work / "data") + " 2>" + Quoted(errors()));
    EXPECT_EQ(exitCode, 0);
    const std::string message = FileText(errors());
    EXPECT_TRUE(message.empty() || message.rfind("selka: playing without sound: ", 0) == 0) << message;
    EXPECT_LE(std::count(message.begin(), message.end(), '\n'), 1) << message;
}

TEST_F(PlayWindowTest, WithoutADisplayItRefusesInOneLineAndPlaysNothing) {
    const std::filesystem::path data = work / "data";
    const int exitCode = ExitCode("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + Quoted(kSelka) +
                                  " play --frames 60 --data-dir " + Quoted(data) + " 2>" + Quoted(errors()));
    EXPECT_EQ(exitCode, 1);
    const std::string message = FileText(errors());
    EXPECT_EQ(message.rfind("selka: ", 0), 0u) << message;
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    EXPECT_FALSE(std::filesystem::exists(data / "OL_Data.es3"));
}

}  // namespace
}  // namespace selka
