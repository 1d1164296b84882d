// A multi-part enemy built the way content builds it: parts side by side as children of the root,
// each a hit-count target with its own sprite. The checks break the parts cut off from the anchor,
// and a broken part grows back after five seconds of having an intact neighbour.
#include "game/combat/enemies/MetaEnemyRoot.h"

#include <algorithm>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/math/Color.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/enemies/EnemyBase_Light.h"
#include "game/combat/enemies/MetaEnemyParts.h"
#include "tests/game/combat/player/HeroineFixture.h"

namespace game {
namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr float kPartRadius = 0.1f;
constexpr float kSpacing = 0.12f;  // neighbours' colliders come within 0.02 of a part's centre
constexpr int kFiveSeconds = 300;  // frames

class MetaEnemyRootTest : public HeroineFixture {
protected:
    // Parts at these offsets along x, in child order; the first is the anchor.
    MetaEnemyRoot& Build(std::vector<float> columns) {
        engine::Template enemy{"MetaEnemy", [columns](engine::GameObject& root) {
                                   root.AddComponent<MetaEnemyRoot>();
                                   for (float column : columns) {
                                       AddPart(root, column * kSpacing);
                                   }
                               }};
        root = engine::Instantiate(enemy, engine::Vector3{40, 40, 0}, 0.0f)->GetComponent<MetaEnemyRoot>();
        return *root;
    }

    MetaEnemyParts& part(int index) const { return *root->PartsList.at(index); }
    bool isOn(int index) const { return part(index).gameObject().activeSelf(); }
    void Step(int frames) { Frames(frames, kFrameSeconds); }

    // Frames stepped until the condition holds, at most limit.
    int FramesUntil(const std::function<bool()>& condition, int limit) {
        int frames = 0;
        while (!condition() && frames < limit) {
            Step(1);
            ++frames;
        }
        return frames;
    }

    MetaEnemyRoot* root = nullptr;

private:
    static void AddPart(engine::GameObject& root, float x) {
        engine::GameObject& tile = *engine::GameObject::Create("Part", &root);
        tile.SetTag("Enemy");
        tile.SetLayer(engine::LayerMask::kEnemyLayer);
        tile.transform().SetLocalPosition({x, 0, 0});
        tile.AddComponent<engine::CircleCollider2D>()->SetRadius(kPartRadius);
        tile.AddComponent<engine::SpriteRenderer>();
        EnemyBase_Light& light = *tile.AddComponent<EnemyBase_Light>();
        light.objecttype = EnemyBase_Light::ObjectType::MetaEnemyParts;
        light.Life_Max = 2;
        tile.AddComponent<MetaEnemyParts>();
    }
};

std::vector<MetaEnemyParts*> Neighbours(const MetaEnemyParts& part) {
    std::vector<MetaEnemyParts*> found;
    for (const engine::Ref<MetaEnemyParts>& neighbour : part.AdjacentPartsList) {
        found.push_back(neighbour.get());
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<MetaEnemyParts*> Sorted(std::vector<MetaEnemyParts*> parts) {
    std::sort(parts.begin(), parts.end());
    return parts;
}

TEST_F(MetaEnemyRootTest, EachPartKnowsOnlyThePartsTouchingIt) {
    Build({0, 1, 2});

    ASSERT_EQ(root->PartsList.size(), 3u);
    EXPECT_EQ(root->ResurectionTimeCountList, (std::vector<float>{5, 5, 5}));
    EXPECT_EQ(Neighbours(part(0)), Sorted({&part(1)}));
    EXPECT_EQ(Neighbours(part(1)), Sorted({&part(0), &part(2)}));
    EXPECT_EQ(Neighbours(part(2)), Sorted({&part(1)}));
}

TEST_F(MetaEnemyRootTest, TheFirstCheckComesAfterOneSecondAndTintsEveryReachedPart) {
    Build({0, 1, 2});

    Step(59);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(part(i).TestRen->color, engine::Color::White()) << i;
    }
    Step(2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(part(i).TestRen->color, (engine::Color{0, 0, 0.3f, 1})) << i;
        EXPECT_TRUE(part(i).isCheckOut) << i;
    }
}

TEST_F(MetaEnemyRootTest, AnAnchorLeftWithoutIntactNeighboursBreaksAndNothingGrowsBack) {
    Build({0, 1, 2});
    Step(61);

    part(1).PartsDestroy();
    Step(30);

    EXPECT_FALSE(isOn(0));
    EXPECT_FALSE(isOn(2));
    Step(3 * kFiveSeconds);
    EXPECT_FALSE(isOn(0));
    EXPECT_FALSE(isOn(1));
    EXPECT_FALSE(isOn(2));
}

// The last tile sits on the anchor's other side, so the anchor stays joined when the second breaks.
TEST_F(MetaEnemyRootTest, ACutOffPartBreaksAtTheNextCheckAndGrowsBackFiveSecondsAfterItsNeighbour) {
    Build({0, 1, 2, -1});
    Step(61);

    part(1).PartsDestroy();
    const int untilCut = FramesUntil([this] { return !isOn(2); }, kFiveSeconds);
    EXPECT_GE(untilCut, 1);
    EXPECT_LE(untilCut, 30);
    EXPECT_TRUE(isOn(0));
    EXPECT_TRUE(isOn(3));

    const int untilBack = untilCut + FramesUntil([this] { return isOn(1); }, 2 * kFiveSeconds);
    EXPECT_NEAR(untilBack, kFiveSeconds, 1);
    EXPECT_EQ(part(1).enemybase_light->Life, 2);
    EXPECT_FALSE(isOn(2));

    EXPECT_NEAR(FramesUntil([this] { return isOn(2); }, 2 * kFiveSeconds), kFiveSeconds, 1);
}

TEST_F(MetaEnemyRootTest, APausedCountdownResumesWhereItWasWhenANeighbourIsBack) {
    Build({0, 1, 2, -1});
    Step(61);
    part(2).PartsDestroy();
    Step(3 * 60);

    part(1).PartsDestroy();
    Step(60);
    EXPECT_NEAR(root->ResurectionTimeCountList[2], 2.0f, 0.02f);
    EXPECT_FALSE(isOn(2));

    FramesUntil([this] { return isOn(1); }, 2 * kFiveSeconds);
    EXPECT_NEAR(root->ResurectionTimeCountList[2], 2.0f, 0.04f);
    EXPECT_NEAR(FramesUntil([this] { return isOn(2); }, kFiveSeconds), 2 * 60, 1);
}

}  // namespace
}  // namespace game
