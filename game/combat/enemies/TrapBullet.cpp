// The heroine is invincible while her invincibility count is 0 or more, so the trap waits for it to fall
// below 0: a touch that could not hurt her does not use the trap up.
#include "game/combat/enemies/TrapBullet.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/enemies/TemplateParts.h"
#include "game/combat/player/ElementColors.h"
#include "game/combat/player/PlayerBase.h"
#include "game/flow/EffectManager.h"
#include "game/flow/SoundPool.h"
#include "game/ui/hub/ColorStorage.h"

namespace game {

namespace {

constexpr float kGrowthPerSecond = 10.0f;  // length of the scale's step over all three axes
constexpr float kGoneScale = 0.02f;
constexpr int kSetSound = 6;
constexpr float kSetSoundPitch = 1.2f;
constexpr int kSparkID = 3;
constexpr int kSetSparkCount = 30;
constexpr float kSparkSize = 0.12f;
constexpr float kSetSparkRadiusPerSize = 0.16f;
constexpr int kBurstCount = 3;
constexpr float kTouchBurstSizePerSize = 0.3f;
constexpr float kCloseBurstSize = 0.2f;
constexpr float kCloseBurstRadius = 0.16f;

// The charm alone is not enough: while isMoving is false the trap still catches her.
bool DashingThrough(const PlayerBase& heroine) {
    return heroine.HasCharm(TrapBullet::kDashThroughCharm) && heroine.isMoving;
}

}  // namespace

// Both lists are gathered once and kept through every reuse. A look's place in ElementRoot is its
// element number, so the numbering in the template matters.
void TrapBullet::Awake() {
    RotateObj = template_parts::PartList(gameObject(), "RotateObj_");
    ElementRoot = template_parts::PartList(gameObject(), "ElementRoot_");
}

// The trap grows from nothing on each use. The last use left isElase set, and without clearing it
// Resize would send the trap straight back to the pool.
void TrapBullet::OnEnable() {
    transform().SetLocalScale(engine::Vector3::Zero());
    isElase = false;
}

void TrapBullet::ParamSet(engine::GameObject* SetRootEnemy, int SetElement, int SetAttack, float SetSize,
                          float SetActiveTime) {
    RootEnemy = SetRootEnemy;
    Element = SetElement;
    Attack = SetAttack;
    Size = SetSize;
    ActiveTime = SetActiveTime;
    // Only this copy runs down; ActiveTime keeps the full length.
    ActiveTimeCount = SetActiveTime;
    // Reads Element, so it must come after the fields are stored.
    ShowElementLook();
    if (SoundPool::Instance) {
        SoundPool::Instance->PlaySoundID(kSetSound, 0.0f, kSetSoundPitch);
    }
    if (EffectManager* effects = EffectManager::Instance.get()) {
        effects->SimpleParticle_Emit(kSparkID, transform().position(), kSetSparkCount, kSparkSize, Element,
                                     kSetSparkRadiusPerSize * Size);
    }
}

void TrapBullet::Update() {
    const float seconds = engine::Time::deltaTime();
    Spin(seconds);
    // A trap that has just gone back to the pool must neither hurt nor count on.
    if (Resize(seconds)) {
        return;
    }
    // Touch comes before the countdown, so the heroine can still be caught on the frame in which
    // the time runs out. Either one may set isElase, and Resize acts on it in the next frame.
    Touch();
    CountDown(seconds);
}

void TrapBullet::OnDisable() {
    if (EffectManager* effects = EffectManager::Instance.get()) {
        effects->ElementExplosionEffect_Emit(transform().position(), kBurstCount, kCloseBurstSize, Element,
                                             kCloseBurstRadius);
    }
}

// The sign flips after every part: neighbours spin in opposite directions, and with an odd number of
// parts the flipped sign carries into the next frame.
void TrapBullet::Spin(float seconds) {
    for (const engine::Ref<engine::GameObject>& part : RotateObj) {
        if (engine::GameObject* spinning = part.get()) {
            engine::Transform& turned = spinning->transform();
            turned.SetLocalRotation(turned.localRotation() + RotateSpeed * seconds);
        }
        // Flipped even for a part that is gone, so the parts after it keep their directions.
        RotateSpeed = -RotateSpeed;
    }
}

bool TrapBullet::Resize(float seconds) {
    // The target can change in the middle of growing: a trap touched early shrinks from whatever
    // scale it has reached.
    const float target = isElase ? 0.0f : Size;
    // The step is shared by three equal axes, so each changes by about 5.8 per second and a trap
    // of size 1 is full grown in about 0.17 seconds.
    const engine::Vector3 scale =
        engine::MoveTowards(transform().localScale(), {target, target, target}, kGrowthPerSecond * seconds);
    transform().SetLocalScale(scale);
    // A growing trap starts below this limit too, so the scale alone cannot tell that it is
    // finished.
    if (isElase && scale.x <= kGoneScale) {
        attack_hits::ReturnToPool(gameObject());
        return true;
    }
    return false;
}

void TrapBullet::Touch() {
    const PlayerBase* heroine = PlayerBase::Instance.get();
    if (heroine == nullptr || DashingThrough(*heroine) || isElase || heroine->InvinsibleTimeCount >= 0.0f) {
        return;
    }
    // The reach follows the current scale, not Size: a trap of size 2 reaches 0.13 when half grown
    // and 0.26 when full.
    const float reach = kReachPerScale * transform().localScale().x;
    if (engine::Physics2D::OverlapCircle(transform().position(), reach, PlayerLayer) == nullptr) {
        return;
    }
    attack_hits::HurtHeroine(Attack, Element);
    ActiveTimeCount = 0.0f;
    // Touch returns early once this is set, so one trap hurts her at most once per use.
    isElase = true;
    if (EffectManager* effects = EffectManager::Instance.get()) {
        effects->ExplosionEffect_Emit(transform().position(), kBurstCount, kTouchBurstSizePerSize * Size, 0,
                                      ElementColor(ColorStorage::Element_ExplosionColorList_1, Element));
    }
}

// An owner that is destroyed ends the trap at once; one that is only switched off does not.
void TrapBullet::CountDown(float seconds) {
    // Clearing the time as well as setting the flag leaves the same state as a touch does.
    if (attack_hits::OwnerGone(RootEnemy, false)) {
        ActiveTimeCount = 0.0f;
        isElase = true;
    }
    ActiveTimeCount -= seconds;
    if (ActiveTimeCount <= 0.0f) {
        isElase = true;
    }
}

// Every look is set on or off, which also hides the one left from the last use. An element with no
// look in the list leaves them all hidden.
void TrapBullet::ShowElementLook() {
    for (size_t index = 0; index < ElementRoot.size(); ++index) {
        if (engine::GameObject* look = ElementRoot[index].get()) {
            look->SetActive(static_cast<int>(index) == Element);
        }
    }
}

}  // namespace game
