// A line through a list of points, its width and colour running from the first point to the last; its
// texture scrolls with the material's main texture offset.
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    std::vector<Vector3> points;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    bool useWorldSpace = true;  // false: points are relative to the object

    int positionCount() const { return static_cast<int>(points.size()); }
    void SetPositionCount(int count);
    // An index outside the points is refused with a log line.
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
};

}  // namespace engine
