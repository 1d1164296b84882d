// The rectangle is the object's own, taken once it starts.
#include "game/ui/hub/RectScaleSetter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace game {

void RectScaleSetter::Start() {
    rect = &engine::RectTransform::Of(gameObject());
}

void RectScaleSetter::Update() {
    if (rect) {
        rect->transform().SetLocalScale(engine::Vector3::One());
    }
}

}  // namespace game
