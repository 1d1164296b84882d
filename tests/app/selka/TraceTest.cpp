/*
 * Logs a warning with malformed UTF-8 while a trace is alive, then parses the trace's output to
 * check the text.
 */
#include <gtest/gtest.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "app/selka/Trace.h"
#include "engine/core/Runtime.h"

namespace selka {
namespace {

TEST(Trace, BytesThatAreNotUtf8AreWrittenAsReplacementCharacters) {
    engine::Runtime runtime;
    std::ostringstream out;
    {
        Trace trace(out, engine::LogLevel::Warning);
        // \xff and \xfe never occur in UTF-8, \xc3\xa9 is a complete character, and the final \xc3
        // lacks its second byte.
        engine::Log::Warning("no folder /tmp/d\xff\xfe-1 \xc3\xa9t\xc3");
    }
    // Parsing the whole output as one value also fails if a second line was written.
    const nlohmann::json line = nlohmann::json::parse(out.str());
    EXPECT_EQ(line.at("text"), "no folder /tmp/d\xef\xbf\xbd\xef\xbf\xbd-1 \xc3\xa9t\xef\xbf\xbd")
        << "each stray byte becomes U+FFFD and valid UTF-8 is kept";
}

}  // namespace
}  // namespace selka
