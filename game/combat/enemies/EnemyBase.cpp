// The enemy core's wiring from its template: its parts are the children named for them, found anywhere
// below the core, and the values the enabling sequence scales are taken once, when it wakes, so that
// every enable scales from the template's own values.
#include "game/combat/enemies/EnemyBase.h"

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/combat/enemies/TemplateParts.h"
#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"

namespace game {

namespace {

// The objects named prefix + 0, prefix + 1, ... up to the first missing index; a list set before the
// core wakes is kept.
void FindPartList(const engine::GameObject& root, std::vector<engine::Ref<engine::GameObject>>& parts,
                  const char* prefix) {
    if (parts.empty()) {
        parts = template_parts::PartList(root, prefix);
    }
}

template <class T>
T* ComponentOf(const engine::GameObject* part) {
    return part != nullptr ? part->GetComponent<T>() : nullptr;
}

}  // namespace

const std::map<int, std::array<float, 5>> EnemyBase::NavStatusToCausality = {
    {1, {1.5f, 0.7f, 0.8f, 1.3f, 1.0f}},    {2, {1.7f, 0.6f, 0.7f, 1.6f, 0.9f}},
    {3, {1.8f, 0.57f, 0.65f, 1.8f, 0.85f}}, {4, {1.9f, 0.54f, 0.6f, 2.0f, 0.8f}},
    {5, {2.0f, 0.51f, 0.55f, 2.2f, 0.75f}}, {6, {2.1f, 0.48f, 0.5f, 2.4f, 0.7f}},
    {7, {2.2f, 0.45f, 0.45f, 2.6f, 0.65f}}, {8, {2.4f, 0.4f, 0.35f, 3.5f, 0.6f}},
};

float EnemyBase::CausalityFactor(int level, size_t column) {
    const auto row = NavStatusToCausality.find(level);
    if (row == NavStatusToCausality.end() || column >= row->second.size()) {
        engine::Log::Warning("EnemyBase: no difficulty factor for level " + std::to_string(level) +
                             " column " + std::to_string(column));
        return 1.0f;
    }
    return row->second[column];
}

float EnemyBase::RunCausalityFactor(size_t column) {
    return CausalityFactor(GameSetting::Instance ? GameSetting::Instance->CausalityLv : 1, column);
}

// A second form always resumes straight into its fight.
void EnemyBase::Awake() {
    FindParts();
    TakeContentValues();
    if (bosstype == BossType::Rire_B && InGameDataManager::Instance) {
        InGameDataManager::Instance->BossResumeID = 2;
    }
}

void EnemyBase::FindParts() {
    const engine::GameObject& root = gameObject();
    template_parts::FindPart(root, BaseObj, PartNames::BaseObj);
    if (!BaseObj) {
        BaseObj = &gameObject();
    }
    template_parts::FindPart(root, RadObj, PartNames::RadObj);
    template_parts::FindPart(root, SpriteRoot, PartNames::SpriteRoot);
    template_parts::FindPart(root, NavObj, PartNames::NavObj);
    template_parts::FindPart(root, UI_Root, PartNames::UI_Root);
    template_parts::FindPart(root, LifeBar, PartNames::LifeBar);
    if (!NavAgent) {
        NavAgent = ComponentOf<engine::NavMeshAgent>(NavObj.get());
    }
    if (!StatusIcon) {
        StatusIcon = ComponentOf<engine::SpriteRenderer>(root.FindInDescendants(PartNames::StatusIcon));
    }
    FindPartList(root, DebuffIcons, PartNames::DebuffIcon);
    FindPartList(root, RotateObject, PartNames::RotateObject);
    FindPartList(root, RayPosObj, PartNames::RayPosObj);
    FindPartList(root, DestroyExplosionObj, PartNames::DestroyExplosionObj);
    if (InvinsibleEffect.empty()) {
        std::vector<engine::Ref<engine::GameObject>> effects;
        FindPartList(root, effects, PartNames::InvinsibleEffect);
        for (const engine::Ref<engine::GameObject>& effect : effects) {
            if (engine::SpriteRenderer* sprite = ComponentOf<engine::SpriteRenderer>(effect.get())) {
                InvinsibleEffect.emplace_back(sprite);
            }
        }
    }
}

// The full life bar's width is the template's too: a bar shrunk by damage before a later enable must
// not become the new full width.
void EnemyBase::TakeContentValues() {
    content = {.MaxLife = MaxLife,
               .ActiveDelay = ActiveDelay,
               .SearchMoveSpeed = SearchMoveSpeed,
               .NavMoveSpeed = NavMoveSpeed,
               .ModeChangeTime = ModeChangeTime,
               .AttackRecast = AttackRecast,
               .ModeChangeLostTime = ModeChangeLostTime,
               .TeleportDelay = TeleportDelay,
               .EvadeDelay = EvadeDelay,
               .RotateObject_Speed = RotateObject_Speed};
    if (LifeBar) {
        LifeBarDefaultScale = LifeBar->transform().localScale().x;
    }
    isContentTaken = true;
}

engine::Vector2 EnemyBase::BodyPosition() const {
    return BaseObj ? BaseObj->transform().position() : transform().position();
}

}  // namespace game
