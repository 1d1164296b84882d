// The whole game booted headless as the driver boots it, on a scratch data folder. There is one
// folder per process, emptied before each boot, so that runs stay apart while the save password's key
// is derived only once.
#pragma once

#include <filesystem>

#include "engine/EngineServices.h"
#include "engine/core/Runtime.h"

namespace fuzz {

class BootedGame {
public:
    // The scratch folder, emptied; what a caller then writes there is what the next boot finds.
    // Throws when no folder can be made.
    static const std::filesystem::path& FreshDataFolder();

    // Activates the boot scene and runs the given frames; the destructor ends the game and leaves
    // the data folder and the save cache as the process found them.
    explicit BootedGame(int frames);
    ~BootedGame();
    BootedGame(const BootedGame&) = delete;
    BootedGame& operator=(const BootedGame&) = delete;

    // A game booted on a fresh folder at first use and kept for the inputs that follow, for targets
    // whose code leaves the game as it found it: a boot costs far more than one input. Only one runtime
    // exists at a time, so a process that boots again (the regression test) ends it first.
    static void BootKept();
    static void EndKept();

private:
    struct Configured {
        Configured();
        ~Configured();
    };

    Configured configured;
    engine::Runtime runtime;
    engine::EngineServices services{runtime};
};

}  // namespace fuzz
