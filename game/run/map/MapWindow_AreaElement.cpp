// The area elements: the run record's queue of room rules, its seeded draw by stage weights, the strip
// of upcoming icons, and the two rules a room entry applies itself (darkness and the beacon). Entry 0 of
// the queue is the rule of the room being entered or played.
#include "game/run/map/MapWindow.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Light2D.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/GameSetting.h"
#include "game/core/InGameDataManager.h"
#include "game/core/ItemManager.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/RuleTables.h"
#include "game/core/SelkaItemStatus.h"
#include "game/run/map/AreaElementDrawList.h"
#include "game/run/map/MapElementIcon.h"

namespace game {
namespace {

using WeightRow = std::array<int, MapWindow::kAreaElementCount>;

constexpr int kNoRule = 0;
constexpr int kDarkness = 1;
constexpr int kBeacon = 15;
constexpr int kDarknessWardCharm = 142;
constexpr int kForesightCharm = 141;
constexpr int kForesightMod = 160;
constexpr int kBaseViewCount = 2;
constexpr int kBeaconViewCount = 2;
// The highlight opens over the whole strip and sweeps closed in under 0.2 s.
constexpr engine::Vector2 kFlashOpenSize{580.0f, 100.0f};
constexpr engine::Vector2 kFlashClosedSize{0.0f, 100.0f};
constexpr float kFlashCloseSpeed = 3000.0f;  // canvas units per unscaled second

// Deduces the row's length so that a row with a weight missing fails to build instead of reading 0.
template <size_t N>
constexpr WeightRow Row(const int (&weights)[N]) {
    static_assert(N == MapWindow::kAreaElementCount);
    WeightRow row{};
    std::copy(std::begin(weights), std::end(weights), row.begin());
    return row;
}

int DrawAreaElement(int SetStageID) {
    if (GameSetting::Required().CausalityLv == 1) {
        return kNoRule;
    }
    const std::vector<int> bag = AreaElementDrawList(SetStageID);
    if (bag.empty()) {
        return kNoRule;
    }
    const int drawn = ItemManager::Required().GetMapRand(0, static_cast<int>(bag.size()));
    return bag[static_cast<size_t>(drawn)];
}

// The next-area sequence empties the queue, so a room entered before the map refills it has no rule.
int CurrentAreaElement(const InGameDataManager& run) {
    return run.AreaElement_List.empty() ? kNoRule : run.AreaElement_List.front();
}

void SetHeroineLight(bool isDark) {
    PlayerBase* heroine = PlayerBase::Instance.get();
    engine::Light2D* light = heroine && !heroine->Light.empty() ? heroine->Light.front().get() : nullptr;
    if (!light) {
        return;
    }
    const bool isWarded = heroine->HasCharm(kDarknessWardCharm);
    light->radius = isDark && !isWarded ? RuleTables::LightSize_Dark : RuleTables::LightSize_Normal;
}

void AddElementIcon(MapWindow& window, int slot, int element) {
    engine::GameObject* object =
        engine::Instantiate(*window.MapElementIconButton, window.MapElementIcon_Root.get());
    object->SetName("MapElementIcon_" + std::to_string(slot));
    auto* icon = object->GetComponent<MapElementIcon>();
    if (!icon) {
        return;
    }
    icon->ButtonID = element;
    icon->mapwindow = &window;
    if (icon->IconImage) {
        icon->IconImage->sprite = ItemResourceStorage::SpriteAt(window.MapElementIcon, element);
    }
}

}  // namespace

const std::array<std::array<int, MapWindow::kAreaElementCount>, MapWindow::kStageElementRows>
    MapWindow::StageElementList = {
        Row({5, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}),
        Row({2, 1, 1, 0, 3, 0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}),
        Row({2, 1, 2, 2, 1, 1, 1, 3, 1, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1}),
        Row({2, 1, 1, 1, 1, 1, 1, 1, 3, 1, 2, 1, 3, 1, 0, 2, 1, 1, 1}),
        Row({2, 5, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}),
        Row({3, 1, 1, 4, 1, 3, 0, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}),
        Row({0, 1, 2, 2, 1, 1, 1, 2, 1, 2, 1, 1, 1, 1, 1, 2, 2, 2, 1}),
        Row({0, 1, 3, 1, 1, 2, 2, 1, 1, 1, 1, 2, 1, 1, 1, 3, 2, 2, 3}),
        Row({0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}),
        Row({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5, 6, 7, 8}),
};

void MapWindow::AddAreaElement() {
    InGameDataManager& run = InGameDataManager::Required();
    run.AreaElement_List.push_back(DrawAreaElement(run.StageID));
}

int MapWindow::GetAreaElement_ViewCount() const {
    int count = InGameDataManager::Required().AreaElement_AddViewCount + kBaseViewCount;
    if (PlayerBase::HeldByHeroine(kForesightCharm)) {
        count += static_cast<int>(std::floor(SelkaItemStatus::SelkaMods[kForesightMod]));
    }
    return count;
}

// A queue shorter than the view count (emptied for the next area) shows what it has.
void MapWindow::AreaElementReload(bool isReloadEffect) {
    if (!MapElementIcon_Root || !MapElementIconButton) {
        return;
    }
    engine::DestroyChildren(MapElementIcon_Root.get());
    const std::vector<int>& queue = InGameDataManager::Required().AreaElement_List;
    const int shown = std::min(GetAreaElement_ViewCount(), static_cast<int>(queue.size()));
    for (int slot = 0; slot < shown; ++slot) {
        AddElementIcon(*this, slot, queue[static_cast<size_t>(slot)]);
    }
    if (isReloadEffect && MapElement_FlashRect) {
        MapElement_FlashRect->SetSizeDelta(kFlashOpenSize);
    }
}

void MapWindow::MapElementFlashImage_Update() {
    if (!MapElement_FlashRect) {
        return;
    }
    const float step = kFlashCloseSpeed * engine::Time::unscaledDeltaTime();
    MapElement_FlashRect->SetSizeDelta(
        engine::MoveTowards(MapElement_FlashRect->sizeDelta(), kFlashClosedSize, step));
}

// Runs once the room's enemies and objects are placed; boss rooms are never dark.
void MapWindow::MoveToAreaElement() {
    InGameDataManager& run = InGameDataManager::Required();
    run.AreaElement_AddViewCount = std::max(0, run.AreaElement_AddViewCount - 1);
    const int element = CurrentAreaElement(run);
    SetHeroineLight(element == kDarkness && NextRoomType != RoomType::Boss);
    if (element == kBeacon && NextRoomType != RoomType::Item) {
        run.AreaElement_AddViewCount = kBeaconViewCount;
    }
}

}  // namespace game
