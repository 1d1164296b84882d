// The run record's operations: reset, new-run set-up, the area list, the copy of the live heroine and
// companion into the record and back, saving and reloading, and the re-basing of the roll counters.
#include "game/core/InGameDataManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/io/Reachability.h"
#include "game/combat/player/PlayerBase.h"
#include "game/combat/player/ZorizaBase.h"
#include "game/core/GameSetting.h"
#include "game/core/GunModsStatus.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/MainManager.h"
#include "game/core/RecordLists.h"
#include "game/core/RecordStorage.h"
#include "game/core/SkillTreeStatus.h"
#include "game/core/UnlockManager.h"
#include "game/shell/KelvaneTrackerMgr.h"

namespace game {

using namespace engine;

namespace {

// 0 a fresh boss, 1 and 2 the second forms, 3 the emergency encounter a scenario brings back.
constexpr int kLastBossResumeID = 3;
constexpr int kGaugeElements = 2;
constexpr int kPrologueCharm = 129;
constexpr int kAreaPride = 6;
constexpr int kAreaRire = 7;
constexpr int kRireCausality = 5;
// Pity counters only ever grow by small steps; anything beyond this did not come from play.
constexpr int kPityLimit = 1000000;

bool StoryFlag(int id) {
    return EntryOr(UnlockManager::Required().StoryFragList, id) == 1;
}

int TimeTubeMax() {
    return GameSetting::Required().GetTimeTubeMax();
}

// The map key must agree with the key stored inside the room, and the cost element must be 0, 1 or
// kFree. A room that fails any one test is invalid as a whole.
bool IsStoredRoomValid(int key, const RoomStatus& room) {
    int element = room[RoomStatus::kCostElement];
    return key >= 0 && key < RoomStatus::kKeyCount && room[RoomStatus::kKey] == key &&
           room[RoomStatus::kRoomType] >= 0 && room[RoomStatus::kRoomType] < RoomStatus::kRoomTypeCount &&
           (element == 0 || element == 1 || element == RoomStatus::kFree);
}

void DropInvalidRooms(RoomStatusMap& rooms) {
    std::erase_if(rooms, [](const auto& entry) {
        bool valid = IsStoredRoomValid(entry.first, entry.second);
        if (!valid) {
            Log::Warning(std::string(InGameDataManager::kSaveKey) + ": stored room " +
                         std::to_string(entry.first) + " is not a room of the map; it is dropped");
        }
        return !valid;
    });
}

// A counter outside 0 to kPityLimit falls back to 0 rather than to the nearest limit, so a corrupt
// value does not turn into a huge bonus.
template <size_t N>
void CheckPity(std::string_view field, std::array<int, N>& counters) {
    for (size_t type = 0; type < N; ++type) {
        counters[type] = CheckedStoredValue(InGameDataManager::kSaveKey,
                                            std::string(field) + "[" + std::to_string(type) + "]",
                                            counters[type], 0, kPityLimit, 0);
    }
}

void AppendUnlessNone(std::vector<int>& list, int id) {
    if (id != MainManager::kNoItem) {
        list.push_back(id);
    }
}

// Replaces whatever the holder carries with a new gun of template index id; null without the template.
GunsStatus* EquipGun(GameObject& holder, const std::vector<Template>& templates, int id) {
    // The old children are destroyed before the id is checked, so a missing template still costs
    // the holder its old gun.
    for (GameObject* old : holder.children()) {
        Destroy(old);
    }
    if (id < 0 || id >= static_cast<int>(templates.size())) {
        Log::Warning("InGameDataManager: gun template " + std::to_string(id) + " is missing");
        return nullptr;
    }
    GameObject* gun = Instantiate(templates[static_cast<size_t>(id)], &holder);
    return gun->GetComponent<GunsStatus>();
}

}  // namespace

// The accepted values 0 to 2 are the three enumerators of GameMode. On failure mode is left
// untouched, so a new enumerator needs the upper limit raised here.
bool ReadJsonValue(const nlohmann::json& stored, InGameDataManager::GameMode& mode) {
    int value = 0;
    if (!ReadJsonValue(stored, value) || value < 0 || value > 2) {
        return false;
    }
    mode = static_cast<InGameDataManager::GameMode>(value);
    return true;
}

void InGameDataManager::Awake() {
    RegisterInstance(*this);
}

void InGameDataManager::Start() {
    LoadStored(false);
}

void InGameDataManager::SaveData_Load() {
    LoadStored(true);
}

void InGameDataManager::LoadStored(bool isReload) {
    // A named string, because the view passed to LoadRecord points into it and a temporary would
    // be gone by the time of the call.
    const std::string reloadLine = std::string(kSaveKey) + "_Load(Into)";
    if (!LoadRecord(kSaveKey, *this, isReload ? std::string_view(reloadLine) : std::string_view{})) {
        return;
    }
    CheckStoredIds();
}

// Runs after each successful load. Ids with a meaningful default fall back to it, while unknown
// ids in lists are dropped, which shortens the list.
void InGameDataManager::CheckStoredIds() {
    const ItemResourceStorage& catalogue = ItemResourceStorage::Required();
    int redGuns = catalogue.RedGunCount();
    int blueGuns = catalogue.BlueGunCount();
    GunID_Red = CheckedStoredId(kSaveKey, "GunID_Red", GunID_Red, redGuns, 0);
    GunID_Blue = CheckedStoredId(kSaveKey, "GunID_Blue", GunID_Blue, blueGuns, 0);
    BR_UseGunID_Red = CheckedStoredId(kSaveKey, "BR_UseGunID_Red", BR_UseGunID_Red, redGuns, 0);
    BR_UseGunID_Blue = CheckedStoredId(kSaveKey, "BR_UseGunID_Blue", BR_UseGunID_Blue, blueGuns, 0);
    constexpr int kModCount = static_cast<int>(std::size(GunModsStatus::WeaponMods));
    DropUnknownStoredIds(kSaveKey, "GunMods_Red", GunMods_Red.get(), kModCount);
    DropUnknownStoredIds(kSaveKey, "GunMods_Blue", GunMods_Blue.get(), kModCount);
    DropUnknownStoredIds(kSaveKey, "ItemMods", ItemMods, catalogue.CharmCount());
    DropUnknownStoredIds(kSaveKey, "ZorizaChipList", ZorizaChipList, catalogue.ChipCount());
    DropUnknownStoredIds(kSaveKey, "AreaID_List", AreaID_List, MainManager::kStageCount);
    // AreaID_List has to be filtered first, since its size is the limit here. If four areas shrink
    // to three, an AreaCount of 4 falls back to 1. The lower bound of 1 on the limit keeps the
    // range valid for a reset record, whose area list is empty.
    AreaCount = CheckedStoredValue(kSaveKey, "AreaCount", AreaCount, 1,
                                   std::max(1, static_cast<int>(AreaID_List.size())), 1);
    StageID = CheckedStoredId(kSaveKey, "StageID", StageID, MainManager::kStageCount, 0);
    // kNone is 999, far above the room type slots, so it has to bypass the range check to survive
    // a load.
    if (LastSelectedRoomType != kNone) {
        LastSelectedRoomType =
            CheckedStoredId(kSaveKey, "LastSelectedRoomType", LastSelectedRoomType, kRoomTypeSlots, kNone);
    }
    NextWeaponElement = CheckedStoredId(kSaveKey, "NextWeaponElement", NextWeaponElement, kGaugeElements, 0);
    BossResumeID = CheckedStoredValue(kSaveKey, "BossResumeID", BossResumeID, 0, kLastBossResumeID, 0);
    // Amounts are clamped instead of reset: a negative value becomes 0, and a crystal count above
    // the maximum becomes the maximum.
    Scrap_Cursed =
        ClampedStoredValue(kSaveKey, "Scrap_Cursed", Scrap_Cursed, 0, std::numeric_limits<int>::max());
    for (size_t element = 0; element < ElementCrystal.size(); ++element) {
        ElementCrystal[element] =
            ClampedStoredValue(kSaveKey, "ElementCrystal[" + std::to_string(element) + "]",
                               ElementCrystal[element], 0, MainManager::kElementCrystalMax);
    }
    DropInvalidRooms(RoomStatusList);
    CheckPity("AddRarityPer", AddRarityPer);
    CheckPity("AddLegendaryPer", AddLegendaryPer);
    PadList(AddLv_ElementValue, kGaugeElements);
    PadList(ElementMax.get(), kGaugeElements);
}

// The live state is copied in first, so the file holds the current guns, gauge limits and chips.
// Life and ShieldCount are not part of that copy; they are saved as the record has them.
bool InGameDataManager::DataSave(bool isReset) {
    DataSave_Player();
    return SaveRecord(kSaveKey, *this,
                      isReset ? DataSaveRoot::SaveMode::None : DataSaveRoot::SaveMode::InGameData);
}

// gamemode, BaseSeed, randomtype and the BR_UseGunID fields are not touched. StoryFragID goes to 0
// although NewGameSetUp reads it, so a caller starting a later phase must set it between the two
// calls.
void InGameDataManager::DataReset() {
    Log::Info("ResumeData_Reset");
    isResumeDataActive = false;
    StoryFragID = 0;
    ContinueCount = MainManager::ContinueMaxCount;
    Scrap_Cursed = 0;
    ElementCrystal = {};
    isMapDataSetUp = false;
    LastSelectedRoomID = kBeforeFirstRoom;
    LastSelectedRoomType = kNone;
    AreaElement_AddViewCount = 0;
    AreaElement_List.assign(kAreaElementSlots, 0);
    AreaID_List.clear();
    DestroyEliteCount = 0;
    BossResumeID = 0;
    RoomStatusList.clear();
    ActiveAreaRoom_Battle.clear();
    ActiveAreaRoom_Item.clear();
    ActiveAreaRoom_Boss.clear();
    RoomCount = 0;
    AreaCount = 1;
    StageID = 0;
    EnemyLv = 0;
    StageEventList.clear();
    GunID_Red = 0;
    GunID_Blue = 0;
    // In place: a live gun or heroine sharing these lists is cleared with them.
    GunMods_Red.clear();
    GunMods_Blue.clear();
    ElementMax.Zero();
    Gun_UpGradeSP = {};
    Gun_UpGradeLv = {};
    ItemMods.clear();
    Life = 0;
    ShieldCount = 0;
    ElementValue = 0.0f;
    AddLv_ElementValue = std::vector<int>(kGaugeElements, 0);
    AddLv_MaxLife = 0;
    AddLv_MaxShieldCount = 0;
    ZeroOncePerRunCounters();
    StatusLv = {};
    ZorizaChipList.clear();
    AddRarityPer = {};
    AddLegendaryPer = {};
    AddItemRand = {};
    DestroyEnemyCount = 0;
    TotalRoomCount = 0;
    Rire_InBattle = false;
    BR_TimeCount = 0.0f;
    BossDestroyCount = 0;
    GageBreakCount = 0;
    BossEnemyDamage = 0;
    PlayerDamageCount = 0;
    BR_ContinueCount = 0;
    // These two flags belong to the GameSetting record. They change in memory only, as the save
    // below writes just this record.
    GameSetting& progress = GameSetting::Required();
    progress.isContinueWaiting = false;
    progress.isResultWaiting = false;
    DataSave(true);
}

void InGameDataManager::ZeroOncePerRunCounters() {
    for (int* counter :
         {&Charm11_Count, &Charm18_Count, &Charm19_Count, &Charm21_Count, &Charm28_Count, &Charm29_Count,
          &Charm30_Count, &Charm33_Count, &Charm61_Count, &Charm90_Count, &Charm143_Count, &KiaiUseCount}) {
        *counter = 0;
    }
}

// Fills the record from the loadout row first, then equips the live heroine from it, and finally
// reads her maximum life and shields back. Steps that feed DataLoad must stay above it.
void InGameDataManager::NewGameSetUp() {
    Log::Info("NewGameSetUp");
    ZeroOncePerRunCounters();
    StartTubeCount = TimeTubeMax();
    Log::Info("StoryFragID:" + std::to_string(StoryFragID));

    int playerType = GameSetting::Required().PlayerType;
    // Row layout: 0 and 1 are the life and shield bonuses, 2 and 3 the red and blue gun, 4 to 6
    // the charms, 7 to 9 the companion chips. The clamp keeps the index inside the table.
    const auto& row = MainManager::CharaTypeStatus[static_cast<size_t>(
        std::clamp(playerType, 0, MainManager::kPlayerTypeCount - 1))];
    AddLv_MaxLife = row[0];
    AddLv_MaxShieldCount = row[1];
    GunID_Red = row[2];
    GunID_Blue = row[3];

    // StageID depends on this call. Each branch of SetAreaID yields at least three areas, so
    // front() has an element to return.
    SetAreaID();
    StageID = AreaID_List.front();
    InStageEnterRoomCount = {};
    MainManager::StageEventSetUp();

    BossResumeID = 0;
    MainManager::Required().Rire_InBattle = false;
    OverClockCore_FinalCount = 0;
    ContinueRimit_Rire = MainManager::ContinueRimit_Rire;

    // The extra charm is given only between two story points: flag 10 is set and flag 11 is not
    // yet.
    if (StoryFlag(10) && !StoryFlag(11)) {
        ItemMods.push_back(kPrologueCharm);
    }
    for (size_t slot = 4; slot <= 6; ++slot) {
        AppendUnlessNone(ItemMods, row[slot]);
    }
    for (size_t slot = 7; slot <= 9; ++slot) {
        AppendUnlessNone(ZorizaChipList, row[slot]);
    }
    ZorizaLvSetUp();
    // Guns, charms and chips must all be in the record by now, because this call equips from it.
    // The maximum life and shields are read only afterwards.
    DataLoad();

    int crystalLevel = SkillTreeStatus::Required().SelkaSkillTree[5];
    // Both elements start with the same stock: at skill level 2 each gets twice
    // SeSkill_CrystalStockAdd.
    ElementCrystal.fill(SkillTreeStatus::SeSkill_CrystalStockAdd * crystalLevel);
    if (PlayerBase::Instance) {
        Life = PlayerBase::Instance->GetMaxLife();
        ShieldCount = PlayerBase::Instance->GetMaxShield();
    }
    NextWeaponElement = ItemManager::Required().GetItemRand(0, kGaugeElements);
    // The run is fully set up at this point, so being offline skips nothing but the event.
    if (Reachability::IsNetworkReachable()) {
        KelvaneTrackerMgr::Instance().GetPlugin().OnRecordEvent("StoryFrag_" + std::to_string(StoryFragID));
    }
}

// Three tubes give areas 0 to 2 in a fixed order, with the first two swapped in phases 3 and 5.
// Four tubes give 3 to 5, and more tubes draw from all six.
void InGameDataManager::SetAreaID() {
    AreaID_List.clear();
    int tubes = TimeTubeMax();
    if (tubes == 3) {
        AreaID_List =
            StoryFragID == 3 || StoryFragID == 5 ? std::vector<int>{1, 0, 2} : std::vector<int>{0, 1, 2};
    } else if (tubes == 4) {
        AreaID_List = {3, 4, 5};
    } else {
        // Each drawn area leaves the candidates, so the three differ. If index 1 is drawn twice,
        // the first draw takes area 1 and leaves 0, 2, 3, 4, 5, and the second takes area 2.
        std::vector<int> candidates = {0, 1, 2, 3, 4, 5};
        for (int draw = 0; draw < 3; ++draw) {
            int count = static_cast<int>(candidates.size());
            int index = ItemManager::Required().GetMapRand(0, count);
            AreaID_List.push_back(candidates[static_cast<size_t>(index)]);
            candidates.erase(candidates.begin() + index);
        }
    }
    // The final areas are appended, so they come after the three regular ones.
    if (StoryFragID == 10 || StoryFragID == 14 || StoryFragID == 15 || StoryFragID == 18 ||
        (StoryFragID >= 21 && StoryFragID <= 30)) {
        AreaID_List.push_back(kAreaPride);
    }
    // Tested separately from the block above: phases 21 to 30 at level 5 or higher get both areas,
    // five in all, while from phase 31 only this one is added.
    if (StoryFragID >= 21 && GameSetting::Required().CausalityLv >= kRireCausality) {
        AreaID_List.push_back(kAreaRire);
    }
}

// Without a heroine the record keeps what it had, so a save made while none is live does not wipe
// the loadout.
void InGameDataManager::DataSave_Player() {
    PlayerBase* heroine = PlayerBase::Instance.get();
    if (!heroine) {
        return;
    }
    const std::array<int*, 2> gunIds = {&GunID_Red, &GunID_Blue};
    const std::array<SharedList<int>*, 2> gunMods = {&GunMods_Red, &GunMods_Blue};
    for (size_t element = 0; element < gunIds.size(); ++element) {
        const GunsStatus* gun = heroine->GunsStatus[element].get();
        // An element without a gun keeps its last stored id, mods and upgrades.
        if (!gun) {
            continue;
        }
        *gunIds[element] = gun->GunID;
        *gunMods[element] = gun->GunMods;
        // Despite its name, Gun_UpGradeSP carries the gun's ModsAddCount; DataLoad reverses the
        // same pairing.
        Gun_UpGradeSP[element] = gun->ModsAddCount;
        Gun_UpGradeLv[element] = gun->UpgradeLv;
    }
    ElementMax = heroine->ElementMax;
    if (ZorizaBase::Instance) {
        ZorizaChipList.clear();
        // Empty chip slots are skipped, so the stored list closes up and does not keep slot
        // positions.
        for (const Ref<GunsStatus>& chip : ZorizaBase::Instance->EquipGunStatus) {
            if (chip) {
                ZorizaChipList.push_back(chip->GunID);
            }
        }
    }
}

// The counterpart of DataSave_Player: new guns are built from the stored ids and then given the
// stored mods and upgrades. ElementMax is not handed back here.
void InGameDataManager::DataLoad() {
    PlayerBase* heroine = PlayerBase::Instance.get();
    if (!heroine) {
        Log::Warning("InGameDataManager: DataLoad needs the heroine");
        return;
    }
    const ItemResourceStorage& catalogue = ItemResourceStorage::Required();
    const std::array<const std::vector<Template>*, 2> templates = {&catalogue.ObjList_RedGun,
                                                                   &catalogue.ObjList_BlueGun};
    const std::array<int, 2> gunIds = {GunID_Red, GunID_Blue};
    const std::array<SharedList<int>, 2> gunMods = {GunMods_Red, GunMods_Blue};
    for (size_t element = 0; element < templates.size(); ++element) {
        GameObject* holder = heroine->GunHolder[element].get();
        GunsStatus* gun = holder ? EquipGun(*holder, *templates[element], gunIds[element]) : nullptr;
        // A missing holder, template or GunsStatus skips this element only; the other gun, the
        // charms and the chips are still loaded.
        if (!gun) {
            continue;
        }
        heroine->GunsStatus[element] = gun;
        gun->GunMods = gunMods[element];
        gun->UpgradeLv = Gun_UpGradeLv[element];
        gun->ModsAddCount = Gun_UpGradeSP[element];
    }
    heroine->CharmListReload();
    if (ZorizaBase::Instance) {
        // The reset comes first so that the companion ends up with the record's chips instead of
        // adding them to those already equipped.
        ZorizaBase::Instance->ResetChip();
        for (int chip : ZorizaChipList) {
            ZorizaBase::Instance->AddChip(chip);
        }
    }
}

// Area 2, room type 3 and four such rooms entered give 200000 + 30000 + 4000 = 234000.
void InGameDataManager::AddRandSet(int SetTargetID) {
    if (SetTargetID < 0 || SetTargetID >= static_cast<int>(AddItemRand.size())) {
        Log::Warning("SetAddRand: no counter " + std::to_string(SetTargetID));
        return;
    }
    // LastSelectedRoomType can be kNone, which would index far past the array, so the count is
    // then 0. The type still enters the sum below: in area 1 the result is 100000 + 9990000 =
    // 10090000.
    int entered = LastSelectedRoomType >= 0 && LastSelectedRoomType < kRoomTypeSlots
                      ? InStageEnterRoomCount[static_cast<size_t>(LastSelectedRoomType)]
                      : 0;
    // Wraps like every seed arithmetic, so a stored extreme value cannot overflow.
    uint32_t value = static_cast<uint32_t>(AreaCount) * 100000u +
                     static_cast<uint32_t>(LastSelectedRoomType) * 10000u +
                     static_cast<uint32_t>(entered) * 1000u;
    AddItemRand[static_cast<size_t>(SetTargetID)] = static_cast<int32_t>(value);
    Log::Info("SetAddRand:" + std::to_string(SetTargetID) + "->" +
              std::to_string(AddItemRand[static_cast<size_t>(SetTargetID)]));
}

// Flags 4, 7 and 9 are worth one level each and flag 11 two. With flags 4, 7 and 11 set the gain
// is 4, and a boss rush at difficulty 3 makes it 7.
void InGameDataManager::ZorizaLvSetUp() {
    int gain = 0;
    for (int flag : {4, 7, 9}) {
        gain += StoryFlag(flag) ? 1 : 0;
    }
    gain += StoryFlag(11) ? 2 : 0;
    if (gamemode == GameMode::BossRush) {
        gain += GameSetting::Required().BR_Difficulty;
    }
    // The gain is added to the current levels, so a second call without DataReset in between would
    // count it twice.
    for (int& level : StatusLv) {
        level += gain;
    }
}

int InGameDataManager::GetZorizaStatusLv(int StatusID) const {
    if (StatusID < 0 || StatusID >= static_cast<int>(StatusLv.size())) {
        return 0;
    }
    int level = StatusLv[static_cast<size_t>(StatusID)];
    const ZorizaBase* companion = ZorizaBase::Instance.get();
    // Passive flags 19, 20 and 21 belong to status 0, 1 and 2. With the flag set, a stored level
    // of 4 and a combo of 3 give 7; the bonus is never written to the record.
    if (companion && EntryOr(companion->Passive_Status, 19 + StatusID) == 1) {
        level += companion->ShotComboCount;
    }
    return level;
}

}  // namespace game
