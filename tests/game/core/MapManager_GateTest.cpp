// Passing a gate: which charm effects each gate element applies, in their order, on the lines their
// clamps draw; and the boss-rush swaps of a defeated first form for its second form.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/combat/enemies/EnemyBase.h"
#include "game/combat/player/GunsBulletPool.h"
#include "game/core/MapMaker.h"
#include "game/core/MapManager.h"
#include "game/flow/EventManager.h"
#include "tests/game/combat/player/HeroineFixture.h"

namespace game {
namespace {

using engine::GameObject;
using BossType = EnemyBase::BossType;

constexpr int kMaxShields = 10;
constexpr int kMaxReviveShields = 3;

// Sets up a heroine with known limits, a started holder and an event manager. The gate tests call
// EnterGateOption and read the record straight afterwards; the swap tests step once first, because
// destroyed objects leave their parent at the end of a frame.
class MapManager_GateTest : public HeroineFixture {
protected:
    void SetUp() override {
        // The base comes first, since the lines below already use the record, the heroine and the
        // runtime.
        HeroineFixture::SetUp();
        SetPrologueStep(999);
        // These limits are what the refills are measured against, so they are set before any test
        // passes a gate or swaps a boss.
        record().AddLv_MaxShieldCount = kMaxShields;
        heroine().MaxReviveShieldCount = kMaxReviveShields;
        holder = MapManager::CreateInScene();
        events = GameObject::Create("EventManager")->AddComponent<EventManager>();
        runtime->Step();
    }

    // A boss built from a template, as a room places one: its core finds its pivot by name.
    EnemyBase* PlaceBoss(BossType type, engine::Vector3 position, float rotation, engine::Vector3 pivot) {
        const engine::Template first{"FirstForm", [pivot](GameObject& root) {
                                         // The pivot is made before the core is added, so that it
                                         // is there whenever the core looks for it.
                                         GameObject* rad = GameObject::Create(EnemyBase::PartNames::RadObj, &root);
                                         rad->transform().SetLocalPosition(pivot);
                                         root.AddComponent<EnemyBase>();
                                     }};
        GameObject* boss = engine::Instantiate(first, position, rotation, holder->EnemyObjRoot.get());
        auto* core = boss->GetComponent<EnemyBase>();
        // Set on the finished instance, because the template is the same for each type.
        core->bosstype = type;
        // The swap call carries an id and no boss, so the boss is made the event's target here.
        events->EventTargetEnemy = core;
        return core;
    }
    // A room of the test's own with one small-enemy marker.
    GameObject* PlaceOldRoom(engine::Vector3 marker) {
        GameObject* room = GameObject::Create("OldRoom", holder->MapRoot.get());
        room->AddComponent<MapElement>();
        GameObject* spawn = GameObject::Create("EnemySpawn_S", room);
        spawn->transform().SetLocalPosition(marker);
        spawn->AddComponent<MapMaker>()->makertype = MapMaker::MakerType::EnemySpawn_S;
        // Set by hand: the holder looks for a room in the scene when it starts, and it has already
        // started in SetUp.
        holder->InstantMap = room;
        return room;
    }
    // Every value lies below its maximum, so a restore shows in each of them.
    void HurtHeroine() {
        record().Life = 10;
        record().ShieldCount = 0;
        heroine().ReviveShieldCount = 0;
    }
    void ExpectFullyRestored() {
        EXPECT_EQ(record().Life, 100);
        EXPECT_EQ(record().ShieldCount, kMaxShields);
        // Life and shields go to their maximum, but the revive shields rise by one, from 0 to 1,
        // and not to the 3 that a gate gives.
        EXPECT_EQ(heroine().ReviveShieldCount, 1) << "one more revive shield than the hurt heroine's none";
    }
    // Gives null for an empty parent as well as for a crowded one, so a test that asserts the
    // result also checks that exactly one child is left.
    static GameObject* OnlyChild(const engine::Ref<GameObject>& parent) {
        return parent->transform().childCount() == 1 ? &parent->transform().GetChild(0)->gameObject()
                                                     : nullptr;
    }

