// Point access with checked indices: a bad index is a caller's error, logged and ignored. Callers may
// set points every frame, so the line is only built when a sink takes it.
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

void LogMissingPoint(const LineRenderer& line, int index) {
    Log::Error([&line, index] {
        return "LineRenderer on " + line.name() + ": no point " + std::to_string(index) + " of " +
               std::to_string(line.positionCount());
    });
}

}  // namespace

void LineRenderer::SetPositionCount(int count) {
    points.resize(static_cast<size_t>(std::max(count, 0)));
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        LogMissingPoint(*this, index);
        return;
    }
    points[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        LogMissingPoint(*this, index);
        return {};
    }
    return points[static_cast<size_t>(index)];
}

}  // namespace engine
