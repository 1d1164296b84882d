#include "game/combat/player/GunsStatus.h"

namespace game {

float GunsStatus::GetCriticalPer() {
    return CriticalPer;
}

float GunsStatus::GetCriticalDamage() const {
    return CriticalDamage;
}

float GunsStatus::GetElementDebuffPer(BulletBase::BulletType type) const {
    return type == BulletBase::BulletType::Bomb ? ElementDebuffPer_Bomb : ElementDebuffPer;
}

float GunsStatus::GetBulletSpeed() const {
    return BulletSpeed;
}

float GunsStatus::GetBulletSize() const {
    return BulletSize;
}

float GunsStatus::GetBombSize() const {
    return BombSize;
}

float GunsStatus::GetElaseDistance() const {
    return ElaseDistance;
}

float GunsStatus::GetDamageDownDistance() const {
    return DamageDownDistance;
}

int GunsStatus::GetBoundCount(const BulletBase&) const {
    return BoundCount;
}

int GunsStatus::GetPenetrateCount(const BulletBase&) const {
    return PenetrateCount;
}

float GunsStatus::GetAccuracy() const {
    return Accuracy;
}

float GunsStatus::AccuracyRange() const {
    return 0.0f;
}

float GunsStatus::GetShotRecast(bool isBurst) const {
    return isBurst ? BurstShotRecast : ShotRecast;
}

int GunsStatus::GetBurstShotCount() {
    return BurstShotCount;
}

float GunsStatus::GetChargeSpeed() const {
    return 1.0f;
}

float GunsStatus::GetUseElementPoint() const {
    return UseElementPoint;
}

float GunsStatus::GetElementPer() const {
    return 0.0f;
}

bool GunsStatus::isElementLow(float) const {
    return false;
}

int GunsStatus::ElementReverse(int element) {
    return element;
}

int GunsStatus::GetBulletElement() const {
    return BulletElement;
}

bool GunsStatus::GetGimmickEnabled() const {
    return GimmickEnabled;
}

void GunsStatus::GimmickParam_Reset() {}

bool GunsStatus::HasMod(int) const {
    return false;
}

}  // namespace game
