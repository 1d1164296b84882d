// Requests walk their template's list from the start, so the first free instance in creation order is
// the one handed out.
#include "game/flow/TemplatePool.h"

namespace game {

engine::GameObject* TemplatePool::GetGameObject(const std::shared_ptr<const engine::Template>& source,
                                                engine::Vector2 position, float rotation) {
    return TakeFromPool(pooledGameObjects, gameObject(), source, position, rotation, kMissingInstanceLog);
}

void TemplatePool::ReleaseGameObject(engine::GameObject* go) {
    ReturnToPool(gameObject(), go);
}

void TemplatePool::AllPooling() {
    ReturnAllChildren(gameObject());
}

void TemplatePool::PrePooling() {
    if (!PrePool) {
        return;
    }
    PrePoolInto(pooledGameObjects, gameObject(), PrePoolObj, PrePoolObj_Count, kPrePoolPosition,
                transform().rotation(), kMissingInstanceLog);
}

void TemplatePool::ResetPool() {
    EmptyPool(pooledGameObjects, gameObject());
    PrePooling();
}

}  // namespace game
