// Text assets fall back to files under the content root: the path plus ".json", ".csv" or ".txt".
#include "engine/assets/Resources.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Runtime.h"

namespace engine {
namespace {

std::filesystem::path& ContentRootValue() {
    static std::filesystem::path root = [] {
        const char* fromEnvironment = std::getenv("SELKA_CONTENT_DIR");
        return std::filesystem::path(fromEnvironment != nullptr ? fromEnvironment : "content");
    }();
    return root;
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

}  // namespace

void Resources::RegisterTemplate(const std::string& path, Template objectTemplate) {
    Register<Template>(path, std::make_shared<const Template>(std::move(objectTemplate)));
}

std::map<std::string, Resources::Entries>& Resources::Registry() {
    static std::map<std::string, Entries> registry;
    return registry;
}

int& Resources::UnloadCounter() {
    static int count = 0;
    return count;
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

void Resources::Clear() {
    Registry().clear();
    UnloadCounter() = 0;
}

std::shared_ptr<const TextAsset> Resources::ReadTextFile(const std::string& path) {
    if (!IsSafeRelativePath(path)) {
        return nullptr;
    }
    for (const char* extension : {".json", ".csv", ".txt"}) {
        std::ifstream file(ContentRoot() / (path + extension), std::ios::binary);
        if (!file) {
            continue;
        }
        std::ostringstream text;
        text << file.rdbuf();
        return std::make_shared<const TextAsset>(
            TextAsset{std::filesystem::path(path).filename().string(), text.str()});
    }
    return nullptr;
}

}  // namespace engine
