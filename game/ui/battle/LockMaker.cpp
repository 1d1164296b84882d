// The n-th marker shown waits n steps before it lights up, so markers placed together light up one by
// one. The count of markers shown never drops below zero: a hide that no show matched must not give
// the next markers shorter waits.
#include "game/ui/battle/LockMaker.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/flow/SoundPool.h"
#include "game/ui/battle/OverWorldPoint.h"
#include "game/ui/hub/ColorStorage.h"

namespace game {
namespace {

constexpr engine::Color kLitColor{1.0f, 0.0f, 0.0f, 1.0f};
constexpr int kLightUpSoundPreset = 0;

}  // namespace

void LockMaker::OnEnable() {
    transform().SetLocalScale(engine::Vector3::One());
    onActive = false;
    if (Rect) {
        Rect->SetSizeDelta(AnimSize);
    }
    ActiveCount += 1;
    TimeDelay = static_cast<float>(ActiveCount) * kLightUpDelayStep;
    if (image) {
        image->color = ColorStorage::ElaseColor;
    }
}

void LockMaker::Update() {
    const float dt = engine::Time::unscaledDeltaTime();
    transform().SetLocalScale(engine::Vector3::One());
    TimeDelay -= dt;
    if (TimeDelay > 0.0f) {
        return;
    }
    if (!onActive) {
        onActive = true;
        if (image) {
            image->color = kLitColor;
        }
        if (SoundPool::Instance) {
            SoundPool::Instance->PreSetSoundPlay(kLightUpSoundPreset);
        }
    }
    if (!Rect) {
        return;
    }
    if (LockTarget) {
        const engine::Vector3 target = LockTarget->transform().position();
        PlaceOverWorldPoint(*Rect, {target.x, target.y});
    }
    Rect->SetSizeDelta(engine::MoveTowards(Rect->sizeDelta(), TargetSize, AnimSpeed * dt));
}

void LockMaker::OnDisable() {
    ActiveCount = std::max(0, ActiveCount - 1);
}

}  // namespace game
