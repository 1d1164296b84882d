// Scalar helpers and the game's angle convention: degrees, 0 pointing up, growing counter-clockwise.
#pragma once

#include "engine/math/Vector2.h"

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1.17549435e-38f;

constexpr float Clamp(float value, float low, float high) {
    return value < low ? low : (value > high ? high : value);
}
constexpr int Clamp(int value, int low, int high) {
    return value < low ? low : (value > high ? high : value);
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
// Where value lies between a and b, clamped to 0..1; 0 when a equals b.
constexpr float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}
float MoveTowards(float current, float target, float maxDelta);
// Wraps t into [0, length), also for negative t.
float Repeat(float t, float length);
// Runs t back and forth between 0 and length.
float PingPong(float t, float length);
// Equal within a tolerance scaled to the operands, for comparisons after float arithmetic.
bool Approximately(float a, float b);
float Sign(float value);  // 1 for zero and positive values, -1 for negative ones
int FloorToInt(float value);
int CeilToInt(float value);
// Rounds half to even, as banker's rounding does.
int RoundToInt(float value);

// The sine and cosine of an angle, kept together so a turn used many times is worked out once.
struct Turn {
    float sine = 0.0f;
    float cosine = 1.0f;
};
Turn TurnOf(float angleDegrees);
// The up vector of an object turned by turn, as DirectionFromAngle gives it. Inline: every moving
// object asks its heading each frame.
constexpr Vector2 DirectionFromTurn(Turn turn) {
    return {-turn.sine, turn.cosine};
}
// The unit vector an object rotated by angleDegrees faces along: its up vector (-sin a, cos a).
Vector2 DirectionFromAngle(float angleDegrees);
// The angle, in the same convention, of a direction; in (-180, 180].
float AngleFromDirection(Vector2 direction);
// The shortest signed difference from current to target, in (-180, 180].
float DeltaAngle(float current, float target);
// Part of the way, t clamped to 0..1, from one turn about the depth axis to another along the shorter
// way round, as normalised interpolation between their unit quaternions goes: not at an even pace.
float NlerpAngle(float fromDegrees, float toDegrees, float t);
// Rotates v counter-clockwise by angleDegrees.
Vector2 Rotate(Vector2 v, float angleDegrees);
Vector2 Rotate(Vector2 v, Turn turn);

}  // namespace engine::Mathf
