// Requests walk their template's list from the start, so the first free instance in creation order is
// the one handed out.
#include "game/flow/TemplatePool.h"

#include "engine/core/Log.h"
#include "engine/math/Vector3.h"

namespace game {

namespace {

constexpr engine::Vector2 kAdvanceFillPosition{1000.0f, 1000.0f};  // out of every room's sight

engine::Vector3 OnPlane(engine::Vector2 position) {
    return {position.x, position.y, 0.0f};
}

}  // namespace

engine::GameObject* TemplatePool::AddInstance(Instances& instances, engine::Vector2 position,
                                              float rotation) {
    engine::GameObject* created =
        engine::Instantiate(*instances.source, OnPlane(position), rotation, &gameObject());
    instances.objects.emplace_back(created);
    return created;
}

engine::GameObject* TemplatePool::GetGameObject(const std::shared_ptr<const engine::Template>& source,
                                                engine::Vector2 position, float rotation) {
    if (source == nullptr) {
        return nullptr;
    }
    Instances& instances = pooledGameObjects[source.get()];
    if (instances.source == nullptr) {
        instances.source = source;
    }
    std::vector<engine::Ref<engine::GameObject>>& objects = instances.objects;
    for (size_t index = 0; index < objects.size(); ++index) {
        engine::GameObject* entry = objects[index].get();
        if (entry == nullptr || entry->isDestroyed()) {
            objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(index));
            engine::GameObject* replacement = AddInstance(instances, position, rotation);
            engine::Log::Warning([&] { return kMissingInstanceLog + replacement->name(); });
            return replacement;
        }
        if (!entry->activeSelf()) {
            entry->transform().SetPosition(OnPlane(position));
            entry->transform().SetRotation(rotation);
            entry->SetActive(true);
            return entry;
        }
    }
    return AddInstance(instances, position, rotation);
}

void TemplatePool::ReleaseGameObject(engine::GameObject* go) {
    if (go == nullptr) {
        return;
    }
    go->transform().SetParent(&transform());
    go->SetActive(false);
}

void TemplatePool::AllPooling() {
    // By index: a returned object's OnDisable may release another object into the pool.
    const std::vector<engine::GameObject*>& children = gameObject().children();
    for (size_t index = 0; index < children.size(); ++index) {
        ReleaseGameObject(children[index]);
    }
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
    for (engine::GameObject* child : gameObject().children()) {
        engine::Destroy(child);
    }
    pooledGameObjects.clear();
    PrePooling();
}

}  // namespace game
