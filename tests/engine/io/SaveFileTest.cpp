/*
 * Drives SaveFile against real files in a temporary data folder: keyed JSON values are saved, the
 * cached contents are dropped to stand for a new start, and the file is read again. Between these
 * steps tests damage, replace or obstruct the file, or make a chosen step of the atomic write fail
 * or crash through a hook. Two outcomes are kept apart: a file with bad contents is moved aside
 * and saving goes on, while one that could not be read stays in place and refuses saves until a
 * restart. Cache, listeners and hook are not tied to one SaveFile object.
 */
#include "engine/io/SaveFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <optional>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/Crypto.h"
#include "tests/engine/core/ListeningWindow.h"
#include "tests/engine/io/InChildProcess.h"
#include "tests/engine/io/ReadCounter.h"
#include "tests/engine/io/TempDataFolder.h"
#include "tests/support/PermissionsBindSuperuser.h"

namespace engine {
namespace {

// A record whose from_json keeps the fields that the stored value lacks, as the game's records do.
struct Record {
    // The defaults differ from the values the tests store, so a kept field can be told from a
    // loaded one.
    int level = 1;
    std::string name = "default";
};

// The JSON library finds this by argument-dependent lookup, so it has to stay in the namespace of
// Record. A missing field falls back to the record's present value; a field of the wrong type
// makes value() throw before the assignment, so "seven" leaves level at 1.
void from_json(const nlohmann::json& stored, Record& record) {
    record.level = stored.value("level", record.level);
    record.name = stored.value("name", record.name);
}

class SaveFileTest : public ::testing::Test {
protected:
    std::filesystem::path SavePath() const { return data.Path() / "OL_Data.es3"; }
    std::filesystem::path AsidePath(int number) const {
        return data.Path() / ("OL_Data.es3.corrupt-" + std::to_string(number));
    }
    // What the next start of the program would see.
    static void Restart() { SaveFile::ForgetCachedContents(); }

    // Declared before save, so the folder is set up before the SaveFile is made and is torn down
    // after it.
    TempDataFolder data;
    SaveFile save;
};

TEST_F(SaveFileTest, KeysRoundTripAcrossRestartAndAreNotStoredInTheClear) {
    ASSERT_TRUE(save.Save("ConfigData", {{"volume", 80}}));
    ASSERT_TRUE(save.Save("TokenStatusData", {{"coins", 12}, {"name", "secret-looking-name"}}));
    // The second save of this key must replace its value and still carry over TokenStatusData,
    // since all keys share one file.
    ASSERT_TRUE(save.Save("ConfigData", {{"volume", 30}}));
    Restart();

    EXPECT_TRUE(save.HasKey("ConfigData"));
    EXPECT_EQ(save.Load("ConfigData"), nlohmann::json({{"volume", 30}}));
    EXPECT_EQ(save.Load("TokenStatusData"), nlohmann::json({{"coins", 12}, {"name", "secret-looking-name"}}));
    EXPECT_FALSE(save.HasKey("SkillTreeData"));
    EXPECT_EQ(save.Load("SkillTreeData"), std::nullopt);

    // One search is for a key and one for a value, as both belong to the sealed text.
    std::string bytes = ReadFileBytes(SavePath());
    EXPECT_EQ(bytes.find("ConfigData"), std::string::npos);
    EXPECT_EQ(bytes.find("secret-looking-name"), std::string::npos);
}

TEST_F(SaveFileTest, NoFileMeansNoKeysAndNoError) {
    LogCapture warnings(LogLevel::Warning);
    EXPECT_FALSE(save.HasKey("ConfigData"));
    EXPECT_EQ(save.Load("ConfigData"), std::nullopt);
    // Reading the raw text of an absent file is a failure, while deleting it succeeds; neither
    // logs a warning.
    EXPECT_FALSE(save.LoadRawText());
    EXPECT_TRUE(save.Delete());
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
    EXPECT_TRUE(warnings.Lines().empty());
}

TEST_F(SaveFileTest, LoadIntoOverwritesTheLiveRecordInPlaceKeepingMissingFields) {
    ASSERT_TRUE(save.Save("GameSettingData", {{"level", 7}}));
    Record record;
    // Reading through a pointer taken before the load shows that the same object was filled, as
    // code that holds on to a record needs.
    Record* holder = &record;
    EXPECT_TRUE(save.LoadInto("GameSettingData", record));
    EXPECT_EQ(holder->level, 7);
    EXPECT_EQ(holder->name, "default");

    // A key that is not stored answers false and leaves the record alone: level is still the 7 of
    // the load before.
    EXPECT_FALSE(save.LoadInto("InGameData", record));
    EXPECT_EQ(record.level, 7);
}

TEST_F(SaveFileTest, LoadIntoRefusesAValueOfTheWrongShape) {
    ASSERT_TRUE(save.Save("GameSettingData", {{"level", "seven"}}));
    LogCapture errors(LogLevel::Error);
    Record record;
    // The exception from from_json must not leave LoadInto; it becomes a false result and one
    // logged error.
    EXPECT_FALSE(save.LoadInto("GameSettingData", record));
    EXPECT_EQ(record.level, 1);
    EXPECT_EQ(errors.Lines().size(), 1u);
}

TEST_F(SaveFileTest, DeleteRemovesTheFile) {
    ASSERT_TRUE(save.Save("ConfigData", 1));
    EXPECT_TRUE(save.Delete());
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
    EXPECT_FALSE(save.HasKey("ConfigData"));
}

TEST_F(SaveFileTest, FileNameChoosesTheFile) {
    SaveFile other("Other.es3");
    ASSERT_TRUE(other.Save("ConfigData", 2));
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "Other.es3"));
    EXPECT_FALSE(save.HasKey("ConfigData"));
    // A name that would lead out of the data folder is refused.
    EXPECT_FALSE(SaveFile("../escape.es3").Save("ConfigData", 2));
}

