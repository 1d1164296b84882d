// The scratch folder is made on first use and removed when the process ends.
#include "fuzz/BootedGame.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/io/CredentialKey.h"
#include "engine/io/DataPath.h"
#include "engine/io/SaveFile.h"
#include "engine/platform/Application.h"
#include "game/GameScenes.h"

namespace fuzz {
namespace {

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "selka-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("fuzz: cannot create a scratch data folder");
        }
        folder = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return folder; }
    void Empty() const {
        for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder)) {
            std::filesystem::remove_all(entry.path());
        }
    }

private:
    std::filesystem::path folder;
};

const ScratchFolder& Scratch() {
    static ScratchFolder scratch;
    return scratch;
}

// Credentials that a fuzzed save carries are moved to the credential store, whose key must never
// land in the user's own key folder.
const ScratchFolder& KeyScratch() {
    static ScratchFolder scratch;
    return scratch;
}

// Left alive at exit rather than destroyed after statics that its world still uses.
BootedGame* keptGame = nullptr;

// Frames of a kept boot: the records load in the first.
constexpr int kKeptBootFrames = 1;

}  // namespace

const std::filesystem::path& BootedGame::FreshDataFolder() {
    Scratch().Empty();
    engine::SaveFile::ForgetCachedContents();
    return Scratch().Path();
}

BootedGame::Configured::Configured() {
    engine::DataPath::SetFolder(Scratch().Path());
    engine::CredentialKey::SetFolder(KeyScratch().Path());
    engine::Resources::SetContentRoot(SELKA_DEFAULT_CONTENT_DIR);
    engine::Application::Reset();
}

BootedGame::Configured::~Configured() {
    engine::DataPath::SetFolder({});
    engine::CredentialKey::SetFolder({});
    engine::SaveFile::ForgetCachedContents();
}

BootedGame::BootedGame(int frames) {
    game::RegisterGameScenes(runtime.scenes());
    if (!runtime.scenes().ActivateNow(game::kBootScene)) {
        throw std::runtime_error("fuzz: the boot scene is not registered");
    }
    runtime.RunFrames(frames);
}

BootedGame::~BootedGame() = default;

void BootedGame::BootKept() {
    if (keptGame == nullptr) {
        (void)FreshDataFolder();
        keptGame = new BootedGame(kKeptBootFrames);
    }
}

void BootedGame::EndKept() {
    delete keptGame;
    keptGame = nullptr;
}

}  // namespace fuzz
