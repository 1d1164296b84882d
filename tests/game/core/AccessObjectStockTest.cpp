// The charm and chip boxes and the shop: their offers in the order the seeded streams give them, the
// shop's price table with its skill and charm discounts and its sale, and what a reroll keeps.
#include "game/core/AccessObject.h"

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "game/combat/player/PlayerBase.h"
#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "game/core/ItemManager.h"
#include "game/core/SelkaItemStatus.h"
#include "game/core/SkillTreeStatus.h"
#include "game/core/UnlockManager.h"
#include "tests/game/core/RecordsFixture.h"

namespace game {
namespace {

// Checks stocking by drawing the expected wares from ItemManager, putting the random streams back,
// and letting the box or shop stock itself from the same position. DrawShop and DrawBox spell out
// the expected order of draws; equal wares and equal stream counters afterwards show that the
// object made the same draws. Draws change the shared record, so each side of a comparison needs
// its own RewindStreams. The price tests instead narrow the unlocked pools until the wares are
// known and compare costs with tables worked out by hand.
constexpr int kNoItem = ItemManager::kNoItem;
// Large enough that every draw lands on the upper tiers, and the first of a type on tier 2.
constexpr int kUpperTierBonus = 99999;
// Charm 7 and chip 10 are tier 2; with the upper-tier bonus they are each their type's only draw.
constexpr int kTier2Charm = 7;
constexpr int kTier2Chip = 10;

class AccessObjectStockTest : public RecordsFixture {
protected:
    // Boot comes first because the lines after it write to the managers. The seed is fixed so that
    // a given counter leads to the same draws on every run, and both pools start fully unlocked
    // for the tests to narrow.
    void SetUp() override {
        Boot();
        record().BaseSeed = 12345;
        GameSetting::Required().CausalityLv = 3;
        Unlock(charms(), {}, UnlockManager::kUnlocked);
        Unlock(chips(), {}, UnlockManager::kUnlocked);
    }

    static InGameDataManager& record() { return InGameDataManager::Required(); }
    static std::vector<int>& charms() { return UnlockManager::Required().UnlockStatus_SelkaCharm; }
    static std::vector<int>& chips() { return UnlockManager::Required().UnlockStatus_ZorizaChip; }

    // The listed ids get the status and every other id is locked; with no ids, every id gets it.
    static void Unlock(std::vector<int>& list, const std::vector<int>& ids, int status) {
        // Unlock(charms(), {7}, kUnlocked) leaves charm 7 as the sole choice, while an empty list
        // with kLocked empties the pool, because the fill then does all the work.
        const int others = ids.empty() ? status : UnlockManager::kLocked;
        std::fill(list.begin(), list.end(), others);
        for (int id : ids) {
            list[static_cast<size_t>(id)] = status;
        }
    }

    // Stream counters and pity as a fresh roll finds them, so what follows draws the same each time.
    static void RewindStreams(int counter) {
        // The counter goes into the two middle places and the outer two stay at zero. A test that
        // draws nothing can therefore expect exactly these four numbers back.
        record().AddItemRand = {0, counter, counter, 0};
        record().AddRarityPer = {};
        record().AddLegendaryPer = {};
    }

    // Built without running a frame, so only the test's own calls stock it.
    static AccessObject& MakeObject(AccessObject::AccessType type) {
        engine::GameObject* object = engine::GameObject::Create("AccessObject");
        // The object is inactive while the component is added, so its type is already set when it
        // becomes active.
        object->SetActive(false);
        auto* access = object->AddComponent<AccessObject>();
        access->accesstype = type;
        object->SetActive(true);
        return *access;
    }

    static void HoldDiscountCharm() {
        // The charm goes into the record before the reload, which is what brings it into the
        // heroine's list.
        record().ItemMods = {92};
        auto* heroine = engine::GameObject::Create("Player")->AddComponent<PlayerBase>();
        heroine->CharmListReload();
    }