TEST_F(SaveFileTest, RawTextRoundTripsExactlyAndDrivesKeys) {
    const std::string text = R"({"ConfigData": {"volume": 55}, "InGameData": [1, 2]})";
    ASSERT_TRUE(save.SaveRawText(text));
    Restart();
    IoResult<std::string> loaded = save.LoadRawText();
    ASSERT_TRUE(loaded);
    // The text must be kept as given, spaces included; parsing it and writing it anew would drop
    // the space after each colon.
    EXPECT_EQ(loaded.Value(), text);
    EXPECT_EQ(save.Load("ConfigData"), nlohmann::json({{"volume", 55}}));

    ASSERT_TRUE(save.Save("TokenStatusData", 3));
    IoResult<std::string> afterSave = save.LoadRawText();
    ASSERT_TRUE(afterSave);
    // A keyed save after a raw one adds to its keys: ConfigData, InGameData and TokenStatusData
    // make 3. The text is compared by content here, since its spacing may change.
    EXPECT_EQ(nlohmann::json::parse(afterSave.Value()).size(), 3u);
}

TEST_F(SaveFileTest, RawTextThatIsNotAnObjectIsRefusedAndTheFileKept) {
    ASSERT_TRUE(save.Save("ConfigData", 1));
    // The empty, the unfinished and the wordy text do not parse; the array and the number are
    // valid JSON but hold no keys.
    for (const char* text : {"", "not json", "[1, 2]", "{\"a\": ", "42"}) {
        LogCapture errors(LogLevel::Error);
        EXPECT_FALSE(save.SaveRawText(text)) << text;
        EXPECT_EQ(errors.Lines().size(), 1u) << text;
    }
    // Without this the check could be met from the cache and would say nothing about the file.
    Restart();
    EXPECT_EQ(save.Load("ConfigData"), nlohmann::json(1));
}

