// Stage backgrounds: start offsets drawn from the seeded item stream by stage, scrolling in game time
// on each layer's own material copy.
#include "game/ui/hub/BG_Setter.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "tests/game/core/RecordsFixture.h"

namespace game {
namespace {

using engine::GameObject;
using engine::SpriteRenderer;
using engine::Vector2;
using engine::Vector3;

// Builds small two-layer backgrounds and checks where they start, how they scroll and what they
// take from the item stream. SetUp boots the game and pins seed, difficulty and item counter, so
// the drawn offsets are fixed numbers. MakeBackground then instantiates a background, and the
// tests read its offsets before a frame has run. The scrolling tests step the runtime by quarter
// seconds and compare offsets. The item counter is shared state: a background that draws moves it
// on, so a test that builds several has to set it back.
class BG_SetterTest : public RecordsFixture {
protected:
    void SetUp() override {
        Boot();
        // Item draws from counter 100000 of seed 12345 at difficulty 3 are 3, 40, 17, 25 on [0, 100)
        // and -57 on [-140, 140), then 165 on [-175, 190) from the next counter (worked out from the
        // generator's documented steps).
        InGameDataManager::Required().BaseSeed = 12345;
        GameSetting::Required().CausalityLv = 3;
        // The second slot is the item counter, here at 100000. The stage 7 placement test depends
        // on this value, since it doesn't set the counter itself.
        InGameDataManager::Required().AddItemRand = {0, 100000, 0, 0};
        sharedLook = std::make_shared<engine::Material>("Background");
    }

    // A background of two layers sharing one material, and a free object for stage 7.
    BG_Setter* MakeBackground(int stage, std::array<Vector2, 2> speeds = {}) {
        // The build function fills this pointer through its reference capture when Instantiate
        // runs it, so the pointer is null until then. With the default speeds of zero a background
        // stays at its start offsets.
        BG_Setter* background = nullptr;
        const engine::Template build{"Background", [&](GameObject& root) {
                                         background = root.AddComponent<BG_Setter>();
                                         // Stage, layers and objects are filled in after
                                         // AddComponent but inside the build function, so the
                                         // start offsets can only be right if they are drawn once
                                         // that function has finished.
                                         background->StageID = stage;
                                         for (int layer = 0; layer < 2; ++layer) {
                                             auto* child = GameObject::Create("Layer", &root);
                                             auto* sprite = child->AddComponent<SpriteRenderer>();
                                             sprite->sharedMaterial = sharedLook;
                                             background->Ren.emplace_back(sprite);
                                         }
                                         background->ScrollSpeed = {speeds[0], speeds[1]};
                                         background->ObjList = {GameObject::Create("Moon", &root)};
                                     }};
        engine::Instantiate(build);
        return background;
    }

    static void ExpectOffset(Vector2 actual, Vector2 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-6f);
        EXPECT_NEAR(actual.y, expected.y, 1e-6f);
    }

    std::shared_ptr<engine::Material> sharedLook;
};

TEST_F(BG_SetterTest, StartOffsetsFollowTheStageFromTheSeededItemStream) {
    struct Case {
        int stage;
        Vector2 layer0;
        Vector2 layer1;
        int draws;
    };
    // A draw d on [0, 100) becomes the offset (d - 50) / 100, so 3, 40, 17, 25 give -0.47, -0.10,
    // -0.33, -0.25. Stages 2 and 4 use x and y of both layers, stage 5 only x and stage 6 only y,
    // which makes the second draw land on layer 1. Stage 7 spends its two draws on its object.
    const Case cases[] = {
        {1, {0.0f, 0.0f}, {0.0f, 0.0f}, 0},         {2, {-0.47f, -0.10f}, {-0.33f, -0.25f}, 4},
        {4, {-0.47f, -0.10f}, {-0.33f, -0.25f}, 4}, {5, {-0.47f, 0.0f}, {-0.10f, 0.0f}, 2},
        {6, {0.0f, -0.47f}, {0.0f, -0.10f}, 2},     {7, {0.0f, 0.0f}, {0.0f, 0.0f}, 2},
        {8, {0.0f, 0.0f}, {0.0f, 0.0f}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        InGameDataManager::Required().AddItemRand[ItemManager::kItemCounter] = 100000;
        BG_Setter* background = MakeBackground(c.stage);
        ExpectOffset(background->ScrollPos[0], c.layer0);
        ExpectOffset(background->ScrollPos[1], c.layer1);
        // The count matters as much as the offsets: one draw too many or too few would shift what
        // the item stream gives next.
        EXPECT_EQ(InGameDataManager::Required().AddItemRand[ItemManager::kItemCounter], 100000 + c.draws);
    }
}

TEST_F(BG_SetterTest, StageSevenPlacesItsObjectAtDepthTen) {
    BG_Setter* background = MakeBackground(7);
    const Vector3 placed = background->ObjList[0]->transform().position();
    // The two draws are hundredths of a unit: -57 gives x = -0.57 and 165 gives y = 1.65.
    EXPECT_NEAR(placed.x, -0.57f, 1e-6f);
    EXPECT_NEAR(placed.y, 1.65f, 1e-6f);
    EXPECT_EQ(placed.z, 10.0f);
}

TEST_F(BG_SetterTest, LayersScrollTheirOwnMaterialCopiesInGameTime) {
    // Stage 1 starts at zero, so after two steps of 0.25 s the offsets are speed times 0.5: 0.6
    // gives 0.3 and -1.2 gives -0.6.
    BG_Setter* background = MakeBackground(1, {Vector2{0.6f, 0.0f}, Vector2{0.0f, -1.2f}});
    runtime->Step(0.25);
    runtime->Step(0.25);
    ExpectOffset(background->mat[0]->mainTextureOffset(), {0.3f, 0.0f});
    ExpectOffset(background->mat[1]->mainTextureOffset(), {0.0f, -0.6f});
    EXPECT_NE(background->mat[0], background->mat[1]);
    EXPECT_EQ(sharedLook->mainTextureOffset(), Vector2::Zero()) << "the shared material is left alone";

    engine::Time::SetTimeScale(0.0f);
    runtime->Step(0.25);
    ExpectOffset(background->ScrollPos[0], {0.3f, 0.0f});
}

TEST_F(BG_SetterTest, AnEmptyLayerIsSkipped) {
    BG_Setter* background = MakeBackground(2, {Vector2{1.0f, 1.0f}, Vector2{1.0f, 1.0f}});
    // The layer is emptied after its start offset was drawn, so it keeps (-0.47, -0.10) while
    // layer 1 still moves by 0.25 on both axes under its own index.
    background->Ren[0].Reset();
    runtime->Step(0.25);
    ExpectOffset(background->ScrollPos[0], {-0.47f, -0.10f});
    ExpectOffset(background->ScrollPos[1], {-0.33f + 0.25f, -0.25f + 0.25f});
}

}  // namespace
}  // namespace game
