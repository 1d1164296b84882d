/*
 * Checks that one holder at a time can own a data folder, across processes and even when the lock
 * file is tampered with, and that a new owner clears away leftover temporary files. Most tests let
 * a second Acquire in the same process play the rival; one forks a real one and kills it. The lock
 * file holds the owner's pid, which refusals quote, so the tests compare whole messages and file
 * contents. A substituted lock call and an injected write fault create races and crashes at exact
 * points.
 */
#include "engine/io/DataFolderLock.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <set>

#include <gtest/gtest.h>

#include "engine/io/SystemCalls.h"
#include "tests/engine/io/FolderNames.h"
#include "tests/engine/io/TempDataFolder.h"

namespace engine {
namespace {

class DataFolderLockTest : public ::testing::Test {
protected:
    std::filesystem::path LockPath() const { return data.Path() / "selka.lock"; }
    // The full refusal text. The pid is that of the holder, not of the process being refused.
    std::string InUseBy(long pid) const {
        return "the data folder " + data.Path().string() + " is in use by another selka process (pid " +
               std::to_string(pid) + "); lock file " + LockPath().string();
    }

    TempDataFolder data;
};

TEST_F(DataFolderLockTest, ASecondHolderIsRefusedUntilTheFirstReleasesTheLock) {
    // An optional lets the test release the lock at a chosen moment through reset.
    std::optional<DataFolderLock> held;
    {
        IoResult<DataFolderLock> first = DataFolderLock::Acquire();
        ASSERT_TRUE(first) << first.Error();
        // The lock is moved out, and the emptied original is destroyed at the end of this block.
        // The refusals below thus also show that a moved-from lock releases nothing.
        held.emplace(std::move(first.Value()));
    }
    EXPECT_EQ(held->LockFile(), LockPath());
    EXPECT_EQ(ReadFileBytes(LockPath()), std::to_string(getpid()) + "\n");

    // A refused attempt closes its own descriptor, which must not release the holder's lock.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        IoResult<DataFolderLock> refused = DataFolderLock::Acquire();
        ASSERT_FALSE(refused) << "attempt " << attempt;
        EXPECT_EQ(refused.Error(), InUseBy(getpid()));
    }

    held.reset();
    // The temporary result is destroyed at the end of the statement, which gives the lock up
    // again.
    EXPECT_TRUE(DataFolderLock::Acquire());
}

// Flocks belong to each open of a file, so a second Acquire in this process stands for a second run.
TEST_F(DataFolderLockTest, AHolderWhoseLockFileIsRemovedOrReplacedStillKeepsASecondOneOut) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> apply;
    };
    // In both cases the name no longer leads to the file the holder has locked. A newcomer could
    // create or open another file there and lock it without conflict, so the refusal must rest on
    // more than the lock on that file.
    const Case cases[] = {
        {"removed", [](const auto& file) { std::filesystem::remove(file); }},
        {"replaced",
         [](const auto& file) {
             // The rename puts a new, empty file under the name in one step, while the holder's
             // descriptor still refers to the old one.
             std::filesystem::path other = file.parent_path() / "other";
             WriteFileBytes(other, "");
             std::filesystem::rename(other, file);
         }},
    };
    for (const Case& lockFile : cases) {
        SCOPED_TRACE(lockFile.name);
        std::optional<IoResult<DataFolderLock>> held(DataFolderLock::Acquire());
        ASSERT_TRUE(*held);
        lockFile.apply(LockPath());

        IoResult<DataFolderLock> second = DataFolderLock::Acquire();
        ASSERT_FALSE(second);
        // The message carries no pid, as the file at this name is gone or empty and cannot tell
        // who the holder is.
        EXPECT_EQ(second.Error(), "the data folder " + data.Path().string() +
                                      " is in use by another selka process whose lock file was removed or "
                                      "replaced; lock file " +
                                      LockPath().string());
        held.reset();
        EXPECT_TRUE(DataFolderLock::Acquire());
    }
}

// Replaces the lock file, as another process could, each time a regular file is about to be locked.
class ReplacingBeforeLock : public SystemCalls {
public:
    ReplacingBeforeLock(std::filesystem::path lockFile, int replacements)
        : lockFile(std::move(lockFile)), replacementsLeft(replacements) {}

    // Swaps the file just before the real lock call, so the lock lands on a file that no longer
    // has the name. The check for a regular file lets locks on other kinds, such as a folder, pass
    // without using up a replacement.
    int Lock(int fd, int operation) override {
        struct stat status {};
        if (replacementsLeft > 0 && fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
            --replacementsLeft;
            std::filesystem::path other = lockFile.parent_path() / "other";
            WriteFileBytes(other, "");
            std::filesystem::rename(other, lockFile);
        }
        return SystemCalls::Lock(fd, operation);
    }

private:
    std::filesystem::path lockFile;
    int replacementsLeft;
};

