// Enemies taking hits in a booted run: a red gun by default, charms worn by id, enemy bodies with their
// debuff icons and life bar, and bosses with gauges. The room plays at area 0, enemy level 0 and
// difficulty 1 of the story, where a gauge's life is 1.5 times its unscaled value.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "game/combat/enemies/EnemyBase.h"
#include "game/combat/player/BulletBase.h"
#include "game/combat/player/ZorizaBase.h"
#include "game/core/GameSetting.h"
#include "game/core/SkillTreeStatus.h"
#include "tests/game/combat/player/BulletFixture.h"

namespace game {

class EnemyHitFixture : public BulletFixture {
protected:
    void SetUp() override {
        BulletFixture::SetUp();
        record().AreaCount = 0;
        record().EnemyLv = 0;
        record().gamemode = InGameDataManager::GameMode::MainStory;
        record().AreaElement_List.clear();
        GameSetting::Required().CausalityLv = 1;
        SkillTreeStatus::Required().ZorizaSkillTree = {};
        Arm(GunsStatus::GunType::Red);
    }

    static void Wear(const std::vector<int>& charms) {
        record().ItemMods = charms;
        heroine().CharmListReload();
    }

    // An enemy with its four debuff icons and a hidden life bar.
    static EnemyBase& Target(engine::Vector2 at = {0, 1}, int life = 10000) {
        EnemyBase& enemy = Enemy(at, life);
        for (int slot = 0; slot < EnemyBase::kDebuffSlots; ++slot) {
            engine::GameObject* icon =
                engine::GameObject::Create("DebuffIcon_" + std::to_string(slot), &enemy.gameObject());
            icon->SetActive(false);
            enemy.DebuffIcons.emplace_back(icon);
        }
        engine::GameObject* bar = engine::GameObject::Create("LifeBar", &enemy.gameObject());
        bar->SetActive(false);
        enemy.LifeBar = bar;
        return enemy;
    }

    // A boss whose gauges hold `gauges` unscaled, now in gauge `phase` with `life` left of `maxLife`.
    static EnemyBase& Boss(std::vector<int> gauges, int phase, int extraLifeCount, int life, int maxLife) {
        EnemyBase& boss = Target({0, 1}, life);
        boss.isBoss = true;
        boss.enemysize = EnemyBase::EnemySize::Boss;
        boss.ExtraLife = std::move(gauges);
        boss.PhaseCount = phase;
        boss.ExtraLifeCount = extraLifeCount;
        boss.MaxLife = maxLife;
        return boss;
    }

    // A bullet of the gun fired at the origin; adjust sets its rolls (none unless it says so).
    BulletBase& Shot(const std::function<void(BulletBase&)>& adjust = {}) {
        BulletBase& bullet = Fire({0, 0}, 0);
        bullet.ElementDebuffPer = 0.0f;
        bullet.CriticalDamage = 1.5f;
        if (adjust) {
            adjust(bullet);
        }
        return bullet;
    }

    void Hit(EnemyBase& enemy, int damage, const std::function<void(BulletBase&)>& adjust = {}) {
        HitWith(enemy, Shot(adjust), damage);
    }

    void HitWith(EnemyBase& enemy, BulletBase& bullet, int damage) {
        enemy.OnDamage(*gun, bullet, damage, enemy.BodyPosition(), false);
    }

    static bool IconShown(const EnemyBase& enemy, int slot) {
        return enemy.DebuffIcons[static_cast<size_t>(slot)]->activeSelf();
    }

    // The companion's explosion hits with this bullet's stats.
    void ExplosionBullet(float criticalPer) {
        explosionBullet = std::make_shared<const engine::Template>(
            engine::Template{"ExplosionBullet", [criticalPer](engine::GameObject& root) {
                                 BulletBase* bullet = root.AddComponent<BulletBase>();
                                 bullet->CriticalPer = criticalPer;
                                 bullet->ElementDebuffPer = 0.0f;
                             }});
        ZorizaBase::Instance->ElementExplosionStatus->Bullet = {explosionBullet};
    }

private:
    std::shared_ptr<const engine::Template> explosionBullet;
};

}  // namespace game
