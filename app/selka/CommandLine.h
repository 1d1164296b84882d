// `selka`'s command line: the `run` subcommand's flags, their checks and their help texts.
#pragma once

#include <optional>

#include "app/selka/HeadlessRun.h"

namespace selka {

// Fills options from the arguments. An exit code when the program ends here: 0 after --help, 2 for bad
// arguments (with the message on standard error); no value when the run should go ahead.
std::optional<int> ParseCommandLine(int argc, const char* const* argv, RunOptions& options);

}  // namespace selka
