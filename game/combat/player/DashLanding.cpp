// The landing tables; the first matching rule wins in both.
#include "game/combat/player/DashLanding.h"

namespace game::DashLanding {

namespace {

constexpr float kWallSide = 0.8f;
constexpr float kFacingSide = 0.5f;

// One quadrant of the travel (the signs of its x and y): a wall across the way (the normal's x past
// 0.5 on the given side) turns her one way, else a floor or ceiling (the normal's y) the other.
struct FacingRule {
    float travelX;
    float travelY;
    float wallAcrossX;
    bool isLeftAcrossWall;
    float floorOrCeilingY;
    bool isLeftOnFloorOrCeiling;
};
constexpr FacingRule kFacingRules[] = {
    {1.0f, 1.0f, -1.0f, false, -1.0f, true},
    {-1.0f, 1.0f, 1.0f, true, -1.0f, false},
    {-1.0f, -1.0f, 1.0f, false, 1.0f, true},
    {1.0f, -1.0f, -1.0f, true, 1.0f, false},
};

}  // namespace

float LandingAngle(engine::Vector2 wallNormal, float current) {
    const float x = wallNormal.x;
    const float y = wallNormal.y;
    if (x < -kWallSide) {
        return 90.0f;
    }
    if (x > kWallSide) {
        return 270.0f;
    }
    if (y > kWallSide) {
        return 0.0f;
    }
    if (y < -kWallSide) {
        return 180.0f;
    }
    if (x < 0.0f && y < 0.0f) {
        return 135.0f;
    }
    if (x < 0.0f && y > 0.0f) {
        return 45.0f;
    }
    if (x > 0.0f && y > 0.0f) {
        return 315.0f;
    }
    if (x > 0.0f && y < 0.0f) {
        return 225.0f;
    }
    return current;
}

std::optional<bool> FacesLeft(engine::Vector2 travel, engine::Vector2 wallNormal) {
    for (const FacingRule& rule : kFacingRules) {
        if (travel.x * rule.travelX <= 0.0f || travel.y * rule.travelY <= 0.0f) {
            continue;
        }
        if (wallNormal.x * rule.wallAcrossX > kFacingSide) {
            return rule.isLeftAcrossWall;
        }
        if (wallNormal.y * rule.floorOrCeilingY > kFacingSide) {
            return rule.isLeftOnFloorOrCeiling;
        }
    }
    return std::nullopt;
}

}  // namespace game::DashLanding
