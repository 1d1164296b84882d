// The real executable on content folders that are not the game's: each is named in one line on
// standard error, before the data folder is touched, and never ends in an assertion.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "tests/app/selka/ShellCommand.h"
#include "tests/support/ScopedTempFolder.h"

namespace selka {
namespace {

namespace fs = std::filesystem;

const std::string kSelka = SELKA_BINARY_DIR "/app/selka";
const fs::path kContent = SELKA_DEFAULT_CONTENT_DIR;
// Ends the messages of the cases with exit code 2, where the folder itself is wrong. The messages
// with exit code 1 give the loader's reason instead.
const std::string kHint = "; name the game's content folder with --content-dir\n";

// A file that cannot be opened reads as empty text, so an empty result does not prove that the
// file exists.
std::string FileText(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

// The content folder as links to the real one's files, except the boot trees' folders, which are real
// folders of links, so that a case can damage or take away one boot tree without touching the source.
void LinkContentCopy(const fs::path& copy) {
    fs::create_directories(copy);
    for (const fs::directory_entry& entry : fs::directory_iterator(kContent)) {
        const fs::path name = entry.path().filename();
        if (name != "Boot" && name != "Audio") {
            // The link stores this path as it stands, so kContent has to be absolute for the link
            // to resolve from the temporary folder. A folder is covered by a single link to the
            // whole of it.
            fs::create_symlink(entry.path(), copy / name);
            continue;
        }
        fs::create_directories(copy / name);
        for (const fs::directory_entry& file : fs::directory_iterator(entry.path())) {
            fs::create_symlink(file.path(), copy / name / file.path().filename());
        }
    }
}

// The old entry is removed first because it is usually a link: opening it for writing would follow
// the link and overwrite the real content file.
void Replace(const fs::path& file, const std::string& text) {
    fs::remove(file);
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // executable starts.
    std::ofstream(file) << text;
}

// One folder to try and what the executable must answer. The functions run inside the test, once
// the case has its own work folder, because both the folder and the message depend on that path.
struct ContentCase {
    const char* name;
    const char* command;  // "run" or "play"
    // Makes the folder to name under the test's own folder; its path.
    std::function<fs::path(const fs::path& work)> make;
    // 0 when the game boots, 2 when the folder or a file it must have is missing, 1 when the files
    // are there but the game cannot boot from them.
    int exitCode;
    // The one line on standard error, from the folder's path; a prefix when the loader's reason follows.
    std::function<std::string(const fs::path& folder)> message;
    bool isPrefix = false;
};

const ContentCase kCases[] = {
    {"an intact copy boots", "run",
     [](const fs::path& work) {
         // Shows that a copy made of links is accepted as it is, so the damaged copies below fail
         // for their damage and not for being copies.
         LinkContentCopy(work / "copy");
         return work / "copy";
     },
     0, [](const fs::path&) { return std::string(); }},
    {"a folder that does not exist", "run", [](const fs::path& work) { return work / "nowhere"; }, 2,
     [](const fs::path& folder) {
         return "selka: the content folder " + folder.string() + " does not exist" + kHint;
     }},
    {"a folder that does not exist, for play", "play", [](const fs::path& work) { return work / "nowhere"; },
     2,
     [](const fs::path& folder) {
         return "selka: the content folder " + folder.string() + " does not exist" + kHint;
     }},
    {"a file", "run",
     [](const fs::path& work) {
         std::ofstream(work / "content.json") << "{}";
         return work / "content.json";
     },
     2,
     [](const fs::path& folder) {
         return "selka: the content folder " + folder.string() + " is not a folder" + kHint;
     }},
    {"an empty folder", "run",
     [](const fs::path& work) {
         fs::create_directories(work / "empty");
         return work / "empty";
     },
     2,
     [](const fs::path& folder) {
         // All the missing files are named in the one message, in this fixed order, so a user does
         // not find them one run at a time.
         return "selka: the content folder " + folder.string() +
                " has no Boot/DataSaveRoot.json, Boot/MainManager.json, Audio/BGMPool.json" + kHint;
     }},
    {"a copy without the music player's tree", "run",
     [](const fs::path& work) {
         LinkContentCopy(work / "copy");
         // Removing a link leaves the file it points to alone, so the real content folder keeps
         // its tree.
         fs::remove(work / "copy/Audio/BGMPool.json");
         return work / "copy";
     },
     2,
     [](const fs::path& folder) {
         return "selka: the content folder " + folder.string() + " has no Audio/BGMPool.json" + kHint;
     }},
    {"a copy with a folder in place of the save root's tree", "run",
     [](const fs::path& work) {
         LinkContentCopy(work / "copy");
         fs::remove(work / "copy/Boot/DataSaveRoot.json");
         // The path still exists, but as a folder, and it is reported just like a missing file. A
         // check for mere existence would let this copy through.
         fs::create_directories(work / "copy/Boot/DataSaveRoot.json");
         return work / "copy";
     },
     2,
     [](const fs::path& folder) {
         return "selka: the content folder " + folder.string() + " has no Boot/DataSaveRoot.json" + kHint;
     }},
    {"a copy whose save root's tree is not JSON", "run",
     [](const fs::path& work) {
         LinkContentCopy(work / "copy");
         // The object breaks off after a comma. The file is present, so the check for missing
         // files passes and the loader is the one to refuse it, with exit code 1.
         Replace(work / "copy/Boot/DataSaveRoot.json", "{\"name\": \"DataSaveRoot\",");
         return work / "copy";
     },
     1,
     [](const fs::path& folder) {
         return "selka: the game cannot boot from the content folder " + folder.string() +
                ": Boot/DataSaveRoot.json: ";
     },
     true},
    {"a copy whose game manager's tree names no component the game has", "run",
     [](const fs::path& work) {
         LinkContentCopy(work / "copy");
         // This is valid JSON, so parsing succeeds and the failure comes from the component type
         // that the game does not know.
         Replace(work / "copy/Boot/MainManager.json", R"({"components": [{"type": "NoSuchManager"}]})");
         return work / "copy";
     },
     1,
     [](const fs::path& folder) {
         return "selka: the game cannot boot from the content folder " + folder.string() +
                ": Boot/MainManager.json: ";
     },
     true},
};

TEST(ContentFolderTest, AFolderThatIsNotTheGamesIsRefusedInOneLineBeforeTheDataFolderIsTouched) {
    for (const ContentCase& test : kCases) {
        SCOPED_TRACE(test.name);
        testsupport::ScopedTempFolder work;
        const fs::path folder = test.make(work.Path());
        // Only named here, not created, so that its existence after the run tells whether the
        // executable touched it.
        const fs::path data = work.Path() / "data";
        const fs::path out = work.Path() / "out.txt";
        const fs::path errors = work.Path() / "errors.txt";
        // The display variables are removed so that the play case does not depend on a desktop.
        // One frame is enough for the intact copy, and --summary is passed to run alone.
        const int exitCode =
            ExitCode("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + Quoted(kSelka) + " " +
                     test.command + " --frames 1 --content-dir " + Quoted(folder) + " --data-dir " +
                     Quoted(data) + (std::string(test.command) == "run" ? " --summary" : "") + " >" +
                     Quoted(out) + " 2>" + Quoted(errors));
        EXPECT_EQ(exitCode, test.exitCode);
        const std::string message = FileText(errors);
        const std::string expected = test.message(folder);
        if (test.isPrefix) {
            EXPECT_EQ(message.rfind(expected, 0), 0u) << message;
            // The first line break has to be the last character, which makes the message exactly
            // one line whatever reason the loader gave.
            EXPECT_EQ(message.find('\n'), message.size() - 1) << message;
        } else {
            EXPECT_EQ(message, expected);
        }
        // The intact copy is left out: its run does print a summary and may use its data folder.
        if (test.exitCode != 0) {
            EXPECT_EQ(FileText(out), "") << "no summary of a run that never started";
            EXPECT_FALSE(fs::exists(data));
        }
    }
}

}  // namespace
}  // namespace selka