TEST_F(SaveFileTest, ListenersSeeEachCommittedSaveOnly) {
    std::vector<std::string> seen;
    int listener = SaveFile::AddSaveListener(
        [&](const std::string& file, const std::string& key) { seen.push_back(file + ":" + key); });
    ASSERT_TRUE(save.Save("ConfigData", 1));
    // Raw text belongs to no single key, so listeners get an empty one, seen below as
    // "OL_Data.es3:".
    ASSERT_TRUE(save.SaveRawText("{}"));
    SetAtomicWriteFaultHook([](AtomicWriteStep) { return InjectedFault::Fail; });
    EXPECT_FALSE(save.Save("TokenStatusData", 1));
    SetAtomicWriteFaultHook({});
    // The listener holds a reference to seen and must be gone before that local is; the save after
    // it shows that removal works.
    SaveFile::RemoveSaveListener(listener);
    ASSERT_TRUE(save.Save("SkillTreeData", 1));
    EXPECT_EQ(seen, (std::vector<std::string>{"OL_Data.es3:ConfigData", "OL_Data.es3:"}));
}

TEST_F(SaveFileTest, AListenerBoundToAClosedWindowNeverReachesIt) {
    Runtime runtime;
    int calls = 0;
    ListeningWindow* window = ListeningWindow::Open(calls);
    SaveFile::AddSaveListener(window, &ListeningWindow::OnSaved);
    ASSERT_TRUE(save.Save("ConfigData", 1));
    Destroy(&window->gameObject());
    // The step lets the runtime carry out the Destroy before the second save, so calls stays at
    // the 1 of the first save.
    runtime.Step();
    ASSERT_TRUE(save.Save("ConfigData", 2));
    EXPECT_EQ(calls, 1);
}

TEST_F(SaveFileTest, ANewRuntimeStartsWithoutTheListenersOfTheLastOne) {
    int saves = 0;
    int failures = 0;
    SaveFile::AddSaveListener([&saves](const std::string&, const std::string&) { ++saves; });
    SaveFile::AddSaveFailureListener(
        [&failures](const std::string&, const std::string&, const std::string&) { ++failures; });
    // The runtime is made after both listeners are added, and making it has to drop them. One save
    // then succeeds and one fails, so a listener left of either kind would raise its count.
    Runtime runtime;
    ASSERT_TRUE(save.Save("ConfigData", 1));
    EXPECT_FALSE(save.SaveRawText("[1]"));
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(failures, 0);
}

TEST_F(SaveFileTest, FailureListenersSeeEachFailedSaveOnceItIsLogged) {
    ASSERT_TRUE(save.Save("ConfigData", 1));
    LogCapture errors(LogLevel::Error);
    std::vector<std::string> seen;
    int listener = SaveFile::AddSaveFailureListener(
        [&](const std::string& file, const std::string& key, const std::string& error) {
            // The failure must be in the log before listeners hear of it, with the same error
            // text. ASSERT here leaves the listener, not the test, and needs it to return void.
            ASSERT_FALSE(errors.Lines().empty());
            EXPECT_FALSE(error.empty());
            EXPECT_NE(errors.Lines().back().text.find(error), std::string::npos) << error;
            seen.push_back(file + ":" + key);
        });
    SetAtomicWriteFaultHook([](AtomicWriteStep) { return InjectedFault::Fail; });
    EXPECT_FALSE(save.Save("TokenStatusData", 1));
    EXPECT_FALSE(save.SaveRawText("{}"));
    SetAtomicWriteFaultHook({});
    // From here on the hook is off and the input itself is at fault: an array instead of an
    // object, then a byte that is not valid UTF-8. Failures before any write must reach the
    // listener as well.
    EXPECT_FALSE(save.SaveRawText("[1]"));
    EXPECT_FALSE(SaveFile("Other.es3").Save("ConfigData", std::string("\xff")));
    SaveFile::RemoveSaveFailureListener(listener);
    EXPECT_FALSE(save.SaveRawText("[2]"));
    EXPECT_EQ(seen, (std::vector<std::string>{"OL_Data.es3:TokenStatusData",
                                              "OL_Data.es3:", "OL_Data.es3:", "Other.es3:ConfigData"}));
}

