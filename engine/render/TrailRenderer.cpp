// Runs the trail's clock on by the frame's scaled time, drops points older than `time`, then lays the
// next one.
#include "engine/render/TrailRenderer.h"

#include <cstddef>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/detail/AfterUpdateList.h"

namespace engine {

// Inline, as are DropExpired and LayPoint: the pass below is their only caller, and reaching them would
// cost about as much as their work.
inline void TrailRenderer::AdvanceFrame(float deltaTime) {
    clock += deltaTime;
    DropExpired();
    if (!emitting) {
        return;
    }
    const Vector3 here = transform().position();
    if (firstLive == trail.size() || (here - trail.back().position).Magnitude() >= minVertexDistance) {
        LayPoint(here);
    }
}

// The points were laid in clock order, so the expired ones are the front of the live part.
inline void TrailRenderer::DropExpired() {
    const double lifetime = time;
    if (firstLive == trail.size() || !(clock - oldestLaidAt >= lifetime)) {
        return;
    }
    const size_t count = trail.size();
    size_t live = firstLive + 1;
    while (live < count && clock - trail[live].laidAt >= lifetime) {
        ++live;
    }
    if (live == count) {
        Clear();
        return;
    }
    firstLive = live;
    oldestLaidAt = trail[live].laidAt;
}

// A full buffer whose dead part is the larger one makes room by moving the live part to its front, so
// the live points move once per filling of the buffer rather than once per lifetime.
inline void TrailRenderer::LayPoint(Vector3 position) {
    if (firstLive == trail.size()) {
        oldestLaidAt = clock;
    } else if (trail.size() == trail.capacity() && firstLive * 2 >= trail.size()) {
        trail.erase(trail.begin(), trail.begin() + static_cast<std::ptrdiff_t>(firstLive));
        firstLive = 0;
    }
    trail.push_back({position, clock});
}

// Prefetching never faults, so a trail that left the list meanwhile (null) costs nothing.
void TrailRenderer::FetchOwnLines(const TrailRenderer* trail) {
    __builtin_prefetch(trail);
    __builtin_prefetch(trail != nullptr ? &trail->time : nullptr);
}

// The lines that this trail's advance, a few trails on, will read: the kept position, the laid time
// that a drop reads first, and the last point together with the slot after it, which a new point fills.
void TrailRenderer::FetchReachedLines() const {
    __builtin_prefetch(&transform());
    const auto base = reinterpret_cast<uintptr_t>(trail.data());
    __builtin_prefetch(reinterpret_cast<const void*>(base + (firstLive + 1) * sizeof(TrailPoint) +
                                                     offsetof(TrailPoint, laidAt)));
    const uintptr_t end = base + trail.size() * sizeof(TrailPoint);
    __builtin_prefetch(reinterpret_cast<const void*>(end - sizeof(TrailPoint)));
    __builtin_prefetch(reinterpret_cast<const void*>(end + sizeof(TrailPoint) - 1), 1);
}

// Nothing a trail does changes the frame's time, so the pass reads it once for all of them.
detail::AfterUpdateList& TrailRenderer::LiveTrails() {
    static detail::AfterUpdateList list([](detail::AfterUpdateList& trails) {
        const float deltaTime = Time::deltaTime();
        trails.AdvanceEach<TrailRenderer>(
            [deltaTime](TrailRenderer& trail) { trail.AdvanceFrame(deltaTime); }, &FetchOwnLines,
            [](const TrailRenderer& trail) { trail.FetchReachedLines(); });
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
