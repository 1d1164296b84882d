// A booted heroine in a bare room with the run scene's attack machinery as its content builds it: the
// shared object pool holding the attack templates in their slots, the attack factory and the enemy
// bullet pool. Her hits
// cost a known figure (difficulty 1, no charms or area elements, from 100 life), so a test reads what
// an attack did from the life she lost; walls and owners are made by hand.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/TemplateLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "game/combat/enemies/EnemyAttackManager.h"
#include "game/combat/enemies/EnemyBulletPool.h"
#include "game/core/UnlockManager.h"
#include "game/flow/ObjectPool.h"
#include "tests/game/combat/GroundWall.h"
#include "tests/game/combat/player/HeroineFixture.h"

namespace game {

class AttackFixture : public HeroineFixture {
protected:
    static constexpr const char* kAttackFolder = "Templates/Attacks/";
    static constexpr const char* kAttackPools = "Templates/Attacks/AttackPools";
    static constexpr int kFullLife = 100;

    void SetUp() override {
        HeroineFixture::SetUp();
        SetPrologueStep(10);
        GameSetting::Instance->CausalityLv = 1;
        UnlockManager::Instance->UnlockBonus_Log = 0.0f;
        record().AreaCount = 1;
        record().AreaElement_List.clear();
        record().Life = kFullLife;
        record().ShieldCount = 0;
        heroine().ReviveShieldCount = 0;
        Vulnerable();
        BuildAttackMachinery();
    }

    static std::shared_ptr<const engine::Template> AttackTemplate(const std::string& name) {
        return engine::LoadTemplate(kAttackFolder + name);
    }

    static ObjectPool& pool() { return *ObjectPool::instance; }
    static EnemyAttackManager& factory() { return *EnemyAttackManager::Instance; }
    static EnemyBulletPool& bullets() { return *EnemyBulletPool::Instance; }

    // As if her last invincibility had just run out, so the next hit counts.
    static void Vulnerable() { heroine().InvinsibleTimeCount = -0.01f; }
    static void PlaceHeroine(engine::Vector2 position) { heroine().transform().SetPosition(position); }
    static int LifeLost() { return kFullLife - record().Life; }

    // An enemy object that owns attacks; destroy it or switch it off to end them.
    static engine::GameObject& Owner(engine::Vector2 position = {0, 0}) {
        engine::GameObject& owner = *engine::GameObject::Create("AttackOwner");
        owner.transform().SetPosition(position);
        return owner;
    }

    static engine::GameObject& Wall(engine::Vector2 centre, engine::Vector2 size) {
        return testing_walls::GroundWall(centre, size);
    }

    // Frames of `seconds` each; the fixed steps fall due as the runtime's clock says.
    void Run(int frames, double seconds = 1.0 / 60.0) { Frames(frames, seconds); }
    void RunSeconds(double seconds, double frame = 1.0 / 60.0) {
        Run(static_cast<int>(seconds / frame + 0.5), frame);
    }

    // Active objects under the shared pool that carry T.
    template <class T>
    static int ActiveInPool() {
        int count = 0;
        const engine::Transform& root = pool().transform();
        for (int index = 0; index < root.childCount(); ++index) {
            const engine::GameObject& child = root.GetChild(index)->gameObject();
            if (child.activeSelf() && child.GetComponent<T>() != nullptr) {
                ++count;
            }
        }
        return count;
    }

private:
    // The run scene's own tree: each pool fills in advance from the templates its content gives it.
    static void BuildAttackMachinery() {
        const std::shared_ptr<const engine::Template> pools = engine::LoadTemplate(kAttackPools);
        ASSERT_NE(pools, nullptr) << kAttackPools;
        engine::Instantiate(*pools);
        ASSERT_TRUE(ObjectPool::instance);
        ASSERT_TRUE(EnemyAttackManager::Instance);
        ASSERT_TRUE(EnemyBulletPool::Instance);
    }
};

}  // namespace game
