// Runs the trail's clock on by the frame's scaled time, drops points older than `time`, then lays the
// next one.
#include "engine/render/TrailRenderer.h"

#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/detail/AfterUpdateList.h"

namespace engine {

// Inline, as is DropExpired: the pass below is their only caller, and reaching them would cost about as
// much as their work.
inline void TrailRenderer::AdvanceFrame(float deltaTime) {
    clock += deltaTime;
    DropExpired();
    if (!emitting) {
        return;
    }
    const Vector3 here = transform().position();
    if (firstLive == trail.size() || (here - trail.back().position).Magnitude() >= minVertexDistance) {
        trail.push_back({here, clock});
    }
}

// The points were laid in clock order, so the expired ones are the front of the live part.
inline void TrailRenderer::DropExpired() {
    const size_t count = trail.size();
    const double lifetime = time;
    size_t live = firstLive;
    while (live < count && clock - trail[live].laidAt >= lifetime) {
        ++live;
    }
    if (live * 2 >= count) {
        trail.erase(trail.begin(), trail.begin() + static_cast<std::ptrdiff_t>(live));
        live = 0;
    }
    firstLive = live;
}

// Nothing a trail does changes the frame's time, so the pass reads it once for all of them.
detail::AfterUpdateList& TrailRenderer::LiveTrails() {
    static detail::AfterUpdateList list([](detail::AfterUpdateList& trails) {
        const float deltaTime = Time::deltaTime();
        trails.AdvanceEach<TrailRenderer>(
            [deltaTime](TrailRenderer& trail) { trail.AdvanceFrame(deltaTime); });
    });
    return list;
}

TrailRenderer::TrailRenderer() {
    LiveTrails().Add(*this);
}

TrailRenderer::~TrailRenderer() {
    LiveTrails().Remove(*this);
}

}  // namespace engine