TEST_F(DataFolderLockTest, ALockFileReplacedBeforeItIsLockedIsLockedAgainAtItsName) {
    // With one replacement the first lock hits the displaced file, and a further try finds the
    // name stable and succeeds.
    ReplacingBeforeLock replacingOnce(LockPath(), 1);
    std::optional<IoResult<DataFolderLock>> held;
    {
        SystemCallsOverride replacing(replacingOnce);
        held.emplace(DataFolderLock::Acquire());
    }
    ASSERT_TRUE(*held) << held->Error();
    // Finding the pid under the name proves that the final lock is on the file that is there now
    // and not on the displaced one.
    EXPECT_EQ(ReadFileBytes(LockPath()), std::to_string(getpid()) + "\n");
    IoResult<DataFolderLock> second = DataFolderLock::Acquire();
    ASSERT_FALSE(second);
    EXPECT_EQ(second.Error(), InUseBy(getpid()));
}

TEST_F(DataFolderLockTest, ALockFileReplacedEveryTimeItIsLockedIsAFailure) {
    // So many replacements that Acquire has to give up before they run out. This pins that its
    // retries are bounded.
    ReplacingBeforeLock replacingAlways(LockPath(), 1000);
    SystemCallsOverride replacing(replacingAlways);
    IoResult<DataFolderLock> lock = DataFolderLock::Acquire();
    ASSERT_FALSE(lock);
    EXPECT_EQ(lock.Error(), "the lock file " + LockPath().string() + " was replaced each time it was locked");
}

// Kills and reaps a child process however the test ends.
class KilledAtTheEnd {
public:
    explicit KilledAtTheEnd(pid_t pid) : pid(pid) {}
    ~KilledAtTheEnd() { Kill(); }
    // Two copies would both signal and reap the same pid.
    KilledAtTheEnd(const KilledAtTheEnd&) = delete;
    KilledAtTheEnd& operator=(const KilledAtTheEnd&) = delete;

    // Waiting for the child ensures that it is gone, and its descriptors closed, before the caller
    // goes on. Setting pid to -1 makes a second call, such as the destructor's after an explicit
    // Kill, do nothing; otherwise it could signal an unrelated process that was given the same
    // pid.
    void Kill() {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            pid = -1;
        }
    }

private:
    pid_t pid;
};

// The holder dies as in a crash, with no chance to clean up: the kernel must release the lock.
TEST_F(DataFolderLockTest, AnotherProcessHoldsTheLockUntilItDies) {
    // The pipe tells the parent when the child holds the lock, so no sleep is needed.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t holder = fork();
    ASSERT_GE(holder, 0);
    // The child must not leave this block: it would go on running the tests as a second copy. It
    // either ends through _exit, which skips destructors and exit handlers, or waits to be killed.
    if (holder == 0) {
        close(ready[0]);
        IoResult<DataFolderLock> lock = DataFolderLock::Acquire();
        if (!lock || write(ready[1], "r", 1) != 1) {
            _exit(1);
        }
        for (;;) {
            pause();
        }
    }
    // The parent's own write end has to be closed before the read. With it open, a child that
    // failed would leave the read waiting instead of returning 0.
    close(ready[1]);
    // Set up before the first assertion that can end the test early, so no child is left behind.
    KilledAtTheEnd killed(holder);
    char byte = 0;
    ssize_t readyCount = read(ready[0], &byte, 1);
    close(ready[0]);
    ASSERT_EQ(readyCount, 1) << "the other process could not take the lock";

    IoResult<DataFolderLock> whileHeld = DataFolderLock::Acquire();
    ASSERT_FALSE(whileHeld);
    EXPECT_EQ(whileHeld.Error(), InUseBy(holder));

    killed.Kill();
    IoResult<DataFolderLock> afterDeath = DataFolderLock::Acquire();
    ASSERT_TRUE(afterDeath) << afterDeath.Error();
    EXPECT_EQ(ReadFileBytes(LockPath()), std::to_string(getpid()) + "\n");
}

TEST_F(DataFolderLockTest, AMissingFolderIsCreatedAndALeftoverLockFileIsTakenOver) {
    // Two levels that do not exist yet.
    std::filesystem::path folder = data.Path() / "new" / "deeper";
    DataPath::SetFolder(folder);
    IoResult<DataFolderLock> fresh = DataFolderLock::Acquire();
    ASSERT_TRUE(fresh) << fresh.Error();
    EXPECT_EQ(fresh.Value().LockFile(), folder / "selka.lock");

    // The lock on the new folder is still held here, so this also shows that locks on different
    // folders do not get in each other's way.
    DataPath::SetFolder(data.Path());
    // A pid in the file means nothing without a lock on it. The number is longer than a Linux pid,
    // so digits would be left over if the new owner wrote over the file without cutting it to
    // length.
    WriteFileBytes(LockPath(), "4000000000\n");
    IoResult<DataFolderLock> takenOver = DataFolderLock::Acquire();
    ASSERT_TRUE(takenOver) << takenOver.Error();
    EXPECT_EQ(ReadFileBytes(LockPath()), std::to_string(getpid()) + "\n");
}

