// A request hands out the first free instance in creation order.
#include "game/flow/PooledInstances.h"

#include <bit>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace game {

namespace {

constexpr size_t kWordBits = 64;

engine::Vector3 OnPlane(engine::Vector2 position) {
    return {position.x, position.y, 0.0f};
}

size_t WordsFor(size_t bits) {
    return (bits + kWordBits - 1) / kWordBits;
}

uint64_t BitOf(size_t place) {
    return uint64_t{1} << (place % kWordBits);
}

}  // namespace

PooledInstances::~PooledInstances() {
    for (const engine::Ref<engine::GameObject>& entry : objects) {
        if (engine::GameObject* object = entry.get()) {
            object->SetIdleWatcher(nullptr, 0);
        }
    }
}

void PooledInstances::PlaceSet::Resize(size_t places) {
    for (size_t place = places; place < size; ++place) {
        Erase(place);
    }
    size = places;
    words.resize(WordsFor(places), 0);
    nonEmptyWords.resize(WordsFor(words.size()), 0);
}

void PooledInstances::PlaceSet::Insert(size_t place) {
    const size_t word = place / kWordBits;
    words[word] |= BitOf(place);
    nonEmptyWords[word / kWordBits] |= BitOf(word);
}

void PooledInstances::PlaceSet::Erase(size_t place) {
    const size_t word = place / kWordBits;
    words[word] &= ~BitOf(place);
    if (words[word] == 0) {
        nonEmptyWords[word / kWordBits] &= ~BitOf(word);
    }
}

void PooledInstances::PlaceSet::InsertFrom(size_t first) {
    for (size_t place = first; place < size; ++place) {
        Insert(place);
    }
}

size_t PooledInstances::PlaceSet::Lowest() const {
    for (size_t top = 0; top < nonEmptyWords.size(); ++top) {
        if (nonEmptyWords[top] != 0) {
            const size_t word = top * kWordBits + static_cast<size_t>(std::countr_zero(nonEmptyWords[top]));
            return word * kWordBits + static_cast<size_t>(std::countr_zero(words[word]));
        }
    }
    return size;
}

void PooledInstances::OnIdle(uint32_t number) {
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
    engine::GameObject* created = engine::Instantiate(*source, OnPlane(position), rotation, &pool);
    objects.emplace_back(created);
    mayBeFree.Resize(objects.size());
    mayBeFree.Insert(objects.size() - 1);
    Renumber(objects.size() - 1);
    return created;
}

// The entries behind the dropped one move up a place, so each of them counts as maybe free again.
engine::GameObject* PooledInstances::Replace(engine::GameObject& pool, size_t index, engine::Vector2 position,
                                             float rotation, std::string_view missingLog) {
    if (engine::GameObject* entry = objects[index].get()) {
        entry->SetIdleWatcher(nullptr, 0);
    }
    objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(index));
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
    for (size_t index = mayBeFree.Lowest(); index < objects.size(); index = mayBeFree.Lowest()) {
        engine::GameObject* entry = objects[index].get();
        if (entry == nullptr || entry->isDestroyed()) {
            return Replace(pool, index, position, rotation, missingLog);
        }
        mayBeFree.Erase(index);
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
