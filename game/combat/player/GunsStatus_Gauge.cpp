// The gauge side of a gun: what one shot costs and how much of the gun's own side is used. Charms can
// double the cost or waive it; without them a shot costs at least 1.
#include <algorithm>

#include "game/combat/player/GunFormulaTerms.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/InGameDataManager.h"

namespace game {

namespace {

using namespace gun_terms;

constexpr float kMinimumCost = 1.0f;

float CostPercent(const GunsStatus& gun) {
    bool isBlue = gun.guntype == GunsStatus::GunType::Blue;
    bool isRed = gun.guntype == GunsStatus::GunType::Red;
    float percent = When(Charm(1), CharmParam(2));
    percent -= When(Charm(147), CharmParam(171));
    if (!IsHeroineGun(gun)) {
        return percent;
    }
    percent += When(isBlue && Charm(23), CharmParam(33));
    percent -= When(isBlue && Charm(24), CharmParam(34));
    percent -= When(isRed && Charm(23), CharmParam(32));
    percent += When(isRed && Charm(24), CharmParam(35));
    percent -= When(gun.HasMod(6), ModParam(6));
    percent += When(gun.HasMod(7), ModParam(8));
    percent += When(gun.HasMod(11), ModParam(14));
    percent += When(gun.HasMod(36), ModParam(50));
    percent += When(gun.HasMod(37), ModParam(52));
    percent += When(gun.HasMod(40), ModParam(58));
    percent -= When(gun.HasMod(41), ModParam(60));
    return percent;
}

bool isFirstShotAfterMove() {
    return PlayerBase::Instance && PlayerBase::Instance->MoveAfterShotCount == 0;
}

bool isJustAfterCollapse() {
    return PlayerBase::Instance && PlayerBase::Instance->ElementCollapseAfterTime <= CharmParam(182);
}

}  // namespace

float GunsStatus::GetUseElementPoint() const {
    float cost = std::max(kMinimumCost,
                          Gimmick_UseElementPoint * UseElementPoint * (1.0f + CostPercent(*this) / 100.0f));
    if (Charm(32)) {
        cost *= 2.0f;
    }
    if (Charm(34) && isFirstShotAfterMove()) {
        cost = 0.0f;
    }
    if (Charm(93)) {
        cost = 0.0f;
        InGameDataManager::Required().ElementValue = 0.0f;
    }
    if (Charm(154) && isJustAfterCollapse()) {
        cost = 0.0f;
    }
    if (Charm(129)) {
        cost = 0.0f;
    }
    return cost;
}

float GunsStatus::GetElementPer() const {
    float gauge = InGameDataManager::Required().ElementValue;
    // A side without a maximum (no heroine yet) reads as unused rather than as a division by zero.
    switch (guntype) {
        case GunType::Blue:
            return GaugeMax(1) > 0.0f ? gauge / GaugeMax(1) : 0.0f;
        case GunType::Red:
            return GaugeMax(0) > 0.0f ? -gauge / GaugeMax(0) : 0.0f;
        default:
            return 0.0f;
    }
}

bool GunsStatus::isElementLow(float threshold) const {
    return IsHeroineGun(*this) && threshold <= GetElementPer();
}

}  // namespace game
