// A heroine and companion with one gun beside them whose formulas read neutral surroundings: a full
// life of 100, both gauge sides 100 wide with the gauge at 0, no collection bonus, skill, status level,
// passive, combo or companion buff, and heroine counters far from every charm's and mod's window. A
// test then changes only what its case is about. The gun's per-frame work is off, so nothing but the
// test touches it.
#pragma once

#include <algorithm>
#include <initializer_list>

#include "engine/core/GameObject.h"
#include "game/combat/player/BulletBase.h"
#include "game/combat/player/GunsStatus.h"
#include "game/core/GunModsStatus.h"
#include "game/core/SkillTreeStatus.h"
#include "game/core/UnlockManager.h"
#include "tests/game/combat/player/HeroineFixture.h"

namespace game {

class GunFormulaFixture : public HeroineFixture {
protected:
    void SetUp() override {
        HeroineFixture::SetUp();
        bullet = engine::GameObject::Create("Bullet")->AddComponent<BulletBase>();
        StartCase();
    }

    // A new gun with the template defaults in the neutral surroundings; table cases begin with it.
    void StartCase() {
        gun = engine::GameObject::Create("Gun")->AddComponent<GunsStatus>();
        gun->isUpdateEnabled = false;
        gun->ActiveGunMods.assign(GunModsStatus::WeaponModsCount, 0);
        HoldCharms({});
        SetNeutralSurroundings();
    }

    void HoldMods(std::initializer_list<int> mods) {
        std::fill(gun->ActiveGunMods.begin(), gun->ActiveGunMods.end(), 0);
        for (int mod : mods) {
            gun->ActiveGunMods[static_cast<size_t>(mod)] = 1;
        }
    }
    static ZorizaBase& companion() { return *ZorizaBase::Instance; }
    static void HoldPassives(std::initializer_list<int> passives) {
        std::fill(companion().Passive_Status.begin(), companion().Passive_Status.end(), 0);
        for (int passive : passives) {
            companion().Passive_Status[static_cast<size_t>(passive)] = 1;
        }
    }
    void MakeChip() {
        gun->guntype = GunsStatus::GunType::Green;
        gun->BulletElement = 2;
    }

    GunsStatus* gun = nullptr;
    BulletBase* bullet = nullptr;

private:
    static void SetNeutralSurroundings() {
        UnlockManager& unlocks = *UnlockManager::Instance;
        unlocks.UnlockBonus_Gun = 0.0f;
        unlocks.UnlockBonus_Charm = 0.0f;
        unlocks.UnlockBonus_Total = {};
        SkillTreeStatus::Instance->SelkaSkillTree = {};
        SkillTreeStatus::Instance->ZorizaSkillTree = {};
        record().gamemode = InGameDataManager::GameMode::MainStory;
        record().StatusLv = {};
        record().AreaElement_List = {0};
        record().ElementValue = 0.0f;
        record().Life = 100;
        record().ShieldCount = 0;
        heroine().ElementMax[0] = 100.0f;
        heroine().ElementMax[1] = 100.0f;
        heroine().PlayerMaxLife = 100;
        heroine().ReviveShieldCount = 0;
        heroine().EnemyDestroyAfterTime = 100.0f;
        heroine().ElementOverAfterTime = 100.0f;
        heroine().ElementCollapseAfterTime = 100.0f;
        heroine().BattleStartAfterTime = 100.0f;
        heroine().LastShotTimeCount = 0.0f;
        heroine().MoveAfterShotCount = 1;
        heroine().MoveCount_AttackReset = 0;
        heroine().ChainAttack_Count = {};
        heroine().NearEnemyDistance = 0.5f;
        HoldPassives({});
        companion().GimmickParam_Reset();
        companion().ShotComboCount = 0;
        companion().UseGunID = 1;
        companion().isTeleportAfterAttack = false;
    }
};

}  // namespace game
