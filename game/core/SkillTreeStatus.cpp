// The skill trees load over all-zero levels; a stored level beyond its node's maximum becomes 0.
#include "game/core/SkillTreeStatus.h"

#include <string>

#include "game/core/RecordStorage.h"

namespace game {

namespace {

// The shared N makes the compiler refuse a maxima table of another length than its tree.
template <size_t N>
void CheckLevels(std::string_view tree, std::array<int, N>& levels, const std::array<int, N>& maxima) {
    for (size_t node = 0; node < N; ++node) {
        // An excess level falls to 0 and is not clamped: a stored 2 at SelkaSkillTree[0], whose
        // maximum is 1, becomes 0.
        levels[node] = CheckedStoredValue(SkillTreeStatus::kSaveKey,
                                          std::string(tree) + "[" + std::to_string(node) + "]", levels[node],
                                          0, maxima[node], 0);
    }
}

}  // namespace

void SkillTreeStatus::Awake() {
    RegisterInstance(*this);
}

void SkillTreeStatus::Start() {
    // The checks need the loaded levels, so they come after LoadRecord and are skipped when it
    // reports false.
    if (LoadRecord(kSaveKey, *this)) {
        CheckLevels("SelkaSkillTree", SelkaSkillTree, SelkaSkillTree_Max);
        CheckLevels("ZorizaSkillTree", ZorizaSkillTree, ZorizaSkillTree_Max);
        CheckLevels("CommonSkillTree", CommonSkillTree, CommonSkillTree_Max);
    }
}

bool SkillTreeStatus::DataSave() {
    return SaveRecord(kSaveKey, *this, DataSaveRoot::SaveMode::Skill);
}

}  // namespace game
