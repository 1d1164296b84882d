// What the melee, bomber and stinger kinds share beside their core: the difficulty row they scale
// their own timers and speeds by, the point their contact hits are measured from, and their spinning
// effect parts, which a template names "MeleeEffect_0", "MeleeEffect_1", ... below the kind's object.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace game {

class EnemyBase;

namespace close_kinds {

// Columns of EnemyBase::NavStatusToCausality.
inline constexpr size_t kMoveSpeedColumn = 0;
inline constexpr size_t kWaitColumn = 1;
inline constexpr size_t kAfterAttackColumn = 4;

inline constexpr const char* kMeleeEffectPrefix = "MeleeEffect_";

// Where contact hits are measured from: the core's sprite root, or its body without one.
engine::Vector2 HitCentre(const EnemyBase& core);
// Whether the heroine stands within `radius` of the core's hit centre.
bool HeroineWithin(const EnemyBase& core, float radius);

// Each part turns by 500 degrees per second of `frameTime`, the sign alternating from part to part.
void AttackEffectRotate(const std::vector<engine::Ref<engine::GameObject>>& parts, float frameTime);

}  // namespace close_kinds
}  // namespace game
