// A request hands out the first free instance in creation order.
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

PooledInstances::~PooledInstances() {
    for (const engine::Ref<engine::GameObject>& entry : objects) {
        // An instance may outlive this record, so it is detached here and keeps no pointer to a
        // watcher that is gone.
        if (engine::GameObject* object = entry.get()) {
            object->SetIdleWatcher(nullptr, 0);
        }
    }
}

void PooledInstances::OnIdle(uint32_t number) {
    // The number is the place Renumber gave the instance. PlaceSet does no range check of its own,
    // so a number past the list is dropped here.
    if (number < objects.size()) {
        mayBeFree.Insert(number);
    }
}

void PooledInstances::Renumber(size_t first) {
    for (size_t index = first; index < objects.size(); ++index) {
        if (engine::GameObject* object = objects[index].get()) {
            object->SetIdleWatcher(this, static_cast<uint32_t>(index));
        }
    }
}

engine::GameObject* PooledInstances::Add(engine::GameObject& pool, engine::Vector2 position, float rotation) {
    // Instantiation can run code that makes further requests, so the new entry's place is read
    // from the list's size only afterwards.
    engine::GameObject* created = engine::Instantiate(*source, OnPlane(position), rotation, &pool);
    objects.emplace_back(created);
    mayBeFree.Resize(objects.size());
    // The watcher is attached only by Renumber below, so an instance that went idle while it was
    // being made was not reported. Marking it as maybe free lets the next Take look at it once.
    mayBeFree.Insert(objects.size() - 1);
    Renumber(objects.size() - 1);
    return created;
}

// The entries behind the dropped one move up a place, so each of them counts as maybe free again.
engine::GameObject* PooledInstances::Replace(engine::GameObject& pool, size_t index, engine::Vector2 position,
                                             float rotation, std::string_view missingLog) {
    // An object on its way out can still be reachable; detached, it cannot report under a number
    // that now belongs to another entry.
    if (engine::GameObject* entry = objects[index].get()) {
        entry->SetIdleWatcher(nullptr, 0);
    }
    objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(index));
    // Shrinking comes first because InsertFrom runs to the set's size. Dropping place 2 of five
    // leaves four, so places 2 and 3 are marked and Add puts the replacement at 4.
    mayBeFree.Resize(objects.size());
    mayBeFree.InsertFrom(index);
    Renumber(index);
    engine::GameObject* replacement = Add(pool, position, rotation);
    engine::Log::Warning([&] { return std::string(missingLog) + replacement->name(); });
    return replacement;
}

// An entry leaves the set before anything that can run other code (activation, instantiation), so
// that one going idle meanwhile is put back and found by the next request.
engine::GameObject* PooledInstances::Take(engine::GameObject& pool, engine::Vector2 position, float rotation,
                                          std::string_view missingLog) {
    // Each pass returns or removes the place it looked at, so the loop ends. An empty set gives
    // its own size, which Add and Replace keep equal to the list's, and the request falls through
    // to Add.
    for (size_t index = mayBeFree.Lowest(); index < objects.size(); index = mayBeFree.Lowest()) {
        engine::GameObject* entry = objects[index].get();
        if (entry == nullptr || entry->isDestroyed()) {
            return Replace(pool, index, position, rotation, missingLog);
        }
        mayBeFree.Erase(index);
        if (!entry->activeSelf()) {
            // Placed before activation, so that code run by the activation already finds the
            // object in its new position.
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
    // The first request for a template creates its record. References into an unordered_map
    // survive later insertions, so this one stays valid even if Take leads to a request for
    // another template.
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
        // Nothing is returned until all are made: an instance returned at once would be handed out
        // again by the next Take, and a count of 5 could leave a single instance.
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
    // Clearing runs each record's destructor, which also detaches instances parented elsewhere;
    // those are not destroyed here.
    pooled.clear();
}

void ReturnToPool(engine::GameObject& pool, engine::GameObject* go) {
    if (go == nullptr) {
        return;
    }
    // The parent changes before the deactivation, so an object that becomes free for the next
    // request already rests under the pool.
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
