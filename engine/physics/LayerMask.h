// The 32 named layers an object can be on, and masks of them for queries. Layer 0 is "Default", room
// walls are on "Ground", the colliders that take player hits on "Enemy", the objects the heroine
// uses on "AccessObject" and the heroine's own hit box on "PlayerHitBox"; the game names the others
// at start-up.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    static constexpr int kLayerCount = 32;
    static constexpr int kGroundLayer = 8;
    static constexpr int kEnemyLayer = 9;
    static constexpr int kAccessObjectLayer = 10;
    static constexpr int kPlayerHitBoxLayer = 11;

    uint32_t value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(uint32_t bits) : value(bits) {}  // NOLINT(google-explicit-constructor)
    static constexpr LayerMask Everything() { return {0xFFFFFFFFu}; }

    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < kLayerCount && (value & (1u << layer)) != 0;
    }

    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // Empty for a layer without a name or out of range.
    static std::string LayerToName(int layer);
    // The mask of the named layers; an unknown name is logged and adds nothing.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    // Refuses, with a log line, a layer out of range or a name another layer already has.
    static bool SetLayerName(int layer, std::string name);
};

}  // namespace engine
