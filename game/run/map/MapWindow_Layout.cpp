// The per-area stock of room kinds and the map built from it: each new room's kind, place, crystal colour,
// price and level, its button and link line, and the restoring of a saved map. Every choice the layout
// makes draws from the seeded map stream, so that the same seed, difficulty and choices give the same
// map; a restored map draws nothing and shows exactly the rooms the run record holds. No stored field
// indexes a table before it is known to be in range.
#include "game/run/map/MapWindow.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "engine/assets/TemplateLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/InGameDataManager.h"
#include "game/core/ItemManager.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/MainManager.h"
#include "game/core/RecordLists.h"
#include "game/core/SelkaItemStatus.h"
#include "game/core/UnlockManager.h"
#include "game/run/map/MapFloorButton.h"
#include "game/run/map/UnstableCharmWindow.h"
#include "game/ui/hub/FillButton.h"
#include "game/ui/hub/MainUI_Root.h"

namespace game {
namespace {

using RoomType = MapWindow::RoomType;

// Fails IsButtonPosition, so InstantiateMapButton gives up on the room before anything is taken
// from the stock.
constexpr int kNoPosition = -1;
constexpr int kNoKey = -1;
constexpr int kAlphaCrystal = 0;
constexpr int kBetaCrystal = 1;
// The boss and the core have fixed places and the elites use 1 to 4, so these kinds take no
// position from the seeded stream.
constexpr int kBossPosition = 0;
constexpr int kCorePosition = 8;
constexpr int kCoreAndBossLv = 10;
constexpr int kItemRoomLv = 999;
constexpr int kLevelCaptionText = 120;
constexpr int kUnstableCharmStory = 1;
// The gun-box room shows the colour of the gun it will hold.
constexpr int kGunBoxRoom = 8;
constexpr int kGunBoxIcon_Red = 11;
constexpr int kGunBoxIcon_Blue = 12;
constexpr int kAlphaCrystalIcon = 2;
constexpr int kBetaCrystalIcon = 3;
// Price modifiers: area elements that discount one colour, and the charms that raise prices unless the
// guard charm is held.
constexpr int kAlphaDiscountElement = 5;
constexpr int kBetaDiscountElement = 6;
constexpr int kPriceGuardCharm = 96;
constexpr int kBetaPriceCharm = 105;
constexpr int kBetaPriceMod = 125;
constexpr int kPriceCharm = 108;
constexpr int kPriceMod = 129;
// Places of the cost frame beside its button, in canvas units; the lower corners mirror them.
constexpr engine::Vector2 kAlphaFramePos{-13.3f, -74.4f};
constexpr engine::Vector2 kBetaFramePos{-74.4f, -13.3f};
constexpr engine::Vector2 kLevelFramePos{-50.9f, -50.9f};
// The mirroring also swaps the two colours: kBetaFramePos (-74.4, -13.3) negated gives the lower
// alpha place (74.4, 13.3), and kAlphaFramePos negated gives the lower beta place.
constexpr engine::Vector2 kLowerAlphaFramePos{74.4f, 13.3f};
constexpr engine::Vector2 kLowerBetaFramePos{13.3f, 74.4f};
constexpr engine::Vector2 kLowerLevelFramePos{50.9f, 50.9f};
// A level's caption is longer than a price: its frame takes two lines of it, and stays clear of the
// neighbouring rooms' buttons.
constexpr engine::Vector2 kLevelFrameSize{200.0f, 56.0f};

InGameDataManager& Run() {
    return InGameDataManager::Required();
}

// A stored stock list may be short or hold negatives; neither places a room.
int StockOf(int kind) {
    return EntryOr(Run().RoomStockList, kind);
}

bool InStock(int kind) {
    return StockOf(kind) > 0;
}

bool IsButtonPosition(int position) {
    return position >= 0 && position < MapWindow::kButtonPositions;
}

// Whether the fields that index places, icons and prices hold values of the map.
bool IsShowable(const RoomStatus& room) {
    const int kind = room[RoomStatus::kRoomType];
    const int element = room[RoomStatus::kCostElement];
    return IsButtonPosition(room[RoomStatus::kPosition]) && kind >= 0 && kind < RoomStatus::kRoomTypeCount &&
           (element == kAlphaCrystal || element == kBetaCrystal || element == RoomStatus::kFree);
}

// The key is held twice, as the map's key and inside the room's values. The two must agree,
// because the map key becomes the ButtonID when the room is restored.
bool IsRestorable(int key, const RoomStatus& room) {
    return key >= 0 && key < RoomStatus::kKeyCount && room[RoomStatus::kKey] == key && IsShowable(room);
}

bool IsLowerCorner(int position) {
    return position == 3 || position == 4;
}

// Refusing is sounder than reusing a key: a reused key would overwrite a room still on the map.
int FreeKey(const RoomStatusMap& rooms) {
    // Takes the lowest unused key, so a key becomes usable again once its room has left the list:
    // with 0, 1 and 3 in use, the next room gets 2.
    for (int key = 0; key < RoomStatus::kKeyCount; ++key) {
        if (!rooms.contains(key)) {
            return key;
        }
    }
    return kNoKey;
}

// Erases the first match only and does nothing when the value is absent. GetRoomID relies on the
// latter: with two rooms of one kind on the map, the second call finds nothing left to remove.
void RemoveOnce(std::vector<int>& list, int value) {
    auto found = std::find(list.begin(), list.end(), value);
    if (found != list.end()) {
        list.erase(found);
    }
}

// The list must not be empty; both callers test for that first. The drawn number is used directly
// as an index, so the upper bound passed to GetMapRand has to be exclusive.
int DrawFrom(const std::vector<int>& list) {
    const int drawn = ItemManager::Required().GetMapRand(0, static_cast<int>(list.size()));
    return list[static_cast<size_t>(drawn)];
}

// Lists each stocked kind once, however many are in stock, so stock size does not weight the draw.
// The ascending order matters: the seeded draw picks an index, and another order would turn the
// same seed into another room.
std::vector<int> StockedKinds() {
    std::vector<int> kinds;
    for (int kind = 0; kind < RoomStatus::kRoomTypeCount; ++kind) {
        if (InStock(kind)) {
            kinds.push_back(kind);
        }
    }
    return kinds;
}

// Takes one room of this kind out of the stock and may pass the colour turn on, so it must run
// only when kind, position and key are settled. The kind indexes RoomCost unchecked and has to be
// in range.
RoomStatus NewRoom(MapWindow& window, int position, int kind, int key) {
    const int base = MapWindow::RoomCost[static_cast<size_t>(kind)];
    int element = RoomStatus::kFree;
    // Paid rooms alternate between the two colours, and a free room leaves the turn alone: paid,
    // free, paid starting at alpha gives alpha, free, beta.
    if (base != 0) {
        element = window.NextElementID;
        window.NextElementID = element == kAlphaCrystal ? kBetaCrystal : kAlphaCrystal;
    }
    SetEntry(Run().RoomStockList, kind, StockOf(kind) - 1);
    RoomStatus room;
    // The values follow the order of the RoomStatus indexes. An elite's level is read here before
    // KindSetUp counts that elite, so the first one gets entry 0 of EliteLv.
    room.values = {position, kind, element, window.GetCost(element, base), window.GetRoomLv(kind), key};
    return room;
}

float AreaDiscountPercent(int element) {
    // Entry 0 is the rule in force. With an empty queue the fallback -1 equals neither discount
    // element, so no discount applies.
    const int area = EntryOr(Run().AreaElement_List, 0, -1);
    const bool isDiscounted = (element == kAlphaCrystal && area == kAlphaDiscountElement) ||
                              (element == kBetaCrystal && area == kBetaDiscountElement);
    return isDiscounted ? -MainManager::AreaElement_ReduceCostPer : 0.0f;
}

// Charm surcharges add up: a beta price can carry both modifiers, an alpha price only the general
// one. The guard charm cancels both at once, but leaves the area discount alone.
float CharmPricePercent(int element) {
    if (PlayerBase::HeldByHeroine(kPriceGuardCharm)) {
        return 0.0f;
    }
    float percent = 0.0f;
    if (element == kBetaCrystal && PlayerBase::HeldByHeroine(kBetaPriceCharm)) {
        percent += SelkaItemStatus::SelkaMods[kBetaPriceMod];
    }
    if (PlayerBase::HeldByHeroine(kPriceCharm)) {
        percent += SelkaItemStatus::SelkaMods[kPriceMod];
    }
    return percent;
}

int RoomIconOf(int kind) {
    if (kind != kGunBoxRoom) {
        return kind;
    }
    // Depends on the run's next weapon element at the moment the button is built; whatever is not
    // beta shows the red icon.
    return Run().NextWeaponElement == kBetaCrystal ? kGunBoxIcon_Blue : kGunBoxIcon_Red;
}

template <class Widget>
void SetShown(const engine::Ref<Widget>& widget, bool shown) {
    if (widget) {
        widget->gameObject().SetActive(shown);
    }
}

void ShowCostFrameAt(MapFloorButton& button, engine::Vector2 position) {
    SetShown(button.CostFrameRect, true);
    if (button.CostFrameRect) {
        button.CostFrameRect->SetAnchoredPosition(position);
    }
}

MapFloorButton* NewButton(MapWindow& window, const RoomStatus& room, int ButtonID) {
    if (!window.MapButton || !window.FloorButtonRoot) {
        engine::Log::Warning("MapWindow: no button template or button root; room " +
                             std::to_string(ButtonID) + " has no button");
        return nullptr;
    }
    engine::GameObject* object = engine::Instantiate(*window.MapButton, window.FloorButtonRoot.get());
    object->SetName("MapButton_" + std::to_string(ButtonID));
    // The position indexes ButtonPosList without a check here; ButtonSetUp has already turned away
    // rooms that fail IsShowable.
    const size_t position = static_cast<size_t>(room[RoomStatus::kPosition]);
    engine::RectTransform::Of(*object).SetAnchoredPosition(MapWindow::ButtonPosList[position]);
    auto* button = object->GetComponent<MapFloorButton>();
    if (!button) {
        engine::Log::Warning("MapWindow: the button template carries no MapFloorButton");
        return nullptr;
    }
    button->ButtonID = ButtonID;
    button->mapwindow = &window;
    if (button->RoomIconImage) {
        const std::vector<std::string>& icons = ItemResourceStorage::Required().MapIcon;
        const int icon = RoomIconOf(room[RoomStatus::kRoomType]);
        button->RoomIconImage->sprite = ItemResourceStorage::SpriteAt(icons, icon);
    }
    return button;
}

void ShowCostMarker(MapFloorButton& button, int element) {
    const bool isFree = element == RoomStatus::kFree;
    SetShown(button.CostImage, !isFree);
    // Hiding the frame of a free room is not final: KindSetUp runs afterwards and shows it again
    // for elite and battle rooms, where it carries the level.
    SetShown(button.CostFrameRect, !isFree);
    if (isFree) {
        return;
    }
    const bool isBeta = element == kBetaCrystal;
    if (button.CostImage) {
        button.CostImage->sprite = MapWindow::CrystalIcon(element);
    }
    ShowCostFrameAt(button, isBeta ? kBetaFramePos : kAlphaFramePos);
}

// Reuses the cost frame and cost text for the level caption. It has to run after ShowCostMarker,
// which hides the frame of a free room and would otherwise undo this.
void ShowLevel(MapFloorButton& button, const RoomStatus& room, engine::Vector2 framePosition) {
    ShowCostFrameAt(button, framePosition);
    if (button.CostFrameRect) {
        button.CostFrameRect->SetSizeDelta(kLevelFrameSize);
    }
    if (button.CostText) {
        ExcelSheetManager& texts = ExcelSheetManager::Required();
        button.CostText->SetText(texts.LanguageTextSearch(kLevelCaptionText, false) +
                                 std::to_string(room[RoomStatus::kLevel]));
    }
}

void KindSetUp(MapWindow& window, MapFloorButton& button, const RoomStatus& room) {
    switch (room[RoomStatus::kRoomType]) {
        case MapWindow::kBossRoom:
            window.BossFillButton = button.fillButton;
            if (button.fillButton) {
                // Decided when the button is built, from the elites destroyed so far: with a
                // threshold of 4, a map restored after three kills shows the boss button disabled.
                const bool isUnlocked = Run().DestroyEliteCount >= MainManager::BossUnlockEliteCount;
                button.fillButton->SetEnabled(isUnlocked);
            }
            break;
        case MapWindow::kEliteRoom:
            ShowLevel(button, room,
                      IsLowerCorner(room[RoomStatus::kPosition]) ? kLowerLevelFramePos : kLevelFramePos);
            // Counted per button built, on a fresh map and on a restored one alike. GetRoomLv uses
            // the count as the index of the next elite's level, so it must rise only after the
            // current room's level is fixed.
            ++window.InstantEliteRoomCount;
            break;
        case MapWindow::kBattleRoom:
            ShowLevel(button, room, kLevelFramePos);
            // Each battle room overwrites this, so the last one built is the one kept.
            window.RecomendButton = button.MainRect;
            break;
        default:
            break;
    }
}

// The lower corners' markers point inward, away from the screen's edge.
void MirrorToLowerCorner(MapFloorButton& button, int element) {
    // The image's own offset is negated, so this must run exactly once per button; a second call
    // would turn it back.
    if (button.CostImage) {
        engine::RectTransform& image = button.CostImage->rectTransform();
        image.SetAnchoredPosition(-image.anchoredPosition());
    }
    if (button.CostFrameRect) {
        const engine::Vector2 frame = element == kBetaCrystal    ? kLowerBetaFramePos
                                      : element == kAlphaCrystal ? kLowerAlphaFramePos
                                                                 : kLowerLevelFramePos;
        // Replaces the place KindSetUp chose. A free battle room in corner 3 or 4 was put at
        // kLevelFramePos, which suits the other places, and gets its lower-corner place only here.
        button.CostFrameRect->SetAnchoredPosition(frame);
    }
}

void LoadAreaRooms(MapWindow& window) {
    // Core is left out because it resolves to the same list, bag and folder as Battle; adding it
    // would only load the battle rooms again.
    for (RoomType type : {RoomType::Battle, RoomType::Item, RoomType::Boss}) {
        window.ActiveRoomSet(type);
    }
}

// Once the story has reached it, every new area starts with the offer of an unstable charm.
void OfferUnstableCharm() {
    if (EntryOr(UnlockManager::Required().StoryFragList, kUnstableCharmStory) != 1) {
        return;
    }
    MainUI_Root* hub = MainUI_Root::Instance.get();
    if (UnstableCharmWindow* window = hub ? hub->unstablecharmwindow_p() : nullptr) {
        window->gameObject().SetActive(true);
    }
}

void BuildFreshMap(MapWindow& window) {
    // The reset must come first: it empties the rule queue and the room list and refills the stock
    // that the loops below draw on.
    window.MapReset();
    // The rules are drawn before the rooms, and both use the same seeded stream. Swapping the two
    // loops would change the map a seed gives.
    for (int slot = 0; slot < InGameDataManager::kAreaElementSlots; ++slot) {
        window.AddAreaElement();
    }
    // The count is an upper limit. A call that finds no stock, key, kind or place adds nothing,
    // and the map simply ends up with fewer rooms.
    for (int room = 0; room < window.MapButtonMaxCount; ++room) {
        window.InstantiateMapButton();
    }
    window.AreaElementReload(false);
    // Set last, since MapReset clears it. From here on MapStatusSetUp restores the stored rooms
    // instead of building new ones.
    Run().isMapDataSetUp = true;
}

// Core rooms are battle rooms with a core, so they share the battle templates.
std::vector<engine::Template>& AreaRoomList(RoomType type) {
    ItemResourceStorage& storage = ItemResourceStorage::Required();
    switch (type) {
        case RoomType::Item:
            return storage.ObjList_ActiveAreaRoom_Item;
        case RoomType::Boss:
            return storage.ObjList_ActiveAreaRoom_Boss;
        case RoomType::Battle:
        case RoomType::Core:
            break;
    }
    return storage.ObjList_ActiveAreaRoom_Battle;
}

// Each bag holds indexes into the list AreaRoomList returns for the same type. The two switches
// and the one in AreaRoomFolder must group the types alike, or a bag would index another type's
// templates.
std::vector<int>& AreaRoomBag(RoomType type) {
    InGameDataManager& run = Run();
    switch (type) {
        case RoomType::Item:
            return run.ActiveAreaRoom_Item;
        case RoomType::Boss:
            return run.ActiveAreaRoom_Boss;
        case RoomType::Battle:
        case RoomType::Core:
            break;
    }
    return run.ActiveAreaRoom_Battle;
}

const char* AreaRoomFolder(RoomType type) {
    switch (type) {
        case RoomType::Item:
            return "/Item";
        case RoomType::Boss:
            return "/Boss";
        case RoomType::Battle:
        case RoomType::Core:
            break;
    }
    return "/Battle";
}

// The bags outlive the area; an index left from an area with more templates would name none here.
void DropIndexesPast(std::vector<int>& bag, size_t count) {
    // With three templates a bag of 0, 4, 2 keeps 0 and 2. The order of the remaining indexes is
    // unchanged.
    std::erase_if(bag, [count](int index) { return index < 0 || static_cast<size_t>(index) >= count; });
}

void RefillBag(RoomType type) {
    std::vector<int>& bag = AreaRoomBag(type);
    // Sized by the loaded templates, so ActiveRoomSet must have run for this type. Whatever was
    // left in the bag is overwritten: four templates give 0, 1, 2, 3, and none give an empty bag.
    bag.resize(AreaRoomList(type).size());
    std::iota(bag.begin(), bag.end(), 0);
}

}  // namespace

// Entry point for showing the map. The flag in the run record decides between restoring the stored
// rooms, which uses no random numbers, and building a fresh map, which advances the seeded stream.
void MapWindow::MapStatusSetUp() {
    LockMakerSetUp();
    if (Run().isMapDataSetUp) {
        InstantiateMapButton_Resume();
    } else {
        BuildFreshMap(*this);
    }
    // Needed for a restored map, whose path loads no templates. A fresh map has already loaded
    // them in MapReset; loading again is harmless because ActiveRoomSet clears each list first.
    LoadAreaRooms(*this);
}

// Leaves an empty map with full stock and the set-up flag off. It places no rooms itself;
// BuildFreshMap does that next.
void MapWindow::MapReset() {
    engine::Log::Info("Map -> Reload");
    InGameDataManager& run = Run();
    run.AreaElement_List.clear();
    ButtonDestroy();
    // The elite levels start over with each map; without this the first new elite would take a
    // later entry of EliteLv.
    InstantEliteRoomCount = 0;
    LoadAreaRooms(*this);
    OfferUnstableCharm();
    // Copies the per-area maximum into the run record, so that NewRoom counts down the copy and
    // the table stays intact for the next area.
    run.RoomStockList.assign(RoomStockMaxCount.begin(), RoomStockMaxCount.end());
    run.RoomStatusList.clear();
    run.isMapDataSetUp = false;
}

// Adds at most one room. All the checks come before NewRoom, so a refused call leaves the stock,
// the colour turn and the room list as they were, though it may already have advanced the seeded
// stream.
void MapWindow::InstantiateMapButton() {
    InGameDataManager& run = Run();
    if (std::accumulate(run.RoomStockList.begin(), run.RoomStockList.end(), 0) <= 0) {
        return;
    }
    const int key = FreeKey(run.RoomStatusList);
    if (key == kNoKey) {
        engine::Log::Warning("MapWindow: every room key is in use; no room is added");
        return;
    }
    const int kind = GetRoomID();
    if (kind == kNoRoomKind) {
        engine::Log::Warning("MapWindow: no room kind can be placed; the map keeps " +
                             std::to_string(run.RoomStatusList.size()) + " rooms");
        return;
    }
    // Must be asked before NewRoom lowers the stock, because an elite's corner is read from the
    // stock count.
    const int position = GetEmptyRoomPos(kind);
    if (!IsButtonPosition(position)) {
        engine::Log::Warning("MapWindow: no place on the map for a room of kind " + std::to_string(kind));
        return;
    }
    const RoomStatus room = NewRoom(*this, position, kind, key);
    // The same key names the room in the run record and serves as its button's ButtonID, which
    // ties the two together.
    run.RoomStatusList[key] = room;
    LinkLineSetUp(room);
    ButtonSetUp(room, key);
}

// A stored room that would index past the map's tables is dropped, so that it neither shows a button
// nor holds its kind off the map for the rest of the area.
void MapWindow::InstantiateMapButton_Resume() {
    RoomStatusMap& rooms = Run().RoomStatusList;
    // Dropping comes before any button is built, and it also keeps dropped rooms out of GetRoomID
    // and GetEmptyRoomPos, which read the same list later.
    std::erase_if(rooms, [](const auto& entry) {
        const bool isRestorable = IsRestorable(entry.first, entry.second);
        if (!isRestorable) {
            engine::Log::Warning("MapWindow: stored room " + std::to_string(entry.first) +
                                 " is not a room of the map; it is dropped");
        }
        return !isRestorable;
    });
    for (const auto& [key, room] : rooms) {
        LinkLineSetUp(room);
        ButtonSetUp(room, key);
    }
    CanvasIntractSet(true);
}

// Works by priority: elites while any are in stock, then the boss, then a beacon stock room and a
// battle room if the map has none, and last a seeded draw. With four elites and one boss in stock,
// the first five calls return those without using the stream.
int MapWindow::GetRoomID() {
    if (InStock(kEliteRoom)) {
        return kEliteRoom;
    }
    if (InStock(kBossRoom)) {
        return kBossRoom;
    }
    std::vector<int> candidates = StockedKinds();
    bool hasBattleRoom = false;
    bool hasBeaconStockRoom = false;
    for (const auto& [key, room] : Run().RoomStatusList) {
        const int kind = room[RoomStatus::kRoomType];
        // Kinds already on the map leave the draw, so a drawn room never doubles a kind that is
        // there.
        RemoveOnce(candidates, kind);
        hasBattleRoom = hasBattleRoom || kind == kBattleRoom;
        hasBeaconStockRoom = hasBeaconStockRoom || kind == kBeaconStockRoom;
    }
    if (!hasBeaconStockRoom && InStock(kBeaconStockRoom)) {
        return kBeaconStockRoom;
    }
    if (!hasBattleRoom && InStock(kBattleRoom)) {
        return kBattleRoom;
    }
    // The core is never handed out by this function, even when it is in stock. If nothing else
    // remains, the result is kNoRoomKind although the stock is not empty.
    RemoveOnce(candidates, kCoreRoom);
    return candidates.empty() ? kNoRoomKind : DrawFrom(candidates);
}

// The elites take the corners 4, 3, 2, 1 as their stock runs down; kNoPosition when the map is full.
int MapWindow::GetEmptyRoomPos(int SetRoomID) {
    switch (SetRoomID) {
        case kBossRoom:
            return kBossPosition;
        case kCoreRoom:
            return kCorePosition;
        case kEliteRoom:
            // The stock still includes the elite being placed: a stock of 4 gives corner 4,
            // NewRoom lowers it to 3, and the next elite gets corner 3.
            return StockOf(kEliteRoom);
        default:
            break;
    }
    // Starts from all places and strikes out the occupied ones. On a fresh map the elites and the
    // boss are placed first, so their places are gone before another kind draws.
    std::vector<int> free(kButtonPositions);
    std::iota(free.begin(), free.end(), 0);
    for (const auto& [key, room] : Run().RoomStatusList) {
        RemoveOnce(free, room[RoomStatus::kPosition]);
    }
    return free.empty() ? kNoPosition : DrawFrom(free);
}

// Elites past the fourth keep the last elite level rather than read past the table.
int MapWindow::GetRoomLv(int SetRoomType) const {
    switch (SetRoomType) {
        case kCoreRoom:
        case kBossRoom:
            return kCoreAndBossLv;
        case kEliteRoom: {
            const int last = static_cast<int>(MainManager::EliteLv.size()) - 1;
            return MainManager::EliteLv[static_cast<size_t>(std::clamp(InstantEliteRoomCount, 0, last))];
        }
        case kBattleRoom: {
            const int cleared = Run().RoomCount;
            // The level follows the run's room count but never starts at 0: counts of 0 and 1 both
            // give level 1, and 7 gives level 7.
            return cleared == 0 ? 1 : cleared;
        }
        default:
            return kItemRoomLv;
    }
}

// The price stored with a room is the plain base price. Discounts and surcharges can change during
// the run, so they are worked out separately in GetCrystalCost.
int MapWindow::GetCost(int, int SetBaseCost) const {
    return SetBaseCost;
}

// Single precision, so that a price lands where the shown figures put it (0.7 x 25 gives 17).
std::string MapWindow::CrystalIcon(int SetElement) {
    // Whatever is not beta gets the alpha icon, so free rooms must be sorted out first, as
    // ShowCostMarker does.
    const int icon = SetElement == kBetaCrystal ? kBetaCrystalIcon : kAlphaCrystalIcon;
    return ItemResourceStorage::SpriteAt(ItemResourceStorage::Required().ItemIcons, icon);
}

int MapWindow::GetCrystalCost(int SetElement, int SetBaseCost) {
    // The percentages are summed before they are applied, not multiplied one after the other: -30
    // and +20 make -10, so a base of 25 becomes 22.5 and is rounded down to 22.
    const float percent = AreaDiscountPercent(SetElement) + CharmPricePercent(SetElement);
    return static_cast<int>(std::floor((1.0f + percent * 0.01f) * static_cast<float>(SetBaseCost)));
}

void MapWindow::LinkLineSetUp(const RoomStatus& SetRoomStatus) {
    if (SetRoomStatus[RoomStatus::kRoomType] != kEliteRoom) {
        return;
    }
    const int line = SetRoomStatus[RoomStatus::kPosition] - 1;
    if (line >= 0 && static_cast<size_t>(line) < LinkLine.size() && LinkLine[static_cast<size_t>(line)]) {
        LinkLine[static_cast<size_t>(line)]->SetActive(true);
    }
}

// The steps build on each other: the cost marker sets the default look, KindSetUp may turn the
// frame into a level caption, and the mirroring comes last because it overrides the frame's place.
void MapWindow::ButtonSetUp(const RoomStatus& SetRoomStatus, int ButtonID) {
    if (!IsShowable(SetRoomStatus)) {
        engine::Log::Warning("MapWindow: room " + std::to_string(ButtonID) +
                             " lies outside the map; no button");
        return;
    }
    MapFloorButton* button = NewButton(*this, SetRoomStatus, ButtonID);
    if (!button) {
        return;
    }
    const int element = SetRoomStatus[RoomStatus::kCostElement];
    ShowCostMarker(*button, element);
    KindSetUp(*this, *button, SetRoomStatus);
    if (IsLowerCorner(SetRoomStatus[RoomStatus::kPosition])) {
        MirrorToLowerCorner(*button, element);
    }
    // Refreshes every button under the root, the new one included, not just this one.
    ButtonCostReload();
}

// Removes only the buttons. The stored rooms stay in the run record until MapReset clears them.
void MapWindow::ButtonDestroy() {
    engine::DestroyChildren(FloorButtonRoot.get());
}

void MapWindow::ButtonCostReload() {
    if (!FloorButtonRoot) {
        return;
    }
    for (MapFloorButton* button : FloorButtonRoot->GetComponentsInChildren<MapFloorButton>(true)) {
        button->CostReload();
    }
}

// Stages past the last area have no rooms of their own and borrow the first area's.
void MapWindow::ActiveRoomSet(RoomType SetRoomType) {
    engine::Log::Info("ActiveRoom -> SetUp");
    int stage = Run().StageID;
    if (!isActivateMap()) {
        engine::Log::Info("ActiveRoom -> stage " + std::to_string(stage) + " uses the rooms of Area_0");
        stage = 0;
    }
    std::vector<engine::Template>& rooms = AreaRoomList(SetRoomType);
    // Cleared before loading, so repeated calls replace the list instead of doubling it.
    rooms.clear();
    const std::string folder = "Map/Area_" + std::to_string(stage) + AreaRoomFolder(SetRoomType);
    for (const std::shared_ptr<const engine::Template>& room : engine::LoadTemplateFolder(folder)) {
        rooms.push_back(*room);
    }
    // Only removes indexes that no longer fit; it does not refill the bag. ActiveAreaReload does
    // that.
    DropIndexesPast(AreaRoomBag(SetRoomType), rooms.size());
}

// The numbers 0, 1 and 2 stand for the battle, item and boss bags; any other value changes
// nothing.
void MapWindow::ActiveAreaReload(int SetRoomType) {
    switch (SetRoomType) {
        case 0:
            RefillBag(RoomType::Battle);
            break;
        case 1:
            RefillBag(RoomType::Item);
            break;
        case 2:
            RefillBag(RoomType::Boss);
            break;
        default:
            break;
    }
}

MapWindow::RoomType MapWindow::RoomTypeOfKind(int kind) {
    switch (kind) {
        case kBattleRoom:
        case kEliteRoom:
            return RoomType::Battle;
        case kCoreRoom:
            return RoomType::Core;
        case kBossRoom:
            return RoomType::Boss;
        // Every kind not named above counts as an item room, so a new fighting kind needs its own
        // case here.
        default:
            return RoomType::Item;
    }
}

const char* MapWindow::RoomTypeName(RoomType type) {
    switch (type) {
        case RoomType::Battle:
            return "Battle";
        case RoomType::Item:
            return "Item";
        case RoomType::Core:
            return "Core";
        case RoomType::Boss:
            return "Boss";
    }
    return "";
}

}  // namespace game
