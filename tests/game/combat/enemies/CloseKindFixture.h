// Melee, bomber and stinger enemies in the attack fixture's bare room: an enemy laid out as templates
// lay it out, with its pivot and sprite riding on its body, the kind component beside the core and the
// kind's own parts as children. The core stays switched off unless a test switches it on, so its AI
// never moves or interrupts the kind; frames are binary fractions, so timers land on known frames. The
// particle bursts the kinds show need the effect systems, made here when the scene has none.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/combat/enemies/CircleExplosion.h"
#include "game/combat/enemies/EnemyBase.h"
#include "game/flow/EffectManager.h"
#include "tests/game/combat/enemies/AttackFixture.h"

namespace game {

class CloseKindFixture : public AttackFixture {
protected:
    static constexpr double kStep = 1.0 / 64.0;
    static constexpr float kStepSeconds = 1.0f / 64.0f;
    // A hit of this many points costs the heroine exactly as many in the first area.
    static constexpr int kAttack = 10;

    void SetUp() override {
        AttackFixture::SetUp();
        engine::Time::SetFixedDeltaTime(kStepSeconds);
        if (!EffectManager::Instance) {
            engine::GameObject::Create("EffectManager")->AddComponent<EffectManager>();
        }
    }

    // An enemy at `position` carrying Kind, with the kind's child parts named in `parts`; `adjust` sets
    // the core and the kind before either wakes, as a template's values would.
    template <class Kind>
    static Kind& MakeKind(const std::function<void(EnemyBase&, Kind&)>& adjust = {},
                          engine::Vector2 position = {0, 0}, const std::vector<std::string>& parts = {}) {
        using Names = EnemyBase::PartNames;
        engine::GameObject& root = *engine::GameObject::Create("Enemy");
        root.SetActive(false);
        root.transform().SetPosition(position);
        engine::GameObject& body = *engine::GameObject::Create(Names::BaseObj, &root);
        engine::GameObject::Create(Names::RadObj, &body);
        engine::GameObject::Create(Names::SpriteRoot, &body);
        engine::GameObject::Create(Names::NavObj, &root)->AddComponent<engine::NavMeshAgent>();
        engine::GameObject::Create(Names::UI_Root, &root);
        for (const std::string& part : parts) {
            engine::GameObject::Create(part, &root);
        }
        EnemyBase& core = *root.AddComponent<EnemyBase>();
        Kind& kind = *root.AddComponent<Kind>();
        if (adjust) {
            adjust(core, kind);
        }
        root.SetActive(true);
        return kind;
    }

    static EnemyBase& Core(const engine::Behaviour& kind) { return *kind.GetComponent<EnemyBase>(); }
    static engine::Transform& Body(const engine::Behaviour& kind) { return Core(kind).BaseObj->transform(); }

    // Frames of kStep, keeping the heroine open to every hit when `vulnerable`.
    void Steps(int count, bool vulnerable = false) {
        for (int frame = 0; frame < count; ++frame) {
            Run(1, kStep);
            if (vulnerable) {
                Vulnerable();
            }
        }
    }

    // The circle explosions waiting in the pool.
    static std::vector<const CircleExplosion*> Explosions() {
        std::vector<const CircleExplosion*> found;
        const engine::Transform& root = pool().transform();
        for (int index = 0; index < root.childCount(); ++index) {
            const engine::GameObject& child = root.GetChild(index)->gameObject();
            const auto* explosion = child.GetComponent<CircleExplosion>();
            if (child.activeSelf() && explosion != nullptr) {
                found.push_back(explosion);
            }
        }
        return found;
    }
    static engine::Vector2 PlaceOf(const CircleExplosion& explosion) {
        return explosion.transform().position();
    }
};

}  // namespace game
