// The booted heroine (gauge 100 each side, player control on, prologue over) with one gun made from a
// template the way content makes it: its stats, its behaviour, a child "BulletPool" and two bullet
// templates. The gun shoots without spread, so every bullet's rotation is its shot's exact angle.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "game/combat/player/BulletBase.h"
#include "game/combat/player/GunsBulletPool.h"
#include "game/combat/player/GunsStatus.h"
#include "game/combat/player/NormalBullet.h"
#include "game/core/MainManager.h"
#include "tests/game/combat/player/HeroineFixture.h"

namespace game {

class GunFixture : public HeroineFixture {
protected:
    static constexpr const char* kFirstBullet = "TestBullet_0";
    static constexpr const char* kSecondBullet = "TestBullet_1";

    void SetUp() override {
        HeroineFixture::SetUp();
        SetPrologueStep(10);
        heroine().ElementMax_Reload();
        MainManager::Required().isPlayerControllEnabled = true;
        Gauge() = 0.0f;
    }

    static float& Gauge() { return record().ElementValue; }

    // A gun of the type and id with the behaviour Behaviour (none for void); stats adjusts the status
    // before it wakes.
    template <class Behaviour = void>
    GunsStatus& MakeGun(GunsStatus::GunType type, int id, std::function<void(GunsStatus&)> stats = {}) {
        engine::Template gun{
            "TestGun", [type, id, stats, this](engine::GameObject& root) {
                GunsStatus* status = root.AddComponent<GunsStatus>();
                status->guntype = type;
                status->GunID = id;
                status->Accuracy = 0.0f;
                status->Bullet = {BulletTemplate(kFirstBullet), BulletTemplate(kSecondBullet)};
                status->BulletPoolingCount = {2, 2};
                if (stats) {
                    stats(*status);
                }
                if constexpr (!std::is_void_v<Behaviour>) {
                    root.AddComponent<Behaviour>();
                }
                engine::GameObject::Create(GunsBulletPool::kObjectName, &root)
                    ->AddComponent<GunsBulletPool>();
            }};
        GunsStatus& status = *engine::Instantiate(gun)->GetComponent<GunsStatus>();
        runtime->Step();
        return status;
    }

    // The bullets in flight of the gun, in the pool's creation order.
    static std::vector<engine::GameObject*> Flying(const GunsStatus& status) {
        std::vector<engine::GameObject*> flying;
        engine::Transform& pool = status.BulletPool->transform();
        for (int child = 0; child < pool.childCount(); ++child) {
            engine::GameObject& bullet = pool.GetChild(child)->gameObject();
            if (bullet.activeSelf()) {
                flying.push_back(&bullet);
            }
        }
        return flying;
    }

    static int FlyingNamed(const GunsStatus& status, const std::string& name) {
        int count = 0;
        for (engine::GameObject* bullet : Flying(status)) {
            count += bullet->name() == name ? 1 : 0;
        }
        return count;
    }

    static void Land(const GunsStatus& status) { status.BulletPool->AllPooling(); }

    // A move that lasts until StopMoving: an event move in place never lands by itself.
    static void StartMoving() {
        heroine().isEvent = true;
        heroine().TeleportTargetPos = heroine().transform().position();
        heroine().isMoving = true;
    }
    static void StopMoving() {
        heroine().isMoving = false;
        heroine().isEvent = false;
    }

private:
    std::shared_ptr<const engine::Template> BulletTemplate(const std::string& name) {
        for (const auto& made : bulletTemplates) {
            if (made->name == name) {
                return made;
            }
        }
        bulletTemplates.push_back(
            std::make_shared<const engine::Template>(engine::Template{name, [](engine::GameObject& root) {
                                                                          root.AddComponent<BulletBase>();
                                                                          root.AddComponent<NormalBullet>();
                                                                      }}));
        return bulletTemplates.back();
    }

    std::vector<std::shared_ptr<const engine::Template>> bulletTemplates;
};

}  // namespace game
