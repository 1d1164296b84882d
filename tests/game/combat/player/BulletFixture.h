// A gun of the booted heroine with bullets ready to fire by hand, and the things a bullet meets: enemy
// bodies linked to their core, light targets that count hits, and walls. A fired bullet never rolls a
// critical and starts with 100 damage, and the collection bonus is off, so every figure of a hit is
// worked out from the touch alone.
#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "game/combat/enemies/EnemyBase.h"
#include "game/combat/enemies/EnemyBase_Light.h"
#include "game/combat/enemies/EnemyObj.h"
#include "game/core/UnlockManager.h"
#include "tests/game/combat/GroundWall.h"
#include "tests/game/combat/player/GunFixture.h"

namespace game {

class BulletFixture : public GunFixture {
protected:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;
    static constexpr int kStartDamage = 100;

    void SetUp() override {
        GunFixture::SetUp();
        UnlockManager::Required().UnlockBonus_Chip = 0.0f;
    }

    // The gun that fires; stats adjusts it before it wakes (fall-off far away unless it says otherwise).
    GunsStatus& Arm(GunsStatus::GunType type, std::function<void(GunsStatus&)> stats = {}) {
        gun = &MakeGun(type, 0, [type, stats](GunsStatus& status) {
            status.BulletElement = type == GunsStatus::GunType::Blue ? 1 : 0;
            status.DamageDownDistance = 100.0f;
            if (stats) {
                stats(status);
            }
        });
        return *gun;
    }

    // A bullet of the gun at position, heading rotation degrees; before adjusts it before the snapshot.
    BulletBase& Fire(engine::Vector2 position, float rotation, std::function<void(BulletBase&)> before = {}) {
        engine::GameObject* shot = gun->BulletPool->GetGameObject(gun->Bullet[0], position, rotation);
        BulletBase& bullet = *shot->GetComponent<BulletBase>();
        if (before) {
            before(bullet);
        }
        bullet.ParamSet(*gun);
        bullet.CriticalPer = 0.0f;
        bullet.DamagePoint = kStartDamage;
        return bullet;
    }

    // An enemy body of radius 0.2 whose collider links to its core.
    static EnemyBase& Enemy(engine::Vector2 position, int life = 10000) {
        engine::GameObject& body = Body("Enemy", position);
        body.AddComponent<engine::CircleCollider2D>()->SetRadius(0.2f);
        EnemyBase& core = *body.AddComponent<EnemyBase>();
        core.Life = life;
        body.AddComponent<EnemyObj>()->enemybase = &core;
        return core;
    }

    static EnemyBase_Light& LightTarget(engine::Vector2 position, int lifeMax, float lifeDownDelay) {
        engine::GameObject& body = Body("LightTarget", position);
        body.AddComponent<engine::CircleCollider2D>()->SetRadius(0.2f);
        EnemyBase_Light& light = *body.AddComponent<EnemyBase_Light>();
        light.Life_Max = lifeMax;
        light.Life = lifeMax;
        light.LifeDownDelay = lifeDownDelay;
        return light;
    }

    static engine::GameObject& Wall(engine::Vector2 centre, engine::Vector2 size) {
        return testing_walls::GroundWall(centre, size);
    }

    static int Lost(const EnemyBase& enemy, int life = 10000) { return life - enemy.Life; }

    GunsStatus* gun = nullptr;

private:
    static engine::GameObject& Body(const char* name, engine::Vector2 position) {
        engine::GameObject& body = *engine::GameObject::Create(name);
        body.SetTag("Enemy");
        body.SetLayer(engine::LayerMask::kEnemyLayer);
        body.transform().SetPosition(position);
        return body;
    }
};

}  // namespace game
