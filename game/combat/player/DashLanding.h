// How the heroine stands after a move: the rotation that puts her feet on a wall of a given normal,
// and the side she faces after travelling onto it. Both keep the value they are given when the wall
// or the travel tells nothing (the zero normal of a missed cast, a travel along an axis).
#pragma once

#include <optional>

#include "engine/math/Vector2.h"

namespace game::DashLanding {

// Degrees; the ±0.8 tests are strict, so a normal of (-0.8, 0.6) is a slope (45), not a wall.
float LandingAngle(engine::Vector2 wallNormal, float current);
// True to face left (the body layer flipped), false to face right, empty to keep the facing.
std::optional<bool> FacesLeft(engine::Vector2 travel, engine::Vector2 wallNormal);

}  // namespace game::DashLanding
