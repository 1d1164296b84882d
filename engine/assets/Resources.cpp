// Text assets are read from files under the content root: the path plus ".json", ".csv" or ".txt".
#include "engine/assets/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Runtime.h"
#include "engine/io/DataFileRead.h"

namespace engine {
namespace {

// The largest table shipped is some hundreds of kilobytes; a content file this large is no content
// of the game and would only exhaust memory.
constexpr std::size_t kMaxTextAssetBytes = 16 * 1024 * 1024;

std::filesystem::path& ContentRootValue() {
    static ProcessLocal<std::filesystem::path> root(ProcessState::Lifetime::Setting, [] {
        const char* fromEnvironment = std::getenv("SELKA_CONTENT_DIR");
        return std::filesystem::path(fromEnvironment != nullptr ? fromEnvironment : "content");
    });
    return root.Get();
}

// Paths come from content and code; anything that could leave the content root is refused.
bool IsSafeRelativePath(const std::string& path) {
    if (path.empty() || path.front() == '/') {
        return false;
    }
    for (const auto& part : std::filesystem::path(path)) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

// Content may be linked in from elsewhere, so links are followed; what cannot be read is said once here.
std::optional<std::string> ReadTextAssetFile(const std::filesystem::path& file) {
    IoResult<DataFileBytes> read = ReadDataFile(file, kMaxTextAssetBytes, LinkHandling::Follow);
    if (!read) {
        Log::Error("cannot load content: " + read.Error());
        return std::nullopt;
    }
    if (read.Value().state == DataFileBytes::State::TooLarge) {
        Log::Error("cannot load content " + file.string() + ": " + TooLargeReason(kMaxTextAssetBytes));
        return std::nullopt;
    }
    if (read.Value().state == DataFileBytes::State::Missing) {
        return std::nullopt;
    }
    return std::move(read.Value().bytes);
}

}  // namespace

void Resources::RegisterTemplate(const std::string& path, Template objectTemplate) {
    Register<Template>(path, std::make_shared<const Template>(std::move(objectTemplate)));
}

// Registered assets and loaders are the program's, set up at boot, and outlive a runtime; the unload
// count is what one run asked for.
std::map<std::string, Resources::Entries>& Resources::Registry() {
    static ProcessLocal<std::map<std::string, Entries>> registry(ProcessState::Lifetime::Setting);
    return registry.Get();
}

int& Resources::UnloadCounter() {
    static ProcessLocal<int> count(ProcessState::Lifetime::Runtime);
    return count.Get();
}

int Resources::CurrentFrame() {
    return Runtime::Exists() ? Time::frameCount() : -1;
}

void Resources::SetContentRoot(std::filesystem::path root) {
    ContentRootValue() = std::move(root);
}
const std::filesystem::path& Resources::ContentRoot() {
    return ContentRootValue();
}

std::vector<std::string> Resources::ContentFilePaths(const std::string& folder,
                                                     const std::string& extension) {
    std::vector<std::string> found;
    const std::filesystem::path root = ContentRoot() / folder;
    std::error_code error;
    if (!IsSafeRelativePath(folder) || !std::filesystem::is_directory(root, error)) {
        return found;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, error)) {
        if (!entry.is_regular_file(error) || entry.path().extension() != extension) {
            continue;
        }
        std::filesystem::path relative = entry.path().lexically_relative(ContentRoot());
        found.push_back(relative.replace_extension().generic_string());
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::map<std::type_index, Resources::FileLoaderEntry>& Resources::Loaders() {
    static ProcessLocal<std::map<std::type_index, FileLoaderEntry>> loaders(
        ProcessState::Lifetime::Setting, [] {
            std::map<std::type_index, FileLoaderEntry> builtIn;
            builtIn[std::type_index(typeid(TextAsset))] = {
                {".json", ".csv", ".txt"},
                [](const std::filesystem::path& file) -> std::shared_ptr<const void> {
                    std::optional<std::string> text = ReadTextAssetFile(file);
                    if (!text) {
                        return nullptr;
                    }
                    return std::make_shared<const TextAsset>(
                        TextAsset{file.stem().string(), std::move(*text)});
                }};
            return builtIn;
        });
    return loaders.Get();
}

std::shared_ptr<const void> Resources::LoadFile(std::type_index type, const std::string& path) {
    auto loader = Loaders().find(type);
    if (loader == Loaders().end() || !IsSafeRelativePath(path)) {
        return nullptr;
    }
    const std::string extension = std::filesystem::path(path).extension().string();
    const auto& extensions = loader->second.extensions;
    if (std::find(extensions.begin(), extensions.end(), extension) != extensions.end()) {
        return std::filesystem::is_regular_file(ContentRoot() / path)
                   ? loader->second.read(ContentRoot() / path)
                   : nullptr;
    }
    for (const std::string& candidate : extensions) {
        std::filesystem::path file = ContentRoot() / (path + candidate);
        if (std::filesystem::is_regular_file(file)) {
            return loader->second.read(file);
        }
    }
    return nullptr;
}

}  // namespace engine
