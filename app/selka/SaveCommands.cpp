// Both commands work on the data folder's save file through the save package, so the file is sealed
// and committed exactly as the game does it; an import holds the data folder like a run does, and
// moves the cloud account out of the options into the credential storage before the save is written.
#include "app/selka/SaveCommands.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "app/selka/HeadlessRun.h"
#include "app/selka/SaveImportCheck.h"
#include "engine/io/BoundedJson.h"
#include "engine/io/CredentialStore.h"
#include "engine/io/DataFolderLock.h"
#include "engine/io/DataPath.h"
#include "engine/io/SaveFile.h"
#include "game/core/ConfigHolder.h"

namespace selka {
namespace {

// False, after saying so, when the folder named is empty; otherwise the save package uses it.
bool UseDataDir(const SaveOptions& options) {
    if (options.dataDir && options.dataDir->empty()) {
        std::cerr << "selka: --data-dir must name a folder, not be empty\n";
        return false;
    }
    if (options.dataDir) {
        engine::DataPath::SetFolder(*options.dataDir);
    }
    return true;
}

bool ReadImportFile(const std::filesystem::path& file, std::string& text) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        std::cerr << "selka: cannot read " << file.string() << '\n';
        return false;
    }
    text.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    if (stream.bad()) {
        std::cerr << "selka: cannot read " << file.string() << '\n';
        return false;
    }
    return true;
}

// The checked save, or null after the refusal has been said.
std::optional<nlohmann::json> CheckedImport(const std::filesystem::path& file) {
    std::string text;
    if (!ReadImportFile(file, text)) {
        return std::nullopt;
    }
    engine::IoResult<nlohmann::json> parsed = engine::ParseBoundedJson(text, engine::RepeatedKeys::Refused);
    if (!parsed) {
        std::cerr << "selka: " << file.string() << ": " << parsed.Error() << "; nothing was written\n";
        return std::nullopt;
    }
    if (std::string refusal = CheckImportedSave(parsed.Value()); !refusal.empty()) {
        std::cerr << "selka: " << file.string() << " was refused: " << refusal << "; nothing was written\n";
        return std::nullopt;
    }
    return std::move(parsed.Value());
}

// False, after saying so, when the storage refuses one; each one stored leaves the options record.
bool MoveCredentialsToStorage(const std::filesystem::path& file, nlohmann::json& save) {
    auto options = save.find(game::ConfigHolder::kSaveKey);
    if (options == save.end()) {
        return true;
    }
    for (const char* name : game::ConfigHolder::kCredentialNames) {
        auto field = options->find(name);
        if (field == options->end()) {
            continue;
        }
        engine::IoStatus stored = engine::CredentialStore::Platform().Set(name, field->get<std::string>());
        if (!stored) {
            std::cerr << "selka: " << file.string() << " was refused: key " << game::ConfigHolder::kSaveKey
                      << ": field " << name << " cannot be stored in the credential storage ("
                      << stored.Error() << "); the save file was not written\n";
            return false;
        }
        options->erase(field);
    }
    return true;
}

}  // namespace

int ShowSave(const SaveOptions& options) {
    if (!UseDataDir(options)) {
        return kBadArguments;
    }
    engine::IoResult<std::string> text = engine::SaveFile().LoadRawText();
    if (!text) {
        std::cerr << "selka: " << text.Error() << " in " << engine::DataPath::Folder().string() << '\n';
        return kRunFailure;
    }
    engine::IoResult<nlohmann::json> parsed = engine::ParseBoundedJson(text.Value());
    if (!parsed) {
        std::cerr << "selka: the save file does not hold JSON: " << parsed.Error() << '\n';
        return kRunFailure;
    }
    std::cout << parsed.Value().dump(1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    return std::cout.flush() ? kDone : kRunFailure;
}

int ImportSave(const SaveOptions& options) {
    if (!UseDataDir(options)) {
        return kBadArguments;
    }
    std::optional<nlohmann::json> save = CheckedImport(options.importFile);
    if (!save) {
        return kRunFailure;
    }
    engine::IoResult<engine::DataFolderLock> lock = engine::DataFolderLock::Acquire();
    if (!lock) {
        std::cerr << "selka: " << lock.Error() << '\n';
        return kRunFailure;
    }
    if (!MoveCredentialsToStorage(options.importFile, *save)) {
        return kRunFailure;
    }
    if (engine::IoStatus written = engine::SaveFile().SaveRawText(save->dump()); !written) {
        std::cerr << "selka: the save file could not be written: " << written.Error() << '\n';
        return kRunFailure;
    }
    return kDone;
}

}  // namespace selka
