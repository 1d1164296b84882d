// Every example script is played through the real executable, twice, and must repeat byte for byte,
// reach the scenes it is kept for and keep the heroine and every live enemy where the camera shows
// them. An example with a save beside it starts from that save.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/app/selka/ShellCommand.h"
#include "tests/support/CameraView.h"

namespace selka {
namespace {

// What each example must reach in the frames it is played for: the scenes its trace names, in order,
// windows that must open along the way, in order among the others, whether the heroine must lose
// life on the way, and how many times the run's cursed scrap is spent. A new example says here what it
// reaches.
struct ExampleGoal {
    int frames;
    std::vector<std::string> scenes;
    std::vector<std::string> windowsOpened;
    bool heroineHurt = false;
    int scrapSpendings = 0;
};

const std::map<std::string, ExampleGoal>& Goals() {
    static const std::map<std::string, ExampleGoal> goals = {
        {"first-story-scene-closed-by-back-key", {700, {"Boot", "MainScene"}, {"ScenarioWindow"}}},
        {"first-story-scene-closed-by-tap", {700, {"Boot", "MainScene"}, {"ScenarioWindow"}}},
        {"tap-drag-and-back", {700, {"Boot", "MainScene"}, {}}},
        {"new-run-abandoned-from-pause",
         {1000, {"Boot", "TitleScene", "MainScene", "TitleScene"}, {"PauseWindow_Root", "ResultWindow"}}},
        {"first-item-room-dash-and-access", {800, {"Boot", "TitleScene", "MainScene"}, {"ItemGetWindow"}}},
        {"run-map-battle-room",
         {3200,
          {"Boot", "TitleScene", "MainScene"},
          {"ItemGetWindow", "MapWindow", "EncountWindow", "MiniPopUp"},
          true}},
        {"prologue-played-through-to-the-title",
         {7300,
          {"Boot", "MainScene", "TitleScene"},
          {"ScenarioWindow", "ScenarioWindow", "EncountWindow", "ScenarioWindow", "EncountWindow",
           "ScenarioWindow", "EncountWindow", "ScenarioWindow", "ScenarioWindow", "EncountWindow",
           "ScenarioWindow", "EncountWindow", "ScenarioWindow", "EncountWindow", "ScenarioWindow",
           "ScenarioWindow"}}},
        {"run-shop-and-workbench",
         {2200,
          {"Boot", "TitleScene", "MainScene"},
          {"MapWindow", "ShopWindow", "MiniPopUp", "WorkBenchWindow", "MiniPopUp"},
          false,
          2}},
    };
    return goals;
}

const std::filesystem::path kExamples = SELKA_SOURCE_DIR "/examples";
constexpr int kStateEvery = 30;  // frames between the trace's state lines
const std::string kSelka = SELKA_BINARY_DIR "/app/selka";
constexpr std::string_view kSaveSuffix = ".save.json";

std::vector<std::filesystem::path> ExampleScripts() {
    std::vector<std::filesystem::path> scripts;
    for (const auto& entry : std::filesystem::directory_iterator(kExamples)) {
        if (entry.path().extension() == ".jsonl") {
            scripts.push_back(entry.path());
        }
    }
    std::sort(scripts.begin(), scripts.end());
    return scripts;
}

std::filesystem::path SaveBeside(const std::filesystem::path& script) {
    return kExamples / (script.stem().string() + std::string(kSaveSuffix));
}

std::string FileBytes(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

class ExamplesTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(work); }
    void TearDown() override { std::filesystem::remove_all(work); }

    // A fresh data folder, or one holding the example's save; the exit code of the import, else 0.
    int PrepareData(const std::filesystem::path& script) {
        std::filesystem::remove_all(data());
        const std::filesystem::path save = SaveBeside(script);
        if (!std::filesystem::exists(save)) {
            return 0;
        }
        return ExitCode(Quoted(kSelka) + " save import " + Quoted(save) + " --data-dir " + Quoted(data()));
    }
    // Plays the script on a data folder prepared for it, the credential key kept in the work folder too.
    int PlayExample(const std::filesystem::path& script, int frames, const std::filesystem::path& trace) {
        const int prepared = PrepareData(script);
        if (prepared != 0) {
            ADD_FAILURE() << "importing " << SaveBeside(script) << " exited " << prepared;
            return prepared;
        }
        return ExitCode("SELKA_KEY_DIR=" + Quoted(work / "key") + " " + Quoted(kSelka) + " run --frames " +
                        std::to_string(frames) + " --input " + Quoted(script) + " --data-dir " +
                        Quoted(data()) + " --trace " + Quoted(trace) + " --trace-state " +
                        std::to_string(kStateEvery));
    }
    std::filesystem::path data() const { return work / "data"; }

    const std::filesystem::path work =
        std::filesystem::temp_directory_path() / ("selka-examples-" + std::to_string(::getpid()));
};

// The names of the trace's entries of one type, in order, those of windows only as they open.
std::vector<std::string> NamesOf(const std::string& trace, std::string_view type) {
    std::vector<std::string> names;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::json entry = nlohmann::json::parse(line);
        if (entry.value("type", "") == type && entry.value("event", "open") == "open") {
            names.push_back(entry.at("name").get<std::string>());
        }
    }
    return names;
}

