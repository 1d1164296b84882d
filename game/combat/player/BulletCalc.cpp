// The angle formulas work in single precision with the float-rounded degrees-per-radian factor, so
// that every figure the game derives from an angle comes out the same on every build.
#include "game/combat/player/BulletCalc.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/player/BulletBase.h"
#include "game/core/TextNumbers.h"

namespace game {

namespace {

constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kFarthestTarget = 10000.0f;  // world units; a target this far is never chosen
constexpr std::string_view kEnemyTargetPointTag = "EnemyTargetPoint";
constexpr std::string_view kEnemyTag = "Enemy";
constexpr engine::LayerMask kWallLayer{1u << engine::LayerMask::kGroundLayer};
constexpr int kMaxHours = 99;

// The first of the strictly nearest objects within kFarthestTarget that `isVisible` accepts; the
// test runs only on a point nearer than the best so far, so walls are cast as rarely as possible.
template <class Visible>
engine::GameObject* Nearest(const std::vector<engine::GameObject*>& objects, engine::Vector2 from,
                            Visible isVisible) {
    float bestDistance = kFarthestTarget;
    engine::GameObject* nearest = nullptr;
    for (engine::GameObject* object : objects) {
        const engine::Vector2 point = object->transform().position();
        const float distance = engine::Distance(from, point);
        if (distance < bestDistance && isVisible(point)) {
            bestDistance = distance;
            nearest = object;
        }
    }
    return nearest;
}

std::string ZeroPadded(std::string text, size_t width) {
    return text.size() < width ? std::string(width - text.size(), '0') + text : text;
}

// Fixed-point with two decimals and '.' whatever the locale.
std::string TwoDecimals(float value) {
    std::array<char, 64> buffer{};
    auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 2);
    return std::string(buffer.data(), result.ptr);
}

}  // namespace

int BulletCalc::FieldEnemyCount = 0;

float BulletCalc::GetAim(engine::Vector2 BeforePos, engine::Vector2 AfterPos) {
    const float dx = AfterPos.x - BeforePos.x;
    const float dy = AfterPos.y - BeforePos.y;
    return std::atan2(dy, dx) * kDegreesPerRadian - 90.0f;
}

engine::Vector2 BulletCalc::GetAimVec(engine::Vector2 BeforePos, engine::Vector2 AfterPos) {
    return (AfterPos - BeforePos).Normalized();
}

float BulletCalc::GetBoundRad(const engine::GameObject& BeforePosObj, engine::Vector2 TargetPos,
                              engine::Vector2 TargetNormal) {
    const engine::Vector2 facing = BeforePosObj.transform().up();
    const engine::Vector2 mirrored = facing - 2.0f * engine::Dot(TargetNormal, facing) * TargetNormal;
    return GetAim(TargetPos, TargetPos + mirrored);
}

int BulletCalc::DamageCalc(int SetDamage) {
    return SetDamage;
}

int BulletCalc::CriticalDamageCalc(float SetDamage, const BulletBase& bulletbase) {
    return static_cast<int>(std::floor(bulletbase.CriticalDamage * SetDamage));
}

engine::GameObject* BulletCalc::GetNearEnemy(engine::Vector2 SetPos) {
    const std::vector<engine::GameObject*> targets =
        engine::GameObject::FindGameObjectsWithTag(kEnemyTargetPointTag);
    FieldEnemyCount = static_cast<int>(targets.size());
    return Nearest(targets, SetPos, [SetPos](engine::Vector2 point) {
        return !engine::Physics2D::Linecast(SetPos, point, kWallLayer);
    });
}

engine::GameObject* BulletCalc::GetNearEnemy_NonWall(engine::Vector2 SetPos) {
    return Nearest(engine::GameObject::FindGameObjectsWithTag(kEnemyTag), SetPos,
                   [](engine::Vector2) { return true; });
}

std::string BulletCalc::FloatToTime(float SetTime) {
    const float hours = std::clamp(std::floor(SetTime / 3600.0f), 0.0f, static_cast<float>(kMaxHours));
    const float totalMinutes = std::floor(SetTime / 60.0f);
    const float minutes = totalMinutes - std::floor(totalMinutes / 60.0f) * 60.0f;
    const float seconds = std::fmod(SetTime, 60.0f);
    return ZeroPadded(IntegerText(static_cast<int>(hours)), 2) + ":" +
           ZeroPadded(IntegerText(static_cast<int>(minutes)), 2) + ":" + ZeroPadded(TwoDecimals(seconds), 5);
}

}  // namespace game
