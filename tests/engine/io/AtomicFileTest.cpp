/*
 * Checks that replacing a file leaves either the old contents or the new ones, with no temporary
 * file of its own left behind. The tests go through ReplaceFileAtomically and watch or disturb it
 * in two ways: a SystemCalls subclass installed for a scope, which records calls or plants files
 * just before an open, and a fault hook that fails a chosen step. Afterwards they compare the
 * target's bytes and the names in the data folder. One test also runs a second process against the
 * same target.
 */
#include "engine/io/AtomicFile.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "engine/io/DataFileRead.h"
#include "engine/io/SystemCalls.h"
#include "tests/engine/io/FolderNames.h"
#include "tests/engine/io/TempDataFolder.h"

namespace engine {
namespace {

class AtomicFileTest : public ::testing::Test {
protected:
    std::filesystem::path Target() const { return data.Path() / "OL_Data.es3"; }
    // A file beside the data files that no write of the target may ever touch.
    std::filesystem::path Victim() const { return data.Path() / "elsewhere" / "victim"; }

    // The victim lies one folder down, so listings of the data folder are expected to show
    // "elsewhere" and not the file itself.
    void SetUp() override {
        std::filesystem::create_directory(Victim().parent_path());
        WriteFileBytes(Victim(), "victim");
    }

    TempDataFolder data;
};

// Forwards every call and writes down those a write makes, naming each descriptor after what it opened.
class CallRecorder : public SystemCalls {
public:
    explicit CallRecorder(std::filesystem::path target) : target(std::move(target)) {}

    int OpenAt(int folder, const char* path, int flags, mode_t mode) override {
        // The real open runs first because its result is the key under which later calls find the
        // name. A descriptor number reused after a close simply gets its new name here.
        int fd = SystemCalls::OpenAt(folder, path, flags, mode);
        constexpr int kExclusive = O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
        // All four flags must be set together, with no truncation and owner-only permissions. An
        // open lacking any of these is recorded as a plain "open", which makes the expected call
        // list fail.
        bool isExclusive = (flags & kExclusive) == kExclusive && (flags & O_TRUNC) == 0 && mode == 0600;
        opened[fd] = NameOf(path);
        calls.push_back((isExclusive ? "create-exclusive " : "open ") + opened[fd]);
        return fd;
    }
    ssize_t Write(int fd, const void* bytes, std::size_t size) override {
        calls.push_back("write " + opened[fd]);
        // Records the bytes asked for, before the real call, so a short write followed by a retry
        // would show up here as repeated text.
        written.append(static_cast<const char*>(bytes), size);
        return SystemCalls::Write(fd, bytes, size);
    }
    int ChangeMode(int fd, mode_t mode) override {
        calls.push_back("chmod " + opened[fd] + (mode == 0600 ? " 0600" : " other"));
        return SystemCalls::ChangeMode(fd, mode);
    }
    int Sync(int fd) override {
        calls.push_back("fsync " + opened[fd]);
        return SystemCalls::Sync(fd);
    }
    int Close(int fd) override {
        calls.push_back("close " + opened[fd]);
        return SystemCalls::Close(fd);
    }
    int RenameAt(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) override {
        calls.push_back("rename " + NameOf(from) + " over " + NameOf(to));
        return SystemCalls::RenameAt(fromFolder, from, toFolder, to, flags);
    }
    int StatAt(int folder, const char* path, struct stat* status, int flags) override {
        // The two kinds of stat are told apart because one that follows links could not reveal
        // that the target itself is a link.
        calls.push_back(std::string(flags & AT_SYMLINK_NOFOLLOW ? "lstat " : "stat ") + NameOf(path));
        return SystemCalls::StatAt(folder, path, status, flags);
    }

