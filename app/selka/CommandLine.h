// `selka`'s command line: the `run`, `play` and `save` subcommands' flags, their checks and their help
// texts.
#pragma once

#include <optional>

#include "app/selka/DesktopPlay.h"
#include "app/selka/HeadlessRun.h"
#include "app/selka/SaveCommands.h"

namespace selka {

enum class Command { Run, Play, SaveShow, SaveImport };

struct Invocation {
    Command command = Command::Run;
    RunOptions run;
    PlayOptions play;
    SaveOptions save;
};

// Fills the invocation from the arguments. An exit code when the program ends here: 0 after --help, 2
// for bad arguments (with the message on standard error); no value when the command should go ahead.
std::optional<int> ParseCommandLine(int argc, const char* const* argv, Invocation& invocation);

// Runs the parsed command; its exit code.
int RunCommand(const Invocation& invocation);

}  // namespace selka
