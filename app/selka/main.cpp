// The game's executable: `selka run` drives the game headless on the virtual clock.
#include <CLI/CLI.hpp>

#include <iostream>

#include "app/selka/HeadlessRun.h"

#ifndef SELKA_DEFAULT_CONTENT_DIR
#define SELKA_DEFAULT_CONTENT_DIR "content"
#endif

int main(int argc, char** argv) {
    CLI::App app{
        "Selka: a 2D action game. `selka run` plays it headless on a virtual clock of 60 frames a second."};
    app.require_subcommand(1);

    selka::RunOptions options;
    options.contentDir = SELKA_DEFAULT_CONTENT_DIR;
    std::string traceLevel = "warning";
    CLI::App* run = app.add_subcommand("run", "Boot the game headless and run it frame by frame.");
    run->add_option("--frames", options.frames,
                    "Frames to run (60 a second); with --until-scene, the most frames to wait")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    run->add_option("--until-scene", options.untilScene,
                    "Stop as soon as this scene is active (TitleScene, MainScene, EndRoll, EndRollAfter); "
                    "exit 1 if it is not reached within --frames");
    run->add_option(
           "--input", options.inputScript,
           "Input script: JSON lines such as {\"frame\":30,\"pointer\":\"down\",\"x\":540,\"y\":900}, "
           "{\"frame\":31,\"key\":\"back\"} or {\"frame\":40,\"press\":\"Object/Path\"}")
        ->check(CLI::ExistingFile);
    run->add_option(
        "--trace", options.tracePath,
        "Write the trace as JSON lines to this file, or - for standard output: scene changes, saves, "
        "log lines, and a last line with the frame count and the seeded generators' digest");
    run->add_option("--log-level", traceLevel,
                    "Lowest log level written to the trace: debug, info, warning, error")
        ->check(CLI::IsMember({"debug", "info", "warning", "error"}))
        ->capture_default_str();
    run->add_option(
        "--data-dir", options.dataDir,
        "Folder for saves, preferences and credentials (default: $SELKA_DATA_DIR, else the XDG data home)");
    run->add_option("--content-dir", options.contentDir, "Folder of the game's content files")
        ->capture_default_str();

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        int code = app.exit(error);
        return code == 0 ? selka::kDone : selka::kBadArguments;
    }
    engine::ParseLogLevel(traceLevel, options.traceLevel);
    return selka::RunHeadless(options);
}
