// A marker that has never been placed holds its ground: it starts out moving to where it stands, not to
// the world origin.
#include "game/combat/enemies/GimmickMaker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/enemies/TemplateParts.h"
#include "game/combat/player/ElementColors.h"
#include "game/flow/EffectManager.h"
#include "game/flow/SoundPool.h"
#include "game/ui/hub/ColorStorage.h"

namespace game {

namespace {

constexpr float kMoveSpeed = 8.0f;  // world units per second toward the target
constexpr int kSparkID = 3;
constexpr float kSparkSize = 0.12f;
constexpr float kSparkleRadius = 0.08f;
constexpr int kCollectBurstCount = 12;
constexpr float kCollectBurstRadius = 0.16f;
constexpr float kPopSize = 0.32f;
constexpr int kPopType = 1;
constexpr int kTouchSound = 9;

}  // namespace

void GimmickMaker::Awake() {
    // ParamSet uses both renderers without a null check, so it may run only after this lookup.
    Ren = &template_parts::PartWith<engine::SpriteRenderer>(gameObject(), "Ren");
    LineRen = &template_parts::PartWith<engine::LineRenderer>(gameObject(), "LineRen");
    MoveTargetPos = transform().position();
}

void GimmickMaker::ParamSet(int SetElement, engine::Vector2 SetMoveTargetPos, GimmickType SetGimmickType) {
    // Rearms a marker that was collected earlier; otherwise it would neither sparkle nor react to
    // touch.
    isCollect = false;
    gimmicktype = SetGimmickType;
    Element = SetElement;
    transform().SetPosition(SetMoveTargetPos);
    // Target and position are set alike, so Update has no distance to cover until Collect moves
    // the target.
    MoveTargetPos = SetMoveTargetPos;
    Ren->color = ElementColor(ColorStorage::ItemImageColor, Element);
    LineRen->startColor = ElementColor(ColorStorage::ElementTrail_StartColor, Element);
    LineRen->endColor = ElementColor(ColorStorage::ElementTrail_EndColor, Element);
    // Comes last because the burst reads the position and Element set above.
    Pop();
}

void GimmickMaker::Collect(engine::Vector2 SetMoveTargetPos) {
    // A hidden marker ignores the call, so it emits no sparks and keeps its target.
    if (!gameObject().activeInHierarchy()) {
        return;
    }
    if (EffectManager* effects = EffectManager::Instance.get()) {
        effects->SimpleParticle_Emit(kSparkID, transform().position(), kCollectBurstCount, kSparkSize,
                                     Element, kCollectBurstRadius);
    }
    // From here Update skips the touch test, so the marker can fly across the heroine without
    // vanishing. Only the target changes here; Update does the moving.
    isCollect = true;
    MoveTargetPos = SetMoveTargetPos;
}

void GimmickMaker::Update() {
    const float seconds = engine::Time::deltaTime();
    if (!isCollect) {
        Sparkle(seconds);
        // The touch has just deactivated the object, so the move is skipped.
        if (Touched()) {
            return;
        }
    }
    // A frame of 0.02 seconds moves the marker at most 0.16 units, and the step stops at the
    // target instead of passing it.
    transform().SetPosition(
        engine::MoveTowards(engine::Vector2(transform().position()), MoveTargetPos, kMoveSpeed * seconds));
}

void GimmickMaker::OnDisable() {
    // Hiding the marker bursts it whether the touch or the owner did it, which is why Touched does
    // not call Pop itself.
    Pop();
}

void GimmickMaker::Sparkle(float seconds) {
    EffectTimeCount -= seconds;
    if (EffectTimeCount > 0.0f) {
        return;
    }
    // The count restarts at the full interval and drops any overshoot, so a long frame gives one
    // sparkle, not several.
    EffectTimeCount = kSparkleInterval;
    if (EffectManager* effects = EffectManager::Instance.get()) {
        effects->SimpleParticle_Emit(kSparkID, transform().position(), 1, kSparkSize, Element,
                                     kSparkleRadius);
    }
}

bool GimmickMaker::Touched() {
    // The kind is checked first, which spares the physics query for a marker that touch does not
    // remove.
    if (gimmicktype != GimmickType::HitElase ||
        engine::Physics2D::OverlapCircle(transform().position(), HitSize, PlayerHitLayer) == nullptr) {
        return false;
    }
    if (SoundPool::Instance) {
        SoundPool::Instance->PlaySoundID(kTouchSound);
    }
    gameObject().SetActive(false);
    return true;
}

void GimmickMaker::Pop() {
    if (EffectManager* effects = EffectManager::Instance.get()) {
        effects->ExplosionEffect_Emit(transform().position(), 1, kPopSize, kPopType,
                                      ElementColor(ColorStorage::Element_ExplosionColorList_1, Element));
    }
}

}  // namespace game
