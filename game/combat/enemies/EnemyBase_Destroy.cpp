// The one-way destruction of an enemy: its heals and the run's count, then an ordinary enemy bursts
// and goes at once, while a boss keeps its object for the defeat sequence and grants its achievements.
#include <array>
#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Color.h"
#include "game/combat/bosses/Boss_Humanoid_Common.h"
#include "game/combat/enemies/EnemyBase.h"
#include "game/combat/enemies/EnemyBreakFlourish.h"
#include "game/combat/player/GunFormulaTerms.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/AchieveManager.h"
#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "game/flow/BGMPool.h"
#include "game/flow/EffectManager.h"
#include "game/flow/MainScene_Camera.h"
#include "game/flow/SoundPool.h"

namespace game {

namespace {

// DestroyOrdinary indexes this with the numeric value of enemysize, so the entries must follow the
// order of EnemySize, and a new size needs an entry here.
constexpr std::array<float, 3> kDestroyExplosionSizeBySize = {0.3f, 0.5f, 1.0f};
constexpr int kDestroyExplosionCount = 3;
constexpr int kDestroySound = 4;
constexpr float kDestroySoundVolume = 1.1f;
constexpr float kDestroyShakeCount = 5.0f;
constexpr float kDestroyShakeSize = 0.07f;
constexpr int kFirstKillHealCharm = 143;
constexpr float kFirstKillHeal = 5.0f;
constexpr int kMiddleKillHealCharm = 53;
constexpr int kKillHealCharm = 7;
constexpr float kDefeatMusicFade = 5.0f;
constexpr int kPrideMusicEndsContent = 9;
constexpr float kPartBurstSize = 0.48f;

// What a boss's defeat achievements depend on.
struct Defeat {
    int bossID;
    int causality;
    bool noDamage;
    int playerType;
    int area;
    int heroineLife;
};

// Both causality bounds are inclusive: 8 and up counts as top, and 6 or 7 is enough only for the
// seventh boss's own achievement.
constexpr int kTopCausality = 8;
constexpr int kHighCausality = 6;
// Boss ids 0 to 5 share one numbering rule in BossAchievements, while 7 and 9 have branches of
// their own. Other ids, 6 and 8 among them, earn nothing for the boss itself.
constexpr int kLastSinBoss = 5;
constexpr int kSeventhBoss = 7;
constexpr int kFinalBoss = 9;
constexpr int kFinalBossLoadout = 5;
constexpr int kAchievementArea = 12;

// Works out the achievement ids from the snapshot alone and grants nothing itself. Several can
// come from one defeat: boss 2 at causality 8 without damage gives 3 and 13, and 18 and 36 are
// added if the area and the heroine's life fit too.
std::vector<int> BossAchievements(const Defeat& defeat) {
    const bool top = defeat.causality >= kTopCausality;
    std::vector<int> granted;
    if (defeat.bossID >= 0 && defeat.bossID <= kLastSinBoss) {
        granted.push_back(defeat.bossID + 1);
        if (top && defeat.noDamage) {
            // Ids 0 to 5 map to 11 to 16, which ends just before the seventh boss's 17.
            granted.push_back(11 + defeat.bossID);
        }
    } else if (defeat.bossID == kSeventhBoss) {
        // Unlike the other bosses, this one gives nothing for a plain defeat below causality 6.
        if (defeat.causality >= kHighCausality) {
            granted.push_back(7);
        }
        if (top && defeat.noDamage) {
            granted.push_back(17);
        }
    } else if (defeat.bossID == kFinalBoss) {
        granted.push_back(8);
        // The two grants are nested, so the loadout counts only at top causality: with loadout 5 a
        // top defeat gives 8, 9 and 10.
        if (top) {
            granted.push_back(9);
            if (defeat.playerType == kFinalBossLoadout) {
                granted.push_back(10);
            }
        }
    }
    // The area and life checks stand outside the boss chain, so they apply whatever the boss id
    // is.
    if (top && defeat.area == kAchievementArea) {
        granted.push_back(18);
    }
    if (defeat.heroineLife == 1) {
        granted.push_back(36);
    }
    return granted;
}

// Takes the whole snapshot before granting. Without an AchieveManager the no-damage flag reads as
// false, so achievements 11 to 17 are withheld.
void GrantDefeatAchievements(int bossID) {
    const GameSetting& progress = GameSetting::Required();
    const Defeat defeat{.bossID = bossID,
                        .causality = progress.CausalityLv,
                        .noDamage = AchieveManager::Instance && AchieveManager::Instance->isNoDamageFrag,
                        .playerType = progress.PlayerType,
                        .area = gun_terms::CurrentAreaElement(),
                        .heroineLife = InGameDataManager::Required().Life};
    for (int achievement : BossAchievements(defeat)) {
        AchieveManager::Achieve_Get(achievement);
    }
}

// The Pride boss's first form leaves its fight music playing, except in the one rush content that ends
// it.
void EndDefeatMusic(EnemyBase::BossType type) {
    const bool musicGoesOn = type == EnemyBase::BossType::Pride_A &&
                             GameSetting::Required().ExtraContents_SelectID != kPrideMusicEndsContent;
    if (!musicGoesOn && BGMPool::Instance) {
        BGMPool::Instance->AllBGMEnd(true, kDefeatMusicFade);
    }
}

void Burst(engine::Vector2 at, float size) {
    if (EffectManager::Instance) {
        EffectManager::Instance->ExplosionEffect_Emit(at, kDestroyExplosionCount, size, 0,
                                                      engine::Color::White());
    }
}

}  // namespace

// The first kill's heal comes once until the heroine's charm counters are reset.
void EnemyBase::DestroyHeals(PlayerBase& heroine) const {
    // The three heals are checked independently, so one kill can bring all of them. The counter
    // lives in the run's record rather than in the enemy, which is what lets it span kills.
    InGameDataManager& record = InGameDataManager::Required();
    if (heroine.HasCharm(kFirstKillHealCharm) && record.Charm143_Count == 0) {
        record.Charm143_Count = 1;
        heroine.LifeHealing(kFirstKillHeal, false, false);
    }
    if (enemysize == EnemySize::Middle && heroine.HasCharm(kMiddleKillHealCharm)) {
        heroine.LifeHealing_LifePer(gun_terms::CharmParam(70), false, false);
    }
    if (heroine.HasCharm(kKillHealCharm)) {
        heroine.LifeHealing(gun_terms::CharmParam(11), false, false);
    }
}

// Runs the steps shared by ordinary enemies and bosses, then hands over to one of the two endings.
// A second call does nothing until OnEnable clears isDestroy.
void EnemyBase::EnemyDestroy() {
    if (isDestroy) {
        return;
    }
    // OnEnable put this enemy's BuffTypeID into the shared GlobalBuffID, and its destruction sets
    // that back to 0.
    if (isBuffer) {
        GlobalBuffID = 0;
    }
    // Set before the heals and the ending, so a call that comes back here from one of them stops
    // at the check above.
    isDestroy = true;
    if (PlayerBase::Instance) {
        PlayerBase::Instance->EnemyDestroyAfterTime = 0.0f;
        DestroyHeals(*PlayerBase::Instance);
    }
    // Enemies that drop no token are left out of the run's count.
    if (isTokenDrop) {
        ++InGameDataManager::Required().DestroyEnemyCount;
    }
    if (isBoss) {
        DestroyBoss();
    } else {
        DestroyOrdinary();
    }
}

// Shake, sound and burst are each skipped when their manager is absent. The object is destroyed
// last, because the burst still needs its body position.
void EnemyBase::DestroyOrdinary() {
    if (MainScene_Camera::Instance) {
        MainScene_Camera::Instance->CameraShake(kDestroyShakeCount, kDestroyShakeSize);
    }
    if (SoundPool::Instance) {
        SoundPool::Instance->PlaySoundID(kDestroySound, kDestroySoundVolume,
                                         engine::Random::Global().Range(0.8f, 1.2f));
    }
    Burst(BodyPosition(), kDestroyExplosionSizeBySize[static_cast<size_t>(enemysize)]);
    engine::Destroy(&gameObject());
}

// The object stays: the defeat sequence removes it.
void EnemyBase::DestroyBoss() {
    ++InGameDataManager::Required().GageBreakCount;
    // OnEnable looks this component up only for humanoid bosses, and the link may still be empty.
    if (isHumanoidBoss && BossHumanoidCommon) {
        BossHumanoidCommon->BossDestroy();
    }
    EndDefeatMusic(bosstype);
    GrantDefeatAchievements(BossID);
    PlayBreakFlourish();
    ElementReset();
    if (PlayerBase::Instance) {
        PlayerBase::Instance->AnimReset();
    }
    BossLife0();
}

// Reads each part's position for the burst and then only deactivates the part, so the object
// itself remains. Empty links in the list are skipped.
void EnemyBase::DestroyObjExplosion() {
    for (const engine::Ref<engine::GameObject>& part : DestroyExplosionObj) {
        if (part) {
            Burst(part->transform().position(), kPartBurstSize);
            part->SetActive(false);
        }
    }
}

}  // namespace game
