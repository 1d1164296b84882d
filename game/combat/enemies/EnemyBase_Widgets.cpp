// The enemy core's small widgets and the services it lends its kinds and boss scripts: the life bar,
// the notice icon, the attack warning line and telegraph sound, the random attack recast and the
// difficulty figures of boss scripts.
#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/combat/enemies/AttackLineEffect.h"
#include "game/combat/enemies/EnemyBase.h"
#include "game/core/InGameDataManager.h"
#include "game/flow/ObjectPool.h"
#include "game/flow/SoundPool.h"

namespace game {

namespace {

constexpr int kAttackSighSound = 10;
constexpr int kNoticedIcon = 0;
constexpr int kLostIcon = 1;
constexpr float kBossQuickRecast = 0.1f;
constexpr int kQuickRecastEliteLine = 4;  // elite rooms cleared from which a boss recasts normally
constexpr float kBossBulletHell = 1.5f;
constexpr int kBulletHellEliteLine = 3;
constexpr engine::Color kFadedIcon = {1.0f, 1.0f, 1.0f, 0.0f};

// A run without the warning template would log at every attack; once is enough to see it.
bool& isMissingLineLogged() {
    static engine::ProcessLocal<bool> logged(engine::ProcessState::Lifetime::Runtime);
    return logged.Get();
}

bool isAlerted(EnemyBase::AImode mode) {
    return mode == EnemyBase::AImode::Ditected || mode == EnemyBase::AImode::Homing;
}

// A notice shows only to an enemy that had not seen the heroine, a loss only to one that had.
bool isIconShown(int StatusID, EnemyBase::AImode mode) {
    if (StatusID == kNoticedIcon) {
        return !isAlerted(mode);
    }
    if (StatusID == kLostIcon) {
        return isAlerted(mode);
    }
    return true;
}

bool isEarlyBoss(const EnemyBase& enemy, int eliteLine) {
    return enemy.isBoss && InGameDataManager::Required().DestroyEliteCount < eliteLine;
}

}  // namespace

float EnemyBase::GetAttackRecast() const {
    return AttackRecast + engine::Random::Global().Range(-AttackRecast_Random, AttackRecast_Random);
}

void EnemyBase::AttackLineSet(engine::Vector2 SetStartPos, float SetRad, bool SetLineActive) {
    ObjectPool* pool = ObjectPool::instance.get();
    const std::shared_ptr<const engine::Template> line =
        pool != nullptr ? pool->SlotTemplate(ObjectPool::AttackWarningLine) : nullptr;
    if (!line) {
        if (!isMissingLineLogged()) {
            isMissingLineLogged() = true;
            engine::Log::Warning("EnemyBase: the object pool has no attack warning line template");
        }
        return;
    }
    engine::GameObject* warning = pool->GetGameObject(line, SetStartPos, SetRad);
    if (AttackLineEffect* effect = warning->GetComponent<AttackLineEffect>()) {
        effect->ParamSet(Element, SetLineActive);
    }
}

void EnemyBase::AttackSighSE(float SetPitch) {
    if (SoundPool::Instance) {
        SoundPool::Instance->PlaySoundID(kAttackSighSound, 0.0f, SetPitch, false);
    }
}

// A gauge without life reads as an empty bar rather than a division by zero.
void EnemyBase::LifeBarReload() {
    if (!LifeBar) {
        return;
    }
    engine::Transform& bar = LifeBar->transform();
    const engine::Vector3 scale = bar.localScale();
    const float width =
        MaxLife > 0 ? LifeBarDefaultScale * static_cast<float>(Life) / static_cast<float>(MaxLife) : 0.0f;
    bar.SetLocalScale({width, scale.y, 1.0f});
    if (isBoss) {
        LifeBar->SetActive(false);
    }
}

void EnemyBase::StatusIcon_Set(int StatusID) {
    if (!StatusIcon || !isIconShown(StatusID, aimode)) {
        return;
    }
    if (StatusID < 0 || StatusID >= static_cast<int>(StatusIconSprite.size())) {
        engine::Log::Warning("EnemyBase: status icon " + std::to_string(StatusID) + " has no sprite");
        return;
    }
    StatusIcon->sprite = StatusIconSprite[static_cast<size_t>(StatusID)];
    StatusIcon->color = engine::Color::White();
}

void EnemyBase::StatusIcon_Update() {
    if (StatusIcon) {
        StatusIcon->color =
            engine::Lerp(StatusIcon->color, kFadedIcon, std::clamp(engine::Time::deltaTime(), 0.0f, 1.0f));
    }
}

float EnemyBase::DifFixAttackTime(float SetAttackTime) const {
    return SetAttackTime;
}

float EnemyBase::DifFixRecast(float SetTime) const {
    return isEarlyBoss(*this, kQuickRecastEliteLine) ? SetTime * kBossQuickRecast : SetTime;
}

float EnemyBase::DifFixBulletHell() const {
    return isEarlyBoss(*this, kBulletHellEliteLine) ? kBossBulletHell : 1.0f;
}

}  // namespace game
