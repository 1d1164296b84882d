// The heroine of the run scene: her held-charm flags, her two gun holders with their live gun
// components, her gauge maxima, and the life and shield maxima that keep the run record's life and
// shields within bounds.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "game/combat/player/GunsStatus.h"
#include "game/core/SharedList.h"

namespace game {

class PlayerBase : public engine::Behaviour, public engine::Singleton<PlayerBase> {
public:
    static constexpr int MaxLife = 100;
    static constexpr int LvUP_MaxLife = 10;      // life points per life level
    static constexpr int LvUP_ElementValue = 5;  // element-gauge points per gauge level
    static constexpr int MaxShieldCount = 0;
    static constexpr int LvUP_MaxShieldCount = 1;
    static constexpr int kShieldLimit = 10;

    // 0/1 per charm id, 1 while the charm is held.
    std::vector<int> CharmList;
    // 0 red, 1 blue; the equipped gun's object is the first child of its holder.
    std::array<engine::Ref<engine::GameObject>, 2> GunHolder;
    // The live gun components, 0 red and 1 blue.
    std::array<engine::Ref<::game::GunsStatus>, 2> GunsStatus;
    // Current maxima of the red and blue element gauges; the run record shares this list.
    SharedList<float> ElementMax{0.0f, 0.0f};
    bool GimmickLock = false;  // true while a boss's time-stop gimmick holds the heroine
    int PlayerMaxLife = MaxLife;

    // Rebuilds the flags from the run record's charms, clamps the record's life and grants the
    // achievements for many charms and many cursed charms.
    void CharmListReload();
    // Also clamp the run record's life and shields to the maximum they return.
    int GetMaxLife();
    int GetMaxShield();

protected:
    void Awake() override;
    void Update() override;

private:
    bool HasCharm(int id) const;
    void GrantCharmAchievements() const;
};

}  // namespace game
