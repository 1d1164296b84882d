// The table of fuzz targets by name.
#include "fuzz/FuzzTargets.h"

#include <array>
#include <iostream>

namespace fuzz {
namespace {

// Pairs each target's name with its entry function and hands the pairs out as a span or by exact
// name. The table is static, so those views stay valid for the whole run and the caller frees
// nothing. The array's size is written by hand and must grow with each new row.
constexpr std::array<FuzzTarget, 5> kFuzzTargets = {{
    {"sealed_file", FuzzSealedFile},
    {"record_json", FuzzRecordJson},
    {"save_boot", FuzzSaveBoot},
    {"input_script", FuzzInputScript},
    {"text_command", FuzzTextCommand},
}};

}  // namespace

std::span<const FuzzTarget> FuzzTargets() {
    return kFuzzTargets;
}

const FuzzTarget* FindFuzzTarget(std::string_view name) {
    // The loop variable has to be a reference, because the address of a copy would dangle once the
    // function returned.
    for (const FuzzTarget& target : kFuzzTargets) {
        if (target.name == name) {
            return &target;
        }
    }
    return nullptr;
}

bool ReportBrokenInvariant(std::string_view what) {
    std::cerr << "fuzz: broken invariant: " << what << '\n';
    return false;
}

}  // namespace fuzz