TEST_F(SaveFileTest, CacheFollowsAFileReplacedOnDisk) {
    ASSERT_TRUE(save.Save("ConfigData", "first"));
    std::string firstBytes = ReadFileBytes(SavePath());
    ASSERT_TRUE(save.Save("ConfigData", "second"));
    std::filesystem::path copy = data.Path() / "copy";
    WriteFileBytes(copy, firstBytes);
    // The rename swaps in another file behind SaveFile's back. No restart follows, so Load itself
    // has to notice that its cached "second" is out of date.
    std::filesystem::rename(copy, SavePath());
    EXPECT_EQ(save.Load("ConfigData"), nlohmann::json("first"));
}

// Ways a file on disk can go bad between two runs of the program.
struct Damage {
    const char* name;
    std::function<void(const std::filesystem::path&)> apply;
};

// Counts from the end, 0 being the last byte; fromEnd must be less than the file's size or the
// index wraps. Flipping one bit means the byte is sure to change.
void FlipByteAt(const std::filesystem::path& file, std::size_t fromEnd) {
    std::string bytes = ReadFileBytes(file);
    bytes[bytes.size() - 1 - fromEnd] ^= 0x01;
    WriteFileBytes(file, bytes);
}

// Size minus 6 lands on index 5 whatever the length: for 100 bytes, 100 - 1 - 94 = 5. The last two
// rows are properly sealed: one opens under the right password but holds no object, the other
// holds an object under the wrong password.
const Damage kDamages[] = {
    {"flipped header byte", [](const auto& file) { FlipByteAt(file, ReadFileBytes(file).size() - 6); }},
    {"flipped content byte", [](const auto& file) { FlipByteAt(file, 20); }},
    {"flipped tag byte", [](const auto& file) { FlipByteAt(file, 0); }},
    {"truncated", [](const auto& file) { std::filesystem::resize_file(file, 10); }},
    {"empty", [](const auto& file) { std::filesystem::resize_file(file, 0); }},
    {"plain text", [](const auto& file) { WriteFileBytes(file, "{\"ConfigData\": 1}"); }},
    {"sealed non-object",
     [](const auto& file) { WriteFileBytes(file, SealText("[1]", SaveSettings::Password()).Value()); }},
    {"other password",
     [](const auto& file) {
         WriteFileBytes(file, SealText("{\"ConfigData\": 1}", "another password").Value());
     }},
};

TEST_F(SaveFileTest, DamagedFileIsMovedAsideAndReadsAsEmpty) {
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        ASSERT_TRUE(save.Save("ConfigData", {{"volume", 80}}));
        // The cache still holds the good contents; dropping it makes the next query read the
        // damaged file.
        Restart();
        damage.apply(SavePath());
        std::string damagedBytes = ReadFileBytes(SavePath());

        LogCapture warnings(LogLevel::Warning);
        EXPECT_FALSE(save.HasKey("ConfigData"));
        EXPECT_FALSE(std::filesystem::exists(SavePath()));
        // The damaged bytes are moved, not rewritten, so whatever can still be rescued from them
        // is kept.
        EXPECT_EQ(ReadFileBytes(AsidePath(1)), damagedBytes);
        ASSERT_EQ(warnings.Lines().size(), 1u);
        EXPECT_NE(warnings.Lines()[0].text.find("OL_Data.es3.corrupt-1"), std::string::npos);

        // Moving the file aside frees its name: saving works at once, starts from no keys, and
        // does not bring ConfigData back.
        ASSERT_TRUE(save.Save("TokenStatusData", 5));
        Restart();
        EXPECT_EQ(save.Load("TokenStatusData"), nlohmann::json(5));
        EXPECT_FALSE(save.HasKey("ConfigData"));
        // Frees number 1, so that the next kind of damage is again expected at corrupt-1.
        std::filesystem::remove(AsidePath(1));
        ASSERT_TRUE(save.Delete());
    }
}

TEST_F(SaveFileTest, EachDamagedFileGetsItsOwnAsideName) {
    for (int round = 1; round <= 2; ++round) {
        ASSERT_TRUE(save.Save("ConfigData", round));
        Restart();
        WriteFileBytes(SavePath(), "garbage " + std::to_string(round));
        EXPECT_FALSE(save.HasKey("ConfigData"));
    }
    // The second round finds corrupt-1 taken and moves on to corrupt-2, so the first copy is not
    // overwritten.
    EXPECT_EQ(ReadFileBytes(AsidePath(1)), "garbage 1");
    EXPECT_EQ(ReadFileBytes(AsidePath(2)), "garbage 2");
}

