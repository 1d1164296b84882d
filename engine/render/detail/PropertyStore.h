// Named float, vector and colour values, as materials and the global shader parameters hold them.
// A value never set reads as zero (clear for colours), so readers need no presence test.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine::detail {

class PropertyStore {
public:
    void SetFloat(std::string_view name, float value) { floats.insert_or_assign(std::string(name), value); }
    float GetFloat(std::string_view name) const { return Read(floats, name); }
    bool HasFloat(std::string_view name) const { return floats.find(name) != floats.end(); }
    void SetVector(std::string_view name, Vector3 value) {
        vectors.insert_or_assign(std::string(name), value);
    }
    Vector3 GetVector(std::string_view name) const { return Read(vectors, name); }
    void SetColor(std::string_view name, Color value) { colors.insert_or_assign(std::string(name), value); }
    Color GetColor(std::string_view name) const { return Read(colors, name, Color::Clear()); }
    void Clear() {
        floats.clear();
        vectors.clear();
        colors.clear();
    }

private:
    template <class T>
    using Table = std::map<std::string, T, std::less<>>;

    template <class T>
    static T Read(const Table<T>& table, std::string_view name, T unset = T{}) {
        auto found = table.find(name);
        return found != table.end() ? found->second : unset;
    }

    Table<float> floats;
    Table<Vector3> vectors;
    Table<Color> colors;
};

}  // namespace engine::detail
