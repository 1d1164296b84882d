// Fields that hold a loaded asset (a clip, an object template) are written in content as the asset's
// resource path, so a template can name the sounds or objects a component uses. JSON null stands for
// an empty entry; a path with nothing of that type behind it is refused, like any wrong value. A
// template named this way is read from its file the first time a field names it, as the template
// registry only holds the files already loaded.
#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/TemplateLoader.h"

namespace engine {

template <class T>
std::shared_ptr<const T> LoadFieldAsset(const std::string& path) {
    if constexpr (std::is_same_v<T, Template>) {
        return LoadTemplate(path);
    } else {
        return Resources::Load<T>(path);
    }
}

template <class T>
bool ReadJsonValue(const nlohmann::json& stored, std::shared_ptr<const T>& value) {
    if (stored.is_null()) {
        value = nullptr;
        return true;
    }
    if (!stored.is_string()) {
        return false;
    }
    std::shared_ptr<const T> loaded = LoadFieldAsset<T>(stored.get<std::string>());
    if (loaded == nullptr) {
        return false;
    }
    value = std::move(loaded);
    return true;
}

}  // namespace engine
