// The loader's refusal is kept from the console and said once, in the driver's line: a boot that cannot
// go on ends with one line rather than a cascade of errors from the parts built without their trees.
#include "app/selka/ContentCheck.h"

#include <system_error>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/QuietConsole.h"
#include "game/GameScenes.h"

namespace selka {
namespace {

const char* const kNameItHint = "; name the game's content folder with --content-dir";

// Joins names with commas: "a" and "b" give "a, b", and the first gets no separator because text
// is still empty.
std::string Listed(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : ", ") + name;
    }
    return text;
}

// Gathers every absent file instead of stopping at the first, so one refusal names them all. Only
// presence is tested; LoadBootTrees finds out whether they load.
std::vector<std::string> MissingBootFiles(const std::filesystem::path& folder) {
    std::vector<std::string> missing;
    for (const char* tree : game::kBootTrees) {
        const std::string file = engine::TemplateFileName(tree);
        std::error_code error;
        // The error_code overload keeps this from throwing; a file that cannot be examined counts
        // as missing.
        if (!std::filesystem::is_regular_file(folder / file, error)) {
            missing.push_back(file);
        }
    }
    return missing;
}

}  // namespace

std::string ContentFolderProblem(const std::filesystem::path& folder) {
    const std::string named = "the content folder " + folder.string();
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(folder, error);
    // Tested before error, because a missing path can set error as well and would then be reported
    // as unreadable. Status follows symbolic links, so a link to a folder passes.
    if (status.type() == std::filesystem::file_type::not_found) {
        return named + " does not exist" + kNameItHint;
    }
    if (error) {
        return named + " cannot be read: " + error.message();
    }
    if (status.type() != std::filesystem::file_type::directory) {
        return named + " is not a folder" + kNameItHint;
    }
    if (std::vector<std::string> missing = MissingBootFiles(folder); !missing.empty()) {
        return named + " has no " + Listed(missing) + kNameItHint;
    }
    return {};
}

// Uses the global content root, so RunSession sets that first. It runs before the data folder is
// taken, so a failure here never holds the lock.
std::string LoadBootTrees() {
    // Declared before the loop and alive until return, so the lines are still there when the
    // reason is built.
    engine::LogCapture refusals(engine::LogLevel::Error);
    engine::QuietConsole quiet;
    for (const char* tree : game::kBootTrees) {
        if (engine::LoadTemplate(tree) == nullptr) {
            // A load that fails without a captured line still gets a reason, naming the tree's
            // file.
            const std::string reason = refusals.Lines().empty()
                                           ? engine::TemplateFileName(tree) + " did not load"
                                           : refusals.Lines().front().text;
            return "the game cannot boot from the content folder " +
                   engine::Resources::ContentRoot().string() + ": " + reason;
        }
    }
    return {};
}

}  // namespace selka
