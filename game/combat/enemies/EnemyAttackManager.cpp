// An attack asked of a scene without its pool or slot template is refused with a log line rather than
// dereferenced: the content is what is missing, and the fight goes on without that attack.
#include "game/combat/enemies/EnemyAttackManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/combat/enemies/ArtirayLaser.h"
#include "game/combat/enemies/CircleExplosion.h"
#include "game/combat/enemies/EXEffect.h"
#include "game/combat/enemies/EnemyHomingMissile.h"
#include "game/combat/enemies/EnemyLaser.h"
#include "game/combat/enemies/InvisibleDelayBomb.h"
#include "game/combat/enemies/NavMissile.h"
#include "game/combat/enemies/SquareBomb.h"
#include "game/combat/enemies/TrapBullet.h"
#include "game/combat/enemies/WaveBomb.h"
#include "game/combat/enemies/WaveBombBullet.h"
#include "game/ui/hub/ColorStorage.h"

namespace game {

// The square bomb divides its countdown by the number of frames, so a factory without them is a content
// fault worth saying at once rather than at the first square bomb.
void EnemyAttackManager::Awake() {
    // The frames are checked only when RegisterInstance accepts this factory, so one it turns down
    // logs nothing here.
    if (RegisterInstance(*this) && SquareBombSprite.empty()) {
        engine::Log::Error(
            "EnemyAttackManager: SquareBombSprite has no frames; square bombs cannot count down");
    }
}

// Fetches an object from the given pool slot, already placed and turned, and returns its attack
// component. The result is null when there is no pool, no template in the slot or no such
// component, so each caller tests it before ParamSet. The component still holds the values of an
// earlier use until that ParamSet call, which therefore has to follow in the same method.
template <class Attack>
Attack* EnemyAttackManager::Take(ObjectPool::Slot slot, engine::Vector2 position, float rotation) {
    ObjectPool* pool = ObjectPool::instance.get();
    // Holding the shared pointer keeps the template alive until the pool has made its object from
    // it.
    const std::shared_ptr<const engine::Template> source =
        pool != nullptr ? pool->SlotTemplate(slot) : nullptr;
    if (!source) {
        engine::Log::Warning("EnemyAttackManager: no attack template in pool slot " + std::to_string(slot));
        return nullptr;
    }
    Attack* attack = pool->GetGameObject(source, position, rotation)->GetComponent<Attack>();
    if (attack == nullptr) {
        engine::Log::Warning("EnemyAttackManager: the template in pool slot " + std::to_string(slot) +
                             " lacks its attack component");
    }
    return attack;
}

// The ring fades to its own colour at an alpha of 0. That end value is what lets EXEffect::Update
// find it faded and send it back to the pool.
void EnemyAttackManager::EXEffectEmit(engine::Vector2 SetPos, int SetElement, float SetSize,
                                      engine::GameObject* SetHomingObj, bool SetIsHoming) {
    auto* ring = Take<EXEffect>(ObjectPool::SpecialEffect, SetPos, 0.0f);
    if (ring == nullptr) {
        return;
    }
    // The size goes on the ring's root, so it survives the inner circle's shrinking, which changes
    // only the child's scale.
    ring->transform().SetLocalScale({SetSize, SetSize, SetSize});
    // The clamp comes before the cast: an element of -1 becomes 0 and one of 7 becomes 4, whereas
    // a negative number cast to size_t would be a huge index.
    const engine::Color colour =
        ColorStorage::Element_ColorList_1[static_cast<size_t>(std::clamp(SetElement, 0, 4))];
    ring->ColorChange(colour, colour.WithAlpha(0.0f), SetHomingObj, SetIsHoming);
}

// Returns the circle's object so that the caller can keep hold of it, or null when none could be
// taken. The object is pooled: once the circle has ended, the same pointer may stand for a later
// attack.
engine::GameObject* EnemyAttackManager::CircleExplosion(engine::GameObject* SetRootEnemy,
                                                        engine::Vector2 SetPos, int SetAttack, int SetElement,
                                                        float Set_WaitTime, float Set_Size, bool SetSoundPlay,
                                                        bool SetCameraShake, bool SetLineActive,
                                                        bool SetQuickCircle, bool SetExa, float SetExaDelay) {
    // The namespace is spelled out because inside this class the plain name means the method, not
    // the component. WaveBombBullet below needs the same.
    auto* explosion = Take<game::CircleExplosion>(ObjectPool::CircleExplosion, SetPos, 0.0f);
    if (explosion == nullptr) {
        return nullptr;
    }
    explosion->ParamSet(SetRootEnemy, SetAttack, SetElement, Set_WaitTime, Set_Size, SetSoundPlay,
                        SetCameraShake, SetLineActive, SetQuickCircle, SetExa, SetExaDelay);
    return &explosion->gameObject();
}

void EnemyAttackManager::WaveExplosion(engine::GameObject* SetRootEnemy, engine::Vector2 SetPos, float SetRad,
                                       int SetAttack, int SetElement, float SetDelayTime,
                                       bool SetSoundEnabled) {
    // The two waves share position, rotation, delay and sound setting and differ only in
    // direction. Each is taken from the pool by itself.
    for (WaveBomb::MoveVec direction : {WaveBomb::MoveVec::Left, WaveBomb::MoveVec::Right}) {
        if (auto* wave = Take<WaveBomb>(ObjectPool::WaveExplosion, SetPos, SetRad)) {
            wave->ParamSet(SetRootEnemy, SetAttack, SetElement, direction, SetDelayTime, SetSoundEnabled);
        }
    }
}

void EnemyAttackManager::WaveBombBullet(engine::GameObject* SetRootEnemy, engine::Vector2 SetPos,
                                        float SetRad, int SetAttack, float SetSpeed, int SetElement,
                                        bool SetLineEnabled, float SetWaveDelayTime, bool SetSoundEnabled) {
    if (auto* bullet = Take<game::WaveBombBullet>(ObjectPool::WaveBombBullet, SetPos, SetRad)) {
        bullet->ParamSet(SetRootEnemy, SetAttack, SetSpeed, SetElement, SetLineEnabled, SetWaveDelayTime,
                         SetSoundEnabled);
    }
}

// The order of arguments changes on the way: element comes before attack here, while
// EnemyLaser::ParamSet takes the attack second and the element only after SetPlaySE. Both are
// ints, so the compiler would accept a swap without a word.
void EnemyAttackManager::LaserShot(engine::GameObject* SetRootEnemy, engine::Vector2 SetPos, float SetRad,
                                   int SetElement, int SetAttack, float SetSize, float SetShotTime,
                                   float SetShotEndTime, bool SetHoming, float SetHomingSpeed,
                                   float SetHomingTime, bool SetPlaySE, engine::GameObject* SetPosHomingObj,
                                   engine::GameObject* SetRotateHomingObj, float SetAddRad, bool SetPreLine,
                                   float SetRotateSpeed) {
    if (auto* laser = Take<EnemyLaser>(ObjectPool::BeamLaser, SetPos, SetRad)) {
        laser->ParamSet(SetRootEnemy, SetAttack, SetSize, SetShotTime, SetShotEndTime, SetHoming,
                        SetHomingSpeed, SetHomingTime, SetPlaySE, SetElement, SetPosHomingObj,
                        SetRotateHomingObj, SetAddRad, SetPreLine, SetRotateSpeed);
    }
}

void EnemyAttackManager::TrapBulletShot(engine::GameObject* SetRootEnemy, engine::Vector2 SetPos,
                                        int SetElement, int SetAttack, float SetSize, float SetActiveTime) {
    // The trap is placed without rotation. Its ParamSet takes the element before the attack,
    // unlike those of most attacks here.
    if (auto* trap = Take<TrapBullet>(ObjectPool::TrapBullet, SetPos, 0.0f)) {
        trap->ParamSet(SetRootEnemy, SetElement, SetAttack, SetSize, SetActiveTime);
    }
}

// Returns true only when a missile was really launched; false means the limit was reached or none
// could be taken. The limit belongs to the call while the count is shared by all homing missiles:
// with three active, a caller passing 3 is refused and one passing 5 still gets its missile.
bool EnemyAttackManager::MissileShot(engine::GameObject* SetShotEnemy, engine::Vector2 SetPos, float SetRad,
                                     int SetAttack, int SetElement, float SetBulletSpeed,
                                     float SetBulletSpeed_Add, float SetHomingWaitTime, float SetHomingPower,
                                     float SetHomingPowerAdd, float SetExplosionSize, int SetLife,
                                     float SetSize, int SetRimit) {
    // The limit is stored even when the shot is then refused, so the field holds that of the
    // latest request. The test below reads the argument.
    MissileRimitCount = SetRimit;
    // Testing before Take keeps a refused shot from drawing an object out of the pool. The
    // comparison includes equality because the new missile comes on top of the count: with a limit
    // of 3, two active ones let a third through.
    if (EnemyHomingMissile::ActiveCount >= SetRimit) {
        return false;
    }
    auto* missile = Take<EnemyHomingMissile>(ObjectPool::HomingMissile, SetPos, SetRad);
    if (missile == nullptr) {
        return false;
    }
    missile->ParamSet(SetShotEnemy, SetAttack, SetElement, SetBulletSpeed, SetBulletSpeed_Add,
                      SetHomingWaitTime, SetHomingPower, SetHomingPowerAdd, SetExplosionSize, SetLife,
                      SetSize);
    return true;
}

// The laser's object is placed at SetPos without rotation; the start and end points travel
// separately through ParamSet.
void EnemyAttackManager::ArtirayLaserShot(engine::GameObject* SetShotEnemy, engine::Vector2 SetPos,
                                          int SetAttack, int SetElement, float SetExplosionVec,
                                          float SetExplosionTime, engine::Vector2 SetStartPos,
                                          engine::Vector2 SetEndPos, bool SetSoundEnabled) {
    if (auto* laser = Take<ArtirayLaser>(ObjectPool::ArtilleryLaser, SetPos, 0.0f)) {
        laser->ParamSet(SetShotEnemy, SetAttack, SetElement, SetExplosionVec, SetExplosionTime, SetStartPos,
                        SetEndPos, SetSoundEnabled);
    }
}

// The position is used twice, to place the object and again as a 3D vector in ParamSet, while the
// rotation is given only by the placing. No limit applies here, unlike in MissileShot, and the
// caller does not learn whether a missile was launched.
void EnemyAttackManager::NavMissileShot(engine::GameObject* SetShotEnemy, engine::Vector2 SetPos,
                                        float SetRad, int SetAttack, int SetElement, float SetBulletSpeed,
                                        float SetExplosionSize, int SetLife, float SetSize) {
    if (auto* missile = Take<NavMissile>(ObjectPool::NavigatingMissile, SetPos, SetRad)) {
        missile->ParamSet(SetShotEnemy, engine::Vector3(SetPos), SetAttack, SetElement, SetBulletSpeed,
                          SetExplosionSize, SetLife, SetSize);
    }
}

void EnemyAttackManager::SquareBombSet(engine::GameObject* SetRootEnemy, engine::Vector2 SetPos, float SetRad,
                                       int SetAttack, int SetElement, float SetWaitTime,
                                       float SetActiveTime) {
    // The rotation reaches the bomb only through its placing, since ParamSet is given none.
    if (auto* square = Take<SquareBomb>(ObjectPool::SquareBomb, SetPos, SetRad)) {
        square->ParamSet(SetRootEnemy, SetAttack, SetElement, SetWaitTime, SetActiveTime);
    }
}

// CircleExplosion::SetCross calls this 20 times in one frame for a full cross, with a delay of 0
// for the innermost ring, so each call has to take a bomb of its own.
void EnemyAttackManager::InvisibleDelayBombSet(engine::GameObject* SetRootEnemy, engine::Vector2 SetPos,
                                               float SetRad, int SetAttack, int SetElement, float SetDelay,
                                               float SetBombSize, bool SetIsSE) {
    if (auto* bomb = Take<InvisibleDelayBomb>(ObjectPool::DelayedInvisibleBomb, SetPos, SetRad)) {
        // Attack and element trade places here: this method takes the attack first, the bomb's
        // ParamSet the element.
        bomb->ParamSet(SetRootEnemy, SetElement, SetAttack, SetDelay, SetBombSize, SetIsSE);
    }
}

}  // namespace game
