// A trail left behind by its moving object: while emitting, the object's position is added whenever it
// has moved minVertexDistance from the last point; every point lives `time` scaled seconds.
#pragma once

#include <vector>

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
    float age = 0.0f;  // seconds since the point was laid
};

class TrailRenderer : public Renderer {
public:
    float time = 5.0f;
    float startWidth = 1.0f;  // at the object
    float endWidth = 1.0f;    // at the oldest point
    Color startColor = Color::White();
    Color endColor = Color::White();
    bool emitting = true;
    float minVertexDistance = 0.1f;

    SELKA_FIELDS(time, startWidth, endWidth, emitting, minVertexDistance)

    TrailRenderer();
    ~TrailRenderer() override;

    // Oldest point first.
    const std::vector<TrailPoint>& points() const { return trail; }
    void Clear() { trail.clear(); }

private:
    static detail::AfterUpdateList& LiveTrails();
    void AdvanceFrame();

    std::vector<TrailPoint> trail;
};

}  // namespace engine
