// The fuzz entry points. Each takes one input of any bytes; it must not crash, and it returns false
// (after a line on standard error) when an invariant of the code under test is broken. The libFuzzer
// programs and the regression test of the ordinary build call the same functions.
#pragma once

#include <span>
#include <string_view>

namespace fuzz {

using FuzzEntry = bool (*)(std::string_view input);

struct FuzzTarget {
    std::string_view name;  // also the name of its corpus and regression folders
    FuzzEntry entry;
};

std::span<const FuzzTarget> FuzzTargets();
// Null for an unknown name.
const FuzzTarget* FindFuzzTarget(std::string_view name);

// Writes the broken invariant to standard error; returns false for the entry to pass on.
bool ReportBrokenInvariant(std::string_view what);

// Opening arbitrary bytes as a sealed text, and sealing the bytes as plain text and opening them again.
bool FuzzSealedFile(std::string_view input);
// Parsing a JSON object and taking it (and each record's key in it) into every saved record and out again.
bool FuzzRecordJson(std::string_view input);
// Booting the whole game on the input sealed as its save file.
bool FuzzSaveBoot(std::string_view input);
// Parsing the driver's input script.
bool FuzzInputScript(std::string_view input);
// Expanding the at-sign commands of a text; the first byte picks the added level.
bool FuzzTextCommand(std::string_view input);

}  // namespace fuzz