    std::vector<std::string> calls;
    // Distinct temporary names in the order first seen; the call list shows them all as
    // "temporary", since the real names differ from run to run.
    std::vector<std::string> temporaryNames;
    std::string written;

private:
    // A temporary file must carry this process's id; any other name is recorded as it is.
    std::string NameOf(const std::filesystem::path& path) {
        // For process 1234 and a target named OL_Data.es3 this is "OL_Data.es3.tmp-1234-".
        std::string ownPrefix = target.filename().string() + ".tmp-" + std::to_string(getpid()) + "-";
        std::string name = path.filename().string();
        if (path == target.parent_path()) {
            return "folder";
        }
        if (path == target) {
            return "target";
        }
        if (path.parent_path() == target.parent_path() && name.rfind(ownPrefix, 0) == 0 &&
            IsTemporaryFileName(name)) {
            // The same name comes by at least twice in a write, at the open and at the rename, and
            // must count once.
            if (std::find(temporaryNames.begin(), temporaryNames.end(), name) == temporaryNames.end()) {
                temporaryNames.push_back(name);
            }
            return "temporary";
        }
        return path.string();
    }

    std::filesystem::path target;
    std::map<int, std::string> opened;
};

TEST_F(AtomicFileTest, AWriteIsFlushedOnItsOwnDescriptorBeforeTheRenameAndTheFolderAfterIt) {
    CallRecorder recorder(Target());
    {
        // The inner block ends the recording before the checks below read the target themselves.
        SystemCallsOverride recording(recorder);
        ASSERT_TRUE(ReplaceFileAtomically(Target(), "new contents"));
    }
    // The order is the point. The data must be flushed before the rename, or a crash could leave
    // the new name on incomplete contents; the folder is flushed after it, since the rename is a
    // change to the folder.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{
                                  "lstat target",
                                  "create-exclusive temporary",
                                  "chmod temporary 0600",
                                  "write temporary",
                                  "fsync temporary",
                                  "close temporary",
                                  "rename temporary over target",
                                  "open folder",
                                  "fsync folder",
                                  "close folder",
                              }));
    EXPECT_EQ(recorder.written, "new contents");
    EXPECT_EQ(ReadFileBytes(Target()), "new contents");
}

TEST_F(AtomicFileTest, EveryWriteHasATemporaryFileOfItsOwn) {
    CallRecorder recorder(Target());
    {
        SystemCallsOverride recording(recorder);
        ASSERT_TRUE(ReplaceFileAtomically(Target(), "first"));
        ASSERT_TRUE(ReplaceFileAtomically(Target(), "second"));
    }
    EXPECT_EQ(recorder.temporaryNames.size(), 2u);
    EXPECT_EQ(NamesIn(data.Path()), (std::set<std::string>{"OL_Data.es3", "elsewhere"}));
}

// Two processes write the same file at once, as two runs on one data folder would; each checks after
// every write that the file is whole: one writer's letter throughout, at a length that writer used.
TEST_F(AtomicFileTest, ConcurrentWritersNeverTearTheFileNorFailEachOther) {
    constexpr int kWrites = 150;
    // Lengths are scattered between 1 and 40000, so neighbouring writes differ widely: write 1
    // gives 7920 and write 6 gives 1 + 47514 % 40000 = 7515. The largest product, for write 149,
    // still fits an int.
    auto sizeOf = [](int write) { return static_cast<std::size_t>(1 + write * 7919 % 40000); };
    auto isWhole = [&](const std::string& contents) {
        for (int write = 0; write < kWrites; ++write) {
            // No used length is 0, so an empty file fails the size comparison before front() is
            // reached.
            if (contents.size() == sizeOf(write) &&
                contents.find_first_not_of(contents.front()) == std::string::npos) {
                return true;
            }
        }
        return false;
    };
    // Returns the number of faults, at most two per round: one for a failed replacement and one
    // for a read that fails or finds a torn file. The file read back may be the other writer's,
    // which is why either letter passes.
    auto writeAll = [&](char letter) {
        int faults = 0;
        for (int write = 0; write < kWrites; ++write) {
            faults += ReplaceFileAtomically(Target(), std::string(sizeOf(write), letter)) ? 0 : 1;
            IoResult<DataFileBytes> contents = ReadDataFile(Target(), 1 << 20, LinkHandling::Refuse);
            faults += contents && contents.Value().state == DataFileBytes::State::Read &&
                              isWhole(contents.Value().bytes)
                          ? 0
                          : 1;
        }
        return faults;
    };
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        char go = 0;
        // The child waits for a byte from the parent so that both loops start close together. An
        // exit status keeps only eight bits, so up to 300 faults are capped at 100, as 256 would
        // read as 0; 101 means the start byte never came. _exit leaves at once, so the child's
        // copy of the fixture is not torn down under the parent.
        _exit(read(start[0], &go, 1) == 1 ? std::min(writeAll('c'), 100) : 101);
    }
    ASSERT_EQ(write(start[1], "g", 1), 1);
    int parentFaults = writeAll('p');
    int status = 0;
    // The child must have ended before the folder is listed, or one of its temporary files could
    // still be there.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    close(start[0]);
    close(start[1]);

    EXPECT_EQ(parentFaults, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "faults in the other writer";
    EXPECT_EQ(NamesIn(data.Path()), (std::set<std::string>{"OL_Data.es3", "elsewhere"}));
}

