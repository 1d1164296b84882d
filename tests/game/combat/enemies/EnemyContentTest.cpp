// The placeholder enemies of the catalogue: each small one a shooter, each large one a melee enemy,
// laid out with the parts the core, the heroine's aim and her bullets look for, with the life and
// element its id gives.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ComponentTypes.h"
#include "game/combat/enemies/EnemyBase.h"
#include "game/combat/enemies/EnemyObj.h"
#include "game/combat/enemies/Enemy_Bomb.h"
#include "game/combat/enemies/Enemy_MeleeType.h"
#include "game/combat/enemies/Enemy_ShotType.h"
#include "game/combat/enemies/Enemy_Stinger.h"
#include "game/core/ItemResourceStorage.h"

namespace game {
namespace {

using Size = EnemyBase::EnemySize;

// Builds each enemy template of the catalogue under a switched-off shelf and reads its components
// without running a frame. The constructor sets the content root and registers the component types
// before it adds the catalogue, whose two lists the test then walks. Expected life, element and
// kind follow from an enemy's position in its list, so reordering a list changes what is expected
// of it. ExpectLayout checks the parts that both sizes share.
class EnemyContentTest : public ::testing::Test {
protected:
    EnemyContentTest() {
        engine::Resources::SetContentRoot(std::filesystem::path(SELKA_SOURCE_DIR) / "content");
        RegisterComponentTypes();
        catalogue = engine::GameObject::Create("ItemResourceStorage")->AddComponent<ItemResourceStorage>();
        // Kept switched off, so that no core wakes and wants the run's records.
        shelf = engine::GameObject::Create("Shelf");
        shelf->SetActive(false);
    }

    // The copy inherits the shelf's inactive state, so the values read from it are those the
    // template gave, not ones changed by a waking core.
    engine::GameObject& Build(const engine::Template& enemy) { return *engine::Instantiate(enemy, shelf); }

    // Members are built before the constructor's body, so the runtime exists when the catalogue
    // and the shelf are created.
    engine::Runtime runtime;
    ItemResourceStorage* catalogue = nullptr;
    engine::GameObject* shelf = nullptr;
};

// ASSERT guards the parts that are dereferenced next. A failed one leaves this helper only, so the
// caller goes on to the next enemy.
void ExpectLayout(const engine::GameObject& root) {
    const engine::Transform& tree = root.transform();
    ASSERT_NE(tree.Find("NavObj"), nullptr);
    EXPECT_NE(tree.Find("NavObj")->GetComponent<engine::NavMeshAgent>(), nullptr);
    ASSERT_NE(tree.Find("BaseObj"), nullptr);
    const engine::GameObject& body = tree.Find("BaseObj")->gameObject();
    EXPECT_EQ(body.tag(), "Enemy");
    EXPECT_EQ(body.layer(), engine::LayerMask::kEnemyLayer);
    EXPECT_NE(body.GetComponent<engine::CircleCollider2D>(), nullptr);
    EXPECT_NE(body.GetComponent<EnemyObj>(), nullptr);
    // A slash in the name walks down from the root, so a part hung under the wrong parent fails as
    // surely as an absent one.
    ASSERT_NE(tree.Find("BaseObj/AimPoint"), nullptr);
    EXPECT_EQ(tree.Find("BaseObj/AimPoint")->gameObject().tag(), "EnemyTargetPoint");
    EXPECT_NE(tree.Find("BaseObj/RadObj"), nullptr);
    ASSERT_NE(tree.Find("BaseObj/SpriteRoot"), nullptr);
    const engine::SpriteRenderer* sprite =
        tree.Find("BaseObj/SpriteRoot")->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    // The sprite carries the enemy's own name, which makes renaming a template without its sprite
    // a failure here.
    EXPECT_EQ(sprite->sprite, root.name());
    EXPECT_NE(tree.Find("BaseObj/UI_Root/LifeBar"), nullptr);
    ASSERT_NE(tree.Find("BaseObj/UI_Root/StatusIcon"), nullptr);
    EXPECT_NE(tree.Find("BaseObj/UI_Root/StatusIcon")->GetComponent<engine::SpriteRenderer>(), nullptr);
    for (int slot = 0; slot < EnemyBase::kDebuffSlots; ++slot) {
        EXPECT_NE(tree.Find("BaseObj/UI_Root/DebuffIcon_" + std::to_string(slot)), nullptr) << slot;
    }
    // Slots run from 0 to 3, so a fifth icon would be one that no slot uses.
    EXPECT_EQ(tree.Find("BaseObj/UI_Root/DebuffIcon_4"), nullptr);
}

// Life 30 + 10 (id mod 5) small, 150 + 25 (id mod 5) large, before scaling; elements alternate by id.
TEST_F(EnemyContentTest, EveryEnemyOfAListHasItsKindSizeLifeAndElement) {
    enum class Kind { Shooter, Melee, Bomber, Stinger };
    struct Case {
        const std::vector<engine::Template>& list;
        size_t count;
        Size size;
        int baseLife;
        int lifeStep;
        float attackRange;
        std::vector<Kind> kinds;  // by id, repeating
    };
    // The kinds repeat along the ids with a period of six for the small list and four for the
    // large. Small id 7 is thus a shooter (7 mod 6 is 1) with life 30 + 10 * 2 = 50 and element 1;
    // large id 16 is a melee enemy with life 150 + 25 * 1 = 175 and element 0.
    const Case cases[] = {
        {catalogue->ObjList_Enemy_S,
         31,
         Size::Small,
         30,
         10,
         2.5f,
         {Kind::Shooter, Kind::Shooter, Kind::Melee, Kind::Shooter, Kind::Stinger, Kind::Bomber}},
        {catalogue->ObjList_Enemy_L,
         17,
         Size::Middle,
         150,
         25,
         1.0f,
         {Kind::Melee, Kind::Shooter, Kind::Bomber, Kind::Shooter}},
    };
    for (const Case& list : cases) {
        // Stops before the loop when the count is off, since the loop indexes the list up to that
        // count.
        ASSERT_EQ(list.list.size(), list.count);
        for (size_t id = 0; id < list.count; ++id) {
            engine::GameObject& enemy = Build(list.list[id]);
            SCOPED_TRACE(enemy.name());
            const EnemyBase* core = enemy.GetComponent<EnemyBase>();
            ASSERT_NE(core, nullptr);
            // Enemies of the large list are expected to report Middle.
            EXPECT_EQ(core->enemysize, list.size);
            EXPECT_EQ(core->MaxLife, list.baseLife + list.lifeStep * static_cast<int>(id % 5));
            EXPECT_EQ(core->Element, static_cast<int>(id % 2));
            EXPECT_FLOAT_EQ(core->AttackRange, list.attackRange);
            EXPECT_TRUE(core->UseNavMesh);
            EXPECT_FALSE(core->isBoss);
            const Kind kind = list.kinds[id % list.kinds.size()];
            // Each of the four comparisons checks absence as well as presence, so an enemy
            // carrying two of these behaviours fails even when one of them is right.
            EXPECT_EQ(enemy.GetComponent<Enemy_ShotType>() != nullptr, kind == Kind::Shooter);
            EXPECT_EQ(enemy.GetComponent<Enemy_MeleeType>() != nullptr, kind == Kind::Melee);
            EXPECT_EQ(enemy.GetComponent<Enemy_Bomb>() != nullptr, kind == Kind::Bomber);
            EXPECT_EQ(enemy.GetComponent<Enemy_Stinger>() != nullptr, kind == Kind::Stinger);
            ExpectLayout(enemy);
        }
    }
}

}  // namespace
}  // namespace game
