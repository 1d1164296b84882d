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

// The second pass takes back what the first one made, so each template ends with exactly its count
// of resting bullets.
void GunsBulletPool::BulletPool() {
    ResetPool();
    PrePooling();
}

void GunsBulletPool::ResetPool() {
    EmptyPool(pooledBullets, gameObject());
    PrePooling();
}

void GunsBulletPool::PrePooling() {
    if (!PrePool) {
        return;
    }
    PrePoolInto(pooledBullets, gameObject(), PrePoolObj, PrePoolCount, kPrePoolPosition, 0.0f,
                TemplatePool::kMissingInstanceLog);
}

}  // namespace game
