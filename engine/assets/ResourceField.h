// Fields that hold a loaded asset (a clip, an object template) are written in content as the asset's
// resource path, so a template can name the sounds or objects a component uses. JSON null stands for
// an empty entry; a path with nothing of that type behind it is refused, like any wrong value.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"

namespace engine {

template <class T>
bool ReadJsonValue(const nlohmann::json& stored, std::shared_ptr<const T>& value) {
    if (stored.is_null()) {
        value = nullptr;
        return true;
    }
    if (!stored.is_string()) {
        return false;
    }
    std::shared_ptr<const T> loaded = Resources::Load<T>(stored.get<std::string>());
    if (loaded == nullptr) {
        return false;
    }
    value = std::move(loaded);
    return true;
}

}  // namespace engine