    MapManager* holder = nullptr;
    EventManager* events = nullptr;
};

TEST_F(MapManager_GateTest, EachGateElementAppliesItsCharmsAndEveryGateTheShieldsInOrder) {
    // The gate is 0 for red, 1 for blue and 999 for no crystal cost. The After fields, and the two
    // charm counters, are totals once the gate is passed, while scrapGained is a difference.
    struct Case {
        const char* what;
        int gate;
        std::vector<int> charms;
        int life;
        int shields;
        int lifeAfter;
        int shieldsAfter;
        int scrapGained;
        int charm18;
        int charm19;
    };
    // Life maximum 100 (1 with charm 74), shield maximum 10; charm values: 20 heals 10 or gives 5 scrap,
    // 52 heals 5 percent, 105 deals 5, 74 tops up to 5 shields.
    const std::vector<Case> cases = {
        {"no crystal cost: only the shields", 999, {18, 19, 20, 52, 105}, 50, 0, 50, 0, 0, 0, 0},
        {"blue, charm 20 heals", 1, {20}, 50, 0, 60, 0, 0, 0, 0},
        {"blue, charm 52 heals 5 percent", 1, {52}, 50, 0, 55, 0, 0, 0, 0},
        {"blue, charm 19", 1, {18, 19}, 50, 0, 50, 0, 0, 0, 1},
        {"blue, charm 105 does nothing", 1, {105}, 50, 0, 50, 0, 0, 0, 0},
        {"red, charm 20 gives scrap", 0, {20}, 50, 0, 50, 0, 5, 0, 0},
        {"red, charm 52 heals 5 percent", 0, {52}, 50, 0, 55, 0, 0, 0, 0},
        {"red, charm 18", 0, {18, 19}, 50, 0, 50, 0, 0, 1, 0},
        {"red, charm 105 at 3 life leaves 1", 0, {105}, 3, 0, 1, 0, 0, 0, 0},
        {"red, charm 105 at 6 life leaves 1", 0, {105}, 6, 0, 1, 0, 0, 0, 0},
        {"red, the heal comes before the damage", 0, {52, 105}, 3, 0, 3, 0, 0, 0, 0},
        {"red, charm 96 cancels only 105", 0, {96, 105, 52, 20, 18}, 50, 0, 55, 0, 5, 1, 0},
        {"charm 74 at 3 shields adds 2", 999, {74}, 1, 3, 1, 5, 0, 0, 0},
        {"charm 74 at 5 shields adds none", 1, {74}, 1, 5, 1, 5, 0, 0, 0},
        {"charm 74 above 5 shields takes none", 0, {74}, 1, 6, 1, 6, 0, 0, 0},
        {"charm 140 at no shields adds 1", 999, {140}, 50, 0, 50, 1, 0, 0, 0},
        {"charm 140 with shields adds none", 999, {140}, 50, 2, 50, 2, 0, 0, 0},
        {"charm 140 then 74 tops up the rest", 999, {140, 74}, 1, 0, 1, 5, 0, 0, 0},
    };
    for (const Case& check : cases) {
        SCOPED_TRACE(check.what);
        // All rows share one heroine and one record, so each starts by dropping the charms of the
        // row before. The reload then makes the heroine take up the list written straight into the
        // record.
        HoldCharms({});
        record().ItemMods = check.charms;
        heroine().CharmListReload();
        // Written after the reload, so that the gate starts from exactly the row's numbers.
        record().Life = check.life;
        record().ShieldCount = check.shields;
        record().Charm18_Count = 0;
        record().Charm19_Count = 0;
        heroine().ReviveShieldCount = 0;
        // Scrap is not reset between rows, so the gain is measured from here.
        const int scrap = record().Scrap_Cursed;

        // The order of effects shows in the red row with charms 52 and 105 at 3 life: the heal
        // gives 8 and the damage takes it back to 3. The other way round, the damage would stop at
        // 1 and the heal would end at 6. With charms 140 and 74 at no shields, the first adds 1
        // and the second the 4 that are missing to 5.
        holder->EnterGateOption(check.gate);

        EXPECT_EQ(holder->LastGateElementID, check.gate);
        EXPECT_EQ(record().Life, check.lifeAfter);
        EXPECT_EQ(record().ShieldCount, check.shieldsAfter);
        EXPECT_EQ(record().Scrap_Cursed - scrap, check.scrapGained);
        EXPECT_EQ(record().Charm18_Count, check.charm18);
        EXPECT_EQ(record().Charm19_Count, check.charm19);
        EXPECT_EQ(heroine().ReviveShieldCount, kMaxReviveShields) << "every gate refills the revive shields";
    }
}

TEST_F(MapManager_GateTest, EveryBulletOfEveryPoolIsBackInItsPoolAfterTheGate) {
    // An empty template is enough, since the pool's handling of the object is tested and not the
    // bullet's flight.
    const auto bullet = std::make_shared<const engine::Template>(engine::Template{"Bullet", {}});
    std::vector<GunsBulletPool*> pools;
    for (const char* gun : {"RedGun", "BlueGun"}) {
        // Each pool sits under its own gun, so the gate has to reach more than one pool; the gun's
        // name tells them apart in a failure.
        GameObject* pool = GameObject::Create("BulletPool", GameObject::Create(gun));
        pools.push_back(pool->AddComponent<GunsBulletPool>());
    }
    GameObject* first = pools[0]->GetGameObject(bullet, {1, 1}, 0);
    pools[0]->GetGameObject(bullet, {2, 2}, 0);
    pools[1]->GetGameObject(bullet, {3, 3}, 0);
    runtime->Step();

    holder->EnterGateOption(999);

    for (GunsBulletPool* pool : pools) {
        // The bullets remain children of their pool and are switched off, not destroyed.
        for (GameObject* child : pool->gameObject().children()) {
            EXPECT_FALSE(child->activeSelf()) << pool->gameObject().parent()->name();
        }
    }
    // Getting the same object back shows that the bullet is free for use again and not merely
    // hidden.
    EXPECT_EQ(pools[0]->GetGameObject(bullet, {4, 4}, 0), first) << "the next shot reuses the first bullet";
}

TEST_F(MapManager_GateTest, PrideSwapPutsTheSecondFormAtTheAimCentreUnturnedAndRestoresTheHeroine) {
    // Turned a quarter counter-clockwise, the pivot 2 above the boss at (1, 1) stands at (-1, 1).
    EnemyBase* first = PlaceBoss(BossType::Pride_A, {1, 1, 0}, 90, {0, 2, 0});
    // Held as a reference because the swap destroys the boss; it then reads as empty, where the
    // raw pointer would be stale.
    const engine::Ref<GameObject> firstObject = &first->gameObject();
    HurtHeroine();

    holder->BossRushEventEnemySwap(0);
    // The first form stays a child until its frame ends, so without this step OnlyChild would find
    // two.
    runtime->Step();

    EXPECT_FALSE(firstObject);
    GameObject* second = OnlyChild(holder->EnemyObjRoot);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->name(), "Boss_Area6_B");
    // Compared with a tolerance, since the pivot's place comes out of a quarter turn and carries
    // rounding. At the boss's own position x would be 1.
    EXPECT_NEAR(second->transform().position().x, -1.0f, 1e-5f);
    EXPECT_NEAR(second->transform().position().y, 1.0f, 1e-5f);
    // The first form stood at 90 degrees; its turn decides where the pivot is but is not handed
    // on.
    EXPECT_FLOAT_EQ(second->transform().rotation(), 0.0f);
    ASSERT_TRUE(second->GetComponent<EnemyBase>());
    EXPECT_EQ(second->GetComponent<EnemyBase>()->bosstype, BossType::Pride_B);
    EXPECT_TRUE(second->GetComponent<EnemyBase>()->RadObj) << "the template's pivot is wired";
    ExpectFullyRestored();
}

TEST_F(MapManager_GateTest, RireSwapLeavesOneRoomAndOneBossAtTheNewRoomsMarkerAndSavesTheSecondRoom) {
    EnemyBase* first = PlaceBoss(BossType::Rire_A, {0, 0, 0}, 0, {0, 0.5f, 0});
    const engine::Ref<GameObject> firstObject = &first->gameObject();
    const engine::Ref<GameObject> oldRoom = PlaceOldRoom({2, -1, 0});
    // A second child of MapRoot that InstantMap does not refer to: the swap must clear the whole
    // parent, not just the known room.
    GameObject::Create("Leftover", holder->MapRoot.get());
    runtime->Step();
    HurtHeroine();

    holder->BossRushEventEnemySwap(1);
    runtime->Step();

    EXPECT_FALSE(firstObject);
    EXPECT_FALSE(oldRoom);
    GameObject* room = OnlyChild(holder->MapRoot);
    ASSERT_TRUE(room);
    // The holder must know the new room, or later users of InstantMap would be left with the
    // destroyed one.
    EXPECT_EQ(room, holder->InstantMap.get());
    EXPECT_EQ(room->name(), "Map_Boss_0B");

    // The placeholder room's first small-enemy marker stands at (0, 1.2), the middle of its top row.
    GameObject* second = OnlyChild(holder->EnemyObjRoot);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->name(), "Boss_Area7_B");
    EXPECT_FLOAT_EQ(second->transform().position().x, 0.0f);
    // The old room's marker stood at (2, -1), so this also shows that the boss was placed by the
    // new room's marker.
    EXPECT_FLOAT_EQ(second->transform().position().y, 1.2f);
    ASSERT_TRUE(second->GetComponent<EnemyBase>());
    EXPECT_EQ(second->GetComponent<EnemyBase>()->bosstype, BossType::Rire_B);

