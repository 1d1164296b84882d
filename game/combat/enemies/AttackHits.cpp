/*
 * Gives enemy attacks their hit test, their damage call and their way to end. BlastHeroine chains
 * the range test and the hurt. No state is held here: the heroine and the pool are reached through
 * their instances at each call.
 */
#include "game/combat/enemies/AttackHits.h"

#include "game/combat/player/PlayerBase.h"
#include "game/flow/ObjectPool.h"

namespace game::attack_hits {

bool HeroineExists() {
    return static_cast<bool>(PlayerBase::Instance);
}

engine::Vector2 HeroinePosition() {
    return HeroineExists() ? engine::Vector2(PlayerBase::Instance->transform().position()) : engine::Vector2{};
}

void HurtHeroine(int attack, int element) {
    if (HeroineExists()) {
        PlayerBase::Instance->DamageHit(static_cast<float>(attack), PlayerBase::DamageType::EnemyAttack, element);
    }
}

bool BlastReachesHeroine(engine::Vector2 center, float size) {
    // The comparison is strict: size 2 reaches 1.28 units, and a heroine at exactly 1.28 is
    // missed.
    return HeroineExists() && engine::Distance(HeroinePosition(), center) < kBlastReach * size;
}

bool BlastHeroine(engine::Vector2 center, float size, int attack, int element) {
    if (!BlastReachesHeroine(center, size)) {
        return false;
    }
    HurtHeroine(attack, element);
    return true;
}

bool OwnerGone(const engine::Ref<engine::GameObject>& owner, bool inactiveEnds) {
    // The null test comes first because the activity check dereferences the owner.
    return !owner || (inactiveEnds && !owner->activeInHierarchy());
}

void ReturnToPool(engine::GameObject& attackObject) {
    if (ObjectPool::instance) {
        ObjectPool::instance->ReleaseGameObject(&attackObject);
    } else {
        attackObject.SetActive(false);
    }
}

}  // namespace game::attack_hits
