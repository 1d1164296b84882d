// The heroine of the run scene. So far only what the item tables read of her: the held-charm flags.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Singleton.h"

namespace game {

class PlayerBase : public engine::Behaviour, public engine::Singleton<PlayerBase> {
public:
    static constexpr int LvUP_ElementValue = 5;  // element-gauge points per gauge level
    static constexpr int LvUP_MaxLife = 10;      // life points per life level

    // 0/1 per charm id, 1 while the charm is held.
    std::vector<int> CharmList;

protected:
    void Awake() override;
};

}  // namespace game
