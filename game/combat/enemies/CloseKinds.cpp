#include "game/combat/enemies/CloseKinds.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/combat/enemies/AttackHits.h"
#include "game/combat/enemies/EnemyBase.h"
#include "game/core/GameSetting.h"

namespace game::close_kinds {

namespace {

constexpr float kEffectSpinDegreesPerSecond = 500.0f;

}  // namespace

float DifficultyFactor(int column) {
    const int level = GameSetting::Instance ? GameSetting::Instance->CausalityLv : 1;
    const auto row = EnemyBase::NavStatusToCausality.find(level);
    if (row == EnemyBase::NavStatusToCausality.end() || column < 0 ||
        static_cast<size_t>(column) >= row->second.size()) {
        engine::Log::Warning("Enemy kind: no difficulty factor for level " + std::to_string(level) +
                             " column " + std::to_string(column));
        return 1.0f;
    }
    return row->second[static_cast<size_t>(column)];
}

engine::Vector2 HitCentre(const EnemyBase& core) {
    return core.SpriteRoot ? engine::Vector2(core.SpriteRoot->transform().position()) : core.BodyPosition();
}

bool HeroineWithin(const EnemyBase& core, float radius) {
    return attack_hits::HeroineExists() &&
           engine::Distance(attack_hits::HeroinePosition(), HitCentre(core)) <= radius;
}

std::vector<engine::Ref<engine::GameObject>> NumberedParts(const engine::GameObject& root,
                                                           const char* prefix) {
    std::vector<engine::Ref<engine::GameObject>> parts;
    for (int index = 0;; ++index) {
        engine::GameObject* part = root.FindInDescendants(prefix + std::to_string(index));
        if (part == nullptr) {
            return parts;
        }
        parts.emplace_back(part);
    }
}

void AttackEffectRotate(const std::vector<engine::Ref<engine::GameObject>>& parts, float frameTime) {
    float sign = 1.0f;
    for (const engine::Ref<engine::GameObject>& part : parts) {
        if (part) {
            engine::Transform& turned = part->transform();
            turned.SetLocalRotation(turned.localRotation() + sign * kEffectSpinDegreesPerSecond * frameTime);
        }
        sign = -sign;
    }
}

}  // namespace game::close_kinds
