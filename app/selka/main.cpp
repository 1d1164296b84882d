// The game's executable: `selka play` opens the game in a window, `selka run` drives it headless on the
// virtual clock, `selka save` shows or replaces a data folder's save file.
#include "app/selka/CommandLine.h"

int main(int argc, char** argv) {
    selka::Invocation invocation;
    if (std::optional<int> exitCode = selka::ParseCommandLine(argc, argv, invocation)) {
        return *exitCode;
    }
    return selka::RunCommand(invocation);
}
