// The attack fixture with its enemy bullet pool's looks replaced by three-frame looks named after their
// element and sprite id ("E1_S0_b"), so a test reads which list a shot chose.
// One frame is one physics step of 0.02 s, so step counts read straight off the clock.
#pragma once

#include <iterator>
#include <string>
#include <vector>

#include "engine/assets/TemplateLoader.h"
#include "engine/core/Log.h"
#include "game/combat/enemies/EnemyBullet.h"
#include "tests/game/combat/enemies/AttackFixture.h"

namespace game {

// A shot with every argument of BulletInstant by name; the defaults fly straight up at 3 units per
// second for 10 units and stop at walls.
struct BulletShot {
    engine::GameObject* shooter = nullptr;
    engine::Vector2 from{0, 0};
    float rad = 0;
    int spriteID = 0;
    int attack = 10;
    int effectCount = 0;
    float speed = 3;
    float addSpeed = 0;
    float rotateSpeed = 0;
    float addRotateSpeed = 0;
    float range = 10;
    bool delayMove = false;
    float stopDistance = 0;
    float stopTime = 0;
    float delaySpeed = 0;
    float delayAddSpeed = 0;
    float delayRotateSpeed = 0;
    float delayAddRotateSpeed = 0;
    float delayRad = 0;
    bool wallHit = true;
    int element = 0;
};

class EnemyBulletFixture : public AttackFixture {
protected:
    static constexpr double kStep = 0.02;

    void SetUp() override {
        AttackFixture::SetUp();
        RebuildAttackPools();
        ArmLooks(bullets());
        PlaceHeroine({50, 50});
        logSink = engine::Log::AddSink(engine::LogLevel::Warning, [this](const engine::LogLine& line) {
            logLines.push_back(line.text);
        });
    }
    ~EnemyBulletFixture() override { engine::Log::RemoveSink(logSink); }

    static std::vector<std::string> Look(int element, int spriteID) {
        const std::string stem = "E" + std::to_string(element) + "_S" + std::to_string(spriteID) + "_";
        return {stem + "a", stem + "b", stem + "c"};
    }

    // The content's tree built switched off and then woken, so that every pool has its fields before
    // it fills in advance, as the run scene builds it.
    void RebuildAttackPools() {
        engine::Destroy(pool().gameObject().parent());
        Run(1);
        engine::GameObject& holder = *engine::GameObject::Create("AttackMachinery");
        holder.SetActive(false);
        engine::Instantiate(*engine::LoadTemplate(kAttackPools), &holder);
        holder.SetActive(true);
    }

    // The content's template and test looks, so a test can read which list a shot chose.
    static void ArmLooks(EnemyBulletPool& pool) {
        pool.Bullet = engine::LoadTemplate(kAttackFolder + std::string("EnemyBullet"));
        pool.Element0_Sprite_0 = Look(0, 0);
        pool.Element1_Sprite_0 = Look(1, 0);
        pool.Element2_Sprite_0 = Look(2, 0);
        pool.Element3_Sprite_0 = Look(3, 0);
        pool.Element4_Sprite_0 = Look(4, 0);
        pool.Element0_Sprite_1 = Look(0, 1);
        pool.Element1_Sprite_1 = Look(1, 1);
        pool.Element2_Sprite_1 = Look(2, 1);
        pool.Element3_Sprite_1 = Look(3, 1);
        pool.Element4_Sprite_1 = Look(4, 1);
        pool.Element0_Sprite_2 = Look(0, 2);
        pool.Element1_Sprite_2 = Look(1, 2);
    }

    // The bullet the shot took from the pool: the one drawn at the order the shot was given.
    static EnemyBullet& Fire(const BulletShot& shot) {
        const int order = EnemyBullet::RenOrder;
        bullets().BulletInstant(shot.shooter, shot.from, shot.rad, shot.spriteID, shot.attack,
                                shot.effectCount, shot.speed, shot.addSpeed, shot.rotateSpeed,
                                shot.addRotateSpeed, shot.range, shot.delayMove, shot.stopDistance,
                                shot.stopTime, shot.delaySpeed, shot.delayAddSpeed, shot.delayRotateSpeed,
                                shot.delayAddRotateSpeed, shot.delayRad, shot.wallHit, shot.element);
        for (const auto& entry : bullets().ObjList.objects) {
            auto* bullet = entry ? entry->GetComponent<EnemyBullet>() : nullptr;
            if (bullet != nullptr && entry->activeSelf() && bullet->Ren->sortingOrder == order) {
                return *bullet;
            }
        }
        ADD_FAILURE() << "the shot took no bullet";
        return *bullets().ObjList.objects.front()->GetComponent<EnemyBullet>();
    }

    static engine::Vector2 Where(const EnemyBullet& bullet) {
        return engine::Vector2(bullet.transform().position());
    }
    static bool Flying(const EnemyBullet& bullet) {
        return bullet.gameObject().activeSelf() && !bullet.isElase;
    }
    static int ActiveBullets() {
        int active = 0;
        for (engine::GameObject* child : bullets().gameObject().children()) {
            active += child->activeSelf() ? 1 : 0;
        }
        return active;
    }

    void Steps(int count) { Run(count, kStep); }

    std::vector<std::string> logLines;

private:
    int logSink = 0;
};

}  // namespace game
