// The enemy core's debuff slots: three element debuffs held together turn into the collapse, an
// element explosion that hits every enemy around the body (the exploding one too) with the companion's
// explosion stats and leaves the collapse slot behind; and the crystals an enemy's element drops.
#include "game/combat/enemies/EnemyBase_Debuffs.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/enemies/EnemyObj.h"
#include "game/combat/player/BulletBase.h"
#include "game/combat/player/GunFormulaTerms.h"
#include "game/combat/player/GunsStatus.h"
#include "game/combat/player/PlayerBase.h"
#include "game/combat/player/ZorizaBase.h"
#include "game/core/SkillTreeStatus.h"
#include "game/flow/EffectManager.h"
#include "game/flow/SoundPool.h"
#include "game/ui/hub/ColorStorage.h"

namespace game {

using gun_terms::Charm;
using gun_terms::CharmParam;
using gun_terms::When;

namespace {

constexpr float kElementDebuffSeconds = 10.0f;
constexpr float kCollapseSeconds = 5.0f;
constexpr int kLongDebuffCharm = 136;
constexpr int kLongCollapseCharm = 137;
constexpr int kCollapseHealCharm = 56;
constexpr float kExplosionBaseRadius = 0.5f;
constexpr size_t kExplosionSizeSkill = 4;
constexpr size_t kExplosionKillsSmallSkill = 5;
constexpr int kCollapseColour = 3;
constexpr int kSparkCount = 30;
constexpr float kSparkSize = 0.2f;
constexpr float kSparkRadius = 0.001f;
// The drawn blast reaches this much beyond the radius that hits.
constexpr float kBlastRimAdd = 0.2f;
constexpr int kBlastSound = 6;
constexpr int kBlastEchoSound = 7;
constexpr int kRedDropCharm = 16;
constexpr int kBlueDropCharm = 17;

// A slot without an icon, or beyond the icon list, still works as a debuff; it is just not shown.
void ShowIcon(EnemyBase& enemy, size_t slot, bool shown) {
    if (slot < enemy.DebuffIcons.size() && enemy.DebuffIcons[slot]) {
        enemy.DebuffIcons[slot]->SetActive(shown);
    }
}

float ExplosionRadius() {
    const int sizeLevel = SkillTreeStatus::Required().ZorizaSkillTree[kExplosionSizeSkill];
    return kExplosionBaseRadius *
           (1.0f + static_cast<float>(SkillTreeStatus::NeSkill_ElementExplosion_Size * sizeLevel) / 100.0f);
}

// The explosion's bullet stats come from its status's first bullet template; a status without one
// hits with a bullet's plain defaults (no debuff chance) rather than not at all. The copy lives under an
// inactive holder so that none of its behaviours runs, and goes with the holder.
class ExplosionBullet {
public:
    explicit ExplosionBullet(const GunsStatus& status)
        : holder(engine::GameObject::Create("ExplosionBullet")) {
        // Must come before the copy is made, since a copy created under an active holder would
        // wake up at once.
        holder->SetActive(false);
        if (!status.Bullet.empty() && status.Bullet.front()) {
            engine::GameObject* copy = engine::Instantiate(*status.Bullet.front(), holder.get());
            bullet = copy ? copy->GetComponent<BulletBase>() : nullptr;
        }
        // Also covers a template that carries no BulletBase, so the pointer is set once the
        // constructor ends.
        if (!bullet) {
            bullet = holder->AddComponent<BulletBase>();
        }
    }
    ~ExplosionBullet() {
        // The reference is tested because the holder may already be gone, for instance when its
        // scene was unloaded first.
        if (holder) {
            engine::Destroy(holder.get());
        }
    }
    // A copied object would share the holder, and both destructors would destroy it.
    ExplosionBullet(const ExplosionBullet&) = delete;
    ExplosionBullet& operator=(const ExplosionBullet&) = delete;

