// The global shader parameters: one process-wide store of named values ("_TimeParam") that every
// shader may read. Written by game components each frame; read by the renderer and by tests.
#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

class Shader {
public:
    static void SetGlobalFloat(std::string_view name, float value);
    static float GetGlobalFloat(std::string_view name);  // 0 when never set
    static void SetGlobalVector(std::string_view name, Vector3 value);
    static Vector3 GetGlobalVector(std::string_view name);
    static void SetGlobalColor(std::string_view name, Color value);
    static Color GetGlobalColor(std::string_view name);
    // Forgets every global value, for a fresh start of the world.
    static void ClearGlobals();
};

}  // namespace engine
