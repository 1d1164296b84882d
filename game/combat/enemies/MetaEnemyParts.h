// One tile of a multi-part enemy: a hit-count target that knows the parts touching it. The
// neighbours are found once, when the part is created, and never change, so a broken neighbour stays
// a neighbour and can grow back.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/enemies/EnemyBase_Light.h"

namespace game {

class MetaEnemyParts : public engine::Behaviour {
public:
    // The neighbour search needs the colliders of every part of the same template in the world, so
    // parts wake after them.
    static constexpr int kExecutionOrder = 1;

    engine::Ref<EnemyBase_Light> enemybase_light;
    float AdjacentSize = 0.04f;  // radius of the neighbour search
    std::vector<engine::Ref<MetaEnemyParts>> AdjacentPartsList;
    bool isDisconnect = false;  // a check found this part switched off
    bool isCheckOut = false;    // the latest check reached this part
    engine::Ref<engine::SpriteRenderer> TestRen;

    SELKA_FIELDS(AdjacentSize)

    // Whether at least one neighbour is switched on.
    bool isJointCheck() const;
    // One step of the walk that marks every part joined to this one through intact neighbours.
    void DisConnectCheck();
    // Breaks the part at once, for animation events and other components.
    void PartsDestroy();

protected:
    void Awake() override;

private:
    void FindAdjacentParts();
};

}  // namespace game
