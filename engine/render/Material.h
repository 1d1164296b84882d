// A material: the named values and texture offsets that its shader reads. Renderers share one until a
// renderer asks for its own copy (Renderer::material), after which changes stay on that renderer.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/render/detail/PropertyStore.h"

namespace engine {

class Material : public detail::PropertyStore {
public:
    static constexpr std::string_view kMainTexture = "_MainTex";

    std::string name;

    Material() = default;
    explicit Material(std::string materialName) : name(std::move(materialName)) {}

    void SetTextureOffset(std::string_view texture, Vector2 offset);
    Vector2 GetTextureOffset(std::string_view texture) const;
    Vector2 mainTextureOffset() const { return GetTextureOffset(kMainTexture); }
    void SetMainTextureOffset(Vector2 offset) { SetTextureOffset(kMainTexture, offset); }

private:
    std::map<std::string, Vector2, std::less<>> textureOffsets;
};

}  // namespace engine
