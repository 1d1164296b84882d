// Mod-slot count of a new gun, from the area reached and the common skill tree.
#include "game/core/GunModsStatus.h"

#include <algorithm>

#include "game/core/SkillTreeStatus.h"

namespace game {

int GunModsStatus::GetModsCount(int AreaCount) {
    int areaTerm = AreaCount >= 1 && AreaCount <= 3 ? AreaCount - 4 : 0;
    int skillLevel = SkillTreeStatus::Required().CommonSkillTree[5];
    int count = DefaultModsCount + areaTerm + skillLevel * SkillTreeStatus::CoSkill_WeaponModCount;
    return std::clamp(count, 1, 7);
}

}  // namespace game
