// The one store behind the global shader parameters.
#include "engine/render/Shader.h"

#include "engine/core/ProcessState.h"
#include "engine/render/detail/PropertyStore.h"

namespace engine {
namespace {

// Each static setter and getter forwards its name to a single property store, fetched through
// Globals() on every call. Nothing is cached between calls, so a getter reads the store as the
// latest write left it.
detail::PropertyStore& Globals() {
    static ProcessLocal<detail::PropertyStore> store(ProcessState::Lifetime::Runtime);
    return store.Get();
}

}  // namespace

void Shader::SetGlobalFloat(std::string_view name, float value) {
    Globals().SetFloat(name, value);
}
float Shader::GetGlobalFloat(std::string_view name) {
    return Globals().GetFloat(name);
}
void Shader::SetGlobalVector(std::string_view name, Vector3 value) {
    Globals().SetVector(name, value);
}
Vector3 Shader::GetGlobalVector(std::string_view name) {
    return Globals().GetVector(name);
}
void Shader::SetGlobalColor(std::string_view name, Color value) {
    Globals().SetColor(name, value);
}
Color Shader::GetGlobalColor(std::string_view name) {
    return Globals().GetColor(name);
}
void Shader::ClearGlobals() {
    // Floats, vectors and colours share this store, so one call covers all three.
    Globals().Clear();
}

}  // namespace engine
