// Readers of one field's value from JSON, for saved records, templates and catalogue entries alike.
// Outside input never throws: a value of the wrong type, or out of the field's range, is refused with
// false and the field keeps its value.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/FieldEnum.h"

namespace engine {

inline bool ReadJsonValue(const nlohmann::json& stored, int& value) {
    if (!stored.is_number_integer()) {
        return false;
    }
    if (stored.is_number_unsigned()) {
        auto number = stored.get<uint64_t>();
        if (number > static_cast<uint64_t>(std::numeric_limits<int>::max())) {
            return false;
        }
        value = static_cast<int>(number);
        return true;
    }
    auto number = stored.get<int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        return false;
    }
    value = static_cast<int>(number);
    return true;
}

// A number beyond float's range is refused: converting it would be undefined.
inline bool ReadJsonValue(const nlohmann::json& stored, float& value) {
    if (!stored.is_number()) {
        return false;
    }
    double number = stored.get<double>();
    if (!(number >= -std::numeric_limits<float>::max() && number <= std::numeric_limits<float>::max())) {
        return false;
    }
    value = static_cast<float>(number);
    return true;
}

inline bool ReadJsonValue(const nlohmann::json& stored, bool& value) {
    if (!stored.is_boolean()) {
        return false;
    }
    value = stored.get<bool>();
    return true;
}

inline bool ReadJsonValue(const nlohmann::json& stored, std::string& value) {
    if (!stored.is_string()) {
        return false;
    }
    value = stored.get<std::string>();
    return true;
}

template <class Enum>
requires std::is_enum_v<Enum> && requires {
    FieldEnumCount<Enum>::value;
}
bool ReadJsonValue(const nlohmann::json& stored, Enum& value) {
    int number = 0;
    if (!ReadJsonValue(stored, number) || number < 0 || number >= FieldEnumCount<Enum>::value) {
        return false;
    }
    value = static_cast<Enum>(number);
    return true;
}

// A list is taken whole or not at all, so a half-read list never mixes stored and default entries.
template <class T>
bool ReadJsonValue(const nlohmann::json& stored, std::vector<T>& value) {
    if (!stored.is_array()) {
        return false;
    }
    std::vector<T> read(stored.size());
    for (size_t index = 0; index < read.size(); ++index) {
        if (!ReadJsonValue(stored[index], read[index])) {
            return false;
        }
    }
    value = std::move(read);
    return true;
}

// A fixed-size field takes the stored entries that fit; entries the stored list lacks keep their value.
template <class T, size_t N>
bool ReadJsonValue(const nlohmann::json& stored, std::array<T, N>& value) {
    if (!stored.is_array()) {
        return false;
    }
    std::array<T, N> read = value;
    for (size_t index = 0; index < N && index < stored.size(); ++index) {
        if (!ReadJsonValue(stored[index], read[index])) {
            return false;
        }
    }
    value = read;
    return true;
}

}  // namespace engine
