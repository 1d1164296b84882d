// A trail left behind by its moving object: while emitting, the object's position is added whenever it
// has moved minVertexDistance from the last point; every point lives `time` scaled seconds.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/CacheLine.h"
#include "engine/core/Fields.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace detail {
class AfterUpdateList;
}

struct TrailPoint {
    Vector3 position;
    double laidAt = 0.0;  // on the trail's own clock of scaled seconds
};

class TrailRenderer : public Renderer {
public:
    float startWidth = 1.0f;  // at the object
    float endWidth = 1.0f;    // at the oldest point
    Color startColor = Color::White();
    Color endColor = Color::White();
    // What every frame's advance reads, on one cache line together with the trail's own state below.
    alignas(kCacheLineBytes) float time = 5.0f;
    float minVertexDistance = 0.1f;
    bool emitting = true;

    SELKA_FIELDS(time, startWidth, endWidth, emitting, minVertexDistance)

    TrailRenderer();
    ~TrailRenderer() override;

    // Oldest point first.
    std::span<const TrailPoint> points() const { return std::span(trail).subspan(firstLive); }
    void Clear() {
        trail.clear();
        firstLive = 0;
    }

private:
    static detail::AfterUpdateList& LiveTrails();
    // The frame pass waits on memory more than it works: it fetches the lines of the trails ahead.
    static void FetchOwnLines(const TrailRenderer* trail);
    void FetchReachedLines() const;
    void AdvanceFrame(float deltaTime);
    void DropExpired();
    void LayPoint(Vector3 position);

    double clock = 0.0;
    // The oldest live point's, kept so that a frame which drops nothing reads no point; stale while the
    // trail is empty.
    double oldestLaidAt = 0.0;
    // Expired points are only counted off the front, and cleared out when all have expired or when the
    // buffer is full and they are its larger part, so a trail that drops a point every frame does not
    // shift the rest every frame.
    size_t firstLive = 0;
    std::vector<TrailPoint> trail;
};

}  // namespace engine
