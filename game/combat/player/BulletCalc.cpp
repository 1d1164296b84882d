#include "game/combat/player/BulletCalc.h"

namespace game {

int BulletCalc::FieldEnemyCount = 0;

float BulletCalc::GetAim(engine::Vector2, engine::Vector2) { return 0.0f; }

engine::Vector2 BulletCalc::GetAimVec(engine::Vector2, engine::Vector2) { return {}; }

float BulletCalc::GetBoundRad(const engine::GameObject&, engine::Vector2, engine::Vector2) { return 0.0f; }

int BulletCalc::DamageCalc(int SetDamage) { return SetDamage; }

int BulletCalc::CriticalDamageCalc(float, const BulletBase&) { return 0; }

engine::GameObject* BulletCalc::GetNearEnemy(engine::Vector2) { return nullptr; }

engine::GameObject* BulletCalc::GetNearEnemy_NonWall(engine::Vector2) { return nullptr; }

std::string BulletCalc::FloatToTime(float) { return {}; }

}  // namespace game
