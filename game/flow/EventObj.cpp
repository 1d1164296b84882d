// The glide and the growth land exactly on their targets once within a frame's reach; both, and the
// particle timer, stop with game time.
#include "game/flow/EventObj.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Vector3.h"
#include "game/flow/EffectManager.h"

namespace game {
namespace {

using engine::Vector3;

// Every trail particle: one at a time, this size and emission radius.
constexpr int kTrailCount = 1;
constexpr float kTrailSize = 0.12f;
constexpr float kTrailRadius = 0.43f;
constexpr int kLastElement = 4;

struct TrailParticle {
    int kind;  // the simple-particle id
    int element;
};
constexpr std::array<TrailParticle, 4> kQuarnCoreTrail = {
    {{0, 0}, {0, kLastElement}, {1, 0}, {1, kLastElement}}};

void Emit(EffectManager& effects, engine::Vector2 position, TrailParticle particle) {
    effects.SimpleParticle_Emit(particle.kind, position, kTrailCount, kTrailSize, particle.element,
                                kTrailRadius);
}

}  // namespace

// The target starts as the object's own position, so Update holds it in place until MoveTargetSet
// is called. A target set before Awake runs would be overwritten here.
void EventObj::Awake() {
    MoveTargetPos = transform().position();
    if (isSizeMove) {
        transform().SetLocalScale(Vector3::Zero());
    }
}

// May be called in mid-glide: the next Update goes on from the current position at the new speed.
void EventObj::MoveTargetSet(engine::Vector2 SetTargetPos, float SetMoveSpeed) {
    MoveTargetPos = SetTargetPos;
    MoveSpeed = SetMoveSpeed;
}

void EventObj::Update() {
    const float seconds = engine::Time::deltaTime();
    Move(seconds);
    if (isSizeMove) {
        Grow(seconds);
    }
    effectTime += seconds;
    // The surplus over the interval is dropped, not carried over, so a frame emits at most one
    // trail. With frames of 0.03 s the timer passes 0.1 at 0.12, which is every fourth frame.
    if (effectTime > kEffectInterval) {
        effectTime = 0.0f;
        EmitTrail();
    }
}

void EventObj::Move(float seconds) {
    const engine::Vector2 position =
        engine::MoveTowards(engine::Vector2(transform().position()), MoveTargetPos, MoveSpeed * seconds);
    transform().SetPosition(position);  // a point of the plane: z becomes 0
}

// The step is the elapsed seconds themselves: MoveSpeed has no part in it, and a larger BaseScale
// takes longer to reach.
void EventObj::Grow(float seconds) {
    const Vector3 full{BaseScale, BaseScale, BaseScale};
    transform().SetLocalScale(engine::MoveTowards(transform().localScale(), full, seconds));
}

void EventObj::EmitTrail() const {
    // Without the manager this trail is skipped; Update has already reset the timer, so the next
    // try comes an interval later.
    EffectManager* effects = EffectManager::Instance.get();
    if (effects == nullptr) {
        return;
    }
    const engine::Vector2 position = transform().position();
    // QuarnCore emits the 4 particles of its table, elements 0 and 4 in both kinds. QuarnCore_B
    // emits elements 0 to 4 in both kinds, 10 in all.
    switch (objtype) {
        case ObjType::QuarnCore:
            for (TrailParticle particle : kQuarnCoreTrail) {
                Emit(*effects, position, particle);
            }
            break;
        case ObjType::QuarnCore_B:
            for (int element = 0; element <= kLastElement; ++element) {
                Emit(*effects, position, {0, element});
                Emit(*effects, position, {1, element});
            }
            break;
        case ObjType::None:
            break;
    }
}

}  // namespace game
