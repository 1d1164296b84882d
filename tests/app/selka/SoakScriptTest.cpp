// scripts/soak judged on stand-in executables: each way a seed can fail is caught and reported with the
// seed, the run and a command that replays it, its logs are kept, a clean seed passes and says which
// scenes, rooms and windows it reached, and the seeds of a save start from it.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "tests/app/selka/ShellCommand.h"

namespace selka {
namespace {

const std::filesystem::path kSoak = std::filesystem::path(SELKA_SOURCE_DIR) / "scripts" / "soak";

std::string FileText(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

struct SoakResult {
    int exitCode;
    std::string output;
};

class SoakScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("selka-soak-test-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // A stand-in selka: `run` writes a trace (a save line, then what `run` adds, then the end line)
    // into the --trace file, with $data naming its --data-dir; `save import` does what `import` says
    // (by default it keeps the file it is given as $data/imported), `save show` what `show` says.
    std::filesystem::path StandIn(const std::string& run, const std::string& show = "exit 0",
                                  const std::string& import = "cp \"$3\" \"$data/imported\"; exit 0") {
        // The arguments are walked with the word before remembered, so an option is found wherever
        // it stands. The pieces are pasted in as shell code and may use $trace and $data. A run
        // piece that exits or kills the shell stops it there, before the end line is written. An
        // import piece has to exit itself, or the call would fall through to the show piece.
        const std::filesystem::path bin = folder / "selka";
        // The stream is a temporary, closed at the end of the statement, so the script is complete
        // before it is run. Another call in the same test replaces it.
        std::ofstream(bin)
            << "#!/bin/sh\n"
               "previous=\n"
               "for word in \"$@\"; do\n"
               "  case $previous in --trace) trace=$word ;; --data-dir) data=$word ;; esac\n"
               "  previous=$word\n"
               "done\n"
               "mkdir -p \"$data\"\n"
               "if [ \"$1\" = save ] && [ \"$2\" = import ]; then "
            << import
            << "; fi\n"
               "if [ \"$1\" = save ]; then "
            << show
            << "; fi\n"
               "echo '{\"file\":\"OL_Data.es3\",\"frame\":1,\"key\":\"ConfigData\",\"type\":\"save\"}' "
               ">\"$trace\"\n"
            << run << "\n"
            << "echo '{\"frames\":10,\"randomDigest\":\"0\",\"type\":\"end\"}' >>\"$trace\"\n";
        std::filesystem::permissions(bin, std::filesystem::perms::owner_all);
        return bin;
    }

    SoakResult Soak(const std::filesystem::path& bin, const std::string& seeds) {
        const std::filesystem::path output = folder / "output.txt";
        const int exitCode = ExitCode("SELKA_BIN='" + bin.string() + "' TMPDIR='" + folder.string() + "' '" +
                                      kSoak.string() + "' " + seeds + " --frames 10 --log-dir '" +
                                      (folder / "logs").string() + "' >'" + output.string() + "' 2>&1");
        return {exitCode, FileText(output)};
    }

    std::filesystem::path folder;
};

// The command printed after "replay: ".
std::string ReplayCommand(const std::string& output) {
    // A line "  replay: cmd" gives "cmd". Without the label, or without a line end after it, the
    // result is empty; with several replays it is the first.
    constexpr std::string_view kLabel = "  replay: ";
    const size_t start = output.find(kLabel);
    if (start == std::string::npos) {
        return {};
    }
    const size_t from = start + kLabel.size();
    const size_t end = output.find('\n', from);
    return end == std::string::npos ? std::string() : output.substr(from, end - from);
}

// The text as one single-quoted shell word's contents: each quote closes the word, is escaped and reopens it.
std::string QuotedForShell(const std::string& text) {
    // The outer quotes are left to the caller: it's becomes it'\''s, which the shell reads back as
    // it's once it stands between quotes.
    std::string quoted;
    for (char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted;
}

TEST_F(SoakScriptTest, EachFailureNamesTheSeedTheReasonAndAReplayAndKeepsTheLogs) {
    struct Case {
        const char* name;
        const char* run;
        const char* show;
        const char* reason;
    };
    // Each reason is the start of what must follow the run's label, so long lines can be cut
    // short. Several cases pin which cause is named when more than one fits: the sanitizer reports
    // and the stuck line also end with exit code 1, and the assertion also dies by a signal, yet
    // the more telling text is expected. The last two runs end cleanly: one is failed by a line in
    // its trace, the other by save show.
    const Case cases[] = {
        {"crash", "kill -SEGV $$", "exit 0", "crash: signal 11 (SEGV)"},
        {"address report", "echo '==9==ERROR: AddressSanitizer: heap-use-after-free' >&2; exit 1", "exit 0",
         "sanitizer report: ==9==ERROR: AddressSanitizer: heap-use-after-free"},
        {"leak report", "echo '==9==ERROR: LeakSanitizer: detected memory leaks' >&2; exit 1", "exit 0",
         "sanitizer report: ==9==ERROR: LeakSanitizer"},
        {"undefined behaviour", "echo 'a.cpp:3:5: runtime error: signed integer overflow' >&2; exit 1",
         "exit 0", "sanitizer report: a.cpp:3:5: runtime error: signed integer overflow"},
        {"assertion",
         "echo '{\"frame\":3,\"level\":\"error\",\"text\":\"assertion failed: x (y) at "
         "a.cpp:1\",\"type\":\"log\"}' "
         ">>\"$trace\"; kill -ABRT $$",
         "exit 0", "assertion: {\"frame\":3"},
        {"stuck", "echo 'selka: stuck at frame 1900: for 1800 frames' >&2; exit 1", "exit 0",
         "selka: stuck at frame 1900: for 1800 frames"},
        {"other exit", "echo 'selka: a save failed' >&2; exit 1", "exit 0",
         "exit code 1: selka: a save failed"},
        {"unexpected error line",
         "echo '{\"frame\":5,\"level\":\"error\",\"text\":\"no such room\",\"type\":\"log\"}' >>\"$trace\"",
         "exit 0", "unexpected error log line: {\"frame\":5,\"level\":\"error\",\"text\":\"no such room\""},
        {"save no longer loads", ":", "echo 'selka: the save file is damaged' >&2; exit 1",
         "the save file no longer loads: selka: the save file is damaged"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Logs of the case before would otherwise satisfy the check for stderr-1.txt.
        std::filesystem::remove_all(folder / "logs");
        const SoakResult result = Soak(StandIn(test.run, test.show), "--seed-list 7");
        EXPECT_EQ(result.exitCode, 1) << result.output;
        EXPECT_NE(
            result.output.find("soak: seed 7 failed in run 1 (fresh data): " + std::string(test.reason)),
            std::string::npos)
            << result.output;
        EXPECT_NE(ReplayCommand(result.output).find(" run --monkey 7 --frames 10 "), std::string::npos)
            << result.output;
        EXPECT_NE(result.output.find("  logs: " + (folder / "logs" / "seed-7").string() + "\n"),
                  std::string::npos)
            << result.output;
        EXPECT_TRUE(std::filesystem::exists(folder / "logs" / "seed-7" / "stderr-1.txt"));
        // The summary names 2 runs for each seed though this one failed in its first, and a failed
        // seed adds no frames.
        EXPECT_NE(
            result.output.find("1 seeds, 2 runs of up to 10 frames each, 0 frames played by the seeds that "
                               "passed, 1 failed"),
            std::string::npos)
            << result.output;
    }
}

// The second run plays on the first one's data folder, and the replay printed for it runs both, so it
// fails the same way.
TEST_F(SoakScriptTest, TheSecondRunCarriesOverTheFirstOnesDataAndItsReplayRunsBoth) {
    // The first run finds no marker and leaves one in its data folder; a second run on the same
    // folder finds it and kills itself. On fresh data each time it would not fail.
    const std::filesystem::path bin =
        StandIn("if [ -e \"$data/played\" ]; then kill -SEGV $$; fi; touch \"$data/played\"");
    const SoakResult result = Soak(bin, "--seed-list 3");
    ASSERT_EQ(result.exitCode, 1) << result.output;
    EXPECT_NE(result.output.find("soak: seed 3 failed in run 2 (carried-over data): crash: signal 11 (SEGV)"),
              std::string::npos)
        << result.output;
    const std::string replay = ReplayCommand(result.output);
    // The replay is run as printed, by bash in the test's folder. A replay of the second run alone
    // would find no marker and not crash; 128 + 11 = 139 is how a shell reports a command killed
    // by SIGSEGV.
    EXPECT_EQ(ExitCode("cd '" + folder.string() + "' && TMPDIR='" + folder.string() + "' bash -c '" +
                       QuotedForShell(replay) + "' 2>/dev/null"),
              128 + SIGSEGV)
        << replay;
}

TEST_F(SoakScriptTest, CleanSeedsPassAndOnlyTheFailingOnesAreNamed) {
    // Seeds 5, 6 and 7, two runs each, 10 frames by each end line: 3 x 2 x 10 = 60. The wall time
    // varies, so the match stops before its value.
    const SoakResult clean = Soak(StandIn(":"), "--seeds 3 --first-seed 5 --jobs 2");
    EXPECT_EQ(clean.exitCode, 0) << clean.output;
    EXPECT_EQ(clean.output.find("failed in run"), std::string::npos) << clean.output;
    EXPECT_NE(
        clean.output.find("soak: 3 seeds, 2 runs of up to 10 frames each, 60 frames played by the seeds "
                          "that passed, 0 failed, wall time "),
        std::string::npos)
        << clean.output;

    const SoakResult mixed =
        Soak(StandIn("case \"$data\" in */seed-6/*) kill -SEGV $$ ;; esac"), "--seed-list 5,6,8 --jobs 3");
    EXPECT_EQ(mixed.exitCode, 1) << mixed.output;
    EXPECT_NE(mixed.output.find("soak: seed 6 failed in run 1"), std::string::npos) << mixed.output;
    EXPECT_EQ(mixed.output.find("soak: seed 5 failed"), std::string::npos) << mixed.output;
    EXPECT_NE(mixed.output.find("soak: failed seeds: 6;"), std::string::npos) << mixed.output;
}

// The seeds of --save start from it, both runs see it, and a replay imports it before it plays.
TEST_F(SoakScriptTest, TheSeedsOfASaveStartFromItAndTheirReplayImportsItFirst) {
    const std::filesystem::path save = folder / "start.save.json";
    std::ofstream(save) << "{}\n";
    const std::string fromSave = "--save '" + save.string() + "' ";
    // Kills itself unless the import left its copy of the file in the data folder, so a clean
    // result shows that both runs of each seed had it.
    const std::string needsImport = "[ -e \"$data/imported\" ] || kill -SEGV $$";

    const SoakResult clean = Soak(StandIn(needsImport), fromSave + "--seed-list 4,5 --jobs 2");
    EXPECT_EQ(clean.exitCode, 0) << clean.output;
    // The reverse condition: here it dies if an import did take place.
    const SoakResult withoutSave = Soak(StandIn("[ -e \"$data/imported\" ] && kill -SEGV $$; :"), "--seed-list 4");
    EXPECT_EQ(withoutSave.exitCode, 0) << "nothing is imported without --save\n" << withoutSave.output;

    const SoakResult first = Soak(StandIn("kill -SEGV $$"), fromSave + "--seed-list 4");
    EXPECT_NE(first.output.find("soak: seed 4 failed in run 1 (the data of start.save.json): crash: signal 11"),
              std::string::npos)
        << first.output;

    // The two signals tell the causes apart: SEGV when the import is missing, ABRT when the import
    // is there and an earlier run left its marker. The ABRT expected below shows that run 2 still
    // has both.
    const SoakResult second =
        Soak(StandIn(needsImport + "; [ -e \"$data/played\" ] && kill -ABRT $$; touch \"$data/played\""),
             fromSave + "--seed-list 3");
    ASSERT_EQ(second.exitCode, 1) << second.output;
    EXPECT_NE(second.output.find("soak: seed 3 failed in run 2 (carried-over data): crash: signal 6 (ABRT)"),
              std::string::npos)
        << second.output;
    const std::string replay = ReplayCommand(second.output);
    EXPECT_NE(replay.find(" save import " + save.string() + " --data-dir "), std::string::npos) << replay;
    // 128 + 6 = 134 needs the import and both runs: without the import the first run would end in
    // SEGV, 139, and without the first run nothing would crash.
    EXPECT_EQ(ExitCode("cd '" + folder.string() + "' && TMPDIR='" + folder.string() + "' bash -c '" +
                       QuotedForShell(replay) + "' 2>/dev/null"),
              128 + SIGABRT)
        << replay;
}

// A save the game refuses, or none at the path given, stops the soak before any seed plays.
TEST_F(SoakScriptTest, ASaveThatCannotBeImportedStopsTheSoakBeforeAnySeed) {
    const std::filesystem::path save = folder / "bad.save.json";
    std::ofstream(save) << "{\"Nope\": {}}\n";
    // A run would crash at once, so a seed played after the refusal would leave "failed in run" in
    // the output.
    const std::filesystem::path bin =
        StandIn("kill -SEGV $$", "exit 0", "echo 'selka: unknown record key \"Nope\"' >&2; exit 1");

    const SoakResult refused = Soak(bin, "--save '" + save.string() + "' --seed-list 4");
    // Exit code 2 says the soak could not start, as against 1 for seeds that failed.
    EXPECT_EQ(refused.exitCode, 2) << refused.output;
    EXPECT_NE(refused.output.find("soak: the save " + save.string() +
                                  " cannot be imported: selka: unknown record key \"Nope\""),
              std::string::npos)
        << refused.output;
    EXPECT_EQ(refused.output.find("failed in run"), std::string::npos) << refused.output;

    const SoakResult missing = Soak(bin, "--save '" + (folder / "none.json").string() + "' --seed-list 4");
    EXPECT_EQ(missing.exitCode, 2) << missing.output;
    EXPECT_NE(missing.output.find("soak: no save file '" + (folder / "none.json").string() + "'"),
              std::string::npos)
        << missing.output;
}

// Scenes from the scene lines, rooms from the state lines' templates, windows from their openings:
// each once, in the order first reached, for each seed and for all of them together.
TEST_F(SoakScriptTest, EachSeedSaysWhichScenesRoomsAndWindowsItReached) {
    // Two lines must leave no mark: the state with a null room, and the close of MiniPopUp, which
    // has no opening. The others give two scenes, one room and one window.
    const std::string line = "echo '{\"frame\":2,\"name\":\"Boot\",\"type\":\"scene\"}' >>\"$trace\";"
                             "echo '{\"frame\":3,\"name\":\"MainScene\",\"type\":\"scene\"}' >>\"$trace\";"
                             "echo '{\"control\":true,\"frame\":4,\"room\":null,\"type\":\"state\"}' >>\"$trace\";"
                             "echo '{\"control\":true,\"frame\":5,\"room\":{\"kind\":0,\"template\":"
                             "\"Map_Tutorial_0\"},\"scene\":\"MainScene\",\"type\":\"state\"}' >>\"$trace\";"
                             "echo '{\"event\":\"close\",\"frame\":6,\"name\":\"MiniPopUp\",\"type\":\"window\"}' "
                             ">>\"$trace\";"
                             "echo '{\"event\":\"open\",\"frame\":7,\"name\":\"ScenarioWindow\",\"type\":"
                             "\"window\"}' >>\"$trace\";";
    const std::string elsewhere =
        "echo '{\"control\":true,\"frame\":8,\"room\":{\"kind\":4,\"template\":\"Map_Item_0_6\"},"
        "\"scene\":\"MainScene\",\"type\":\"state\"}' >>\"$trace\";"
        "echo '{\"event\":\"open\",\"frame\":9,\"name\":\"MapWindow\",\"type\":\"window\"}' >>\"$trace\";";
    // Seed 5 gets the first lines, seed 6 those and one more room and window, seed 7 nothing. The
    // space before ;; is needed, as both pieces end in a semicolon that would otherwise run into
    // it.
    const std::string run =
        "case \"$data\" in */seed-5/*) " + line + " ;; */seed-6/*) " + line + elsewhere + " ;; esac";

    // Both runs of a seed write the same lines, so naming each thing once also means merging
    // across its runs.
    const SoakResult result = Soak(StandIn(run), "--seed-list 5,6,7 --jobs 3");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find(
                  "soak: seed 5 reached scenes Boot, MainScene; rooms Map_Tutorial_0; windows ScenarioWindow\n"),
              std::string::npos)
        << result.output;
    EXPECT_NE(result.output.find("soak: seed 6 reached scenes Boot, MainScene; rooms Map_Tutorial_0, "
                                 "Map_Item_0_6; windows ScenarioWindow, MapWindow\n"),
              std::string::npos)
        << result.output;
    EXPECT_NE(result.output.find("soak: seed 7 reached scenes none; rooms none; windows none\n"),
              std::string::npos)
        << result.output;
    // What seeds 5 and 6 share is named once, and what seed 6 adds comes after it.
    EXPECT_NE(result.output.find("soak: all seeds reached scenes Boot, MainScene; rooms Map_Tutorial_0, "
                                 "Map_Item_0_6; windows ScenarioWindow, MapWindow\n"),
              std::string::npos)
        << result.output;
}

}  // namespace
}  // namespace selka
