// The heroine's use of room objects: she stands on one when a short line down her own up axis meets
// it; every frame tells it so, and a release of the gesture that neither dashes nor was spent
// elsewhere uses it.
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/AccessObject.h"
#include "game/flow/SoundPool.h"

namespace game {
namespace {

constexpr float kAccessObjectReach = 0.02f;
constexpr std::string_view kAccessObjectTag = "AccessObject";
constexpr int kUsedSound = 1;

}  // namespace

AccessObject* PlayerBase::AccessObjectUnderHer() const {
    const engine::Vector2 from = position2D();
    const engine::Vector2 to = from - transform().up() * kAccessObjectReach;
    const engine::RaycastHit2D hit =
        engine::Physics2D::Linecast(from, to, {1u << engine::LayerMask::kAccessObjectLayer});
    engine::GameObject* object = hit.gameObject();
    return object && object->CompareTag(kAccessObjectTag) ? object->GetComponent<AccessObject>() : nullptr;
}

bool PlayerBase::AccessObjectCheck() {
    AccessObject* target = AccessObjectUnderHer();
    if (!target || !target->isAccessEnabled) {
        return false;
    }
    if (SoundPool::Instance) {
        SoundPool::Instance->PreSetSoundPlay(kUsedSound);
    }
    isAimRadOpen = false;
    isAttackMode = false;
    isAiming = false;
    target->Access();
    return true;
}

void PlayerBase::AccessPointer() {
    if (AccessObject* under = AccessObjectUnderHer()) {
        under->OnPointer();
    }
}

}  // namespace game
