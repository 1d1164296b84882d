// The game's executable: `selka run` drives the game headless on the virtual clock.
#include "app/selka/CommandLine.h"
#include "app/selka/HeadlessRun.h"

int main(int argc, char** argv) {
    selka::RunOptions options;
    if (std::optional<int> exitCode = selka::ParseCommandLine(argc, argv, options)) {
        return *exitCode;
    }
    return selka::RunHeadless(options);
}
