// The bullets of one gun: each one it hands out stays its child for as long as the gun exists, and a
// returned bullet is only switched off, never destroyed, so firing reuses what the pool already made.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/math/Vector2.h"
#include "game/flow/PooledInstances.h"

namespace game {

class GunsBulletPool : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "BulletPool";

    bool PrePool = true;
    // The templates made ahead, and how many of each; the gun fills both when it starts.
    std::vector<std::shared_ptr<const engine::Template>> PrePoolObj;
    std::vector<int> PrePoolCount;
    SELKA_FIELDS(PrePool)

    // Empties the pool and makes every template's count of resting bullets.
    void BulletPool();
    void ResetPool();
    void PrePooling();
    // An active bullet of the template at (position, 0), turned by rotation degrees: the first free
    // one in creation order, or a new one when every bullet of the template is in flight.
    engine::GameObject* GetGameObject(const std::shared_ptr<const engine::Template>& source,
                                      engine::Vector2 position, float rotation);
    // Takes the bullet back under the pool and switches it off; a missing bullet is ignored.
    void ReleaseGameObject(engine::GameObject* go);
    // Takes back every bullet at once, flying or not.
    void AllPooling();

private:
    PooledTemplates pooledBullets;
};

}  // namespace game
