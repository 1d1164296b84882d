// The circle keeps its warning look in one object tree: the circle is this object's own renderer and
// scale, the ring, line and cross sign are children found by name when the template does not set them.
#include "game/combat/enemies/CircleExplosion.h"

#include <cstddef>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "game/combat/enemies/AttackHits.h"
#include "game/combat/enemies/EnemyAttackManager.h"
#include "game/combat/enemies/ExplosionBlast.h"
#include "game/combat/enemies/TemplateParts.h"
#include "game/combat/player/ElementColors.h"
#include "game/flow/EffectManager.h"
#include "game/flow/MainScene_Camera.h"
#include "game/flow/SoundPool.h"
#include "game/ui/hub/ColorStorage.h"

namespace game {
namespace {

constexpr int kPlaceSound = 6;
constexpr float kPlaceVolume = -0.3f;
constexpr float kPlacePitch = 1.3f;
constexpr float kEffectAlpha = 0.3f;
constexpr float kGrowSpeed = 8.0f;  // scale per second
// With 6 as the divisor, a distance of 1.2 puts the three inner points at 0.2, 0.4 and 0.6 of the
// way, while a distance of 3 puts them at 0.5, 1 and 1. From a distance of 6 on, all three gather
// at the owner's end.
constexpr float kLineSpan = 6.0f;   // the line's inner points sit at clamp01(d * k / kLineSpan)
constexpr float kLineJitter = 0.15f;
constexpr float kLineLift = 1.0f;  // how much nearer the viewer the inner points are drawn
constexpr int kFadeBurstCount = 1;
constexpr int kFadeBurstType = 1;
// An explosion that asks for it shakes the camera the way the heroine's own hits do, a little longer.
constexpr float kShakeSteps = 8.0f;
constexpr float kShakeSize = 0.05f;

void SetUniformScale(engine::GameObject& object, float scale) {
    object.transform().SetLocalScale({scale, scale, scale});
}

engine::Vector3 JitteredLinePoint(engine::Vector3 from, engine::Vector3 to, float fraction) {
    engine::Random& random = engine::Random::Global();
    const float dx = random.Range(-kLineJitter, kLineJitter);
    const float dy = random.Range(-kLineJitter, kLineJitter);
    return from + (to - from) * fraction + engine::Vector3(dx, dy, -kLineLift);
}

}  // namespace

// References that are already set are kept, and a part that is not found stays empty. That is why
// the later steps test Ren, Ring, LineRen, ExaSigh and ExaSighRen before using them.
void CircleExplosion::Awake() {
    if (!Ren) {
        Ren = GetComponent<engine::SpriteRenderer>();
    }
    template_parts::FindPart(gameObject(), Ring, kRingName);
    if (!LineRen) {
        engine::GameObject* line = gameObject().FindInDescendants(kLineName);
        LineRen = line != nullptr ? line->GetComponent<engine::LineRenderer>() : nullptr;
    }
    template_parts::FindPart(gameObject(), ExaSigh, kCrossSignName);
    if (!ExaSighRen && ExaSigh) {
        ExaSighRen = ExaSigh->GetComponent<engine::SpriteRenderer>();
    }
    // The line needs its five points before SetUpLooks and DrawLine write to indices 0 to 4.
    if (LineRen) {
        LineRen->SetPositionCount(kLinePointCount);
    }
}

// Prepares the circle for one use and has to run each time it is taken from the pool, since the
// object still carries the values of its previous use.
void CircleExplosion::ParamSet(engine::GameObject* SetRootEnemy, int SetAttack, int SetElement,
                               float Set_WaitTime, float Set_Size, bool SetSoundPlay, bool SetCameraShake,
                               bool SetLineActive, bool SetQuickCircle, bool SetExa, float SetExaDelay) {
    RootEnemy = SetRootEnemy;
    isExa = SetExa;
    ExaDelay = SetExaDelay;
    Attack = SetAttack;
    AttackElement = SetElement;
    WaitTime = Set_WaitTime;
    Size = Set_Size;
    SoundPlay = SetSoundPlay;
    CameraShake = SetCameraShake;
    LineActive = SetLineActive;
    // Both resets are what make reuse work. With OnImpact left true, Explode would return at once,
    // without a blast and without giving the circle back; with the old TimeElapsed, the new wait
    // would already be partly or wholly over.
    OnImpact = false;
    TimeElapsed = 0.0f;
    if (SoundPlay && SoundPool::Instance) {
        SoundPool::Instance->PlaySoundID(kPlaceSound, kPlaceVolume, kPlacePitch);
    }
    // This comes last because the looks are built from the owner, element, size, line and cross
    // values stored above.
    SetUpLooks(SetQuickCircle);
}

void CircleExplosion::SetUpLooks(bool quickCircle) {
    if (Ring) {
        SetUniformScale(*Ring, 0.0f);
    }
    // The circle starts at nothing and Grow opens it up. A quick circle overrides this further
    // down, so that block has to stay after this line.
    SetUniformScale(gameObject(), 0.0f);
    // The line takes the element's colour as it is; the circle and the cross sign take it at an
    // alpha of 0.3. EffectColor is kept because OnDisable colours its burst with it later.
    const engine::Color explosion = ElementColor(ColorStorage::Element_ExplosionColorList_1, AttackElement);
    EffectColor = explosion.WithAlpha(kEffectAlpha);
    if (Ren) {
        Ren->color = EffectColor;
    }
    if (ExaSighRen) {
        ExaSighRen->color = EffectColor;
    }
    if (LineRen) {
        LineRen->startColor = explosion;
        LineRen->endColor = explosion;
        LineRen->SetEnabled(LineActive);
        // All five points are gathered on one spot, the owner or else the circle itself, so that a
        // reused line does not show its previous shape before DrawLine first spreads it.
        const engine::Vector3 anchor = RootEnemy ? RootEnemy->transform().position() : transform().position();
        for (int point = 0; point < kLinePointCount; ++point) {
            LineRen->SetPosition(point, anchor);
        }
    }
    // A quick circle starts at full size, which leaves Grow nothing to add. The wait and the
    // filling of the ring stay the same.
    if (quickCircle) {
        transform().SetLocalScale({Size, Size, 0.0f});
    }
    if (ExaSigh) {
        ExaSigh->SetActive(isExa);
    }
}

void CircleExplosion::Update() {
    // The owner is tested before the clock, so an owner that goes in the very frame the wait ends
    // still prevents the blast. The early return matters: without it the frame would go on to
    // Explode.
    if (attack_hits::OwnerGone(RootEnemy, true)) {
        attack_hits::ReturnToPool(gameObject());
        return;
    }
    const float frameTime = engine::Time::deltaTime();
    TimeElapsed += frameTime;
    DrawLine();
    Grow(frameTime);
    // With a wait of 0 the circle blasts in its first Update, after being drawn and grown once.
    if (TimeElapsed >= WaitTime) {
        Explode();
    }
}

void CircleExplosion::DrawLine() {
    // The time scale test keeps the line still while the game is paused; otherwise the jitter
    // would go on in a frozen scene.
    if (!LineActive || !RootEnemy || !LineRen || engine::Time::timeScale() == 0.0f) {
        return;
    }
    const engine::Vector3 from = transform().position();
    const engine::Vector3 to = RootEnemy->transform().position();
    const float distance = engine::Distance(engine::Vector2(from), engine::Vector2(to));
    LineRen->SetPosition(0, from);
    for (int point = 1; point < kLinePointCount - 1; ++point) {
        const float fraction = engine::Mathf::Clamp01(distance * static_cast<float>(point) / kLineSpan);
        LineRen->SetPosition(point, JitteredLinePoint(from, to, fraction));
    }
    LineRen->SetPosition(kLinePointCount - 1, to);
}

// The circle grows at its own speed while the ring follows the wait, so a short wait can end
// before the circle has reached Size. The blast is unaffected, since Explode passes Size and not
// the current scale.
void CircleExplosion::Grow(float frameTime) {
    const engine::Vector3 scale = transform().localScale();
    const engine::Vector2 grown = engine::MoveTowards(engine::Vector2(scale.x, scale.y),
                                                      engine::Vector2(Size, Size), kGrowSpeed * frameTime);
    transform().SetLocalScale({grown.x, grown.y, 0.0f});
    if (Ring) {
        // A wait of 0 or less has no fraction to fill: the ring is full at once.
        const float filled = WaitTime > 0.0f ? engine::Mathf::Clamp01(TimeElapsed / WaitTime) : 1.0f;
        SetUniformScale(*Ring, filled);
    }
}

// OnImpact allows one blast per ParamSet. The circle is handed back last, after the blast, shake
// and cross have read its position and values.
void CircleExplosion::Explode() {
    if (OnImpact) {
        return;
    }
    explosion_blast::Blast(position2D(), Size, Attack, AttackElement, SoundPlay);
    OnImpact = true;
    if (CameraShake) {
        ShakeCamera();
    }
    if (isExa) {
        SetCross();
    }
    attack_hits::ReturnToPool(gameObject());
}

void CircleExplosion::SetCross() {
    EnemyAttackManager* factory = EnemyAttackManager::Instance.get();
    if (factory == nullptr) {
        return;
    }
    const engine::Vector2 centre = position2D();
    for (int ring = 0; ring < kCrossRingCount; ++ring) {
        const float reach = kCrossRingSpacing * static_cast<float>(ring);
        const float delay = ExaDelay * static_cast<float>(ring);
        for (size_t arm = 0; arm < kCrossArms.size(); ++arm) {
            const engine::Vector2 place = centre + engine::Mathf::DirectionFromAngle(kCrossArms[arm]) * reach;
            // One sound per ring: its first arm's.
            factory->InvisibleDelayBombSet(RootEnemy.get(), place, 0.0f, Attack, AttackElement, delay, Size,
                                           SoundPlay && arm == 0);
        }
    }
}

void CircleExplosion::ShakeCamera() const {
    if (MainScene_Camera::Instance) {
        MainScene_Camera::Instance->CameraShake(kShakeSteps, kShakeSize);
    }
}

// The burst belongs to being switched off, not to the blast, so a circle that ends because its
// owner is gone emits it too. Its size and colour are those of the latest ParamSet.
void CircleExplosion::OnDisable() {
    if (EffectManager::Instance) {
        EffectManager::Instance->ExplosionEffect_Emit(position2D(), kFadeBurstCount, Size, kFadeBurstType,
                                                      EffectColor);
    }
}

engine::Vector2 CircleExplosion::position2D() const {
    return transform().position();
}

}  // namespace game
