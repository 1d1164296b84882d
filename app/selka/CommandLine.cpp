// The checks say in plain words what a flag accepts, so that a refusal tells the user how to fix it.
#include "app/selka/CommandLine.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <climits>
#include <cstdint>
#include <iostream>
#include <string>

#ifndef SELKA_DEFAULT_CONTENT_DIR
// Starting folder for both `run` and `play` when --content-dir is not given. The path is relative,
// so it resolves against the working directory; a build that defines the macro beforehand replaces
// it.
#define SELKA_DEFAULT_CONTENT_DIR "content"
#endif

namespace selka {
namespace {

// Checked on the text, before CLI11 converts it, so that 1.5 or 4294967297 never become a number.
CLI::Validator FrameCount() {
    // CLI11 takes an empty string from the check as acceptance and any other text as the refusal
    // shown to the user. The second argument is the range printed beside the flag in the help.
    return CLI::Validator(
        [](const std::string& text) -> std::string {
            int frames = 0;
            const char* end = text.data() + text.size();
            // from_chars skips no blanks and takes no plus sign, so " 5" and "+5" are refused.
            // "1.5" parses as 1 but stops at the dot, short of end; "4294967297" reports out of
            // range; "0" parses cleanly and only the lower bound catches it. Empty text is an
            // error too.
            const auto [stop, error] = std::from_chars(text.data(), end, frames);
            if (error != std::errc() || stop != end || frames < 1) {
                return "must be a whole number from 1 to " + std::to_string(INT_MAX);
            }
            return {};
        },
        "1.." + std::to_string(INT_MAX));
}

// Up to 2^63 - 1, so that a tool keeping seeds as signed 64-bit numbers can hold every one of them.
CLI::Validator MonkeySeed() {
    return CLI::Validator(
        [](const std::string& text) -> std::string {
            int64_t seed = 0;
            const char* end = text.data() + text.size();
            const auto [stop, error] = std::from_chars(text.data(), end, seed);
            // All three tests are needed: "12x" leaves stop before end, "9223372036854775808"
            // overflows by one and sets error, and "-1" parses without complaint until the sign is
            // checked. Zero is a valid seed.
            if (error != std::errc() || stop != end || seed < 0) {
                return "must be a whole number from 0 to " + std::to_string(INT64_MAX);
            }
            return {};
        },
        "0.." + std::to_string(INT64_MAX));
}

// Shared by `run` and `play`, so one script format serves both. ExistingFile only looks for a file
// at the path; its lines are parsed by the session, which also answers a bad one with exit 2.
// Without the flag the optional stays empty and the session plays no script.
void AddInputOption(CLI::App& command, std::optional<std::filesystem::path>& script) {
    command
        .add_option("--input", script,
                    "Input script: JSON lines of one event each, such as "
                    "{\"frame\":30,\"pointer\":\"down\",\"x\":540,\"y\":900} (also move and up), "
                    "{\"frame\":31,\"key\":\"back\"} or {\"frame\":40,\"press\":\"Object/Path\"}; frame "
                    "from 1 to 2147483647, x from 0 to 1080 and y from 0 to 1920 (pixels, y up), no other "
                    "fields, lines of at most 1 MiB and 64 MiB in all")
        ->check(CLI::ExistingFile);
}

// The path has no check here: the session refuses an empty one before it starts anything.
void AddGameDataDirOption(CLI::App& command, std::optional<std::filesystem::path>& dataDir) {
    command.add_option(
        "--data-dir", dataDir,
        "Folder for saves, preferences and credentials (default: $SELKA_DATA_DIR, else the XDG "
        "data home); one run at a time may use it, and a run whose save fails exits 1");
}

// The caller must fill contentDir before this call, because capture_default_str copies the value
// it holds at that moment into the help. The folder itself is examined later by
// ContentFolderProblem (exit 2) and LoadBootTrees (exit 1).
void AddContentDirOption(CLI::App& command, std::filesystem::path& contentDir) {
    command
        .add_option("--content-dir", contentDir,
                    "Folder of the game's content files; exit 2 if it is missing or lacks the boot's "
                    "trees, 1 if they do not load")
        ->capture_default_str();
}

// Options keep references to what they fill, so both options and traceLevel must outlive the
// parse. The level is taken as text and turned into a log level by ParseCommandLine afterwards.
void AddRunOptions(CLI::App& run, RunOptions& options, std::string& traceLevel) {
    run.add_option("--frames", options.frames,
                   "Frames to run (60 a second); with --until-scene, the most frames to wait")
        ->check(FrameCount())
        ->capture_default_str();
    run.add_option("--until-scene", options.untilScene,
                   "Stop as soon as this scene is active (TitleScene, MainScene, EndRoll, EndRollAfter); "
                   "exit 1 if it is not reached within --frames, 2 if the game has no such scene");
    AddInputOption(run, options.inputScript);
    run.add_option("--monkey", options.monkeySeed,
                   "Random play from this seed for the frames run: taps, holds, drags, the back key and "
                   "presses and holds of the buttons that take one; alongside --input, whose lines still "
                   "happen at their frames; the trace shows each action as a {\"type\":\"monkey\"} line")
        ->check(MonkeySeed());
    run.add_option("--fail-if-stuck", options.stuckFrames,
                   "Stop and exit 1 once the run is stuck for this many frames: player control on, no "
                   "window open, and no change of the scene, the windows or the heroine's position, "
                   "facing, life or shield")
        ->check(FrameCount());
    run.add_option(
        "--trace", options.tracePath,
        "Write the trace as JSON lines to this file, or - for standard output: scene changes, saves, "
        "log lines, and a last line with the frame count and the seeded generators' digest; exit 1 if it "
        "cannot be written in full");
    // IsMember compares exactly, so "Info" is refused and only these four spellings get past the
    // parser.
    run.add_option("--log-level", traceLevel,
                   "Lowest log level written to the trace: debug, info, warning, error")
        ->check(CLI::IsMember({"debug", "info", "warning", "error"}))
        ->capture_default_str();
    // needs looks --trace up by name at once, so that option has to be added earlier in this
    // function. FrameCount keeps N at 1 or more, which matters because the run takes the frame
    // number modulo N: with 30, state lines follow frames 30, 60, 90 and so on.
    run.add_option("--trace-state", options.traceStateEvery,
                   "Add a state line to the trace every N frames: scene, time scale, player control, fade "
                   "and the run's and the account's balances")
        ->check(FrameCount())
        ->needs("--trace");
    AddGameDataDirOption(run, options.dataDir);
    AddContentDirOption(run, options.contentDir);
    run.add_flag("--summary", options.printSummary,
                 "At the end, print what a player would have seen to standard output (not with --trace -): "
                 "the frames run, the scenes reached, the rooms entered, the windows opened and the saves "
                 "written");
}

// The frame count has no default to show: left empty, it means play until the window closes.
void AddPlayOptions(CLI::App& play, PlayOptions& options) {
    play.add_option("--frames", options.frames,
                    "Frames to run before quitting (default: until the window closes)")
        ->check(FrameCount());
    // The screenshot code reads the frame count without testing that it is there, so this
    // dependency must stay.
    play.add_option("--screenshot", options.screenshot,
                    "Run the frames in a hidden window on the virtual clock, without sound, and write the "
                    "last one to this file as a PNG")
        ->needs("--frames");
    AddInputOption(play, options.inputScript);
    AddGameDataDirOption(play, options.dataDir);
    AddContentDirOption(play, options.contentDir);
}

// Called once for `show` and once for `import`, both filling the same field; they cannot collide,
// since exactly one of the two is parsed.
void AddDataDirOption(CLI::App& command, SaveOptions& options) {
    command.add_option("--data-dir", options.dataDir,
                       "Folder whose save file to use (default: $SELKA_DATA_DIR, else the XDG data home)");
}

void AddSaveCommands(CLI::App& save, Invocation& invocation) {
    // A bare `selka save` is therefore a parse error, not a silent default to `show`.
    save.require_subcommand(1);
    CLI::App* show = save.add_subcommand("show", "Print the save file, decrypted, as JSON.");
    AddDataDirOption(*show, invocation.save);
    // CLI11 calls this during the parse, and only if `show` was the subcommand given. It captures
    // the invocation by reference, which the caller owns.
    show->callback([&invocation] { invocation.command = Command::SaveShow; });
    CLI::App* import = save.add_subcommand(
        "import",
        "Replace the save file by FILE, a JSON object of record keys each holding a whole record; a file "
        "the game would not load whole is refused with exit 1 and nothing is written.");
    import->add_option("FILE", invocation.save.importFile, "The JSON file to import")
        ->required()
        ->check(CLI::ExistingFile);
    AddDataDirOption(*import, invocation.save);
    import->callback([&invocation] { invocation.command = Command::SaveImport;
});
}  // namespace

}  // namespace selka

std::optional<int> ParseCommandLine(int argc, const char* const* argv, Invocation& invocation) {
    CLI::App app{
        "Selka: a 2D action game. `selka play` opens it in a window; `selka run` plays it headless on a "
        "virtual clock of 60 frames a second; `selka save` shows or replaces a data folder's save file."};
    app.require_subcommand(1);
    RunOptions& options = invocation.run;
    // Set before AddRunOptions, which captures it as the default shown in the help.
    options.contentDir = SELKA_DEFAULT_CONTENT_DIR;
    std::string traceLevel = "warning";
    // `run` gets no callback: the command already starts as Command::Run and changes only when
    // another subcommand is chosen.
    AddRunOptions(*app.add_subcommand("run", "Boot the game headless and run it frame by frame."), options,
                  traceLevel);
    CLI::App* play = app.add_subcommand(
        "play",
        "Open the game in a window: drag the mouse as a finger, Escape is the back key, closing the "
        "window quits.");
    invocation.play.contentDir = SELKA_DEFAULT_CONTENT_DIR;
    AddPlayOptions(*play, invocation.play);
    play->callback([&invocation] { invocation.command = Command::Play; });
    AddSaveCommands(*app.add_subcommand("save", "Show or import the save file of a data folder."),
                    invocation);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // --help also arrives as an exception. exit prints the help or the error and returns 0 for
        // help, otherwise one of CLI11's own codes of 100 and above, which are folded into 2 here.
        return app.exit(error) == 0 ? kDone : kBadArguments;
    }
    // Human lines after the trace's would break a reader of its JSON lines.
    if (options.printSummary && options.tracePath == "-") {
        std::cerr << "selka: --summary and --trace - cannot both write to standard output\n";
        return kBadArguments;
    }
    // The text is either the initial "warning" or a name that IsMember let through.
    engine::ParseLogLevel(traceLevel, options.traceLevel);
    return std::nullopt;
}

int RunCommand(const Invocation& invocation) {
    switch (invocation.command) {
        case Command::SaveShow:
            return ShowSave(invocation.save);
        case Command::SaveImport:
            return ImportSave(invocation.save);
        case Command::Play:
            return PlayInWindow(invocation.play);
        // Leaves the switch for the return below, so a value outside the enum would also run
        // headless.
        case Command::Run:
            break;
    }
    return RunHeadless(invocation.run);
}

}  // namespace selka
