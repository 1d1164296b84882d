// A request walks the list from the start, so the first free instance in creation order is handed out.
#include "game/flow/PooledInstances.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace game {

namespace {

engine::Vector3 OnPlane(engine::Vector2 position) {
    return {position.x, position.y, 0.0f};
}

}  // namespace

engine::GameObject* PooledInstances::Add(engine::GameObject& pool, engine::Vector2 position, float rotation) {
    engine::GameObject* created = engine::Instantiate(*source, OnPlane(position), rotation, &pool);
    objects.emplace_back(created);
    return created;
}

engine::GameObject* PooledInstances::Take(engine::GameObject& pool, engine::Vector2 position, float rotation,
                                          std::string_view missingLog) {
    for (size_t index = 0; index < objects.size(); ++index) {
        engine::GameObject* entry = objects[index].get();
        if (entry == nullptr || entry->isDestroyed()) {
            objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(index));
            engine::GameObject* replacement = Add(pool, position, rotation);
            engine::Log::Warning([&] { return std::string(missingLog) + replacement->name(); });
            return replacement;
        }
        if (!entry->activeSelf()) {
            entry->transform().SetPosition(OnPlane(position));
            entry->transform().SetRotation(rotation);
            entry->SetActive(true);
            return entry;
        }
    }
    return Add(pool, position, rotation);
}

engine::GameObject* TakeFromPool(PooledTemplates& pooled, engine::GameObject& pool,
                                 const std::shared_ptr<const engine::Template>& source,
                                 engine::Vector2 position, float rotation, std::string_view missingLog) {
    if (source == nullptr) {
        return nullptr;
    }
    PooledInstances& instances = pooled[source.get()];
    if (instances.source == nullptr) {
        instances.source = source;
    }
    return instances.Take(pool, position, rotation, missingLog);
}

void PrePoolInto(PooledTemplates& pooled, engine::GameObject& pool,
                 const std::vector<std::shared_ptr<const engine::Template>>& templates,
                 const std::vector<int>& counts, engine::Vector2 position, float rotation,
                 std::string_view missingLog) {
    for (size_t slot = 0; slot < templates.size(); ++slot) {
        const int count = slot < counts.size() ? counts[slot] : 0;
        for (int made = 0; made < count; ++made) {
            TakeFromPool(pooled, pool, templates[slot], position, rotation, missingLog);
        }
    }
    ReturnAllChildren(pool);
}

void EmptyPool(PooledTemplates& pooled, engine::GameObject& pool) {
    for (engine::GameObject* child : pool.children()) {
        engine::Destroy(child);
    }
    pooled.clear();
}

void ReturnToPool(engine::GameObject& pool, engine::GameObject* go) {
    if (go == nullptr) {
        return;
    }
    go->transform().SetParent(&pool.transform());
    go->SetActive(false);
}

void ReturnAllChildren(engine::GameObject& pool) {
    // By index: a returned object's OnDisable may return another object into the pool.
    const std::vector<engine::GameObject*>& children = pool.children();
    for (size_t index = 0; index < children.size(); ++index) {
        ReturnToPool(pool, children[index]);
    }
}

}  // namespace game
