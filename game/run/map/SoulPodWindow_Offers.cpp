/*
 * Turns an event row's item group into what a choice offers, and later pays that offer out.
 * EventLoad_ItemSet works on the choice most recently added to NextEventID_List and stores its
 * codes, values and guns under that choice's index, with charms, chips and guns already drawn.
 * EventLoad_ItemGet takes the same index, passes each stored pair to GetEventItem and shows the
 * lines collected on the way. A random reward is stored as a bare code and rolled at pay-out. The
 * stored offer has to stay in place until the last pair is applied.
 */
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/combat/player/GunsStatus.h"
#include "game/core/AchieveManager.h"
#include "game/core/InGameDataManager.h"
#include "game/core/ItemManager.h"
#include "game/run/map/EventItemType.h"
#include "game/run/map/SoulPodSheetRows.h"
#include "game/run/map/SoulPodWindow.h"
#include "game/ui/hub/MainUI_Root.h"

namespace game {
namespace {

constexpr int CodeOf(EventItemType type) {
    return static_cast<int>(type);
}

// The run record's companion statuses, and the two elements.
constexpr int kStatusCount = 3;
constexpr int kElementCount = 2;
constexpr int kAnyGun = ItemManager::kNoFixedGun;
// Group 61 is worth an achievement in one event only.
constexpr int kAchievementEvent = 463;
constexpr int kAchievementOfGroup61 = 34;
// A random reward whose item draw finds nothing.
constexpr std::pair<int, int> kScrapInPlaceOfReward{CodeOf(EventItemType::Scrap_Cursed), 75};

// One pair is codes[i] with values[i], so both lists must grow together, which Add ensures. The
// guns have no such index: pay-out takes the first one not yet in a holder of the heroine.
struct Offer {
    std::vector<int> codes;
    std::vector<int> values;
    std::vector<engine::Ref<engine::GameObject>> guns;

    void Add(int code, int value) {
        codes.push_back(code);
        values.push_back(value);
    }
    void Add(EventItemType code, int value) { Add(CodeOf(code), value); }
};

// The draws of the offers, all on the run's seeded streams.
class Draws {
public:
    // The root may be null, as in RandomReward; a drawn gun then simply keeps the parent it came
    // with.
    explicit Draws(engine::GameObject* gunRoot) : items(ItemManager::Required()), gunRoot(gunRoot) {}

    // A charm with these bonuses, or the cursed scrap a draw of nothing becomes; `removed` are left out.
    void Charm(Offer& offer, int rarity = 0, int legendary = 0, const std::vector<int>& removed = {}) {
        ItemPair(offer, EventItemType::SelkaCharm,
                 items.GetItemID(ItemManager::kCharm, rarity, removed, legendary));
    }
    void Chip(Offer& offer, int rarity = 0, const std::vector<int>& removed = {}) {
        ItemPair(offer, EventItemType::ZorizaChip, items.GetItemID(ItemManager::kChip, rarity, removed, 0));
    }
    void CursedCharm(Offer& offer) { ItemPair(offer, EventItemType::SelkaCharm, items.GetCursedCharmID({})); }
    // The code is RedGun plus the element, and HandOverGun subtracts RedGun again to find the
    // holder slot, so element 1 ends in slot 1. The value records the gun's id, but the hand-over
    // works from the gun object in the offer's list.
    void Gun(Offer& offer, int element, int rarity, int fixedGun) {
        engine::GameObject* gun = items.GetRandomGun(element, rarity, 0, fixedGun);
        GunsStatus* status = gun ? gun->GetComponent<GunsStatus>() : nullptr;
        if (!status) {
            // No gun to hand over: the choice gives what any draw of nothing gives.
            offer.Add(EventItemType::Scrap_Cursed, kNoItemLeft);
            return;
        }
        if (gunRoot) {
            gun->transform().SetParent(&gunRoot->transform(), false);
        }
        // Added only after the status check, so a gun code in the offer has its object in the gun
        // list.
        offer.Add(CodeOf(EventItemType::RedGun) + element, status->GunID);
        offer.guns.push_back(gun);
    }
    int Status() { return items.GetItemRand(0, kStatusCount); }
    int Element() { return items.GetItemRand(0, kElementCount); }

private:
    // When the draw finds nothing, ItemTypeCheck changes the code to Scrap_Cursed but the value
    // stays kNoItemLeft. RandomReward relies on that value to notice an empty draw.
    static void ItemPair(Offer& offer, EventItemType code, int id) {
        offer.Add(SoulPodWindow::ItemTypeCheck(CodeOf(code), id), id);
    }