// The bound is 16 MiB; the files are sparse, so none takes that room on disk.
constexpr std::uintmax_t kSaveBound = 16 * 1024 * 1024;

// resize_file needs an existing file, hence the empty write first; the part it adds reads as
// zeros.
void WriteSparseFile(const std::filesystem::path& file, std::uintmax_t size) {
    WriteFileBytes(file, "");
    std::filesystem::resize_file(file, size);
}

// One byte over the bound is damage known from the size alone; at the bound the file is read and
// judged by its content (here zeros, which open under no password).
TEST_F(SaveFileTest, AFileOverItsBoundIsSetAsideUnreadAndOneAtItIsRead) {
    struct Case {
        std::uintmax_t size;
        std::size_t bytesRead;
        bool isTooLarge;
    };
    const Case cases[] = {{kSaveBound + 1, 0, true}, {kSaveBound, kSaveBound, false}};
    for (const Case& file : cases) {
        SCOPED_TRACE(file.size);
        Restart();
        WriteSparseFile(SavePath(), file.size);
        ReadCounter counter;
        LogCapture warnings(LogLevel::Warning);
        {
            // The inner scope ends the override before the checks and the later save, so the count
            // covers HasKey alone. The counter is declared outside because it must outlive the
            // override.
            SystemCallsOverride counting(counter);
            EXPECT_FALSE(save.HasKey("ConfigData"));
        }
        // 0 for the larger file, which is judged by size; exactly 16777216 for the other, so it is
        // read to its end and not twice.
        EXPECT_EQ(counter.bytesRead, file.bytesRead);
        EXPECT_EQ(std::filesystem::file_size(AsidePath(1)), file.size);
        ASSERT_EQ(warnings.Lines().size(), 1u);
        // Both files give one warning, but the size may be named as the reason only for the one
        // over the bound.
        EXPECT_EQ(warnings.Lines()[0].text.find("(larger than 16777216 bytes)") != std::string::npos,
                  file.isTooLarge)
            << warnings.Lines()[0].text;

        ASSERT_TRUE(save.Save("ConfigData", 1));
        Restart();
        EXPECT_EQ(save.Load("ConfigData"), nlohmann::json(1));
        std::filesystem::remove(AsidePath(1));
    }
}

// Nobody writes to the pipe: a blocking open would wait for a writer forever.
TEST_F(SaveFileTest, ANamedPipeAtItsNameIsLeftInPlaceAndRefusesSavesWithoutBlocking) {
    ASSERT_EQ(mkfifo(SavePath().c_str(), 0600), 0);
    // The log is captured inside the body because the child works on its own copy of memory. The
    // parent learns just the exit status, so a failed expectation in there shows as a nonzero one.
    EXPECT_TRUE(EndsWithoutFailureInChild([&] {
        LogCapture errors(LogLevel::Error);
        EXPECT_FALSE(save.HasKey("ConfigData"));
        ASSERT_EQ(errors.Lines().size(), 1u);
        EXPECT_NE(errors.Lines()[0].text.find(SavePath().string() + ": it is not a regular file"),
                  std::string::npos)
            << errors.Lines()[0].text;
        EXPECT_FALSE(save.Save("ConfigData", 1));
        EXPECT_FALSE(save.LoadRawText());
    }));
    // The file system is shared with the child, so the parent can check that the pipe was neither
    // replaced nor moved aside.
    EXPECT_EQ(std::filesystem::status(SavePath()).type(), std::filesystem::file_type::fifo);
    EXPECT_FALSE(std::filesystem::exists(AsidePath(1)));
}

