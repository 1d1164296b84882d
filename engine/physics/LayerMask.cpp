// The layer names live in one process-wide table, like the project's other settings.
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

namespace engine {
namespace {

std::array<std::string, LayerMask::kLayerCount>& LayerNames() {
    static ProcessLocal<std::array<std::string, LayerMask::kLayerCount>> names(
        ProcessState::Lifetime::Setting, [] {
            // Layers 0 and 8 to 11 get names here; the other 27 stay empty strings, which count as
            // unnamed.
            std::array<std::string, LayerMask::kLayerCount> defaults;
            defaults[0] = "Default";
            defaults[LayerMask::kGroundLayer] = "Ground";
            defaults[LayerMask::kEnemyLayer] = "Enemy";
            defaults[LayerMask::kAccessObjectLayer] = "AccessObject";
            defaults[LayerMask::kPlayerHitBoxLayer] = "PlayerHitBox";
            return defaults;
        });
    return names.Get();
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    const auto& names = LayerNames();
    for (int layer = 0; layer < kLayerCount; ++layer) {
        // Without the empty check, an empty name would match the first unnamed layer, layer 1
        // under the defaults, instead of giving -1.
        if (!name.empty() && names[layer] == name) {
            return layer;
        }
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    return layer >= 0 && layer < kLayerCount ? LayerNames()[layer] : std::string();
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Warning("LayerMask: no layer is named '" + std::string(name) + "'");
            continue;
        }
        // The layer number is the bit position: with the default names, "Ground" and "Enemy" give
        // 1 << 8 | 1 << 9, or 0x300. The unsigned 1 keeps the shift for layer 31 well defined.
        mask.value |= 1u << layer;
    }
    return mask;
}

bool LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Error("LayerMask: layer " + std::to_string(layer) + " is out of range");
        return false;
    }
    // Keeps names unique, so a lookup has one answer. Giving a layer its present name again
    // passes, and an empty name finds no holder, so it clears the layer's name however many others
    // are blank.
    int holder = NameToLayer(name);
    if (holder >= 0 && holder != layer) {
        Log::Error("LayerMask: the name '" + name + "' already belongs to layer " + std::to_string(holder));
        return false;
    }
    // Masks hold bits, not names, so those built earlier still select the same layers after a
    // renaming.
    LayerNames()[layer] = std::move(name);
    return true;
}

}  // namespace engine
