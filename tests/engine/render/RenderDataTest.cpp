/*
 * Checks the data behind the rendering components, with nothing drawn: every expectation reads
 * back what a component, a material, the global shader values or the log holds. Most tests set
 * values and read them at once; the trail test alone advances frames through the runtime, since
 * its points appear and expire only as frames pass. Each test gets a new fixture and builds its
 * own objects.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/PixelDissolve.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

class RenderDataTest : public ::testing::Test {
protected:
    Runtime runtime;
};

TEST_F(RenderDataTest, OwnMaterialCopyLeavesTheSharedOneAlone) {
    auto shared = std::make_shared<Material>("Scroll");
    shared->SetFloat("_ScrollUV_X", 0.5f);
    auto* first = GameObject::Create("A")->AddComponent<SpriteRenderer>();
    auto* second = GameObject::Create("B")->AddComponent<SpriteRenderer>();
    first->sharedMaterial = second->sharedMaterial = shared;

    // The first call gives this renderer its own copy and puts it in sharedMaterial, so the
    // setters below reach neither `shared` nor the second renderer.
    Material& own = first->material();
    own.SetFloat("_ScrollUV_X", 1.5f);
    own.SetMainTextureOffset({0.25f, 0.0f});
    EXPECT_EQ(&first->material(), &own) << "the copy is made once";
    EXPECT_EQ(first->sharedMaterial.get(), &own);
    EXPECT_EQ(own.name, "Scroll");
    EXPECT_EQ(shared->GetFloat("_ScrollUV_X"), 0.5f);
    EXPECT_EQ(shared->mainTextureOffset(), Vector2::Zero());
    EXPECT_EQ(second->sharedMaterial->GetFloat("_ScrollUV_X"), 0.5f);
    EXPECT_EQ(own.GetFloat("_Missing"), 0.0f);
}

TEST_F(RenderDataTest, GlobalShaderValuesReadZeroUntilSet) {
    // Globals belong to no object, so values set earlier in the same process could otherwise still
    // be here.
    Shader::ClearGlobals();
    EXPECT_EQ(Shader::GetGlobalFloat("_TimeParam"), 0.0f);
    EXPECT_EQ(Shader::GetGlobalColor("_Tint"), Color::Clear()) << "a colour never set is all zeros";
    Shader::SetGlobalFloat("_TimeParam", 12.5f);
    Shader::SetGlobalColor("_Tint", Color(1.0f, 0.5f, 0.0f));
    EXPECT_EQ(Shader::GetGlobalFloat("_TimeParam"), 12.5f);
    EXPECT_EQ(Shader::GetGlobalColor("_Tint"), Color(1.0f, 0.5f, 0.0f));
    Shader::ClearGlobals();
    EXPECT_EQ(Shader::GetGlobalFloat("_TimeParam"), 0.0f);
}

TEST_F(RenderDataTest, DissolveValueStaysWithinZeroAndOne) {
    auto* dissolve = GameObject::Create("Frame")->AddComponent<PixelDissolve>();
    EXPECT_EQ(dissolve->value(), 1.0f);
    // Values outside the range are clamped to the nearer end: -0.2 reads back as 0 and 1.3 as 1,
    // while 0.4 is kept.
    for (auto [set, expected] : {std::pair{0.4f, 0.4f}, {-0.2f, 0.0f}, {1.3f, 1.0f}}) {
        dissolve->SetValue(set);
        EXPECT_EQ(dissolve->value(), expected);
    }
}

TEST_F(RenderDataTest, LinePointsOutsideTheListAreRefused) {
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(1, {3.0f, 4.0f, 0.0f});
    // The capture has to exist before the refused call, whose message it is to hold. With two
    // points the valid indices are 0 and 1, so index 2 must neither grow the list nor change a
    // point.
    LogCapture log;
    line->SetPosition(2, {9.0f, 9.0f, 0.0f});
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(1), Vector3(3.0f, 4.0f, 0.0f));
    EXPECT_TRUE(log.Contains("LineRenderer on Line: no point 2 of 2"));
}

TEST_F(RenderDataTest, TrailLaysPointsAsItMovesAndForgetsOldOnes) {
    GameObject* object = GameObject::Create("Boss");
    auto* trail = object->AddComponent<TrailRenderer>();
    trail->time = 0.1f;  // 6 frames
    trail->minVertexDistance = 0.5f;
    runtime.Step();
    ASSERT_EQ(trail->points().size(), 1u);
    object->transform().SetPosition({0.2f, 0.0f, 0.0f});
    runtime.Step();
    EXPECT_EQ(trail->points().size(), 1u) << "too close to the last point";
    object->transform().SetPosition({1.0f, 0.0f, 0.0f});
    runtime.Step();
    ASSERT_EQ(trail->points().size(), 2u);
    EXPECT_EQ(trail->points().back().position, Vector3(1.0f, 0.0f, 0.0f));

    trail->emitting = false;
    runtime.RunFrames(4);
    EXPECT_EQ(trail->points().size(), 1u) << "the first point, laid in frame 1, is 6 frames old in frame 7";
    // This reaches frame 9, when the second point, laid in frame 3, is six frames old as well.
    runtime.RunFrames(2);
    EXPECT_TRUE(trail->points().empty());
    trail->emitting = true;
    runtime.Step();
    trail->Clear();
    EXPECT_TRUE(trail->points().empty());
}

// A game-side animated tile: its frames come from its own list.
class FlickerTile : public TileBase {
public:
    // Must not be empty when the tile is asked for its data, because back() needs an element.
    std::vector<std::string> frames;
    // The still sprite is the last frame, "Water_2", which no lookup below expects, so a map that
    // ignored the animation would fail.
    void GetTileData(TileCell, TileData& data) const override { data.sprite = frames.back(); }
    bool GetTileAnimationData(TileCell, TileAnimationData& animation) const override {
        animation.animatedSprites = frames;
        animation.animationSpeed = 2.0f;
        animation.animationStartTime = 0.25f;
        return true;
    }
};

TEST_F(RenderDataTest, TilemapCellsAndAnimatedTiles) {
    GameObject* object = GameObject::Create("Room");
    object->transform().SetPosition({-2.0f, -1.0f, 0.0f});
    auto* map = object->AddComponent<Tilemap>();
    map->cellSize = {0.5f, 0.5f};
    auto wall = std::make_shared<Tile>();
    wall->sprite = "Wall";
    auto water = std::make_shared<FlickerTile>();
    water->frames = {"Water_0", "Water_1", "Water_2"};
    map->SetTile({1, 0}, wall);
    map->SetTile({0, 1}, water);
    map->SetTile({0, 0}, wall);

    // Cells come back row by row, by y and then x, not in the order they were set.
    EXPECT_EQ(map->cells(), (std::vector<TileCell>{{0, 0}, {1, 0}, {0, 1}}));
    EXPECT_EQ(map->SpriteAt({1, 0}, 3.0f), "Wall");
    EXPECT_EQ(map->SpriteAt({5, 5}, 0.0f), "");
    // (t + 0.25) x 2 frames per second over three frames.
    EXPECT_EQ(map->SpriteAt({0, 1}, 0.0f), "Water_0");
    // (0.3 + 0.25) x 2 = 1.1 gives frame 1; at 1.3 s the result is 3.1, which wraps round to frame
    // 0.
    EXPECT_EQ(map->SpriteAt({0, 1}, 0.3f), "Water_1");
    EXPECT_EQ(map->SpriteAt({0, 1}, 1.3f), "Water_0");
    // Half a cell is added to the index: -2 + 1.5 x 0.5 = -1.25 and -1 + 0.5 x 0.5 = -0.75.
    EXPECT_EQ(map->GetCellCenterWorld({1, 0}), Vector3(-1.25f, -0.75f, 0.0f));
    // Indices round down, not towards zero: (-2.1 + 2) / 0.5 = -0.2 falls in column -1, and (-0.4
    // + 1) / 0.5 = 1.2 in row 1.
    EXPECT_EQ(map->WorldToCell({-2.1f, -0.4f, 0.0f}), (TileCell{-1, 1}));

    // Setting a null tile empties the cell.
    map->SetTile({1, 0}, nullptr);
    EXPECT_FALSE(map->HasTile({1, 0}));
}

}  // namespace
}  // namespace engine
