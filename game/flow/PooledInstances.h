// The rules every pool of the game keeps, in one place: the instances of one template in creation
// order, where a request reuses the first inactive one and makes a new one only when every instance is
// active; a resting instance is an inactive child of its pool, and returning never destroys.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/math/Vector2.h"
#include "game/flow/PlaceSet.h"

namespace game {

// Watches its instances, so that a request looks only at the ones that may be free rather than walk
// the list; the instances point back at it, so it stays where it was made.
struct PooledInstances final : engine::IdleWatcher {
    PooledInstances() = default;
    PooledInstances(const PooledInstances&) = delete;
    PooledInstances& operator=(const PooledInstances&) = delete;
    ~PooledInstances();

    std::shared_ptr<const engine::Template> source;  // held, so that its identity stays its own
    std::vector<engine::Ref<engine::GameObject>> objects;

    // An active instance at (position, 0) turned by rotation degrees. A destroyed entry met on the way
    // is dropped and replaced by a new instance, with a log line of missingLog and the new name.
    engine::GameObject* Take(engine::GameObject& pool, engine::Vector2 position, float rotation,
                             std::string_view missingLog);

    void OnIdle(uint32_t number) override;

private:
    engine::GameObject* Add(engine::GameObject& pool, engine::Vector2 position, float rotation);
    // Watches the entries from `first` on under their places in the list.
    void Renumber(size_t first);
    // Drops the destroyed entry at index and makes a new one in its stead, at the end of the list.
    engine::GameObject* Replace(engine::GameObject& pool, size_t index, engine::Vector2 position,
                                float rotation, std::string_view missingLog);

    // The entries that may be free: each one that went idle or was made since it was last seen
    // active; every other entry is alive and active.
    PlaceSet mayBeFree;
};

// A pool's instances of every template it has handed out, keyed by the template's identity.
using PooledTemplates = std::unordered_map<const engine::Template*, PooledInstances>;

// An instance of source taken from the pool by its rules; null for no template.
engine::GameObject* TakeFromPool(PooledTemplates& pooled, engine::GameObject& pool,
                                 const std::shared_ptr<const engine::Template>& source,
                                 engine::Vector2 position, float rotation, std::string_view missingLog);
// Where instances made in advance are placed: out of every room's sight.
inline constexpr engine::Vector2 kPrePoolPosition{1000.0f, 1000.0f};

// Makes counts[i] instances of templates[i] at (position, 0) turned by rotation degrees, then returns
// every child of the pool; a template without a count makes none.
void PrePoolInto(PooledTemplates& pooled, engine::GameObject& pool,
                 const std::vector<std::shared_ptr<const engine::Template>>& templates,
                 const std::vector<int>& counts, engine::Vector2 position, float rotation,
                 std::string_view missingLog);
// Destroys every child of the pool and forgets every instance.
void EmptyPool(PooledTemplates& pooled, engine::GameObject& pool);
// Makes the object a child of the pool and deactivates it; a missing object is ignored.
void ReturnToPool(engine::GameObject& pool, engine::GameObject* go);
// Returns every child of the pool; an instance moved elsewhere stays out until it is returned.
void ReturnAllChildren(engine::GameObject& pool);

}  // namespace game
