// The line needs its two points, which a fresh line renderer lacks; without a target its far end stays
// where it was last put.
#include "game/ui/hub/LineConnector.h"

namespace game {
namespace {

constexpr int kLinePoints = 2;

}  // namespace

void LineConnector::Awake() {
    LineRen = GetComponent<engine::LineRenderer>();
    if (LineRen && LineRen->positionCount() < kLinePoints) {
        LineRen->SetPositionCount(kLinePoints);
    }
}

void LineConnector::Update() {
    if (!LineRen) {
        return;
    }
    LineRen->SetPosition(0, transform().position() + BeforeMargin);
    if (TargetObj) {
        LineRen->SetPosition(1, TargetObj->transform().position() + TargetMargin);
    }
}

}  // namespace game
