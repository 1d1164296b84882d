// The marks of the heroine's aim: the lock-on mark on the nearest enemy in sight, shown only while
// she is not aiming by hand, and the aim indicator that opens with a drag beyond the dead margin.
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/MainManager.h"
#include "game/flow/SoundPool.h"

namespace game {

namespace {

constexpr int kLockOnSound = 0;
constexpr float kLockOnVolume = -0.7f;
constexpr float kLockOnPopScale = 2.0f;
constexpr float kMarkScaleSpeed = 10.0f;  // scale units per second
constexpr float kIndicatorFadeRate = 5.0f;

void ScaleToward(engine::Transform& mark, float size) {
    mark.SetLocalScale(engine::MoveTowards(mark.localScale(), engine::Vector3{size, size, size},
                                           kMarkScaleSpeed * engine::Time::deltaTime()));
}

}  // namespace

// A new target pops the mark and sounds once; with control off the mark hides but keeps its target,
// so that control coming back on the same enemy does not sound again.
void PlayerBase::LockOnMaker_Update() {
    if (!LockOnMakerObj) {
        return;
    }
    if (!MainManager::Required().isPlayerControllEnabled) {
        LockOnMakerObj->SetActive(false);
        return;
    }
    if (!AimTarget || isAimRadOpen) {
        BeforeTarget = nullptr;
        LockOnMakerObj->SetActive(false);
        return;
    }
    engine::Transform& mark = LockOnMakerObj->transform();
    if (AimTarget != BeforeTarget) {
        if (SoundPool::Instance) {
            SoundPool::Instance->PlaySoundID(kLockOnSound, kLockOnVolume, 1.0f);
        }
        mark.SetLocalScale(engine::Vector3{kLockOnPopScale, kLockOnPopScale, kLockOnPopScale});
    }
    mark.SetPosition(AimTarget->transform().position());
    LockOnMakerObj->SetActive(true);
    ScaleToward(mark, 1.0f);
    BeforeTarget = AimTarget;
}

void PlayerBase::AimIndicator_Update() {
    const float shown = isAimRadOpen ? 1.0f : 0.0f;
    if (RadSpriteObj) {
        ScaleToward(RadSpriteObj->transform(), shown);
    }
    if (RadSprite) {
        const float fade = engine::Mathf::Clamp01(kIndicatorFadeRate * engine::Time::deltaTime());
        RadSprite->color.a = engine::Mathf::Lerp(RadSprite->color.a, shown, fade);
    }
}

}  // namespace game
