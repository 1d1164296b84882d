// The root of a multi-part enemy. It keeps the parts together: at every check the parts no longer
// joined to the first one through intact neighbours are broken, and a broken part grows back after
// enough time with an intact neighbour. Its countdown pauses, never resets, while it has none.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/combat/enemies/MetaEnemyParts.h"

namespace game {

class MetaEnemyRoot : public engine::Behaviour {
public:
    std::vector<engine::Ref<MetaEnemyParts>> PartsList;  // by child order; entry 0 is the anchor
    float PartsResurectionTime = 5.0f;                   // seconds before a broken part grows back
    std::vector<float> ResurectionTimeCountList;         // per part, seconds left before it grows back
    float PartsCheckDelay = 0.5f;                        // seconds between checks
    float PartsCheckTimeCount = 1.0f;                    // seconds until the next check

    SELKA_FIELDS(PartsResurectionTime, PartsCheckDelay, PartsCheckTimeCount)

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void RegrowParts(float dt);
    void CheckParts();
};

}  // namespace game
