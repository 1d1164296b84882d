// A turn about the object's own z axis adds to its local rotation, whatever its parents' turns.
#include "game/ui/hub/ObjectRotater.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void ObjectRotater::Update() {
    engine::Transform& turned = transform();
    turned.SetLocalRotation(turned.localRotation() + RotateSpeed.z * engine::Time::deltaTime());
}

}  // namespace game
