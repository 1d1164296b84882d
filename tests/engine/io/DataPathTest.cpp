/*
 * Checks how the data folder is chosen and which file names it accepts. The choice goes through a
 * fixed ranking of sources, and asking for a file creates the chosen folder when needed. Names
 * that could point outside the folder are refused.
 */
#include "engine/io/DataPath.h"

#include <gtest/gtest.h>

#include "tests/engine/io/TempDataFolder.h"
#include "tests/support/ScopedEnvironment.h"

namespace engine {
namespace {

using testsupport::ScopedEnvironment;

TEST(DataPath, PrecedenceIsSetterThenVariableThenXdgThenHome) {
    struct Case {
        const char* setter;
        const char* dataDir;
        const char* xdgDataHome;
        const char* expected;
    };
    // Each of the first four rows takes away the strongest source left. Only the XDG and home
    // paths get "selka" appended. The last row shows that a relative XDG path is passed over, not
    // resolved.
    const Case cases[] = {
        {"/explicit", "/from-env", "/xdg", "/explicit"},
        {"", "/from-env", "/xdg", "/from-env"},
        {"", nullptr, "/xdg", "/xdg/selka"},
        {"", nullptr, nullptr, "/home/player/.local/share/selka"},
        {"", nullptr, "relative/xdg", "/home/player/.local/share/selka"},
    };
    ScopedEnvironment home("HOME", "/home/player");
    for (const Case& test : cases) {
        ScopedEnvironment dataDir("SELKA_DATA_DIR", test.dataDir);
        ScopedEnvironment xdg("XDG_DATA_HOME", test.xdgDataHome);
        // An empty path withdraws an earlier choice. Without that, "/explicit" from the first row
        // would win in the second.
        DataPath::SetFolder(test.setter);
        EXPECT_EQ(DataPath::Folder(), std::filesystem::path(test.expected)) << test.expected;
    }
}

TEST(DataPath, FolderIsCreatedOnDemand) {
    TempDataFolder data;
    std::filesystem::path nested = data.Path() / "a" / "b";
    DataPath::SetFolder(nested);
    IoResult<std::filesystem::path> file = DataPath::FileIn("OL_Data.es3");
    ASSERT_TRUE(file);
    EXPECT_EQ(file.Value(), nested / "OL_Data.es3");
    EXPECT_TRUE(std::filesystem::is_directory(nested));
}

TEST(DataPath, FileNamesCannotLeaveTheFolder) {
    TempDataFolder data;
    for (const char* name : {"", ".", "..", "../up", "a/b", "/etc/passwd"}) {
        EXPECT_FALSE(DataPath::FileIn(name)) << name;
    }
    // The explicit length of 3 keeps the zero byte in the name. A plain C string would end after
    // "a" and be a valid name.
    EXPECT_FALSE(DataPath::FileIn(std::string_view("a\0b", 3)));
}

}  // namespace
}  // namespace engine