    // The reference lasts only as long as this object, so callers must not keep it past the
    // explosion.
    BulletBase& get() const { return *bullet; }

private:
    engine::Ref<engine::GameObject> holder;
    BulletBase* bullet = nullptr;
};

// Without a companion or her explosion stats nobody is hurt, yet the rest of the collapse still
// takes place.
void HitEnemiesAround(engine::Vector2 centre, float radius) {
    ZorizaBase* companion = ZorizaBase::Instance.get();
    if (companion == nullptr || !companion->ElementExplosionStatus) {
        return;
    }
    GunsStatus& status = *companion->ElementExplosionStatus;
    // One bullet and one damage value serve the whole blast; the rolls and the percent terms are
    // then worked out per hit in OnDamage.
    const ExplosionBullet bullet(status);
    const int damage = status.GetTrueAttack_Zoriza();
    const engine::LayerMask enemies{1u << engine::LayerMask::kEnemyLayer};
    for (engine::Collider2D* collider : engine::Physics2D::OverlapCircleAll(centre, radius, enemies)) {
        const EnemyObj* link = collider->gameObject().GetComponent<EnemyObj>();
        // Colliders on the enemy layer that carry no link to an enemy core are passed over.
        if (link != nullptr && link->enemybase) {
            link->enemybase->OnDamage(status, bullet.get(), damage, collider->transform().position(), false);
        }
    }
}

// Restarts the heroine's count of time since the last collapse, and heals her if she holds the
// charm.
void CollapseHeroine() {
    PlayerBase* heroine = PlayerBase::Instance.get();
    if (heroine == nullptr) {
        return;
    }
    heroine->ElementCollapseAfterTime = 0.0f;
    if (heroine->HasCharm(kCollapseHealCharm)) {
        heroine->LifeHealing(CharmParam(74), false, false);
    }
}

void CollapseEffects(engine::Vector2 centre, float radius) {
    if (EffectManager::Instance) {
        EffectManager::Instance->ElementExplosionEffect_Emit(centre, kSparkCount, kSparkSize, kCollapseColour,
                                                             kSparkRadius);
        EffectManager::Instance->ExplosionEffect_Emit(centre, 1, radius + kBlastRimAdd, 0,
                                                      ColorStorage::Element_ColorList_1[kCollapseColour]);
    }
    if (SoundPool::Instance) {
        SoundPool::Instance->PlaySoundID(kBlastSound, 0.0f, 1.0f);
        SoundPool::Instance->PlaySoundID(kBlastEchoSound, 0.0f, 1.0f);
    }
}

}  // namespace

namespace enemy_debuffs {

// A percent of 50 on the charm turns 10 seconds into 15; without the charm the base time stands.
float ElementSeconds() {
    return kElementDebuffSeconds * (1.0f + When(Charm(kLongDebuffCharm), CharmParam(154)) / 100.0f);
}

float CollapseSeconds() {
    return kCollapseSeconds * (1.0f + When(Charm(kLongCollapseCharm), CharmParam(155)) / 100.0f);
}

// The new time replaces what is left instead of adding to it: a debuff with 4 seconds to go that
// is set for 10 has 10, not 14. An element outside the slots is logged and otherwise ignored.
void Set(EnemyBase& enemy, int slot, float seconds) {
    // Tested while the slot is still signed, before it becomes an array index.
    if (slot < 0 || slot >= EnemyBase::kDebuffSlots) {
        engine::Log::Warning("EnemyBase: no debuff slot " + std::to_string(slot));
        return;
    }
    const auto index = static_cast<size_t>(slot);
    enemy.ElementDebuff[index] = true;
    enemy.ElementDebuffTime[index] = seconds;
    ShowIcon(enemy, index, true);
}

}  // namespace enemy_debuffs

// Looks at the three element slots alone; the collapse does not count as a debuff for the critical
// charm that asks.
bool EnemyBase::GetDebuffCheck() const {
    return ElementDebuff[0] || ElementDebuff[1] || ElementDebuff[2];
}

// Takes one frame's time off each slot, so it has to run once per frame. The explosion starts from
// here, not from the hit that brings the third debuff, so a gauge break in between clears the
// slots and prevents it.
void EnemyBase::DebuffCount_Update() {
    for (size_t slot = 0; slot < ElementDebuff.size(); ++slot) {
        ElementDebuffTime[slot] = std::max(ElementDebuffTime[slot] - engine::Time::deltaTime(), 0.0f);
        // Expiry is settled before the test for three, so a debuff that runs out in this frame no
        // longer helps to set off the explosion.
        if (ElementDebuffTime[slot] <= 0.0f) {
            ElementDebuff[slot] = false;
            ShowIcon(*this, slot, false);
        }
    }
    if (ElementDebuff[0] && ElementDebuff[1] && ElementDebuff[2]) {
        ElementExplosion();
    }
}

// Empties the collapse slot too, which is why ElementExplosion sets the collapse after calling
// this.
void EnemyBase::ElementReset() {
    for (size_t slot = 0; slot < ElementDebuff.size(); ++slot) {
        ElementDebuffTime[slot] = 0.0f;
        ElementDebuff[slot] = false;
        ShowIcon(*this, slot, false);
    }
}

void EnemyBase::ElementExplosion() {
    CollapseHeroine();
    // Must precede the blast: with the three debuffs still set, the next update would explode
    // again.
    ElementReset();
    // Set before the hits go out, so the exploding enemy takes its own blast with the collapse
    // factor already on it.
    enemy_debuffs::Set(*this, kCollapseSlot, enemy_debuffs::CollapseSeconds());
    const float radius = ExplosionRadius();
    const engine::Vector2 centre = BodyPosition();
    HitEnemiesAround(centre, radius);
    CollapseEffects(centre, radius);
    // With the skill, a small enemy is destroyed outright, whatever life or extra gauges it has
    // left.
    if (enemysize == EnemySize::Small &&
        SkillTreeStatus::Required().ZorizaSkillTree[kExplosionKillsSmallSkill] != 0) {
        EnemyDestroy();
    }
}

// Each charm favours one element and costs the other; holding both leaves the difference. The
// result is rounded down: 5 crystals at +30 percent are 6.5, so 6 drop. An enemy of another
// element keeps the given count.
int EnemyBase::GetDropCrystalCount(int DropCount) const {
    float percent = 0.0f;
    if (Element == 0) {
        percent = When(Charm(kRedDropCharm), CharmParam(20)) - When(Charm(kBlueDropCharm), CharmParam(23));
    } else if (Element == 1) {
        percent = When(Charm(kBlueDropCharm), CharmParam(21)) - When(Charm(kRedDropCharm), CharmParam(22));
    }
    return static_cast<int>(std::floor((1.0f + percent / 100.0f) * static_cast<float>(DropCount)));
}

}  // namespace game
