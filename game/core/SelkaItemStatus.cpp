// Counts of the heroine's held charms of a group, read from her per-charm flags.
#include "game/core/SelkaItemStatus.h"

#include "game/combat/player/PlayerBase.h"

namespace game {

namespace {

template <size_t N>
int HeldCount(const std::array<int, N>& group) {
    if (!PlayerBase::Instance) {
        return 0;
    }
    const std::vector<int>& held = PlayerBase::Instance->CharmList;
    int count = 0;
    for (int id : group) {
        if (id < static_cast<int>(held.size())) {
            count += held[static_cast<size_t>(id)];
        }
    }
    return count;
}

}  // namespace

int SelkaItemStatus::GetCursedCharmCount() {
    return HeldCount(CursedCharmID);
}

int SelkaItemStatus::GetOverClockCoreCount() {
    return HeldCount(OverClockCoreID);
}

}  // namespace game
