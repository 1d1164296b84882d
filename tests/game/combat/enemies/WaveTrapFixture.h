// The attack fixture with what the wave, trap and gimmick tests share: floors by their top edge, the
// running instances of an attack kind, and objects made from the non-pooled attack templates.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/math/Vector2.h"
#include "tests/game/combat/enemies/AttackFixture.h"

namespace game {

class WaveTrapFixture : public AttackFixture {
protected:
    // The heroine waits out of the way until a test puts her where an attack can meet her.
    static constexpr engine::Vector2 kAside{-30.0f, 30.0f};

    void SetUp() override {
        AttackFixture::SetUp();
        PlaceHeroine(kAside);
    }

    // A floor one unit thick whose top edge runs at height `top` from x `left` to x `right`.
    static engine::GameObject& Floor(float left, float right, float top = 0.0f) {
        return Wall({(left + right) / 2.0f, top - 0.5f}, {right - left, 1.0f});
    }

    // Active instances under the shared pool that carry T, in the pool's child order.
    template <class T>
    static std::vector<T*> Running() {
        std::vector<T*> running;
        const engine::Transform& root = pool().transform();
        for (int index = 0; index < root.childCount(); ++index) {
            const engine::GameObject& child = root.GetChild(index)->gameObject();
            if (T* attack = child.GetComponent<T>(); attack != nullptr && child.activeSelf()) {
                running.push_back(attack);
            }
        }
        return running;
    }

    // An object of the attack template of that name, placed at `position`, awake and enabled.
    template <class T>
    static T& Spawn(const char* name, engine::Vector2 position) {
        return *engine::Instantiate(*AttackTemplate(name), position, 0.0f)->GetComponent<T>();
    }
};

}  // namespace game