// Ways a file can become unreadable for a reason other than its content, and back.
struct Obstruction {
    const char* name;
    bool bindsByPermissions;  // run where they bind the superuser too
    std::function<void(const std::filesystem::path&)> apply;
    // Gets the original bytes because apply may have removed the file that held them.
    std::function<void(const std::filesystem::path&, const std::string& bytes)> remove;
};

// The removal comes first: a folder cannot be written as a file, and writing through a link would
// change its target and leave the link. Removing a link leaves its target alone.
void PutBack(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::remove(file);
    WriteFileBytes(file, bytes);
}

const Obstruction kObstructions[] = {
    {"no read permission", true,
     [](const auto& file) { std::filesystem::permissions(file, std::filesystem::perms::none); },
     [](const auto& file, const std::string&) {
         std::filesystem::permissions(
             file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
     }},
    {"folder at its name", false,
     [](const auto& file) {
         std::filesystem::remove(file);
         std::filesystem::create_directory(file);
     },
     PutBack},
    {"link at its name", false,
     [](const auto& file) {
         // The link leads to the intact save, so it is refused for being a link and not for what
         // it leads to.
         std::filesystem::path target = file.parent_path() / "elsewhere.es3";
         std::filesystem::rename(file, target);
         std::filesystem::create_symlink(target, file);
     },
     PutBack},
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const Obstruction& obstruction, std::ostream* out) {
    *out << obstruction.name;
}

class UnreadableSaveFileTest : public SaveFileTest, public ::testing::WithParamInterface<Obstruction> {};

INSTANTIATE_TEST_SUITE_P(Obstructions, UnreadableSaveFileTest, ::testing::ValuesIn(kObstructions),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so
                             // "folder at its name" becomes "folder_at_its_name".
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST_P(UnreadableSaveFileTest, IsLeftInPlaceAndRefusesSavesUntilRestart) {
    const Obstruction& obstruction = GetParam();
    // Permission bits do not stop the superuser by default. The optional keeps the guard alive to
    // the end of the test, and only for the obstruction that needs it.
    std::optional<testsupport::PermissionsBindSuperuser> bound;
    if (obstruction.bindsByPermissions) {
        bound.emplace();
    }
    ASSERT_TRUE(save.Save("ConfigData", {{"volume", 80}}));
    std::string bytes = ReadFileBytes(SavePath());
    Restart();
    obstruction.apply(SavePath());

    LogCapture errors(LogLevel::Error);
    int refusals = 0;
    int listener = SaveFile::AddSaveFailureListener(
        [&](const std::string&, const std::string&, const std::string&) { ++refusals; });
    EXPECT_FALSE(save.HasKey("ConfigData"));
    EXPECT_FALSE(save.Save("ConfigData", {{"volume", 10}}));
    EXPECT_FALSE(save.SaveRawText("{}"));
    // One error comes from the read that HasKey tried, and one from each of the two refused saves.
    EXPECT_EQ(errors.Lines().size(), 3u);
    EXPECT_FALSE(std::filesystem::exists(AsidePath(1)));

    obstruction.remove(SavePath(), bytes);
    // The good file is back, yet saves are still refused: the store never read it, so writing now
    // would replace keys it does not know of.
    EXPECT_FALSE(save.Save("ConfigData", {{"volume", 10}}));
    // A whole-file write, as an import makes, must not replace the file it never read either.
    EXPECT_FALSE(save.SaveRawText(R"({"ConfigData":{"volume":10}})"));
    EXPECT_EQ(ReadFileBytes(SavePath()), bytes);
    SaveFile::RemoveSaveFailureListener(listener);
    // Two refusals while obstructed and two after; HasKey is no save and does not count.
    EXPECT_EQ(refusals, 4);

    Restart();
    // The 80 saved at the start has survived four attempts to write over it, and after the restart
    // saving works again.
    EXPECT_EQ(save.Load("ConfigData"), nlohmann::json({{"volume", 80}}));
    EXPECT_TRUE(save.Save("ConfigData", {{"volume", 10}}));
}

TEST_F(SaveFileTest, CrashBeforeRenameLeavesTheOldFileReadable) {
    ASSERT_TRUE(save.Save("ConfigData", "old"));
    SetAtomicWriteFaultHook([](AtomicWriteStep step) {
        return step == AtomicWriteStep::Rename ? InjectedFault::Crash : InjectedFault::None;
    });
    EXPECT_FALSE(save.Save("ConfigData", "new"));
    SetAtomicWriteFaultHook({});
    // Checked before and after the restart: first the cache must not have taken up the value that
    // was never committed, then the file must still hold the old one.
    EXPECT_EQ(save.Load("ConfigData"), nlohmann::json("old"));
    Restart();
    EXPECT_EQ(save.Load("ConfigData"), nlohmann::json("old"));

    // This save has to succeed whatever the crash left of the temporary file, and must leave none
    // behind itself.
    ASSERT_TRUE(save.Save("ConfigData", "after"));
    Restart();
    EXPECT_EQ(save.Load("ConfigData"), nlohmann::json("after"));
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "OL_Data.es3.tmp"));
}

