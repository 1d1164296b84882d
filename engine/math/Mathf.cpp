// Implementations kept out of line where they need <cmath> beyond trivial use.
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

namespace {

// Serves both vector overloads of MoveTowards; a negative maxDistanceDelta moves the point away
// from the target.
template <class Vector>
Vector MoveTowardsPoint(Vector current, Vector target, float maxDistanceDelta) {
    Vector toTarget = target - current;
    float distance = toTarget.Magnitude();
    // Returning the target itself prevents overshoot, and the zero test keeps the division below
    // from dividing by zero when maxDistanceDelta is negative.
    if (distance <= maxDistanceDelta || distance == 0.0f) {
        return target;
    }
    return current + toTarget / distance * maxDistanceDelta;
}

}  // namespace

Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    return MoveTowardsPoint(current, target, maxDistanceDelta);
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    return MoveTowardsPoint(current, target, maxDistanceDelta);
}

Color Lerp(Color a, Color b, float t) {
    float k = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, a.a + (b.a - a.a) * k};
}

namespace Mathf {

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

float Repeat(float t, float length) {
    // Floor rather than truncation makes negative t wrap upwards: t = -90 with length 360 gives
    // -90 + 360 = 270. The clamp catches rounding error at the ends; length must not be zero.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
    // One period is there and back, so with length 3, t = 4 wraps to 4 and gives 3 - |4 - 3| = 2.
    float wrapped = Repeat(t, length * 2.0f);
    return length - std::fabs(wrapped - length);
}

bool Approximately(float a, float b) {
    float scale = std::max(std::fabs(a), std::fabs(b));
    // The Epsilon term keeps the tolerance above zero, since the strict comparison would otherwise
    // call two zeros different.
    return std::fabs(b - a) < std::max(1e-6f * scale, Epsilon * 8.0f);
}

float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}
int FloorToInt(float value) {
    // The cast alone would truncate towards zero; floor first turns -1.5 into -2. The result must
    // fit an int.
    return static_cast<int>(std::floor(value));
}
int CeilToInt(float value) {
    return static_cast<int>(std::ceil(value));
}
int RoundToInt(float value) {
    // Half to even rests on the default floating-point rounding mode: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(value));
}

Turn TurnOf(float angleDegrees) {
    float radians = angleDegrees * Deg2Rad;
    return {std::sin(radians), std::cos(radians)};
}

Vector2 DirectionFromAngle(float angleDegrees) {
    return DirectionFromTurn(TurnOf(angleDegrees));
}

float AngleFromDirection(Vector2 direction) {
    return std::atan2(-direction.x, direction.y) * Rad2Deg;
}

float DeltaAngle(float current, float target) {
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
    float delta = Repeat(target - current, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

float NlerpAngle(float fromDegrees, float toDegrees, float t) {
    const float k = Clamp01(t);
    constexpr float kDegreesPerRadian = 57.29578f;
    const float fromHalf = fromDegrees / kDegreesPerRadian * 0.5f;
    const float toHalf = toDegrees / kDegreesPerRadian * 0.5f;
    float toW = std::cos(toHalf);
    float toZ = std::sin(toHalf);
    const float fromW = std::cos(fromHalf);
    const float fromZ = std::sin(fromHalf);
    // A quaternion and its negation are the same turn, so a negative dot product means the negated
    // target lies nearer.
    if (fromW * toW + fromZ * toZ < 0.0f) {
        toW = -toW;
        toZ = -toZ;
    }
    const float w = fromW + (toW - fromW) * k;
    const float z = fromZ + (toZ - fromZ) * k;
    // atan2 needs only the ratio and signs of z and w, so the blend isn't normalised. The result
    // can lie outside -180..180.
    return 2.0f * std::atan2(z, w) * kDegreesPerRadian;
}

Vector2 Rotate(Vector2 v, float angleDegrees) {
    return Rotate(v, TurnOf(angleDegrees));
}

Vector2 Rotate(Vector2 v, Turn turn) {
    return {v.x * turn.cosine - v.y * turn.sine, v.x * turn.sine + v.y * turn.cosine};
}

}  // namespace Mathf
}  // namespace engine
