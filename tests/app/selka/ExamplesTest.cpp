// Every example script is played through the real executable, twice, and must repeat byte for byte.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace selka {
namespace {

std::vector<std::filesystem::path> ExampleScripts() {
    std::vector<std::filesystem::path> scripts;
    for (const auto& entry : std::filesystem::directory_iterator(SELKA_SOURCE_DIR "/examples")) {
        if (entry.path().extension() == ".jsonl") {
            scripts.push_back(entry.path());
        }
    }
    std::sort(scripts.begin(), scripts.end());
    return scripts;
}

std::string FileBytes(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

// Runs selka on a fresh data folder, its credential key kept in the work folder too; the exit code, or -1
// when the program did not end normally.
int PlayExample(const std::filesystem::path& script, const std::filesystem::path& work,
                const std::filesystem::path& trace) {
    std::filesystem::remove_all(work / "data");
    std::string command = "SELKA_KEY_DIR='" + (work / "key").string() +
                          "' '" SELKA_BINARY_DIR "/app/selka' run --frames 700 --input '" + script.string() +
                          "' --data-dir '" + (work / "data").string() + "' --trace '" + trace.string() + "'";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ExamplesTest, EveryExampleScriptPlaysAndRepeatsByteForByte) {
    std::filesystem::path work =
        std::filesystem::temp_directory_path() / ("selka-examples-" + std::to_string(::getpid()));
    std::filesystem::create_directories(work);
    std::vector<std::filesystem::path> scripts = ExampleScripts();
    ASSERT_FALSE(scripts.empty());
    for (const std::filesystem::path& script : scripts) {
        SCOPED_TRACE(script.filename().string());
        ASSERT_EQ(PlayExample(script, work, work / "first.jsonl"), 0);
        ASSERT_EQ(PlayExample(script, work, work / "second.jsonl"), 0);
        std::string first = FileBytes(work / "first.jsonl");
        EXPECT_NE(first.find("\"type\":\"end\""), std::string::npos);
        EXPECT_EQ(FileBytes(work / "second.jsonl"), first);
    }
    std::filesystem::remove_all(work);
}

}  // namespace
}  // namespace selka
