// Filling in advance makes each instance at the pool's own place and then returns them all.
#include "game/ui/hub/UI_Pool.h"

#include "engine/core/Transform.h"

namespace game {

engine::GameObject* UI_Pool::GetGameObject(const std::shared_ptr<const engine::Template>& source,
                                           engine::Vector2 position, float rotation) {
    return TakeFromPool(pooledGameObjects, gameObject(), source, position, rotation, kMissingInstanceLog);
}

void UI_Pool::ReleaseGameObject(engine::GameObject* go) {
    ReturnToPool(gameObject(), go);
}

void UI_Pool::AllPooling() {
    ReturnAllChildren(gameObject());
}

void UI_Pool::PrePooling() {
    if (!PrePool) {
        return;
    }
    const engine::Vector3 here = transform().position();
    for (size_t slot = 0; slot < PrePoolObj.size(); ++slot) {
        // A template without a count at its index counts as 0, so nothing is made for it in
        // advance.
        const int count = slot < PrePoolCount.size() ? PrePoolCount[slot] : 0;
        for (int made = 0; made < count; ++made) {
            // Instances stay active until the final AllPooling. Returned one by one, the same
            // resting object would be reused: a count of 3 would leave one instance, not three.
            GetGameObject(PrePoolObj[slot], {here.x, here.y}, 0.0f);
        }
    }
    AllPooling();
}

void UI_Pool::ResetPool() {
    // Emptied first, so PrePooling makes new instances.
    EmptyPool(pooledGameObjects, gameObject());
    PrePooling();
}

}  // namespace game
