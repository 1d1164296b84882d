// Resources by path: a process-wide registry of typed assets (object templates first of all), with
// text assets read from the content folder when nothing is registered under their path. Paths use
// '/' and no extension ("UI/MainUI/PauseWindow"); folder listings come back in name order.
#pragma once

#include <filesystem>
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

    // Null when nothing of that type is at the path.
    template <class T>
    static std::shared_ptr<const T> Load(const std::string& path);
    // Every asset of that type in the folder and below it, in path order.
    template <class T>
    static std::vector<std::shared_ptr<const T>> LoadAll(const std::string& folder);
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
    static void Clear();

private:
    using Entries = std::map<std::type_index, std::shared_ptr<const void>>;
    static std::map<std::string, Entries>& Registry();
    static std::shared_ptr<const TextAsset> ReadTextFile(const std::string& path);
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
    if constexpr (std::is_same_v<T, TextAsset>) {
        return ReadTextFile(path);
    } else {
        return nullptr;
    }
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
std::shared_ptr<ResourceRequest<T>> Resources::LoadAsync(const std::string& path) {
    return std::make_shared<ResourceRequest<T>>(Load<T>(path), CurrentFrame());
}

}  // namespace engine
