// Texture offsets by texture name; an offset never set is zero.
#include "engine/render/Material.h"

namespace engine {

void Material::SetTextureOffset(std::string_view texture, Vector2 offset) {
    textureOffsets.insert_or_assign(std::string(texture), offset);
}

Vector2 Material::GetTextureOffset(std::string_view texture) const {
    auto found = textureOffsets.find(texture);
    return found != textureOffsets.end() ? found->second : Vector2::Zero();
}

}  // namespace engine
