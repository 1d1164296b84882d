// The pool that ObjectPool and ObjectPool_Mini share: instances per template, kept in creation order.
// A resting instance is an inactive child of the pool; a request reuses the first inactive instance of
// its template and makes a new one only when every instance is in use; returning never destroys.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ResourceField.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/math/Vector2.h"
#include "game/flow/PooledInstances.h"

namespace game {

class TemplatePool : public engine::Behaviour {
public:
    static constexpr const char* kMissingInstanceLog = "ObjectPool参照時にnullだったオブジェクト:";

    bool PrePool = true;
    std::vector<std::shared_ptr<const engine::Template>> PrePoolObj;
    std::vector<int> PrePoolObj_Count;       // instances of the template at the same index made in advance
    std::vector<std::string> PrePoolSprite;  // sprite resource paths by element id
    SELKA_FIELDS(PrePool, PrePoolObj, PrePoolObj_Count, PrePoolSprite)

    // Every instance ever made of a template, in creation order.
    PooledTemplates pooledGameObjects;

    // An active instance at (position, 0) turned by rotation degrees: a free pooled one or a new one.
    engine::GameObject* GetGameObject(const std::shared_ptr<const engine::Template>& source,
                                      engine::Vector2 position, float rotation);
    // Makes the object a child of the pool and deactivates it; a missing object is ignored.
    void ReleaseGameObject(engine::GameObject* go);
    // Returns every child of the pool; an instance moved elsewhere stays out until it is released.
    void AllPooling();
    void PrePooling();
    void ResetPool();

protected:
    TemplatePool() = default;
};

}  // namespace game
