// Shows an object only while a rectangle is on the game camera's screen: while either of its two
// outer corners lies inside the viewport rectangle.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

namespace game {

class UI_VisibleChecker : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> TargetRect;  // watched
    engine::Ref<engine::GameObject> TargetObj;      // switched
    engine::Rect rect{0.0f, 0.0f, 1.0f, 1.0f};      // viewport rectangle

protected:
    void Update() override;

private:
    bool IsCornerVisible(engine::Vector2 corner) const;
};

}  // namespace game
