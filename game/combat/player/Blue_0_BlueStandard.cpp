// The blue gun fires while the heroine holds a blue aim and stands still; turning red or moving resets
// the burst count, the gimmick count and the gimmick fields. A snipe gun holds its burst, without
// losing it, until an enemy lies on its line of fire.
#include "game/combat/player/Blue_0_BlueStandard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/player/GunsStatus.h"
#include "game/combat/player/HeroineGunShot.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/InGameDataManager.h"

namespace game {

namespace {

// Each frame Update decides whether the gun resets, waits or fires, and a firing frame goes
// through Shot to BulletShot and, if that shot succeeds, to ShotSet. The burst count, ShotFrag and
// the gimmick fields live in the GunsStatus beside this behaviour, so every step works on that
// shared state, and Update does nothing until both it and a heroine exist.
constexpr int kRed = 0;
constexpr int kBlue = 1;
constexpr float kSnipeLineLength = 20.0f;
constexpr const char* kEnemyTag = "Enemy";

bool isBlueSideOpen(const PlayerBase& heroine) {
    return InGameDataManager::Required().ElementValue < heroine.ElementMax[kBlue];
}

}  // namespace

void Blue_0_BlueStandard::Awake() {
    Status = GetComponent<GunsStatus>();
}

// A burst count left at 0 would make the first Shot refill and drop ShotFrag instead of firing.
void Blue_0_BlueStandard::Start() {
    if (Status) {
        Status->ShotCount = Status->GetBurstShotCount();
    }
}

void Blue_0_BlueStandard::Update() {
    const PlayerBase* heroine = PlayerBase::Instance.get();
    if (!Status || !heroine) {
        return;
    }
    // Moving also drops ShotFrag, so standing still again is not enough to fire; the red branch
    // below leaves the flag as it is.
    if (heroine->isMoving) {
        Status->ShotFrag = false;
        ResetBurst();
        return;
    }
    if (heroine->AttackElement == kRed) {
        ResetBurst();
        return;
    }
    if (!Status->ShotFrag) {
        return;
    }
    // The wait runs down only while ShotFrag is set, but it does so even with the snipe line
    // empty, so a gun that has waited long enough fires in the frame an enemy appears.
    BurstShotRecastCount -= engine::Time::deltaTime();
    if (isLineOfFireClear() && BurstShotRecastCount <= 0.0f) {
        Shot();
    }
}

void Blue_0_BlueStandard::ResetBurst() {
    Status->ShotCount = Status->GetBurstShotCount();
    GimmickCount = 0;
    Status->GimmickParam_Reset();
}

bool Blue_0_BlueStandard::isLineOfFireClear() const {
    switch (Status->shottype) {
        case GunsStatus::ShotType::Allways:
            return true;
        case GunsStatus::ShotType::Snipe: {
            // The default mask holds the enemy layer alone, so walls do not block the line.
            const engine::RaycastHit2D hit =
                engine::Physics2D::Raycast(MuzzlePosition(), MuzzleUp(), kSnipeLineLength, EnemyLayer);
            return hit && hit.gameObject()->CompareTag(kEnemyTag);
        }
        default:
            return false;
    }
}

void Blue_0_BlueStandard::Shot() {
    if (Status->ShotCount > 0 && isBlueSideOpen(PlayerBase::Required())) {
        BulletShot();
        return;
    }
    // Reached when the burst is spent or the gauge has no room: at a maximum of 100, a value of 99
    // still fires and 100 does not.
    Status->ShotCount = Status->GetBurstShotCount();
    Status->ShotFrag = false;
}

void Blue_0_BlueStandard::BulletShot() {
    if (FireBurstShot(*this, *Status)) {
        ShotSet();
    }
}

void Blue_0_BlueStandard::ShotSet() {
    FinishGunShot(*Status);
}

float Blue_0_BlueStandard::GetRad() const {
    return MuzzleRotation();
}

void Blue_0_BlueStandard::BulletInstant(float angle) {
    FireGunBullet(*Status, Status->BulletID, angle);
}

}  // namespace game
