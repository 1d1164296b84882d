// Checked lookups of the rule tables' maps: closed key ranges, never a read past a table.
#include "game/core/RuleTables.h"

namespace game {

namespace {

bool InRange(int value, int minimum, int maximum) {
    return value >= minimum && value <= maximum;
}

// Covers areas 0 to 7 only. StageID 8 is a valid stage for the base lists but has no extra list,
// so it yields nullptr, which SmallEnemyList takes as nothing to add.
const RuleTables::LevelEnemyLists* AreaExtraLists(int StageID) {
    static constexpr std::array<const RuleTables::LevelEnemyLists*, 8> kByArea = {
        &RuleTables::Area0Enemy_CausalityList_S, &RuleTables::Area1Enemy_CausalityList_S,
        &RuleTables::Area2Enemy_CausalityList_S, &RuleTables::Area3Enemy_CausalityList_S,
        &RuleTables::Area4Enemy_CausalityList_S, &RuleTables::Area5Enemy_CausalityList_S,
        &RuleTables::Area6Enemy_CausalityList_S, &RuleTables::Area7Enemy_CausalityList_S};
    return InRange(StageID, 0, static_cast<int>(kByArea.size()) - 1) ? kByArea[static_cast<size_t>(StageID)]
                                                                     : nullptr;
}

}  // namespace

std::array<int, 10> RuleTables::CharaTypeRow(int PlayerType) {
    if (!InRange(PlayerType, 0, kPlayerTypeCount - 1)) {
        // Gun, charm and chip slots get kNoItem rather than 0, because 0 is a real id: loadout row
        // 0 holds red gun 0 and chip 0.
        return {0, 0, kNoItem, kNoItem, kNoItem, kNoItem, kNoItem, kNoItem, kNoItem, kNoItem};
    }
    return CharaTypeStatus[static_cast<size_t>(PlayerType)];
}

std::vector<int> RuleTables::SmallEnemyList(int StageID, int CausalityLv) {
    if (!InRange(StageID, 0, kStageCount - 1)) {
        return {};
    }
    EnemyList base = StageEnemyList_S[static_cast<size_t>(StageID)];
    std::vector<int> enemies(base.begin(), base.end());
    const LevelEnemyLists* extra = AreaExtraLists(StageID);
    // Levels 1 to 5 pass this test but their lists are empty, so nothing is added. Area 0 at level
    // 8 gives its seven base ids, then 7, 16 and 29; repeats such as its two 8s are kept.
    if (extra != nullptr && InRange(CausalityLv, 1, kCausalityMax)) {
        EnemyList added = (*extra)[static_cast<size_t>(CausalityLv)];
        enemies.insert(enemies.end(), added.begin(), added.end());
    }
    return enemies;
}

std::vector<int> RuleTables::LargeEnemyList(int StageID, int CausalityLv) {
    if (!InRange(StageID, 0, kStageCount - 1) || !InRange(CausalityLv, 1, kCausalityMax)) {
        return {};
    }
    // Area 0 gives {0, 13} at level 5 and {0, 4, 13} at level 6; areas 6 to 8 have the same list
    // on both sides.
    EnemyList list = CausalityLv <= 5 ? StageEnemyList_M_Low[static_cast<size_t>(StageID)]
                                      : StageEnemyList_M_High[static_cast<size_t>(StageID)];
    return {list.begin(), list.end()};
}

}  // namespace game
