// The bullet pool keeps the rules every pool of the game shares (PooledInstances), under its gun.
#include "game/combat/player/GunsBulletPool.h"

#include "game/flow/TemplatePool.h"

namespace game {

engine::GameObject* GunsBulletPool::GetGameObject(const std::shared_ptr<const engine::Template>& source,
                                                  engine::Vector2 position, float rotation) {
    return TakeFromPool(pooledBullets, gameObject(), source, position, rotation,
                        TemplatePool::kMissingInstanceLog);
}

void GunsBulletPool::ReleaseGameObject(engine::GameObject* go) {
    ReturnToPool(gameObject(), go);
}

void GunsBulletPool::AllPooling() {
    ReturnAllChildren(gameObject());
}

void GunsBulletPool::BulletPool() {}


}  // namespace game
