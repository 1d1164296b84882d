// The three permanent skill trees bought with pure scrap: one level per node, saved whole under
// "SkillTreeData", with the fixed tables of maximum levels, prices and per-level bonus constants.
// A stored level outside 0 .. the node's maximum is refused on load, so no price lookup overruns.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Singleton.h"
#include "game/core/RecordOrder.h"

namespace game {

class SkillTreeStatus : public engine::Behaviour, public engine::Singleton<SkillTreeStatus> {
public:
    static constexpr int kExecutionOrder = record_order::kRecords;
    static constexpr std::string_view kSaveKey = "SkillTreeData";

    using Prices = std::array<int, 5>;  // price k raises a node from level k to k + 1

    static constexpr std::array<int, 9> SelkaSkillTree_Max = {1, 5, 5, 5, 1, 5, 5, 5, 1};
    static constexpr std::array<int, 9> ZorizaSkillTree_Max = {1, 5, 5, 5, 5, 1, 5, 5, 5};
    static constexpr std::array<int, 10> CommonSkillTree_Max = {1, 5, 5, 3, 3, 3, 3, 2, 1, 1};

    static constexpr std::array<Prices, 9> SelkaSkillTree_Cost = {{
        {0, 0, 0, 0, 0},
        {40, 80, 200, 500, 2000},
        {60, 100, 260, 500, 2500},
        {80, 150, 350, 550, 3000},
        {600, 600, 600, 600, 600},
        {120, 200, 400, 600, 3500},
        {160, 240, 440, 640, 4000},
        {280, 360, 520, 720, 4500},
        {1200, 1200, 1200, 1200, 1200},
    }};
    static constexpr std::array<Prices, 9> ZorizaSkillTree_Cost = {{
        {0, 0, 0, 0, 0},
        {40, 80, 200, 500, 2000},
        {60, 100, 260, 500, 2500},
        {80, 120, 300, 500, 3000},
        {120, 200, 400, 600, 3500},
        {800, 800, 800, 800, 800},
        {160, 240, 440, 700, 4000},
        {280, 360, 520, 720, 4500},
        {320, 400, 560, 760, 5000},
    }};
    static constexpr std::array<Prices, 10> CommonSkillTree_Cost = {{
        {1, 1, 1, 1, 1},
        {40, 80, 240, 500, 700},
        {60, 120, 300, 500, 800},
        {80, 500, 700, 800, 1000},
        {120, 320, 700, 700, 700},
        {200, 600, 1000, 1000, 1000},
        {300, 500, 3000, 3000, 3000},
        {300, 600, 600, 600, 600},
        {1000, 1000, 1000, 1000, 1000},
        {3000, 3000, 3000, 3000, 3000},
    }};

    // Bonus per level; percents unless noted.
    static constexpr int SeSkill_LifeAdd = 5;  // life points
    static constexpr int SeSkill_ElementDamageAdd = 5;
    static constexpr int SeSkill_ElementValueAdd = 3;  // gauge points
    static constexpr int SeSkill_CrystalStockAdd = 3;  // crystals of each element
    static constexpr int SeSkill_DamageCut = 2;
    static constexpr float SeSkill_DamageInvisible = 0.1f;  // seconds
    static constexpr int NeSkill_AttackAdd = 5;
    static constexpr int NeSkill_ComboAttackAdd = 5;
    static constexpr int NeSkill_ElementExplosion_Damage = 20;
    static constexpr int NeSkill_ElementExplosion_Size = 5;
    static constexpr int NeSkill_ShotRecastReduce = 10;
    static constexpr int NeSkill_RechargeReduce = 5;
    static constexpr int NeSkill_TeleportReduce = 10;
    static constexpr float CoSkill_WeaponModPer = 5.0f;
    static constexpr int CoSkill_ShopDiscount = 5;
    static constexpr int CoSkill_WeaponModCount = 1;  // mod slots
    static constexpr std::array<int, 6> CoSkill_FreeRerollCount = {0, 1, 1,
                                                                   2, 2, 2};  // by common node 6 level

    std::array<int, 9> SelkaSkillTree{};
    std::array<int, 9> ZorizaSkillTree{};
    std::array<int, 10> CommonSkillTree{};

    // The heroine's level at a node of her tree, from the account's record.
    static int HeroineSkillLevel(size_t node) { return Required().SelkaSkillTree[node]; }

    // False when the file could not be written (logged).
    bool DataSave();

    SELKA_FIELDS(SelkaSkillTree, ZorizaSkillTree, CommonSkillTree);

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace game
