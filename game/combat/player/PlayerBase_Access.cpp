// The heroine's use of room objects: she stands on one when a short line down her own up axis meets
// it, and a release of the pointer while she stands there uses it. A release over the interface
// belongs to the interface.
#include "engine/input/Input.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/EventSystem.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/AccessObject.h"
#include "game/core/MainManager.h"
#include "game/flow/SoundPool.h"

namespace game {
namespace {

constexpr float kAccessObjectReach = 0.02f;
constexpr std::string_view kAccessObjectTag = "AccessObject";
constexpr int kUsedSound = 1;

bool PointerOverInterface() {
    const engine::EventSystem* events = engine::EventSystem::current();
    const engine::Vector3 pointer = engine::Input::mousePosition();
    return events && events->Raycast({pointer.x, pointer.y});
}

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

// The touch input will tell a tap from the start of a dash and make the release call itself; until it
// does, every release of the pointer outside the interface is a tap.
void PlayerBase::LateUpdate() {
    if (AccessObject* under = AccessObjectUnderHer()) {
        under->OnPointer();
    }
    if (engine::Input::GetMouseButtonUp(0) && MainManager::Required().isPlayerControllEnabled &&
        !PointerOverInterface()) {
        AccessObjectCheck();
    }
}

}  // namespace game
