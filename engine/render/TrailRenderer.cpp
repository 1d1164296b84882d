// Ages the trail by the frame's scaled time, drops points older than `time`, then lays the next one.
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/detail/AfterUpdateList.h"

namespace engine {

detail::AfterUpdateList& TrailRenderer::LiveTrails() {
    static detail::AfterUpdateList list(
        [](Behaviour& member) { static_cast<TrailRenderer&>(member).AdvanceFrame(); });
    return list;
}

TrailRenderer::TrailRenderer() {
    LiveTrails().Add(*this);
}

TrailRenderer::~TrailRenderer() {
    LiveTrails().Remove(*this);
}

void TrailRenderer::AdvanceFrame() {
    const float seconds = Time::deltaTime();
    for (TrailPoint& point : trail) {
        point.age += seconds;
    }
    // Every point ages alike, so the ages fall along the trail and the expired points are its front.
    const auto firstLive = std::find_if(trail.begin(), trail.end(),
                                        [this](const TrailPoint& point) { return point.age < time; });
    trail.erase(trail.begin(), firstLive);
    const Vector3 here = transform().position();
    if (emitting && (trail.empty() || (here - trail.back().position).Magnitude() >= minVertexDistance)) {
        trail.push_back({here, 0.0f});
    }
}

}  // namespace engine
