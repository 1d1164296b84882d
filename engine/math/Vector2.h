// Two-dimensional vectors in single precision, y up; the game's formulas are stated in float.
#pragma once

#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

    constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    constexpr Vector2& operator*=(float factor) { return *this = *this * factor; }
    constexpr bool operator==(const Vector2&) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y); }
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    // A vector too short to have a direction normalizes to zero rather than to NaN. Most directions
    // made from an angle are of length 1 to the last bit, and are their own result without the root
    // and the division, which each cast otherwise waits on.
    Vector2 Normalized() const {
        const float squared = SqrMagnitude();
        if (squared == 1.0f) {
            return *this;
        }
        const float length = std::sqrt(squared);
        return length > 1e-5f ? *this / length : Zero();
    }
};

constexpr Vector2 operator*(float factor, Vector2 v) {
    return v * factor;
}
constexpr float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}
// The z component of the 3D cross product: positive when b lies counter-clockwise of a.
constexpr float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}
inline float Distance(Vector2 a, Vector2 b) {
    return (a - b).Magnitude();
}
constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    float clamped = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return {a.x + (b.x - a.x) * clamped, a.y + (b.y - a.y) * clamped};
}
Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);

}  // namespace engine
