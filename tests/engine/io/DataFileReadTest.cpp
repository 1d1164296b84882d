/*
 * Checks which files ReadDataFile reads, how much of them it reads, and how it reports the rest.
 * The outcomes fall into two groups: missing and oversized files are successful results with their
 * own state, while links, folders, devices and pipes are failures with a message. System calls are
 * swapped for counting or altered ones in small scopes, so that the tests see the bytes really
 * read and not just the result. The tests place what they read at one path in the fixture's
 * folder.
 */
#include "engine/io/DataFileRead.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "tests/engine/io/InChildProcess.h"
#include "tests/engine/io/ReadCounter.h"
#include "tests/engine/io/TempDataFolder.h"

namespace engine {
namespace {

// Small enough to test both sides of the limit with tiny files: 99 and 100 bytes are read, 101 are
// not.
constexpr std::size_t kBound = 100;

class DataFileReadTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return data.Path() / "file"; }

    TempDataFolder data;
};

TEST_F(DataFileReadTest, AFileIsReadWholeUpToItsBoundAndNotAByteBeyond) {
    struct Case {
        std::size_t size;
        DataFileBytes::State state;
        // An upper limit, not an exact count. It is 0 for the oversized cases: a file that reports
        // 101 bytes must be turned down by its size alone, before any read.
        std::size_t mostBytesRead;
    };
    const Case cases[] = {
        {0, DataFileBytes::State::Read, 0},
        {kBound - 1, DataFileBytes::State::Read, kBound - 1},
        {kBound, DataFileBytes::State::Read, kBound},
        {kBound + 1, DataFileBytes::State::TooLarge, 0},
        {kBound * 1000, DataFileBytes::State::TooLarge, 0},
    };
    for (const Case& file : cases) {
        SCOPED_TRACE(file.size);
        std::string bytes(file.size, 'b');
        WriteFileBytes(File(), bytes);
        ReadCounter counter;
        // Starts as a failure and lives outside the inner block, so the result can be checked
        // after the system calls are back to normal.
        IoResult<DataFileBytes> read = IoStatus::Failure("not read");
        {
            // The override covers the read alone. The file is written before it, so the counter
            // sees nothing but what ReadDataFile does.
            SystemCallsOverride counting(counter);
            read = ReadDataFile(File(), kBound, LinkHandling::Refuse);
        }
        ASSERT_TRUE(read) << read.Error();
        EXPECT_EQ(read.Value().state, file.state);
        // An oversized file must hand back no partial content.
        EXPECT_EQ(read.Value().bytes, file.state == DataFileBytes::State::Read ? bytes : "");
        EXPECT_LE(counter.bytesRead, file.mostBytesRead);
    }
}

// The size the open file reports is taken back by the time it is read, as when a file grows meanwhile.
class ShrinkingStat : public ReadCounter {
public:
    // The real call fills in the status, then the size is forced to 1. That passes a check against
    // the bound of 100, so only the reading loop can notice the true length. The inherited
    // counting still applies.
    int StatOpen(int fd, struct stat* status) override {
        int result = SystemCalls::StatOpen(fd, status);
        status->st_size = 1;
        return result;
    }
};

TEST_F(DataFileReadTest, AFileThatGrowsPastItsBoundWhileReadIsTooLargeAfterOneByteMore) {
    WriteFileBytes(File(), std::string(kBound * 1000, 'g'));
    ShrinkingStat shrinking;
    IoResult<DataFileBytes> read = IoStatus::Failure("not read");
    {
        SystemCallsOverride growing(shrinking);
        read = ReadDataFile(File(), kBound, LinkHandling::Refuse);
    }
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(read.Value().state, DataFileBytes::State::TooLarge);
    // The file holds 100000 bytes, but reading stops at 100 + 1 = 101. The extra byte is what
    // tells a file that just fits from one that is too long.
    EXPECT_EQ(shrinking.bytesRead, kBound + 1);
}

TEST_F(DataFileReadTest, OnlyARegularFileIsReadAndALinkOnlyWhereLinksAreFollowed) {
    std::filesystem::path target = data.Path() / "target";
    WriteFileBytes(target, "target");
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        LinkHandling links;
        const char* failure;  // null for a read of "target"
    };
    // The link to nothing must be reported as a link and not as a missing file. The device is
    // reached through a followed link, which shows that the kind of the link's target is checked
    // too; reading /dev/zero would never come to an end.
    const Case cases[] = {
        {"a folder", [](const auto& file) { std::filesystem::create_directory(file); }, LinkHandling::Follow,
         "it is not a regular file"},
        {"a refused link", [&](const auto& file) { std::filesystem::create_symlink(target, file); },
         LinkHandling::Refuse, "it is a symbolic link"},
        {"a refused link to nothing",
         [&](const auto& file) { std::filesystem::create_symlink(data.Path() / "missing", file); },
         LinkHandling::Refuse, "it is a symbolic link"},
        {"a followed link", [&](const auto& file) { std::filesystem::create_symlink(target, file); },
         LinkHandling::Follow, nullptr},
        {"a device", [](const auto& file) { std::filesystem::create_symlink("/dev/zero", file); },
         LinkHandling::Follow, "it is not a regular file"},
    };
    for (const Case& kind : cases) {
        SCOPED_TRACE(kind.name);
        kind.make(File());
        IoResult<DataFileBytes> read = ReadDataFile(File(), kBound, kind.links);
        if (kind.failure == nullptr) {
            ASSERT_TRUE(read) << read.Error();
            EXPECT_EQ(read.Value().bytes, "target");
        } else {
            ASSERT_FALSE(read);
            EXPECT_EQ(read.Error(), "cannot read " + File().string() + ": " + kind.failure);
        }
        // Removes a link itself and not what it points to, so "target" survives for the later
        // cases. It also leaves the path free for the next case and for the check of a missing
        // file below.
        std::filesystem::remove(File());
    }
    // A missing file is an ordinary answer with its own state, so callers can tell it from a
    // failed read.
    IoResult<DataFileBytes> missing = ReadDataFile(File(), kBound, LinkHandling::Refuse);
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing.Value().state, DataFileBytes::State::Missing);
}

// Nobody writes to the pipe: a blocking open would wait for a writer forever.
TEST_F(DataFileReadTest, ANamedPipeIsRefusedWithoutWaitingForAWriter) {
    ASSERT_EQ(mkfifo(File().c_str(), 0600), 0);
    // Assertions that fail inside the child do not count in this process, so the child's outcome
    // is taken from the returned value.
    EXPECT_TRUE(EndsWithoutFailureInChild([&] {
        IoResult<DataFileBytes> read = ReadDataFile(File(), kBound, LinkHandling::Refuse);
        ASSERT_FALSE(read);
        EXPECT_EQ(read.Error(), "cannot read " + File().string() + ": it is not a regular file");
    }));
}

}  // namespace
}  // namespace engine