TEST_F(SaveFileTest, FailedWriteIsReportedAndKeepsTheOldFile) {
    // SyncFolder is not in this list because it comes after the rename, when the new file is
    // already in place and the old one cannot be kept.
    for (AtomicWriteStep failing : {AtomicWriteStep::CreateTemporary, AtomicWriteStep::Write,
                                    AtomicWriteStep::Flush, AtomicWriteStep::Rename}) {
        SCOPED_TRACE(static_cast<int>(failing));
        ASSERT_TRUE(save.Save("ConfigData", "old"));
        SetAtomicWriteFaultHook([failing](AtomicWriteStep step) {
            return step == failing ? InjectedFault::Fail : InjectedFault::None;
        });
        LogCapture errors(LogLevel::Error);
        IoStatus saved = save.Save("ConfigData", "new");
        SetAtomicWriteFaultHook({});

        EXPECT_FALSE(saved);
        EXPECT_FALSE(saved.Error().empty());
        EXPECT_EQ(errors.Lines().size(), 1u);
        EXPECT_EQ(save.Load("ConfigData"), nlohmann::json("old"));
        Restart();
        EXPECT_EQ(save.Load("ConfigData"), nlohmann::json("old"));
        // A write that fails, unlike a crash, still has the chance to clean up, so no temporary
        // file may stay at any of the four steps.
        EXPECT_FALSE(std::filesystem::exists(data.Path() / "OL_Data.es3.tmp"));
    }
}

TEST_F(SaveFileTest, SeveralKeysAreCommittedInOneReplacementOrNotAtAll) {
    struct Case {
        AtomicWriteStep crashAt;
        bool isStored;
    };
    // Only the rename puts the new file in place; a crash after it loses nothing but the folder's sync.
    const Case cases[] = {{AtomicWriteStep::CreateTemporary, false},
                          {AtomicWriteStep::Write, false},
                          {AtomicWriteStep::Flush, false},
                          {AtomicWriteStep::Rename, false},
                          {AtomicWriteStep::SyncFolder, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.crashAt));
        // Raw text replaces the whole file, so each case starts from two old keys and without
        // SkillTreeData.
        ASSERT_TRUE(save.SaveRawText(R"({"ConfigData":"old","TokenStatusData":"old"})"));
        int renames = 0;
        SetAtomicWriteFaultHook([&](AtomicWriteStep step) {
            // The hook is called at each step reached, so this counts replacements: three keys
            // saved one by one could need three, together at most one. It stays 0 when the crash
            // comes earlier.
            renames += step == AtomicWriteStep::Rename ? 1 : 0;
            return step == c.crashAt ? InjectedFault::Crash : InjectedFault::None;
        });
        // Fails in all five cases, also in the last, where the new values are stored: a failed
        // result does not prove that the old file is still there.
        EXPECT_FALSE(save.SaveAll({{"ConfigData", "new"}, {"TokenStatusData", "new"}, {"SkillTreeData", "new"}}));
        SetAtomicWriteFaultHook({});
        EXPECT_LE(renames, 1);
        Restart();
        const nlohmann::json expected = c.isStored ? "new" : "old";
        EXPECT_EQ(save.Load("ConfigData"), expected);
        EXPECT_EQ(save.Load("TokenStatusData"), expected);
        EXPECT_EQ(save.HasKey("SkillTreeData"), c.isStored);
    }
}