TEST_F(AtomicFileTest, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
    for (AtomicWriteStep failing : {AtomicWriteStep::CreateTemporary, AtomicWriteStep::Write,
                                    AtomicWriteStep::Flush, AtomicWriteStep::Rename}) {
        SCOPED_TRACE(static_cast<int>(failing));
        ASSERT_TRUE(ReplaceFileAtomically(Target(), "old"));
        // Only the chosen step fails; the steps before it really run, so each round leaves a
        // different amount of work to undo.
        SetAtomicWriteFaultHook([failing](AtomicWriteStep step) {
            return step == failing ? InjectedFault::Fail : InjectedFault::None;
        });
        EXPECT_FALSE(ReplaceFileAtomically(Target(), "new"));
        // Cleared at once, because the next round begins with a replacement that has to succeed.
        SetAtomicWriteFaultHook({});
        EXPECT_EQ(ReadFileBytes(Target()), "old");
        EXPECT_EQ(NamesIn(data.Path()), (std::set<std::string>{"OL_Data.es3", "elsewhere"}));
    }
}

// The link must survive as a link: neither replaced by a regular file nor followed to the victim.
TEST_F(AtomicFileTest, ATargetThatIsALinkIsRefusedAndNothingIsWritten) {
    std::filesystem::create_symlink(Victim(), Target());
    IoStatus replaced = ReplaceFileAtomically(Target(), "new");
    EXPECT_FALSE(replaced);
    EXPECT_NE(replaced.Error().find(Target().string()), std::string::npos) << replaced.Error();
    EXPECT_NE(replaced.Error().find("symbolic link"), std::string::npos) << replaced.Error();
    EXPECT_TRUE(std::filesystem::is_symlink(Target()));
    EXPECT_EQ(ReadFileBytes(Victim()), "victim");
    EXPECT_EQ(NamesIn(data.Path()), (std::set<std::string>{"OL_Data.es3", "elsewhere"}));
}

// Another writer's leftover or a planted link may already hold the temporary name when it is opened:
// plants one at each of the first plantings names opened for creation.
class PlantingOnOpen : public SystemCalls {
public:
    PlantingOnOpen(std::function<void(const std::filesystem::path&)> plant, int plantings)
        : plant(std::move(plant)), plantingsLeft(plantings) {}

    int OpenAt(int folder, const char* path, int flags, mode_t mode) override {
        // Opens without O_CREAT, such as the one of the folder for flushing, pass through and use
        // up no planting.
        if ((flags & O_CREAT) != 0 && plantingsLeft > 0) {
            --plantingsLeft;
            plant(path);
            // Kept as full paths in the order tried, so the last entry is the name a failed write
            // has to mention.
            planted.push_back(path);
        }
        return SystemCalls::OpenAt(folder, path, flags, mode);
    }

    std::function<void(const std::filesystem::path&)> plant;
    int plantingsLeft;
    std::vector<std::filesystem::path> planted;
};

