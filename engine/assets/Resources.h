// Resources by path: a process-wide registry of typed assets (object templates first of all). An asset
// type with a file loader (text assets; audio clips once the audio runs) is read from the content
// folder when nothing is registered under its path. Paths use '/' and no extension
// ("UI/MainUI/PauseWindow"), asset addresses may carry one; folder listings come back in name order.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Template.h"
#include "engine/core/Time.h"

namespace engine {

struct TextAsset {
    std::string name;
    std::string text;
};

// A load that completes on a later frame; a load by asset address can fail.
template <class T>
class ResourceRequest {
public:
    ResourceRequest(std::shared_ptr<const T> loaded, int requestFrame)
        : asset(std::move(loaded)), frame(requestFrame) {}
    bool isDone() const;
    bool succeeded() const { return isDone() && asset != nullptr; }
    std::shared_ptr<const T> result() const { return isDone() ? asset : nullptr; }

private:
    std::shared_ptr<const T> asset;
    int frame;
};

class Resources {
public:
    template <class T>
    static void Register(const std::string& path, std::shared_ptr<const T> asset) {
        Registry()[path][std::type_index(typeid(T))] = std::move(asset);
    }
    static void RegisterTemplate(const std::string& path, Template objectTemplate);

    // Reads assets of type T from content files: the path itself when it ends in one of the
    // extensions, else the path with each extension in turn.
    template <class T>
    static void RegisterFileLoader(
        std::vector<std::string> extensions,
        std::function<std::shared_ptr<const T>(const std::filesystem::path& file)> loader) {
        Loaders()[std::type_index(typeid(T))] = {
            std::move(extensions),
            [read = std::move(loader)](const std::filesystem::path& file) -> std::shared_ptr<const void> {
                return read(file);
            }};
    }

    // Null when nothing of that type is at the path.
    template <class T>
    static std::shared_ptr<const T> Load(const std::string& path);
    // Every asset of that type in the folder and below it, in path order.
    template <class T>
    static std::vector<std::shared_ptr<const T>> LoadAll(const std::string& folder);
    // The paths of the assets of that type registered in the folder and below it, in path order.
    template <class T>
    static std::vector<std::string> RegisteredPaths(const std::string& folder);
    // The paths (without extension) of the content files in the folder and below it that end in one
    // of the extensions, in path order; none for a folder outside the content root.
    static std::vector<std::string> ContentFilePaths(const std::string& folder, const std::string& extension);
    template <class T>
    static std::shared_ptr<ResourceRequest<T>> LoadAsync(const std::string& path);
    // Music and other assets by address ("Assets/BundleFile/BGM/01_Title_Intro.ogg"); may fail.
    template <class T>
    static std::shared_ptr<ResourceRequest<T>> LoadAssetAsync(const std::string& address) {
        return LoadAsync<T>(address);
    }

    // Nothing is cached beyond the registry, so unloading only counts the requests.
    static void UnloadUnusedAssets() { ++UnloadCounter(); }
    static int unloadCount() { return UnloadCounter(); }

    static void SetContentRoot(std::filesystem::path root);
    static const std::filesystem::path& ContentRoot();

private:
    using Entries = std::map<std::type_index, std::shared_ptr<const void>>;
    struct FileLoaderEntry {
        std::vector<std::string> extensions;
        std::function<std::shared_ptr<const void>(const std::filesystem::path& file)> read;
    };
    static std::map<std::string, Entries>& Registry();
    static std::map<std::type_index, FileLoaderEntry>& Loaders();
    static std::shared_ptr<const void> LoadFile(std::type_index type, const std::string& path);
    static int& UnloadCounter();
    static int CurrentFrame();
};

template <class T>
bool ResourceRequest<T>::isDone() const {
    return frame < 0 || Time::frameCount() > frame;
}

template <class T>
std::shared_ptr<const T> Resources::Load(const std::string& path) {
    auto& registry = Registry();
    if (auto found = registry.find(path); found != registry.end()) {
        if (auto entry = found->second.find(std::type_index(typeid(T))); entry != found->second.end()) {
            return std::static_pointer_cast<const T>(entry->second);
        }
    }
    return std::static_pointer_cast<const T>(LoadFile(std::type_index(typeid(T)), path));
}

template <class T>
std::vector<std::shared_ptr<const T>> Resources::LoadAll(const std::string& folder) {
    std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    std::vector<std::shared_ptr<const T>> found;
    for (const auto& [path, entries] : Registry()) {
        if (path.compare(0, prefix.size(), prefix) != 0) {
            continue;
        }
        if (auto entry = entries.find(std::type_index(typeid(T))); entry != entries.end()) {
            found.push_back(std::static_pointer_cast<const T>(entry->second));
        }
    }
    return found;
}

template <class T>
std::vector<std::string> Resources::RegisteredPaths(const std::string& folder) {
    std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    std::vector<std::string> found;
    for (const auto& [path, entries] : Registry()) {
        if (path.compare(0, prefix.size(), prefix) == 0 && entries.contains(std::type_index(typeid(T)))) {
            found.push_back(path);
        }
    }
    return found;
}

template <class T>
std::shared_ptr<ResourceRequest<T>> Resources::LoadAsync(const std::string& path) {
    return std::make_shared<ResourceRequest<T>>(Load<T>(path), CurrentFrame());
}

}  // namespace engine