// Whether some state line shows the heroine with less life than the state line before it.
bool HeroineLostLife(const std::string& trace) {
    std::istringstream lines(trace);
    int previous = -1;
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::json entry = nlohmann::json::parse(line);
        if (entry.value("type", "") != "state" || !entry.contains("heroine") ||
            !entry["heroine"].is_object() || !entry["heroine"]["life"].is_number()) {
            continue;
        }
        const int life = entry["heroine"]["life"].get<int>();
        if (previous >= 0 && life < previous) {
            return true;
        }
        previous = life;
    }
    return false;
}

// How many state lines show less cursed scrap than the state line before them.
int ScrapSpendings(const std::string& trace) {
    std::istringstream lines(trace);
    int previous = -1;
    int spendings = 0;
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::json entry = nlohmann::json::parse(line);
        if (entry.value("type", "") != "state" || !entry["balances"].is_object() ||
            !entry["balances"]["Scrap_Cursed"].is_number()) {
            continue;
        }
        const int scrap = entry["balances"]["Scrap_Cursed"].get<int>();
        if (previous >= 0 && scrap < previous) {
            ++spendings;
        }
        previous = scrap;
    }
    return spendings;
}

// Every heroine and enemy position of the state lines that lies outside the view, and every state line
// whose enemy positions do not match its enemy count, each as a line that names it.
std::vector<std::string> SeenOutsideTheView(const std::string& trace) {
    std::vector<std::string> faults;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::json entry = nlohmann::json::parse(line);
        if (entry.value("type", "") != "state") {
            continue;
        }
        const std::string frame = "frame " + std::to_string(entry.at("frame").get<int>());
        if (entry.contains("heroine")) {
            const nlohmann::json& heroine = entry.at("heroine");
            if (!testsupport::InsideCameraView(heroine.at("x").get<double>(),
                                               heroine.at("y").get<double>())) {
                faults.push_back(frame + ": heroine at " + heroine.at("x").dump() + ", " +
                                 heroine.at("y").dump());
            }
        }
        const nlohmann::json& enemies = entry.at("enemyAt");
        if (enemies.size() != entry.at("enemies").get<size_t>()) {
            faults.push_back(frame + ": " + enemies.dump() + " for " + entry.at("enemies").dump() +
                             " enemies");
        }
        for (const nlohmann::json& enemy : enemies) {
            if (!testsupport::InsideCameraView(enemy.at(0).get<double>(), enemy.at(1).get<double>())) {
                faults.push_back(frame + ": enemy at " + enemy.dump());
            }
        }
    }
    return faults;
}

bool InOrderAmong(const std::vector<std::string>& wanted, const std::vector<std::string>& all) {
    auto next = all.begin();
    for (const std::string& name : wanted) {
        next = std::find(next, all.end(), name);
        if (next == all.end()) {
            return false;
        }
        ++next;
    }
    return true;
}

TEST_F(ExamplesTest, EveryExampleScriptPlaysRepeatsByteForByteAndReachesItsGoal) {
    const std::vector<std::filesystem::path> scripts = ExampleScripts();
    ASSERT_FALSE(scripts.empty());
    for (const std::filesystem::path& script : scripts) {
        SCOPED_TRACE(script.filename().string());
        const auto goal = Goals().find(script.stem().string());
        if (goal == Goals().end()) {
            ADD_FAILURE() << "no entry in Goals(): add what this example reaches";
            continue;
        }
        const int frames = goal->second.frames;
        ASSERT_EQ(PlayExample(script, frames, work / "first.jsonl"), 0);
        ASSERT_EQ(PlayExample(script, frames, work / "second.jsonl"), 0);
        const std::string first = FileBytes(work / "first.jsonl");
        EXPECT_NE(first.find("\"type\":\"end\""), std::string::npos);
        EXPECT_EQ(FileBytes(work / "second.jsonl"), first);
        EXPECT_EQ(NamesOf(first, "scene"), goal->second.scenes);
        EXPECT_TRUE(InOrderAmong(goal->second.windowsOpened, NamesOf(first, "window")));
        EXPECT_EQ(HeroineLostLife(first), goal->second.heroineHurt);
        EXPECT_EQ(ScrapSpendings(first), goal->second.scrapSpendings);
        const std::vector<std::string> outside = SeenOutsideTheView(first);
        EXPECT_TRUE(outside.empty()) << outside.size() << " seen outside the view, first " << outside.front();
    }
}

TEST_F(ExamplesTest, EveryEntryOfTheSceneTableHasItsExampleAndEverySaveItsScript) {
    for (const auto& [name, goal] : Goals()) {
        EXPECT_TRUE(std::filesystem::exists(kExamples / (name + ".jsonl"))) << name;
    }
    for (const auto& entry : std::filesystem::directory_iterator(kExamples)) {
        const std::string file = entry.path().filename().string();
        if (file.ends_with(kSaveSuffix)) {
            const std::string script = file.substr(0, file.size() - kSaveSuffix.size()) + ".jsonl";
            EXPECT_TRUE(std::filesystem::exists(kExamples / script)) << file;
        }
    }
}

}  // namespace
}  // namespace selka
