/*
 * Keeps no state of its own: the container's children are the list, and the waiting ids belong to
 * the caller, so only the order of the caller's calls ties the steps together.
 */
#include "game/ui/hub/PooledListSteps.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace game {

void ReturnListToPool(engine::GameObject* container, UI_Pool* pool) {
    if (!container || !pool) {
        return;
    }
    // Each SetParent takes the front child out of this same list, which is what ends the loop, so
    // the pool must not sit on the container itself.
    while (!container->children().empty()) {
        container->children().front()->transform().SetParent(&pool->transform());
    }
    pool->AllPooling();
}

engine::GameObject* TakeListObject(UI_Pool* pool, engine::GameObject* container) {
    if (!pool || !container || pool->PrePoolObj.empty()) {
        engine::Log::Warning("PooledListSteps: a list lacks its pool, its template or its container");
        return nullptr;
    }
    engine::GameObject* object = pool->GetGameObject(pool->PrePoolObj.front(), {0.0f, 0.0f}, 0.0f);
    if (object) {
        object->transform().SetParent(&container->transform());
        object->transform().SetLocalScale(engine::Vector3::One());
    }
    return object;
}

std::optional<int> TakeFirstWaiting(std::vector<int>& waiting) {
    if (waiting.empty()) {
        return std::nullopt;
    }
    const int id = waiting.front();
    waiting.erase(waiting.begin());
    return id;
}

}  // namespace game
