// What one touch of a flying bullet does. An enemy hit loses damage with distance beyond the gun's
// fall-off distance and keeps the reduced value, so a penetrating bullet's next hit starts from it; an
// enemy hit again within 0.1 s is not touched at all. A wall bounces the bullet while it has bounces
// left and otherwise ends its flight there.
#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/enemies/EnemyObj.h"
#include "game/combat/player/BulletBase.h"
#include "game/combat/player/BulletCalc.h"
#include "game/combat/player/GunsStatus.h"
#include "game/combat/player/NormalBullet.h"
#include "game/combat/player/PlayerBase.h"
#include "game/combat/player/ZorizaBase.h"
#include "game/core/GunModsStatus.h"
#include "game/core/InGameDataManager.h"
#include "game/core/SelkaItemStatus.h"
#include "game/core/ZorizaItemStatus.h"
#include "game/flow/EffectManager.h"

namespace game {

namespace {

// ColliderHit takes each touch, sends it by tag to EnemyHit or WallHit, and then decides whether
// the bullet is used up. Damage, critical chance, pass-throughs and bounces are the bullet's own
// fields, so what one touch changes carries over to the next until ParamSet takes a new snapshot.
// Ending a flight here only sets isElase; the fixed step does the fading and the return to the
// pool.
constexpr float kHitForgetSeconds = 0.1f;
constexpr float kFallOffSlope = 20.0f;        // percent per unit beyond the fall-off distance
constexpr float kSteepFallOffSlope = 40.0f;   // with charm 112 and without charm 96
constexpr float kFallOffFloorMargin = 30.0f;  // the most lost is the slope plus this, in percent
constexpr int kSteepFallOffCharm = 112;
constexpr int kFallOffGuardCharm = 96;
constexpr float kBounceLineLength = 100.0f;
constexpr float kBounceLift = 0.05f;  // off the wall along the new heading, so the next cast starts clear
constexpr engine::LayerMask kWallLayer{1u << engine::LayerMask::kGroundLayer};
constexpr int kLongRangeGun = 7;
constexpr float kLongRangeStart = 0.8f;
constexpr float kLongRangePerUnit = 0.2f;
constexpr int kSparkCount = 1;
constexpr float kSparkSize = 0.2f;
constexpr float kSparkRadius = 0.05f;
constexpr int kRedHitCountCharm = 21;
constexpr int kBlueHitHealCharm = 22;
constexpr int kBounceCriticalCharm = 50;
constexpr int kRedBombBounceBlastCharm = 144;
constexpr int kHitCriticalMod = 29;
constexpr int kRapidStylePassive = 9;
constexpr int kRedElement = 0;
constexpr int kBlueElement = 1;
constexpr int kGreenElement = 2;

// Compares by object identity, so two enemies of the same kind count separately.
bool HasHit(const std::vector<engine::Ref<engine::GameObject>>& hits, const engine::GameObject& object) {
    return std::any_of(hits.begin(), hits.end(), [&](const auto& hit) { return hit.get() == &object; });
}

}  // namespace

bool BulletBase::ColliderHit(engine::GameObject& HitObject, engine::Vector2 HitPos, int SetSoundID) {
    // An erased bullet stays active while it lingers, so without this test it could still deal
    // damage. The Status test covers the helpers below, which use the gun without checking it.
    if (isElase || !Status) {
        return false;
    }
    const engine::Vector2 touchStart = transform().position();
    if (HasHit(HitEnemys, HitObject)) {
        return false;
    }
    HitParticle(HitPos);
    bool registered = false;
    if (HitObject.CompareTag("Enemy")) {
        EnemyHit(HitObject, HitPos);
        registered = true;
    } else if (HitObject.CompareTag("Ground")) {
        registered = WallHit(HitPos, touchStart);
    }
    PlayHitSE(SetSoundID, 0.0f);
    // Runs after the touch has been handled, so an enemy hit has already taken its pass-through: a
    // count of 1 ends at the first enemy, and a count of 3 ends at the third.
    if (PenetrateCount <= 0) {
        isElase = true;
    }
    return registered;
}

void BulletBase::HitParticle(engine::Vector2 EmitPos) const {
    if (EffectManager::Instance && Status) {
        EffectManager::Instance->ElementExplosionEffect_Emit(
            EmitPos, kSparkCount, Status->EffectSizeFix(kSparkSize), BulletElement, kSparkRadius);
    }
}

// The falloff and the long-range bonus are both worked out from the current DamagePoint and the
// result is stored back, rounded down. The one reset clock serves the whole list, so a new enemy
// hit also prolongs the time that earlier ones are ignored. The charms run after the damage is
// dealt, so a critical chance they raise can only count for later hits.
void BulletBase::EnemyHit(engine::GameObject& HitObject, engine::Vector2 HitPos) {
    DamagePoint = static_cast<int>(std::floor(FallenOffDamage(HitPos) * GetDamageBonus_LongRange(HitPos)));
    HitEnemys.emplace_back(&HitObject);
    HitEnemysResetCount = kHitForgetSeconds;
    --PenetrateCount;
    DamageEnemyObject(HitObject, *Status, *this, DamagePoint, HitPos, isCritical);
    OnEnemyHitCharms();
}

// Up to and including the fall-off distance nothing is lost. With 100 damage, a hit 1 unit beyond
// it loses 20 percent and leaves 80; if the bullet then hits another enemy 2 units beyond, it
// loses 40 percent of that 80 and leaves 48.
float BulletBase::FallenOffDamage(engine::Vector2 HitPos) const {
    const float distance = engine::Distance(StartPos, HitPos);
    const float fallOffDistance = Status->GetDamageDownDistance();
    const float damage = static_cast<float>(DamagePoint);
    if (distance <= fallOffDistance) {
        return damage;
    }
    const bool steep = isRedOrBlue() && PlayerBase::HeldByHeroine(kSteepFallOffCharm) &&
                       !PlayerBase::HeldByHeroine(kFallOffGuardCharm);
    const float slope = steep ? kSteepFallOffSlope : kFallOffSlope;
    // The cap keeps the factor above zero: the normal slope stops at 50 percent lost, reached 2.5
    // units beyond, and the steep one at 70 percent, reached 1.75 units beyond.
    const float lost = std::min((distance - fallOffDistance) * slope, slope + kFallOffFloorMargin);
    return damage * (1.0f - lost / 100.0f);
}

void BulletBase::OnEnemyHitCharms() {
    PlayerBase* heroine = PlayerBase::Instance.get();
    InGameDataManager* record = InGameDataManager::Instance.get();
    if (BulletElement == kRedElement && PlayerBase::HeldByHeroine(kRedHitCountCharm) && record) {
        ++record->Charm21_Count;
    }
    if (BulletElement == kBlueElement && PlayerBase::HeldByHeroine(kBlueHitHealCharm) &&
        static_cast<float>(engine::Random::Global().Range(0, 100)) <= SelkaItemStatus::SelkaMods[30]) {
        heroine->LifeHealing(SelkaItemStatus::SelkaMods[31], false, false);
    }
    if (isRedOrBlue()) {
        // The raise stays on this bullet alone and adds up with each enemy it passes through,
        // until the next ParamSet overwrites it.
        if (Status->HasMod(kHitCriticalMod)) {
            CriticalPer += GunModsStatus::WeaponMods[39];
        }
        if (heroine) {
            heroine->LastHitTimeCount = 0.0f;
        }
        if (record) {
            ++record->Charm28_Count;
            ++record->Charm29_Count;
            ++record->Charm30_Count;
        }
    } else if (BulletElement == kGreenElement && ZorizaBase::Instance &&
               ZorizaBase::Instance->Passive_Status[kRapidStylePassive] != 0) {
        // Each green hit restarts the timer and adds to the attack bonus up to a ceiling, both
        // given in percent. With entries of 5 for the step and 20 for the ceiling, the bonus grows
        // by 0.05 a hit and stays at 0.2 from the fourth on.
        ZorizaBase& companion = *ZorizaBase::Instance;
        companion.RapidStyleTimeCount = ZorizaItemStatus::ZorizaMods[15];
        companion.RapidStyle_AddAttack =
            std::clamp(companion.RapidStyle_AddAttack + ZorizaItemStatus::ZorizaMods[13] * 0.01f, 0.0f,
                       ZorizaItemStatus::ZorizaMods[14] * 0.01f);
    }
}

// A bounce returns false because the flight goes on; only a wall that ends it counts as
// registered. The bounce is paid for before Bounce runs, whatever Bounce then finds.
bool BulletBase::WallHit(engine::Vector2 HitPos, engine::Vector2 StartOfTouch) {
    if (BoundCount > 0) {
        --BoundCount;
        Bounce(HitPos);
        return false;
    }
    isElase = true;
    MoveForward(engine::Distance(StartOfTouch, HitPos));
    return true;
}

// The wall is found again by a line from where the frame began, for the normal the new heading
// mirrors off; a line that meets nothing spends the bounce and leaves the heading.
void BulletBase::Bounce(engine::Vector2 HitPos) {
    // The cast uses the old heading, so it has to come before the rotation, and its mask leaves
    // out enemies, which could otherwise supply the normal.
    const engine::RaycastHit2D wall =
        engine::Physics2D::Raycast(BeforePos, transform().up(), kBounceLineLength, kWallLayer);
    if (!wall) {
        return;
    }
    // The rotation must precede MoveForward, which lifts the bullet along the heading it has at
    // that moment; with the old heading the lift would push it toward the wall.
    transform().SetRotation(BulletCalc::GetBoundRad(gameObject(), wall.point, wall.normal));
    // The gain compounds over bounces: at 0.1, a damage of 100 becomes 110 and then 121. It is
    // added before the blast below, so that effect starts with the raised value in place.
    DamagePoint += static_cast<int>(std::floor(Status->BoundAddAttackPer * static_cast<float>(DamagePoint)));
    transform().SetPosition(HitPos);
    MoveForward(kBounceLift);
    if (isRedOrBlue() && PlayerBase::HeldByHeroine(kBounceCriticalCharm)) {
        CriticalPer += SelkaItemStatus::SelkaMods[66];
    }
    if (BulletElement == kRedElement && bullettype == BulletType::Bomb &&
        PlayerBase::HeldByHeroine(kRedBombBounceBlastCharm) && normalbullet) {
        normalbullet->BulletTypeEffect(HitPos);
    }
}

void BulletBase::MoveForward(float distance) {
    transform().Translate(engine::Vector3(transform().up() * distance));
}

float BulletBase::GetDamageBonus_LongRange(engine::Vector2 HitPos) const {
    // Both the bullet and its gun must be blue, since a gimmick can give a bullet another element
    // than its gun's.
    if (BulletElement != kBlueElement || !Status || Status->GunID != kLongRangeGun ||
        Status->BulletElement != kBlueElement || !PlayerBase::Instance) {
        return 1.0f;
    }
    // The gimmick switch is read from the gun now in the heroine's second slot, not from the one
    // that fired, so a change of guns during the flight can alter the bonus.
    const GunsStatus* blueGun = PlayerBase::Instance->GunsStatus[1].get();
    if (blueGun == nullptr || !blueGun->GetGimmickEnabled()) {
        return 1.0f;
    }
    const float distance = engine::Distance(StartPos, HitPos);
    // The threshold only switches the bonus on; the whole distance then counts. At 0.8 units the
    // factor is 1, at 1 unit 1.2 and at 5 units 2, with no upper limit.
    return distance > kLongRangeStart ? 1.0f + kLongRangePerUnit * distance : 1.0f;
}

}  // namespace game
