// Runs the trail's clock on by the frame's scaled time, drops points older than `time`, then lays the
// next one.
#include "engine/render/TrailRenderer.h"

#include <cstddef>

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
    clock += Time::deltaTime();
    DropExpired();
    const Vector3 here = transform().position();
    if (emitting &&
        (firstLive == trail.size() || (here - trail.back().position).Magnitude() >= minVertexDistance)) {
        trail.push_back({here, clock});
    }
}

// The points were laid in clock order, so the expired ones are the front of the live part.
void TrailRenderer::DropExpired() {
    while (firstLive < trail.size() && clock - trail[firstLive].laidAt >= static_cast<double>(time)) {
        ++firstLive;
    }
    if (firstLive * 2 >= trail.size()) {
        trail.erase(trail.begin(), trail.begin() + static_cast<std::ptrdiff_t>(firstLive));
        firstLive = 0;
    }
}

}  // namespace engine
