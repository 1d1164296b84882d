// The libFuzzer program of one target, chosen at build time by SELKA_FUZZ_TARGET. A broken invariant
// aborts, so that libFuzzer keeps the input as a crash like any other fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "engine/core/Log.h"
#include "fuzz/FuzzTargets.h"

namespace {

const fuzz::FuzzTarget* target = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    target = fuzz::FindFuzzTarget(SELKA_FUZZ_TARGET);
    if (target == nullptr) {
        std::cerr << "fuzz: no target named " << SELKA_FUZZ_TARGET << '\n';
        std::abort();
    }
    // Millions of runs each log their refusals; the lines are still built, only not printed.
    engine::Log::SetConsoleLevel(engine::LogLevel::Off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!target->entry(std::string_view(reinterpret_cast<const char*>(data), size))) {
        std::abort();
    }
    return 0;
}