// One way of occupying a name, paired with the check that the occupant is still there afterwards.
struct Planting {
    const char* name;
    std::function<void(const std::filesystem::path&)> plant;
    std::function<bool(const std::filesystem::path&)> isUntouched;
};

// The victim's path is captured by value because the returned functions outlive this call.
std::vector<Planting> Plantings(const std::filesystem::path& victim) {
    return {
        {"link to another file",
         [victim](const auto& name) { std::filesystem::create_symlink(victim, name); },
         [](const auto& name) { return std::filesystem::is_symlink(name); }},
        {"file of another writer", [](const auto& name) { WriteFileBytes(name, "another writer's"); },
         [](const auto& name) { return ReadFileBytes(name) == "another writer's"; }},
    };
}

// Eight names are tried; a ninth planting would never be reached.
TEST_F(AtomicFileTest, ATakenTemporaryNameIsLeftAloneAndAnotherTriedAFewTimesAtMost) {
    struct Case {
        int plantings;
        bool isWritten;
        std::size_t namesTaken;
    };
    // With 7 plantings the eighth open finds a free name and succeeds; with 8 every try is taken.
    // With 9 the count of names taken stays at 8, which shows the tries stop there.
    const Case cases[] = {{1, true, 1}, {7, true, 7}, {8, false, 8}, {9, false, 8}};
    for (const Planting& taken : Plantings(Victim())) {
        for (const Case& attempt : cases) {
            SCOPED_TRACE(std::string(taken.name) + ", plantings " + std::to_string(attempt.plantings));
            ASSERT_TRUE(ReplaceFileAtomically(Target(), "old"));
            PlantingOnOpen planting(taken.plant, attempt.plantings);
            IoStatus replaced = IoStatus::Ok();
            {
                SystemCallsOverride planter(planting);
                replaced = ReplaceFileAtomically(Target(), "new");
            }
            EXPECT_EQ(bool(replaced), attempt.isWritten) << replaced.Error();
            EXPECT_EQ(ReadFileBytes(Target()), attempt.isWritten ? "new" : "old");
            // An assertion rather than an expectation: the counts are never 0, so back() below has
            // an element to return.
            ASSERT_EQ(planting.planted.size(), attempt.namesTaken);
            if (!attempt.isWritten) {
                EXPECT_NE(replaced.Error().find(planting.planted.back().string()), std::string::npos)
                    << replaced.Error();
            }
            std::set<std::string> expected{"OL_Data.es3", "elsewhere"};
            for (const std::filesystem::path& name : planting.planted) {
                EXPECT_TRUE(taken.isUntouched(name));
                expected.insert(name.filename().string());
            }
            EXPECT_EQ(NamesIn(data.Path()), expected);
            EXPECT_EQ(ReadFileBytes(Victim()), "victim");
            // Removes the occupants, so the next case's listing holds its own plantings alone.
            // Removing a link leaves the file it points to in place.
            for (const std::filesystem::path& name : planting.planted) {
                std::filesystem::remove(name);
            }
        }
    }
}

// Names from the process id and a count of writes can be made in advance by anyone who can write the
// folder; the first thousand such names of this process are taken here.
TEST_F(AtomicFileTest, TemporaryNamesCannotBeTakenInAdvance) {
    const std::string prefix = "OL_Data.es3.tmp-" + std::to_string(getpid()) + "-";
    // Counts 0 to 1000 inclusive make 1001 files; the final listing adds the target and
    // "elsewhere", so one leftover temporary file would break the total.
    for (int count = 0; count <= 1000; ++count) {
        WriteFileBytes(data.Path() / (prefix + std::to_string(count)), "planted");
    }
    for (int write = 0; write < 3; ++write) {
        ASSERT_TRUE(ReplaceFileAtomically(Target(), "write " + std::to_string(write)));
    }
    EXPECT_EQ(ReadFileBytes(Target()), "write 2");
    EXPECT_EQ(ReadFileBytes(data.Path() / (prefix + "1")), "planted");
    EXPECT_EQ(NamesIn(data.Path()).size(), 1001u + 2u);
}

}  // namespace
}  // namespace engine