    EXPECT_FLOAT_EQ(heroine().transform().position().x, -0.76f);
    EXPECT_FLOAT_EQ(heroine().transform().position().y, -0.84f);
    // Aimed straight down from inside the new room, she finds its floor and lands upright in place.
    EXPECT_FLOAT_EQ(heroine().TeleportWallRad.y, 1.0f);
    EXPECT_FLOAT_EQ(heroine().transform().rotation(), 0.0f);
    ExpectFullyRestored();
    EXPECT_EQ(record().BossResumeID, 2);
    // Reads the saved data and not the live record. The fallback of -1 makes a missing entry fail.
    EXPECT_EQ(Stored(std::string(InGameDataManager::kSaveKey)).value("BossResumeID", -1), 2);
}

TEST_F(MapManager_GateTest, OtherSwapIdsChangeNothing) {
    EnemyBase* boss = PlaceBoss(BossType::Pride_A, {1, 1, 0}, 0, {});
    const engine::Ref<GameObject> bossObject = &boss->gameObject();
    PlaceOldRoom({2, -1, 0});
    runtime->Step();
    HurtHeroine();

    // The neighbours of the two ids that swap, 0 for Pride and 1 for Rire.
    for (int id : {-1, 2}) {
        holder->BossRushEventEnemySwap(id);
    }
    // Gives any destruction the calls might have started the time to land before the checks.
    runtime->Step();

    EXPECT_TRUE(bossObject);
    EXPECT_EQ(OnlyChild(holder->EnemyObjRoot), bossObject.get());
    EXPECT_EQ(OnlyChild(holder->MapRoot)->name(), "OldRoom");
    // Still the hurt value: an id without a swap does not restore the heroine either.
    EXPECT_EQ(record().Life, 10);
    EXPECT_EQ(record().BossResumeID, 0);
}

}  // namespace
}  // namespace game
