// What every enemy attack object shares: the heroine as its target, the blast rule, the owner it
// watches and the way back into the shared object pool.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/physics/LayerMask.h"

namespace game::attack_hits {

// A blast of size S hurts the heroine while her position is closer than this times S to its centre.
inline constexpr float kBlastReach = 0.64f;

inline constexpr engine::LayerMask kPlayerHitLayer{1u << engine::LayerMask::kPlayerHitBoxLayer};
inline constexpr engine::LayerMask kGroundLayer{1u << engine::LayerMask::kGroundLayer};

// False when the run scene has no heroine.
bool HeroineExists();
// The heroine's position; the world origin when there is none.
engine::Vector2 HeroinePosition();
// One enemy attack hit on the heroine: her damage model with the attack points as damage.
void HurtHeroine(int attack, int element);
// Whether the heroine stands inside a blast of `size` at `center`.
bool BlastReachesHeroine(engine::Vector2 center, float size);
// Hurts her when she stands inside the blast; true when it hit.
bool BlastHeroine(engine::Vector2 center, float size, int attack, int element);

// An attack ends once its owner is destroyed, and with `inactiveEnds` also while it is switched off.
bool OwnerGone(const engine::Ref<engine::GameObject>& owner, bool inactiveEnds);
// Back under the shared object pool, switched off; without a pool the object is only switched off.
void ReturnToPool(engine::GameObject& attackObject);

}  // namespace game::attack_hits
