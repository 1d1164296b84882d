// The game's angle convention and the small aim and damage helpers that the heroine, the guns, the
// bullets, the enemies and their attacks share. Angles are degrees, 0 up, growing counter-clockwise;
// an object rotated by a faces along (-sin a, cos a). Nothing here normalises an angle.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"

namespace game {

class BulletBase;

class BulletCalc {
public:
    // Enemy target points found by the latest GetNearEnemy.
    static int FieldEnemyCount;

    // -270 to 90; equal points give -90.
    static float GetAim(engine::Vector2 BeforePos, engine::Vector2 AfterPos);
    // The unit vector between the points, or (0, 0) when they are closer than 0.00001.
    static engine::Vector2 GetAimVec(engine::Vector2 BeforePos, engine::Vector2 AfterPos);
    // The object's facing mirrored off a surface of the given unit normal, as an angle.
    static float GetBoundRad(const engine::GameObject& BeforePosObj, engine::Vector2 TargetPos,
                             engine::Vector2 TargetNormal);
    static int DamageCalc(int SetDamage);
    static int CriticalDamageCalc(float SetDamage, const BulletBase& bulletbase);
    // The nearest enemy target point with no wall between, or null.
    static engine::GameObject* GetNearEnemy(engine::Vector2 SetPos);
    static engine::GameObject* GetNearEnemy_NonWall(engine::Vector2 SetPos);
    // hh:mm:ss.ss, always with '.'.
    static std::string FloatToTime(float SetTime);
};

}  // namespace game