TEST_F(SaveFileTest, SavingSeveralKeysTellsTheListenersOfEachAndKeepsTheLastValueOfARepeatedKey) {
    std::vector<std::string> seen;
    std::vector<std::string> failed;
    int listener = SaveFile::AddSaveListener(
        [&](const std::string&, const std::string& key) { seen.push_back(key); });
    int failureListener = SaveFile::AddSaveFailureListener(
        [&](const std::string&, const std::string& key, const std::string&) { failed.push_back(key); });
    // An empty list succeeds, creates no file and calls no listener, as seen starts with the keys
    // of the next call.
    ASSERT_TRUE(save.SaveAll({}));
    EXPECT_FALSE(std::filesystem::exists(SavePath())) << "nothing to write";
    ASSERT_TRUE(save.SaveAll({{"TokenStatusData", 1}, {"ConfigData", 2}, {"TokenStatusData", 3}}));
    // One call for each entry in the order given, so the repeated key is told twice although just
    // its last value, 3, is stored.
    EXPECT_EQ(seen, (std::vector<std::string>{"TokenStatusData", "ConfigData", "TokenStatusData"}));
    Restart();
    EXPECT_EQ(save.Load("TokenStatusData"), nlohmann::json(3));
    EXPECT_EQ(save.Load("ConfigData"), nlohmann::json(2));

    LogCapture errors(LogLevel::Error);
    SetAtomicWriteFaultHook([](AtomicWriteStep) { return InjectedFault::Fail; });
    EXPECT_FALSE(save.SaveAll({{"ConfigData", 4}, {"SkillTreeData", 5}}));
    SetAtomicWriteFaultHook({});
    SaveFile::RemoveSaveListener(listener);
    SaveFile::RemoveSaveFailureListener(failureListener);
    // Listeners hear of each key by itself, while the log gets a single line that names both.
    EXPECT_EQ(failed, (std::vector<std::string>{"ConfigData", "SkillTreeData"}));
    ASSERT_EQ(errors.Lines().size(), 1u);
    // rfind with position 0 can match only at the start, so this checks the prefix and leaves the
    // reason after it open.
    EXPECT_EQ(errors.Lines()[0].text.rfind("save of keys ConfigData, SkillTreeData to OL_Data.es3 failed: ", 0),
              0u)
        << errors.Lines()[0].text;
    EXPECT_EQ(save.Load("ConfigData"), nlohmann::json(2));
    EXPECT_FALSE(save.HasKey("SkillTreeData"));
}

TEST_F(SaveFileTest, UnsyncedFolderIsReportedAsFailure) {
    SetAtomicWriteFaultHook([](AtomicWriteStep step) {
        return step == AtomicWriteStep::SyncFolder ? InjectedFault::Fail : InjectedFault::None;
    });
    // The rename is done by then, but without the folder's sync it may not outlast a power loss,
    // so the caller must not be told that the save is durable.
    EXPECT_FALSE(save.Save("ConfigData", "new"));
}

TEST_F(SaveFileTest, UnreachableFolderFailsEverySave) {
    WriteFileBytes(data.Path() / "plain-file", "x");
    // The folder would lie below a plain file and cannot be created, not even by the superuser, so
    // the test does not depend on permissions.
    DataPath::SetFolder(data.Path() / "plain-file" / "inside");
    EXPECT_FALSE(save.Save("ConfigData", 1));
    EXPECT_FALSE(save.SaveRawText("{}"));
    EXPECT_FALSE(save.HasKey("ConfigData"));
}

TEST_F(SaveFileTest, ValueThatCannotBeWrittenIsRefused) {
    // Neither byte can occur in UTF-8, so the value cannot be written as JSON; it is refused
    // before a file is created.
    EXPECT_FALSE(save.Save("ConfigData", std::string("\xff\xfe")));
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
}

}  // namespace
}  // namespace engine
