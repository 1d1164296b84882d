// A booted game with the heroine, and enemies laid out the way a template lays them out: the core on
// the root, its parts as children under their part names. An enemy is built switched off, adjusted,
// then switched on, so the adjusted values are the template's own when the core wakes and enables.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/enemies/EnemyBase.h"
#include "tests/game/combat/player/HeroineFixture.h"

namespace game {

class EnemyFixture : public HeroineFixture {
protected:
    static constexpr int kDebuffIconCount = EnemyBase::kDebuffSlots;

    using Adjust = std::function<void(EnemyBase&)>;

    // An enemy at position whose core and parts `adjust` may change before the core wakes; find a part
    // there with Part(core, name). The enemy is enabled on return.
    static EnemyBase& MakeEnemy(const Adjust& adjust = {}, engine::Vector2 position = {0, 0}) {
        using Names = EnemyBase::PartNames;
        engine::GameObject& root = *engine::GameObject::Create("Enemy");
        root.SetActive(false);
        root.transform().SetPosition(position);
        Child(root, Names::BaseObj);
        Child(root, Names::RadObj);
        Child(root, Names::SpriteRoot);
        Child(root, Names::NavObj).AddComponent<engine::NavMeshAgent>();
        engine::GameObject& widgets = Child(root, Names::UI_Root);
        Child(widgets, Names::LifeBar);
        Child(widgets, Names::StatusIcon).AddComponent<engine::SpriteRenderer>();
        for (int slot = 0; slot < kDebuffIconCount; ++slot) {
            Child(widgets, std::string(Names::DebuffIcon) + std::to_string(slot));
        }
        EnemyBase& core = *root.AddComponent<EnemyBase>();
        if (adjust) {
            adjust(core);
        }
        root.SetActive(true);
        return core;
    }

    // The part of the enemy named `name`, searched through its whole tree; null when there is none.
    static engine::GameObject* Part(const EnemyBase& core, std::string_view name) {
        return core.gameObject().FindInDescendants(name);
    }

    // Switches the enemy off and on again, as a pool or a room reload does.
    static void Reenable(EnemyBase& core) {
        core.gameObject().SetActive(false);
        core.gameObject().SetActive(true);
    }

private:
    static engine::GameObject& Child(engine::GameObject& parent, std::string name) {
        return *engine::GameObject::Create(std::move(name), &parent);
    }

};

}  // namespace game