    ItemManager& items;
    engine::GameObject* gunRoot;
};

// The codes of a group that trades a cost for plain gains.
struct FixedGroup {
    int group;
    std::vector<std::pair<int, int>> pairs;
};

// Built once, on the first call, and shared afterwards. A pair may stand twice in a group: 49
// lists {13, 1} two times, and pay-out then applies code 13 twice.
const std::vector<FixedGroup>& FixedGroups() {
    static const std::vector<FixedGroup> groups = {
        {4, {{4, 30}}},
        {5, {{5, 10}}},
        {6, {{6, 10}}},
        {7, {{7, 10}}},
        {8, {{8, 10}}},
        {9, {{9, 10}}},
        {10, {{10, 30}}},
        {11, {{11, 1}}},
        {12, {{12, 2}}},
        {13, {{13, 1}}},
        {14, {{14, 1}}},
        {17, {{17, 10}, {9, 10}}},
        {18, {{18, 10}, {8, 10}}},
        {25, {{25, 1}}},
        {26, {{26, 1}}},
        {27, {{20, 1}, {14, 1}}},
        {28, {{19, 2}, {14, 1}}},
        {36, {{16, 100}}},
        {42, {{15, 10}, {4, 10}}},
        {43, {{16, 75}, {900, 1}}},
        {44, {{11, 1}, {10, 50}}},
        {45, {{10, 100}}},
        {46, {{12, 2}}},
        {47, {{13, 1}, {12, 1}}},
        {48, {{10, 50}, {12, 1}}},
        {49, {{16, 75}, {13, 1}, {13, 1}}},
        {50, {{16, 50}, {11, 1}, {11, 1}}},
        {51, {{15, 80}, {11, 1}, {11, 1}}},
        {52, {{13, 1}, {11, 1}}},
        {53, {{10, 999}}},
        {54, {{28, 1}}},
        {55, {{16, 50}, {28, 1}}},
        {57, {{4, 50}}},
        {58, {{4, 70}}},
        {59, {{8, 25}}},
        {60, {{9, 25}}},
        {64, {{30, 2}}},
        {65, {{31, 2}}},
        {66, {{32, 1}}},
        {67, {{33, 1}}},
        {70, {{4, 100}}},
    };
    return groups;
}

// Copies the group's pairs in table order, which is also the order of pay-out. An unknown group
// adds nothing and returns false, so that its choice gets no stored offer.
bool AddFixedGroup(Offer& offer, int group) {
    for (const FixedGroup& fixed : FixedGroups()) {
        if (fixed.group == group) {
            for (auto [code, value] : fixed.pairs) {
                offer.Add(code, value);
            }
            return true;
        }
    }
    return false;
}

// Read while the offer is built, so a group that asks for all the scrap keeps the amount held at
// that moment.
int HeldCursedScrap() {
    return InGameDataManager::Required().Scrap_Cursed;
}

// Adds the drawn element to the first gauge code, so the gauge codes must stay consecutive and in
// element order.
int GaugeCode(Draws& draws) {
    return CodeOf(EventItemType::ElementGageUp_0) + draws.Element();
}

// The groups that draw, in the order of their codes; false for a group that offers nothing.
bool AddDrawnGroup(Offer& offer, int group, int choice, Draws& draws) {
    // The order of calls inside a case matters twice: it fixes the order in which effects are
    // applied and shown, and it fixes which draw takes which number from the seeded streams.
    // Swapping two draws changes what a given seed offers.
    switch (group) {
        case 0:
            draws.Charm(offer);
            return true;
        case 1:
            draws.Chip(offer);
            return true;
        case 2:
            draws.Gun(offer, 0, 1000, kAnyGun);
            return true;
        case 3:
            draws.Gun(offer, 1, 1000, kAnyGun);
            return true;
        case 15:
            offer.Add(15, 33);
            draws.Charm(offer);
            return true;
        case 16:
            offer.Add(16, 50);
            draws.Charm(offer);
            return true;
        case 19:
            offer.Add(19, 2);
            draws.Charm(offer);
            return true;
        case 20:
            offer.Add(20, 2);
            draws.Charm(offer);
            return true;
        case 21:
            // The choice's index names the status, and there are only three.
            if (choice >= kStatusCount) {
                engine::Log::Warning("SoulPodWindow: a status offer in choice " + std::to_string(choice) +
                                     " names no companion status; the choice offers nothing");
                return false;
            }
            offer.Add(EventItemType::ZorizaStatusUp, choice);
            return true;
        case 22: {
            // Drawn once and used for both pairs, so the two steps go to the same status instead
            // of being split.
            const int status = draws.Status();
            offer.Add(EventItemType::ZorizaStatusUp, status);
            offer.Add(EventItemType::ZorizaStatusUp, status);
            return true;
        }
        case 23:
            draws.Charm(offer);
            draws.Chip(offer);
            return true;
        case 24:
            offer.Add(16, 50);
            offer.Add(EventItemType::ZorizaStatusUp, draws.Status());
            return true;
        case 29: {
            offer.Add(16, 50);
            // A single draw again: both pairs name the same gauge.
            const int gauge = GaugeCode(draws);
            offer.Add(gauge, 1);
            offer.Add(gauge, 1);
            return true;
        }
        case 30:
            offer.Add(27, 1);
            offer.Add(GaugeCode(draws), 1);
            return true;
        case 31:
            offer.Add(15, 30);
            offer.Add(GaugeCode(draws), 1);
            return true;
        case 32:
            offer.Add(CodeOf(EventItemType::ElementCrystal_0) + draws.Element(), 30);
            return true;
        case 33:
            draws.CursedCharm(offer);
            return true;
        case 34:
            offer.Add(16, HeldCursedScrap());
            draws.Charm(offer, 1000, 1000);
            return true;
        case 35: {
            draws.CursedCharm(offer);
            draws.Charm(offer);
            // At this point the last value is the id of the charm just drawn, so the second charm
            // cannot repeat it. The cursed charm's id is not in the list.
            draws.Charm(offer, 0, 0, {offer.values.back()});
            return true;
        }
        case 37:
            draws.CursedCharm(offer);
            draws.Charm(offer);
            return true;
        case 38:
            draws.Chip(offer, 33);
            return true;
        case 39:
            draws.Charm(offer, 33);
            return true;
        case 40: {
            offer.Add(16, 50);
            draws.Chip(offer);
            // The last value is the first chip's id, not the 50 of the cost, because the chip's
            // pair was added after it.
            draws.Chip(offer, 0, {offer.values.back()});
            return true;
        }
        case 41:
            draws.CursedCharm(offer);
            draws.Chip(offer, 200);
            return true;
        case 56:
            offer.Add(16, HeldCursedScrap());
            offer.Add(EventItemType::CursedCharmRemoveAll, 1);
            return true;
        case 61:
            draws.Charm(offer, 100);
            return true;
        case 62:
            draws.Chip(offer, 100);
            return true;
        case 63: {
            // Drawn before the gun, since the same element selects both the gun and the code that
            // decides its slot.
            const int element = draws.Element();
            draws.Gun(offer, element, 200, kAnyGun);
            return true;
        }
        case 68:
            draws.Gun(offer, 0, 1000, 3);
            return true;
        case 69:
            draws.Gun(offer, 1, 1000, 26);
            return true;
        default:
            break;
    }
    // For key items the group number is itself the code, so the range test needs the KeyItem codes
    // to be consecutive and must not overlap a group handled above.
    if (group >= CodeOf(EventItemType::KeyItem_0) && group <= CodeOf(EventItemType::KeyItem_4)) {
        offer.Add(group, 0);
        return true;
    }
    // Groups without a case of their own end here, and false from the table means that the choice
    // offers nothing.
    return AddFixedGroup(offer, group);
}

}  // namespace

// Must run after the choice has been added to NextEventID_List: with three entries there, the
// offer goes under key 2. Without a row, an offer or a listed choice, it returns before any draw,
// so the seeded streams do not advance.
void SoulPodWindow::EventLoad_ItemSet(int SetListID) {
    const SoulPodSheetParam* row = soul_pod_sheet::Row(SetListID);
    if (!row || row->ItemEventID == soul_pod_sheet::kNoOffer || NextEventID_List.empty()) {
        return;
    }
    const int choice = static_cast<int>(NextEventID_List.size()) - 1;
    Draws draws(GunObjRoot.get());
    Offer offer;
    if (!AddDrawnGroup(offer, row->ItemEventID, choice, draws)) {
        return;
    }
    // Granted when the offer is laid out, whether or not the choice is later taken. The emptiness
    // test has to precede the look at the first event id.
    if (row->ItemEventID == 61 && TargetAccessObject && !TargetAccessObject->EventID.empty() &&
        TargetAccessObject->EventID[0] == kAchievementEvent) {
        AchieveManager::Achieve_Get(kAchievementOfGroup61);
    }
    EventItemType_Dic[choice] = std::move(offer.codes);
    EventItemID_Dic[choice] = std::move(offer.values);
    // A choice without guns gets no entry here, which OfferedGun reads as nothing to hand over.
    if (!offer.guns.empty()) {
        EventGun_Dic[choice] = std::move(offer.guns);
    }
}

// The tests run upwards and each relies on the ones before it. A roll of 45 fails the chip test
// and raises maximum life, while 60 is caught by that test's second range, and 72 reaches the
// first gauge. Rolls of 1 to 19 give a random status, 80 to 89 a heal, and 90 upwards a shield.
std::pair<int, int> SoulPodWindow::RandomReward(int roll) {
    // No gun is among these rewards, so the draws need no root to hang one under.
    Draws draws(nullptr);
    Offer offer;
    if (roll == 0) {
        draws.CursedCharm(offer);
    } else if (roll < 20) {
        return {CodeOf(EventItemType::ZorizaStatusUp_Random), draws.Status()};
    } else if (roll < 30) {
        draws.Charm(offer);
    } else if (roll < 40 || (roll >= 55 && roll < 70)) {
        draws.Chip(offer);
    } else if (roll < 50) {
        return {CodeOf(EventItemType::MaxLifeUp), 1};
    } else if (roll < 55) {
        return {CodeOf(EventItemType::MaxShieldUp), 1};
    } else if (roll < 75) {
        return {CodeOf(EventItemType::ElementGageUp_0), 1};
    } else if (roll < 80) {
        return {CodeOf(EventItemType::ElementGageUp_1), 1};
    } else if (roll < 90) {
        return {CodeOf(EventItemType::LifeHeal), 50};
    } else {
        return {CodeOf(EventItemType::Shield), 1};
    }
    // Only the charm and chip branches get this far, and each has added exactly one pair, so both
    // lists have a front. An empty draw is replaced as a whole, code and value together.
    if (offer.values.front() == kNoItemLeft) {
        return kScrapInPlaceOfReward;
    }
    return {offer.codes.front(), offer.values.front()};
}

// Clears the result lists first, so that lines of an earlier pay-out cannot appear in this pop-up.
// A choice without a stored offer ends there, with no pop-up and no reset.
void SoulPodWindow::EventLoad_ItemGet(int SetItemGroup) {
    _miniPopStringList.clear();
    _miniPopSpriteList.clear();
    const auto codes = EventItemType_Dic.find(SetItemGroup);
    const auto values = EventItemID_Dic.find(SetItemGroup);
    if (codes == EventItemType_Dic.end() || values == EventItemID_Dic.end()) {
        return;
    }
    // Copies, so that the loop holds no references into the dictionaries while the effects run.
    const std::vector<int> offerCodes = codes->second;
    const std::vector<int> offerValues = values->second;
    for (size_t pair = 0; pair < offerCodes.size() && pair < offerValues.size(); ++pair) {
        std::pair<int, int> item{offerCodes[pair], offerValues[pair]};
        // One replacement is enough, because RandomReward never returns its own code again.
        if (item.first == CodeOf(EventItemType::RandomReward)) {
            item = RandomReward(ItemManager::Required().GetItemRand(0, 100));
        }
        // The choice goes along because a gun code finds its object through it in EventGun_Dic.
        GetEventItem(item.first, item.second, SetItemGroup);
    }
    // Effects that leave no line, such as a failed gun hand-over, open no empty pop-up.
    if (!_miniPopStringList.empty() && MainUI_Root::Instance) {
        MainUI_Root::Instance->MiniPopOpen_List(_miniPopStringList, _miniPopSpriteList, false, true);
    }
    // Has to come after the loop, since GetEventItem still looks up the choice's guns there.
    StorageReset();
}

}  // namespace game
