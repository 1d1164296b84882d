// A rectangle destroyed with part of its window is skipped.
#include "game/ui/hub/ImageRotater.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void ImageRotater::Update() {
    const float turn = RotateSpeed * engine::Time::unscaledDeltaTime();
    for (const engine::Ref<engine::RectTransform>& target : TargetRect) {
        if (target) {
            engine::Transform& turned = target->transform();
            turned.SetLocalRotation(turned.localRotation() + turn);
        }
    }
}

}  // namespace game