TEST_F(DataFolderLockTest, TheOwnerRemovesStaleTemporaryFilesOnlyAndNeverFollowsLinks) {
    std::filesystem::path elsewhere = data.Path() / "elsewhere";
    std::filesystem::create_directory(elsewhere);
    WriteFileBytes(elsewhere / "victim", "victim");
    WriteFileBytes(elsewhere / "OL_Data.es3.tmp-12-3", "in another folder");
    // Has the name of a temporary file but is a folder, so it must stay.
    std::filesystem::create_directory(data.Path() / "folder.tmp-12-3");
    // The link has a matching name and is removed itself, while the file it points to must keep
    // its content.
    std::filesystem::create_symlink(elsewhere / "victim", data.Path() / "OL_Data.es3.tmp-1-1");
    // The form to remove is a non-empty name, ".tmp-", digits, a dash and digits up to the end.
    const char* stale[] = {"OL_Data.es3.tmp-4242-7", "device_id.tmp-12-345", "a.tmp-0-0"};
    // The later names each miss one part of that form: no second number, no first number, a letter
    // after the digits, a dot within them, nothing before ".tmp-", or more text behind.
    const char* kept[] = {
        "OL_Data.es3",        "OL_Data.es3.corrupt-1", "OL_Data.es3.tmp",       "OL_Data.es3.tmp-12-",
        "OL_Data.es3.tmp--3", "OL_Data.es3.tmp-12-3x", "OL_Data.es3.tmp-1.2-3", ".tmp-12-3",
        "notes.tmp-12-3.txt"};
    for (const char* name : stale) {
        WriteFileBytes(data.Path() / name, "stale");
    }
    for (const char* name : kept) {
        WriteFileBytes(data.Path() / name, "kept");
    }

    IoResult<DataFolderLock> lock = DataFolderLock::Acquire();
    ASSERT_TRUE(lock) << lock.Error();

    std::set<std::string> expected(std::begin(kept), std::end(kept));
    expected.insert({"elsewhere", "folder.tmp-12-3", "selka.lock"});
    EXPECT_EQ(NamesIn(data.Path()), expected);
    EXPECT_EQ(NamesIn(elsewhere), (std::set<std::string>{"victim", "OL_Data.es3.tmp-12-3"}));
    EXPECT_EQ(ReadFileBytes(elsewhere / "victim"), "victim");
}

TEST_F(DataFolderLockTest, TemporaryFilesStayWhenTheLockIsRefused) {
    IoResult<DataFolderLock> held = DataFolderLock::Acquire();
    ASSERT_TRUE(held);
    // Written after the lock was taken, so the holder's own cleanup cannot have seen it. A refused
    // process must not clean up, because such a file may belong to a write the holder has under
    // way.
    WriteFileBytes(data.Path() / "OL_Data.es3.tmp-12-3", "in flight");
    EXPECT_FALSE(DataFolderLock::Acquire());
    EXPECT_EQ(ReadFileBytes(data.Path() / "OL_Data.es3.tmp-12-3"), "in flight");
}

TEST_F(DataFolderLockTest, WhatAWriteCutShortByACrashLeavesIsRemovedByTheNextOwner) {
    std::filesystem::path save = data.Path() / "OL_Data.es3";
    ASSERT_TRUE(ReplaceFileAtomically(save, "old"));
    // The simulated crash comes at the rename, when the new content is in a temporary file and the
    // old save is still in place.
    SetAtomicWriteFaultHook([](AtomicWriteStep step) {
        return step == AtomicWriteStep::Rename ? InjectedFault::Crash : InjectedFault::None;
    });
    EXPECT_FALSE(ReplaceFileAtomically(save, "new"));
    // The hook stays in force until it is cleared, and would affect later writes.
    SetAtomicWriteFaultHook({});
    // The old save and the temporary file that the crash left.
    ASSERT_EQ(NamesIn(data.Path()).size(), 2u);

    IoResult<DataFolderLock> lock = DataFolderLock::Acquire();
    ASSERT_TRUE(lock);
    EXPECT_EQ(NamesIn(data.Path()), (std::set<std::string>{"OL_Data.es3", "selka.lock"}));
    EXPECT_EQ(ReadFileBytes(save), "old");
}

}  // namespace
}  // namespace engine
