// Requests walk their template's list from the start, so the first free instance in creation order is
// the one handed out.
#include "game/flow/TemplatePool.h"

namespace game {

namespace {

constexpr engine::Vector2 kAdvanceFillPosition{1000.0f, 1000.0f};  // out of every room's sight

}  // namespace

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
    for (size_t slot = 0; slot < PrePoolObj.size(); ++slot) {
        const int count = slot < PrePoolObj_Count.size() ? PrePoolObj_Count[slot] : 0;
        for (int made = 0; made < count; ++made) {
            GetGameObject(PrePoolObj[slot], kAdvanceFillPosition, transform().rotation());
        }
    }
    AllPooling();
}

void TemplatePool::ResetPool() {
    EmptyPool(pooledGameObjects, gameObject());
    PrePooling();
}

}  // namespace game
