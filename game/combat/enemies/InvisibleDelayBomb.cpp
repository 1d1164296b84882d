/*
 * ParamSet loads a countdown that Update runs down; at zero the bomb blasts where it stands and
 * goes back to the pool.
 */
#include "game/combat/enemies/InvisibleDelayBomb.h"

#include "engine/core/Time.h"
#include "game/combat/enemies/AttackHits.h"
#include "game/combat/enemies/ExplosionBlast.h"

namespace game {

// DelayTime is itself the countdown, so a reused bomb needs this call again.
void InvisibleDelayBomb::ParamSet(engine::GameObject* SetRootEnemy, int SetElement, int SetAttack,
                                  float SetDelayTime, float SetBombSize, bool SetSoundPlay) {
    RootEnemy = SetRootEnemy;
    Element = SetElement;
    Attack = SetAttack;
    DelayTime = SetDelayTime;
    BombSize = SetBombSize;
    SoundPlay = SetSoundPlay;
}

void InvisibleDelayBomb::Update() {
    // Tested before the countdown, so an owner lost on the final frame still cancels the blast.
    if (attack_hits::OwnerGone(RootEnemy, false)) {
        attack_hits::ReturnToPool(gameObject());
        return;
    }
    DelayTime -= engine::Time::deltaTime();
    if (DelayTime <= 0.0f) {
        explosion_blast::Blast(engine::Vector2(transform().position()), BombSize, Attack, Element, SoundPlay);
        attack_hits::ReturnToPool(gameObject());
    }
}

}  // namespace game
