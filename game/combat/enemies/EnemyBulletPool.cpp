#include "game/combat/enemies/EnemyBulletPool.h"

namespace game {

void EnemyBulletPool::BulletInstant(engine::GameObject*, engine::Vector2, float, int, int, int, float, float, float,
                                    float, float, bool, float, float, float, float, float, float, float, bool, int) {}

void EnemyBulletPool::AllPooling(bool) {}

}  // namespace game
