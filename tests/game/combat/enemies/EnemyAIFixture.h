// Enemies that think, in a small room: the heroine placed by hand, walls that stop both sight lines and
// the walkable grid, and a stand-in kind component that records the attack messages the core sends.
// The enemy's pivot and sprite ride on its body, as templates lay them out.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/nav/NavGrid.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "game/combat/enemies/EnemyBase.h"
#include "tests/game/combat/enemies/EnemyFixture.h"

namespace game {

// A frame time whose sums are exact in single precision, so timers land on their lines.
constexpr double kBinaryStep = 1.0 / 64.0;
constexpr float kBinaryFrame = 1.0f / 64.0f;

// Answers the core's attack messages the way a kind component would, keeping their order.
class AttackMessageLog : public engine::Behaviour {
public:
    static constexpr std::string_view kAttack = "Enemy_Attack";
    static constexpr std::string_view kReset = "Enemy_AttackReset";

    std::vector<std::string> messages;

    engine::MessageResult ReceiveMessage(std::string_view method, engine::MessageArg) override {
        if (method != kAttack && method != kReset) {
            return engine::MessageResult::NotFound;
        }
        messages.emplace_back(method);
        return engine::MessageResult::Handled;
    }
    int Count(std::string_view method) const {
        return static_cast<int>(std::count(messages.begin(), messages.end(), method));
    }
};

class EnemyAIFixture : public EnemyFixture {
protected:
    static constexpr float kFrame = static_cast<float>(1.0 / 60.0);

    // An enemy switched on and past its activation delay, whose kind is the message log.
    static EnemyBase& ActiveEnemy(const Adjust& adjust = {}, engine::Vector2 position = {0, 0}) {
        EnemyBase& core = MakeEnemy(
            [&adjust](EnemyBase& made) {
                RideOnBody(made, EnemyBase::PartNames::RadObj);
                RideOnBody(made, EnemyBase::PartNames::SpriteRoot);
                if (adjust) {
                    adjust(made);
                }
            },
            position);
        core.OnActive = true;
        core.ActiveDelay = 0.0f;
        core.gameObject().AddComponent<AttackMessageLog>();
        return core;
    }

    static AttackMessageLog& Messages(const EnemyBase& core) {
        return *core.gameObject().GetComponent<AttackMessageLog>();
    }

    static void PlaceHeroine(engine::Vector2 at) { heroine().transform().SetPosition(at); }

    engine::GameObject& Wall(engine::Vector2 centre, engine::Vector2 size) {
        engine::GameObject& wall = *engine::GameObject::Create("Wall");
        wall.SetTag("Ground");
        wall.SetLayer(engine::LayerMask::kGroundLayer);
        wall.transform().SetPosition(centre);
        wall.AddComponent<engine::BoxCollider2D>()->SetSize(size);
        walls.push_back({centre, size});
        return wall;
    }

    // The grid agents walk: the rectangle less the walls made so far.
    void WalkableRoom(engine::Vector2 minimum, engine::Vector2 maximum) {
        engine::IoResult<engine::NavGrid> built =
            engine::NavGrid::Build({minimum, maximum, 0.05f, 0.0f}, walls, {});
        ASSERT_TRUE(built.IsOk());
        engine::NavGrid::SetCurrent(std::make_shared<const engine::NavGrid>(built.Value()));
    }

    void Frames(int count) { HeroineFixture::Frames(count, 1.0 / 60.0); }

private:
    static void RideOnBody(EnemyBase& core, std::string_view part) {
        engine::GameObject* body = Part(core, EnemyBase::PartNames::BaseObj);
        Part(core, part)->transform().SetParent(&body->transform());
    }

    std::vector<engine::NavBox> walls;
};

}  // namespace game
