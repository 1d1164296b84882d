// The save file is outside input: whatever text it holds, sealed under the right password so that it
// reaches the records, the game must boot on it without a fault.
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/io/Crypto.h"
#include "engine/io/SaveSettings.h"
#include "fuzz/BootedGame.h"
#include "fuzz/FuzzTargets.h"

namespace fuzz {
namespace {

// The records load in the first frame; the next ones run what their starts set going.
constexpr int kBootFrames = 5;

void WriteSave(const std::filesystem::path& folder, std::string_view text) {
    engine::IoResult<std::string> sealed = engine::SealText(text, engine::SaveSettings::Password());
    if (!sealed) {
        throw std::runtime_error("fuzz: cannot seal the save: " + sealed.Error());
    }
    std::ofstream file(folder / engine::SaveSettings::kDefaultFileName, std::ios::binary | std::ios::trunc);
    if (!(file << sealed.Value()) || !file.flush()) {
        throw std::runtime_error("fuzz: cannot write the save");
    }
}

}  // namespace

bool FuzzSaveBoot(std::string_view input) {
    WriteSave(BootedGame::FreshDataFolder(), input);
    BootedGame game(kBootFrames);
    return true;
}

}  // namespace fuzz
