// The hue comes from a 32-bit FNV-1a hash of the name: stable across runs and builds, unlike
// std::hash, so screenshots repeat.
#include "engine/render/sdl/PlaceholderColor.h"

#include <cstdint>

namespace engine {
namespace {

constexpr uint32_t kFnvOffset = 2166136261u;
constexpr uint32_t kFnvPrime = 16777619u;

uint32_t HashName(std::string_view name) {
    uint32_t hash = kFnvOffset;
    for (char character : name) {
        hash = (hash ^ static_cast<uint8_t>(character)) * kFnvPrime;
    }
    return hash;
}

float Channel(uint32_t hash, int shift) {
    const float unit = static_cast<float>((hash >> shift) & 0xFFu) / 255.0f;
    return kPlaceholderFloor + (1.0f - kPlaceholderFloor) * unit;
}

}  // namespace

Color PlaceholderColor(std::string_view spriteName) {
    if (spriteName.empty()) {
        return Color::White();
    }
    const uint32_t hash = HashName(spriteName);
    return {Channel(hash, 0), Channel(hash, 8), Channel(hash, 16), 1.0f};
}

Color TintedPlaceholder(std::string_view spriteName, Color color) {
    const Color base = PlaceholderColor(spriteName);
    return {base.r * color.r, base.g * color.g, base.b * color.b, color.a};
}

}  // namespace engine
