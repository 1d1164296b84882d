// A headless run on a data folder and trace file of the test's own, removed after the test.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/selka/HeadlessRun.h"
#include "app/selka/SaveCommands.h"

namespace selka {

class HeadlessRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("selka-run-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        options.dataDir = folder / "data";
        options.tracePath = (folder / "trace.jsonl").string();
        options.contentDir = SELKA_DEFAULT_CONTENT_DIR;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::vector<std::string> TraceLines() const {
        std::ifstream trace(*options.tracePath);
        std::vector<std::string> lines;
        for (std::string line; std::getline(trace, line);) {
            lines.push_back(line);
        }
        return lines;
    }
    // Starts the run where an example starts: its save imported into the data folder, its script as
    // the input. The example is its path without the extension.
    void StartAsExample(const std::filesystem::path& example) {
        SaveOptions save;
        save.dataDir = options.dataDir;
        save.importFile = example.string() + ".save.json";
        ASSERT_EQ(ImportSave(save), kDone);
        options.inputScript = example.string() + ".jsonl";
    }
    // The exit code; what the run wrote to standard error goes to errors.
    int RunCapturingErrors() {
        ::testing::internal::CaptureStderr();
        const int exitCode = RunHeadless(options);
        errors = ::testing::internal::GetCapturedStderr();
        return exitCode;
    }
    std::filesystem::path folder;
    RunOptions options;
    std::string errors;
};

}  // namespace selka
