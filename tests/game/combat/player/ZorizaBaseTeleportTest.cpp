// The companion's hand-off around the heroine's moves: hidden while she moves, back at the last free
// landing point beside her, or most of the way toward her when every point is walled in.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "tests/game/combat/player/HeroineFixture.h"

namespace game {
namespace {

constexpr float kTolerance = 1e-4f;

class ZorizaBaseTeleportTest : public HeroineFixture {
protected:
    static ZorizaBase& companion() { return *ZorizaBase::Instance; }
    // A small block of the ground layer over a point.
    static engine::GameObject* Block(engine::Vector2 centre) {
        engine::GameObject* block = engine::GameObject::Create("Block");
        block->SetLayer(engine::LayerMask::kGroundLayer);
        block->transform().SetPosition(centre);
        block->AddComponent<engine::BoxCollider2D>()->SetSize({0.05f, 0.05f});
        return block;
    }
};

TEST_F(ZorizaBaseTeleportTest, ItComesBackAtTheLastFreePointOrMostOfTheWayToTheHeroine) {
    struct Case {
        const char* what;
        std::vector<engine::Vector2> blocked;
        engine::Vector2 landing;
    };
    // Her landing points are (0.12, 0.12) then (-0.12, 0.12); the companion leaves from (1, 0).
    const std::vector<Case> cases = {
        {"both free: the last", {}, {-0.12f, 0.12f}},
        {"the last walled in", {{-0.12f, 0.12f}}, {0.12f, 0.12f}},
        {"both walled in", {{-0.12f, 0.12f}, {0.12f, 0.12f}}, {0.2f, 0.0f}},
    };
    for (const Case& check : cases) {
        SCOPED_TRACE(check.what);
        std::vector<engine::GameObject*> blocks;
        for (engine::Vector2 centre : check.blocked) {
            blocks.push_back(Block(centre));
        }
        companion().transform().SetPosition({1.0f, 0.0f, 0.0f});
        companion().ShotComboCount = 3;

        companion().TeleportStart({1.0f, 0.0f});
        EXPECT_TRUE(companion().isTeleport);
        EXPECT_EQ(companion().Ren->color.a, 0.0f);
        companion().TeleportComplete(false);

        EXPECT_FALSE(companion().isTeleport);
        EXPECT_EQ(companion().Ren->color.a, 1.0f);
        EXPECT_EQ(companion().ShotComboCount, 0);
        engine::Vector3 landed = companion().transform().position();
        EXPECT_NEAR(landed.x, check.landing.x, kTolerance);
        EXPECT_NEAR(landed.y, check.landing.y, kTolerance);
        EXPECT_NEAR(landed.z, 0.0f, kTolerance);
        for (engine::GameObject* block : blocks) {
            engine::Destroy(block);
        }
        runtime->Step();
    }
}

TEST_F(ZorizaBaseTeleportTest, WithoutHomingItComesBackWhereTheMoveBeganBehindTheHeroine) {
    companion().isSelkaHoming = false;
    companion().TeleportStart({0.4f, -0.2f});
    companion().transform().SetPosition({3.0f, 3.0f, 0.0f});
    companion().TeleportComplete(true);
    EXPECT_EQ(companion().transform().position(), (engine::Vector3{0.4f, -0.2f, -0.3f}));
}

}  // namespace
}  // namespace game
