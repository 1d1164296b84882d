// The lock-on marker the encounter window puts on every enemy: the markers light up one after another,
// then follow their enemy and shrink to their resting size. It animates on unscaled time, since play is
// paused while it shows.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace detail {

inline int& LockMakerActiveCount() {
    static engine::ProcessLocal<int> count(engine::ProcessState::Lifetime::Runtime);
    return count.Get();
}

}  // namespace detail

class LockMaker : public engine::Behaviour {
public:
    static constexpr float kLightUpDelayStep = 0.2f;
    static constexpr engine::Vector2 TargetSize{64.0f, 64.0f};
    static constexpr engine::Vector2 AnimSize{128.0f, 128.0f};
    static constexpr float AnimSpeed = 500.0f;

    // Markers shown.
    static inline int& ActiveCount = detail::LockMakerActiveCount();

    float TimeDelay = 0.0f;
    bool onActive = false;
    SELKA_FIELDS(TimeDelay, onActive)

    engine::Ref<engine::RectTransform> Rect;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::GameObject> LockTarget;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
};

}  // namespace game