    // Charm 0, of tier 1 too, stays locked so that ware 0 always means a failed draw.
    static void UnlockTier1CharmsOnly() {
        std::vector<int> tier1;
        for (int id = 1; id < static_cast<int>(charms().size()); ++id) {
            if (SelkaItemStatus::RarityCheck(id) == 1) {
                tier1.push_back(id);
            }
        }
        // Unlock takes an empty list to mean every id, so this relies on the catalogue having a
        // tier 1 charm besides charm 0.
        Unlock(charms(), tier1, UnlockManager::kUnlocked);
    }

    // The first counter from which a reroll puts a charm in slot 0, or kNoItem.
    static int CounterWithCharmInSlot0(AccessObject& shop) {
        // UnlockTier1CharmsOnly must have run before this, or a 0 in slot 0 could be charm 0
        // itself. The search uses rerolls because the tests that take the counter reroll too; a
        // first stocking would also draw a sale slot. When no counter below 100 works, the
        // caller's ASSERT_NE stops the test.
        for (int counter = 0; counter < 100; ++counter) {
            RewindStreams(counter);
            shop.SetUp_Shop(true);
            if (shop.ItemID_List[0] != 0) {
                return counter;
            }
        }
        return kNoItem;
    }

    // A shop whose wares: charm 7, nothing, chip 10, nothing, a heal, a shield, crystals, a level.
    static AccessObject& MakeTier2Shop() {
        Unlock(charms(), {kTier2Charm}, UnlockManager::kUnlocked);
        Unlock(chips(), {kTier2Chip}, UnlockManager::kUnlocked);
        AccessObject& shop = MakeObject(AccessObject::AccessType::Shop);
        // The first entry of EventID is the bonus a shop applies to its charm and chip draws.
        shop.EventID = {kUpperTierBonus};
        return shop;
    }
};

// What the streams give when drawn in the stocking order, worked out here from the rolls alone.
struct DrawnStock {
    int element = 0;
    int sale = 0;
    std::vector<int> wares;
    std::array<int, 4> counters{};
};

// Appends two wares of one type. The first is excluded from the second draw, so with charm 7 alone
// unlocked the pair is 7 and then 0. A failed draw adds the ware 0 but excludes nothing, which
// keeps id 0 available to the second draw.
void DrawTwo(int type, int bonus, std::vector<int>& wares) {
    std::vector<int> excluded;
    for (int draw = 0; draw < 2; ++draw) {
        const int id = ItemManager::Required().GetItemID(type, bonus, excluded, 0);
        if (id != kNoItem) {
            excluded.push_back(id);
        }
        wares.push_back(id == kNoItem ? 0 : id);
    }
}

// The order of the calls is what is being tested: element, sale slot, two charms, two chips, heal,
// crystals. Moving one of them would change the expected wares even if the same set of draws were
// made.
DrawnStock DrawShop(bool isReroll, int bonus) {
    ItemManager& rolls = ItemManager::Required();
    DrawnStock stock;
    stock.element = rolls.GetItemRand(0, 2);
    // A reroll draws no sale slot, so sale stays 0 here and callers compare the shop with the sale
    // of its first stocking instead.
    if (!isReroll) {
        stock.sale = rolls.GetItemRand(0, 8);
    }
    DrawTwo(ItemManager::kCharm, bonus, stock.wares);
    DrawTwo(ItemManager::kChip, bonus, stock.wares);
    const int heal = rolls.GetItemRand(30, 50);
    const int crystals = rolls.GetItemRand(20, 40);
    // Slots 5 and 7, the shield and the level, have no amount to draw and carry 0.
    stock.wares.insert(stock.wares.end(), {heal, 0, crystals, 0});
    // The counters are copied before returning because the caller rewinds the record straight
    // afterwards.
    stock.counters = InGameDataManager::Required().AddItemRand;
    return stock;
}

// Gives the expected three offers of a box, with their types written to the list passed in. Type 2
// marks scrap, whose ware is an amount from 15 to 29 rather than an id.
DrawnStock DrawBox(int type, int bonus, std::vector<int>& types) {
    ItemManager& rolls = ItemManager::Required();
    DrawnStock stock;
    for (int offer = 0; offer < 3; ++offer) {
        // The wares so far serve as the exclusion list, scrap amounts included. If the first draw
        // fails and pays 17, id 17 is kept out of the second and third draws.
        const int id = rolls.GetItemID(type, bonus, stock.wares, 0);
        types.push_back(id == kNoItem ? 2 : type);
        stock.wares.push_back(id == kNoItem ? rolls.GetItemRand(15, 30) : id);
    }
    stock.counters = InGameDataManager::Required().AddItemRand;
    return stock;
}

TEST_F(AccessObjectStockTest, ShopStocksTheSlotsInTheStreamOrderOnFirstStockingAndOnAReroll) {
    AccessObject& shop = MakeObject(AccessObject::AccessType::Shop);
    for (int counter : {0, 1, 17, 5000, 123456}) {
        SCOPED_TRACE(counter);
        for (int bonus : {0, 40}) {
            // The same shop is restocked on every pass, so this also shows that nothing of an
            // earlier stocking stays in the lists.
            shop.EventID = {bonus};
            RewindStreams(counter);
            const DrawnStock first = DrawShop(false, bonus);
            RewindStreams(counter);
            shop.SetUp_Shop(false);
            EXPECT_EQ(shop.Element, first.element);
            EXPECT_EQ(shop.SellListID, first.sale);
            EXPECT_EQ(shop.ItemID_List, first.wares);
            EXPECT_EQ(shop.ItemTypeID_List, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
            EXPECT_EQ(record().AddItemRand, first.counters);

            // The reroll starts one counter further on, so its wares are worked out afresh, while
            // the sale slot must still be the one from the first stocking.
            RewindStreams(counter + 1);
            const DrawnStock reroll = DrawShop(true, bonus);
            RewindStreams(counter + 1);
            shop.SetUp_Shop(true);
            EXPECT_EQ(shop.Element, reroll.element);
            EXPECT_EQ(shop.SellListID, first.sale);
            EXPECT_EQ(shop.ItemID_List, reroll.wares);
            EXPECT_EQ(record().AddItemRand, reroll.counters);
        }
    }
}

TEST_F(AccessObjectStockTest, BoxesOfferThreeDrawsOfTheirTypeInTheStreamOrder) {
    // Charms 15 to 26 of tier 0 only: the other tiers find nothing and pay scrap, whose amounts
    // then keep those same numbers out of the box's later draws.
    Unlock(charms(), {15, 16, 17, 18, 19, 23, 24, 25, 26}, UnlockManager::kUnlocked);
    for (int type : {ItemManager::kCharm, ItemManager::kChip}) {
        AccessObject& box = MakeObject(type == 0 ? AccessObject::AccessType::SelkaCharm
                                                 : AccessObject::AccessType::ZorizaChip);
        // SetUp_CharmBox stocks both kinds of box, and Element tells it which type to draw.
        box.Element = type;
        for (int counter = 0; counter < 200; ++counter) {
            SCOPED_TRACE(::testing::Message() << "type " << type << " counter " << counter);
            RewindStreams(counter);
            std::vector<int> types;
            const DrawnStock drawn = DrawBox(type, 0, types);
            RewindStreams(counter);
            box.SetUp_CharmBox();
            // A fatal check ends the test at the first counter that differs, instead of reporting
            // up to 200 failures with one cause.
            ASSERT_EQ(box.ItemID_List, drawn.wares);
            ASSERT_EQ(box.ItemTypeID_List, types);
            ASSERT_EQ(record().AddItemRand, drawn.counters);
        }
        EXPECT_TRUE(box.isAccessEnabled);
    }
}

TEST_F(AccessObjectStockTest, TheSameSeedStocksTheSameShop) {
    AccessObject& shop = MakeObject(AccessObject::AccessType::Shop);
    RewindStreams(42);
    shop.SetUp_Shop(false);
    const std::vector<int> wares = shop.ItemID_List;
    const std::vector<int> prices = shop.ItemCost_List;
    const int sale = shop.SellListID;
    RewindStreams(42);
    // This is a second first stocking and not a reroll, because a reroll would keep the sale slot
    // and leave nothing to compare.
    shop.SetUp_Shop(false);
    EXPECT_EQ(shop.ItemID_List, wares);
    EXPECT_EQ(shop.ItemCost_List, prices);
    EXPECT_EQ(shop.SellListID, sale);
}

TEST_F(AccessObjectStockTest, ZezodiBoxOffersOnlyItsCharmAndDrawsNothing) {
    AccessObject& box = MakeObject(AccessObject::AccessType::SelkaCharm);
    box.forcesettingitem = AccessObject::ForceSettingItem::Zezodi;
    // The element and the lists are filled with chip offers beforehand, so the single charm must
    // replace them and not join them.
    box.Element = 1;
    box.ItemID_List = {3, 4, 5};
    box.ItemTypeID_List = {1, 1, 1};
    RewindStreams(10);
    box.SetUp_CharmBox();
    EXPECT_EQ(box.ItemTypeID_List, std::vector<int>{0});
    EXPECT_EQ(box.ItemID_List, std::vector<int>{161});
    EXPECT_TRUE(box.isAccessEnabled);
    // The counters stand where the rewind put them, which shows that no draw was made.
    EXPECT_EQ(record().AddItemRand, (std::array<int, 4>{0, 10, 10, 0}));
}

TEST_F(AccessObjectStockTest, WithNothingLeftToDrawBoxesPayScrapAndTheShopStartsSoldOut) {
    Unlock(charms(), {}, UnlockManager::kLocked);
    Unlock(chips(), {}, UnlockManager::kLocked);
    AccessObject& box = MakeObject(AccessObject::AccessType::SelkaCharm);
    std::set<int> amounts;
    // A hundred counters with three amounts each are enough for both ends of the range to turn up.
    // The upper bound of 30 is exclusive, so the largest amount is 29.
    for (int counter = 0; counter < 100; ++counter) {
        RewindStreams(counter);
        box.SetUp_CharmBox();
        ASSERT_EQ(box.ItemTypeID_List, (std::vector<int>{2, 2, 2}));
        amounts.insert(box.ItemID_List.begin(), box.ItemID_List.end());
    }
    EXPECT_EQ(*amounts.begin(), 15);
    EXPECT_EQ(*amounts.rbegin(), 29);

    AccessObject& shop = MakeObject(AccessObject::AccessType::Shop);
    RewindStreams(0);
    shop.SetUp_Shop(false);
    // The first four slots draw from the locked pools and fail. The other four do not depend on a
    // pool, so they remain for sale.
    EXPECT_EQ(shop.isSoldOut_List, (std::vector<bool>{true, true, true, true, false, false, false, false}));
    EXPECT_EQ(std::vector<int>(shop.ItemID_List.begin(), shop.ItemID_List.begin() + 4),
              (std::vector<int>{0, 0, 0, 0}));
    // Priced as rarity 0 although charm 0, the ware number, is of tier 1.
    const std::array<int, 4> full = {100, 100, 75, 75};
    // The reduction is rounded down before it is taken off: 0.3 x 75 is 22.5, so 22 comes off and
    // 53 is left.
    const std::array<int, 4> onSale = {70, 70, 53, 53};
    for (size_t slot = 0; slot < 4; ++slot) {
        const bool isSale = static_cast<int>(slot) == shop.SellListID;
        EXPECT_EQ(shop.ItemCost_List[slot], isSale ? onSale[slot] : full[slot]) << "slot " << slot;
    }
}

TEST_F(AccessObjectStockTest, FirstStockingPricesEverySlotFromItsWare) {
    AccessObject& shop = MakeTier2Shop();
    // Access is switched off first, so that finding it on afterwards is the work of the stocking.
    shop.isAccessEnabled = false;
    // An area of element 0 keeps the ordinary sale; element 13 would change the reduction.
    record().AreaElement_List = {0};
    for (int counter : {0, 7, 300}) {
        SCOPED_TRACE(counter);
        RewindStreams(counter);
        shop.SetUp_Shop(false);
        EXPECT_TRUE(shop.isAccessEnabled);
        const int heal = shop.ItemID_List[4];
        const int crystals = shop.ItemID_List[6];
        EXPECT_GE(heal, 30);
        EXPECT_LT(heal, 50);
        EXPECT_GE(crystals, 20);
        EXPECT_LT(crystals, 40);
        // Each pool holds one ware, so the second draw of each type fails and slots 1 and 3 are 0
        // and sold out.
        EXPECT_EQ(shop.ItemID_List, (std::vector<int>{7, 0, 10, 0, heal, 0, crystals, 0}));
        EXPECT_EQ(shop.isSoldOut_List,
                  (std::vector<bool>{false, true, false, true, false, false, false, false}));
        // The sale takes floor(0.3 x price) off the one ware on sale.
        const std::array<int, 8> full = {300, 100, 225, 75, heal, 20, 2 * crystals, 100};
        // Integer division does the rounding down. A heal of 37 costs 37, and 37 x 3 / 10 is 11,
        // so on sale it costs 26; 23 crystals cost 46, less 13, which is 33.
        const std::array<int, 8> onSale = {
            210, 70, 158, 53, heal - heal * 3 / 10, 14, 2 * crystals - 2 * crystals * 3 / 10, 70};
        for (size_t slot = 0; slot < 8; ++slot) {
            const bool isSale = static_cast<int>(slot) == shop.SellListID;
            EXPECT_EQ(shop.ItemCost_List[slot], isSale ? onSale[slot] : full[slot]) << "slot " << slot;
        }
    }
}

TEST_F(AccessObjectStockTest, ARerollKeepsTheSaleSlotAndWhatWasSoldOutAndSellsOutFailedDraws) {
    AccessObject& shop = MakeTier2Shop();
    RewindStreams(3);
    shop.SetUp_Shop(false);
    ASSERT_EQ(shop.isSoldOut_List, (std::vector<bool>{false, true, false, true, false, false, false, false}));
    // The chip and the shield were bought; charm 7 has gone out of the pool since.
    shop.isSoldOut_List[2] = true;
    shop.isSoldOut_List[5] = true;
    Unlock(charms(), {}, UnlockManager::kLocked);
    // The sale is moved by hand to the level, whose full price of 100 makes the expected 70 plain
    // to see after the reroll.
    shop.SellListID = 7;
    shop.isAccessEnabled = false;
    RewindStreams(4);
    shop.SetUp_Shop(true);
    // Slot 0 sells out now because its charm can no longer be drawn. Slots 2 and 5 keep their
    // bought state, although chip 10 is drawn again for slot 2: the mark belongs to the slot and
    // not to the ware.
    EXPECT_EQ(shop.isSoldOut_List, (std::vector<bool>{true, true, true, true, false, true, false, false}));
    EXPECT_EQ(shop.ItemID_List[0], 0);
    EXPECT_EQ(shop.ItemID_List[2], kTier2Chip);
    EXPECT_EQ(shop.ItemCost_List[0], 100);
    EXPECT_EQ(shop.SellListID, 7);
    EXPECT_EQ(shop.ItemCost_List[7], 70);
    // A first stocking turns access on, but a reroll leaves it as it was.
    EXPECT_FALSE(shop.isAccessEnabled);
}

// One row gives the expected prices for a node level with or without charm 92. The full prices
// behind the columns are 200, 75, 20 and 100, as in the first row.
struct DiscountCase {
    int level;
    bool holdsCharm92;
    int charm;  // a charm of tier 1, base 200
    int soldOutChip;
    int shield;
    int elementLevel;
};

TEST_F(AccessObjectStockTest, PricesFallByTheCommonNodeAndCharm92) {
    UnlockTier1CharmsOnly();
    Unlock(chips(), {}, UnlockManager::kLocked);
    AccessObject& shop = MakeObject(AccessObject::AccessType::Shop);
    // The sale is put on the heal, whose price is not compared, so the four prices checked below
    // carry the discounts alone.
    shop.SellListID = 4;
    const int counter = CounterWithCharmInSlot0(shop);
    ASSERT_NE(counter, kNoItem);

    // Each level takes 5 percent and charm 92 takes 20, added together before the price is reduced
    // and rounded down. Level 5 with the charm is 45 percent off: 200 becomes 110, and 75 becomes
    // 41.25 and so 41. Applied one after the other, the two would leave 120 of the 200.
    const DiscountCase cases[] = {
        {0, false, 200, 75, 20, 100}, {1, false, 190, 71, 19, 95}, {2, false, 180, 67, 18, 90},
        {3, false, 170, 63, 17, 85},  {4, false, 160, 60, 16, 80}, {5, false, 150, 56, 15, 75},
        {0, true, 160, 60, 16, 80},   {1, true, 150, 56, 15, 75},  {2, true, 140, 52, 14, 70},
        {3, true, 130, 48, 13, 65},   {4, true, 120, 45, 12, 60},  {5, true, 110, 41, 11, 55},
    };
    for (const DiscountCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " charm 92 " << c.holdsCharm92);
        // The heroine is made once and then keeps the charm, so the rows without it have to come
        // first in the table.
        if (c.holdsCharm92 && !PlayerBase::Instance) {
            HoldDiscountCharm();
        }
        SkillTreeStatus::Required().CommonSkillTree[2] = c.level;
        // Going back to the counter that was found puts a charm in slot 0 for every row, so the
        // discount is the only thing that varies.
        RewindStreams(counter);
        shop.SetUp_Shop(true);
        EXPECT_EQ(shop.ItemCost_List[0], c.charm);
        EXPECT_EQ(shop.ItemCost_List[2], c.soldOutChip);
        EXPECT_EQ(shop.ItemCost_List[5], c.shield);
        EXPECT_EQ(shop.ItemCost_List[7], c.elementLevel);
    }
}

TEST_F(AccessObjectStockTest, AreasOfElement13PutTheSaleWareAtAFifth) {
    UnlockTier1CharmsOnly();
    HoldDiscountCharm();
    // Level 4 gives 20 percent and charm 92 another 20, which brings a tier 1 charm from 200 down
    // to 120 before the sale.
    SkillTreeStatus::Required().CommonSkillTree[2] = 4;
    AccessObject& shop = MakeObject(AccessObject::AccessType::Shop);
    shop.SellListID = 0;
    const int counter = CounterWithCharmInSlot0(shop);
    ASSERT_NE(counter, kNoItem);

    struct SaleCase {
        std::vector<int> areaElements;
        int price;
    };
    // 120 after d = -40; element 13 takes floor(0.8 x 120), any other floor(0.3 x 120).
    const SaleCase cases[] = {{{13}, 24}, {{13, 7}, 24}, {{12}, 84}, {{14}, 84}, {{7, 13}, 84}, {{}, 84}};
    for (const SaleCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.areaElements));
        record().AreaElement_List = c.areaElements;
        RewindStreams(counter);
        shop.SetUp_Shop(true);
        EXPECT_EQ(shop.ItemCost_List[0], c.price);
        // Slot 1 is not on sale, so it shows the discount alone: 60 from 100 for a failed draw, or
        // 120 from 200 for a second charm.
        EXPECT_EQ(shop.ItemCost_List[1], shop.ItemID_List[1] == 0 ? 60 : 120);
    }
}

}  // namespace
}  // namespace game
