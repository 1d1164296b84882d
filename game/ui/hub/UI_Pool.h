// A window's pool of list objects (icons, rows, markers), one per list and no global instance. It keeps
// the pool rules of the game: resting objects are inactive children of the pool, a request reuses the
// first inactive instance of its template, and nothing is destroyed on return.
#pragma once

#include <memory>
#include <vector>

#include "engine/assets/ResourceField.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/math/Vector2.h"
#include "game/flow/PooledInstances.h"

namespace game {

class UI_Pool : public engine::Behaviour {
public:
    static constexpr const char* kMissingInstanceLog = "UI_Pool参照時にnullだったオブジェクト:";

    bool PrePool = true;
    // Windows also take their list template from entry 0.
    std::vector<std::shared_ptr<const engine::Template>> PrePoolObj;
    std::vector<int> PrePoolCount;  // instances of the template at the same index made in advance
    SELKA_FIELDS(PrePool, PrePoolObj, PrePoolCount)

    // Every instance made of a template, keyed by the template's identity, in creation order.
    PooledTemplates pooledGameObjects;

    // An active instance at (position, 0) turned by rotation degrees: a free pooled one, which stays
    // under whatever parent it has, or a new child of the pool.
    engine::GameObject* GetGameObject(const std::shared_ptr<const engine::Template>& source,
                                      engine::Vector2 position, float rotation);
    void ReleaseGameObject(engine::GameObject* go);
    // Takes back the pool's own children only: a window moves its list objects back under the pool
    // before calling it.
    void AllPooling();
    void PrePooling();
    void ResetPool();

protected:
    void Awake() override { PrePooling(); }
};

}  // namespace game
