// Tile-map animation: the material scroll that ticks once more than AnimationTime has passed and wraps
// past 200, and the animated tile type's frames.
#include "game/ui/hub/TileAnimation.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Tilemap.h"
#include "game/ui/hub/TileMapAdd.h"

namespace game {
namespace {

using engine::GameObject;

// Runs TileAnimation on a tile map in quarter-second steps and reads the scroll value back from
// the renderer's material; TileMapAdd is tested apart, by asking for its sprite at given times.
// MakeAnimatedMap keeps the renderer in a member that Sent reads, so it has to be called before
// Sent. A tick adds AnimOffset to Offset, sends the sum to the material, and only then checks for
// the wrap.
class TileAnimationTest : public ::testing::Test {
protected:
    TileAnimation* MakeAnimatedMap() {
        GameObject* map = GameObject::Create("Water");
        map->AddComponent<engine::Tilemap>();
        renderer = map->AddComponent<engine::TilemapRenderer>();
        // Kept in the fixture as well, so a test can check that the scroll never reaches the
        // shared material.
        renderer->sharedMaterial = shared;
        return map->AddComponent<TileAnimation>();
    }
    float Sent() const { return renderer->material().GetFloat(TileAnimation::kScrollProperty); }
    // Quarter seconds are exact in float, so the accumulated time lands on the line exactly.
    void StepQuarters(int quarters) {
        for (int quarter = 0; quarter < quarters; ++quarter) {
            runtime.Step(0.25);
        }
    }

    engine::Runtime runtime;
    std::shared_ptr<engine::Material> shared = std::make_shared<engine::Material>("Tiles");
    engine::TilemapRenderer* renderer = nullptr;
};

TEST_F(TileAnimationTest, TicksOnlyOnceMoreThanAnimationTimeHasPassed) {
    TileAnimation* animation = MakeAnimatedMap();
    StepQuarters(4);
    EXPECT_EQ(animation->TimeCount, 1.0f);
    EXPECT_EQ(animation->Offset, 0.0f) << "exactly one second is not yet more than AnimationTime";
    EXPECT_FALSE(renderer->material().HasFloat(TileAnimation::kScrollProperty));

    StepQuarters(1);
    // The count drops to zero instead of keeping the spare 0.25, so each tick here takes five
    // quarters, not four.
    EXPECT_EQ(animation->TimeCount, 0.0f);
    EXPECT_EQ(Sent(), 0.33333f);
    EXPECT_FALSE(shared->HasFloat(TileAnimation::kScrollProperty)) << "the map animates its own copy";

    engine::Time::SetTimeScale(0.0f);
    StepQuarters(8);
    EXPECT_EQ(animation->TimeCount, 0.0f) << "game time drives the ticks";
}

TEST_F(TileAnimationTest, TheScrollIsSentBeforeItWrapsPastTwoHundred) {
    TileAnimation* animation = MakeAnimatedMap();
    animation->AnimOffset = 0.5f;
    animation->Offset = 199.5f;
    StepQuarters(5);
    EXPECT_EQ(Sent(), 200.0f);
    EXPECT_EQ(animation->Offset, 200.0f) << "200 itself is kept";

    StepQuarters(5);
    EXPECT_EQ(Sent(), 200.5f) << "the material keeps the value past 200 until the next tick";
    // The wrap goes to 0 and drops the 0.5 beyond 200, which is why the next tick sends 0.5 rather
    // than 1.
    EXPECT_EQ(animation->Offset, 0.0f);

    StepQuarters(5);
    EXPECT_EQ(Sent(), 0.5f);
}

TEST(TileMapAdd, AnimatesThroughItsSpritesAndRestsOnTheLast) {
    // GameObjects need a running runtime, and this test has no fixture to supply one.
    engine::Runtime runtime;
    auto tile = std::make_shared<TileMapAdd>();
    tile->m_AnimatedSprites = {"Wave_0", "Wave_1", "Wave_2"};
    tile->m_AnimationSpeed = 2.0f;
    tile->m_AnimationStartTime = 0.5f;
    auto* map = GameObject::Create("Water")->AddComponent<engine::Tilemap>();
    map->SetTile({0, 0}, tile);

    engine::TileData data;
    tile->GetTileData({0, 0}, data);
    // The still tile shows the last sprite, although the animation at time 0 shows Wave_1.
    EXPECT_EQ(data.sprite, "Wave_2");
    // Frame floor((t + 0.5) x 2) of three, wrapping.
    EXPECT_EQ(map->SpriteAt({0, 0}, 0.0f), "Wave_1");
    EXPECT_EQ(map->SpriteAt({0, 0}, 0.5f), "Wave_2");
    // (1.0 + 0.5) x 2 = 3, one past the last index, so it wraps to 0; the times 0 and 0.5 give 1
    // and 2.
    EXPECT_EQ(map->SpriteAt({0, 0}, 1.0f), "Wave_0");
}

TEST(TileMapAdd, WithoutSpritesItNeitherAnimatesNorSetsASprite) {
    const TileMapAdd tile;
    engine::TileData data;
    // A preset name tells a sprite left alone from one overwritten with an empty string.
    data.sprite = "Left";
    tile.GetTileData({0, 0}, data);
    EXPECT_EQ(data.sprite, "Left");
    engine::TileAnimationData animation;
    // An empty list has no frame count to wrap by, so the tile has to report that it has no
    // animation.
    EXPECT_FALSE(tile.GetTileAnimationData({0, 0}, animation));
}

}  // namespace
}  // namespace game
