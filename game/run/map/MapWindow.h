// The run's area map between rooms. It stays under the hub for a whole area: the first opening in an
// area builds the map (or restores the saved one), a choice saves, pays and builds the chosen room, and
// the return from that room breaks its button, adds a new room, advances the area elements and saves.
// Its timers run on unscaled time, since time stands still around rooms.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldEnum.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/math/Vector2.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/RoomStatus.h"

namespace game {

class FillButton;
class MapFloorButton;

namespace detail {

// Key 999 marks no room, as a run reset leaves it.
inline RoomStatus NoRoomChosen() {
    RoomStatus room;
    room[RoomStatus::kKey] = RoomStatus::kFree;
    return room;
}

inline RoomStatus& MapLastSelectedRoomStatus() {
    static engine::ProcessLocal<RoomStatus> room(engine::ProcessState::Lifetime::Runtime, NoRoomChosen);
    return room.Get();
}

inline bool& MapIsSaveActive() {
    static engine::ProcessLocal<bool> flag(engine::ProcessState::Lifetime::Runtime);
    return flag.Get();
}

inline bool& MapIsContinueFrag() {
    static engine::ProcessLocal<bool> flag(engine::ProcessState::Lifetime::Runtime);
    return flag.Get();
}

}  // namespace detail

class MapWindow : public engine::Behaviour {
public:
    enum class RoomType { Battle = 0, Item = 1, Core = 2, Boss = 3 };
    enum class AnimMode { Idle = 0, Selected = 1, Zoom = 2, ZoomEnd = 3 };

    // Room kinds of RoomStatus::kRoomType; 4 to 10 are item rooms.
    static constexpr int kBattleRoom = 0;
    static constexpr int kEliteRoom = 1;
    static constexpr int kCoreRoom = 2;
    static constexpr int kBossRoom = 3;
    static constexpr int kBeaconStockRoom = 10;  // the item kind kept on the map while in stock
    static constexpr int kNoRoomKind = 999;      // GetRoomID when no kind can be placed
    static constexpr int kButtonPositions = 17;
    static constexpr int kAreaElementCount = 19;
    static constexpr int kStageElementRows = 10;

    static constexpr std::array<int, RoomStatus::kRoomTypeCount> RoomStockMaxCount = {10, 4, 1, 1, 3, 3,
                                                                                      1,  4, 4, 2, 5};
    static constexpr std::array<int, 21> RoomCost = {0, 0, 0, 0, 25, 20, 20, 10, 15, 10, 10};
    static constexpr std::array<engine::Vector2, kButtonPositions> ButtonPosList = {{
        {0.0f, 0.0f},
        {-256.0f, 408.0f},
        {256.0f, 408.0f},
        {256.0f, -408.0f},
        {-256.0f, -408.0f},
        {-72.0f, 376.0f},
        {96.0f, 376.0f},
        {-200.0f, 192.0f},
        {0.0f, 192.0f},
        {176.0f, 192.0f},
        {-200.0f, 0.0f},
        {176.0f, 0.0f},
        {-200.0f, -184.0f},
        {0.0f, -184.0f},
        {176.0f, -184.0f},
        {-72.0f, -360.0f},
        {96.0f, -360.0f},
    }};
    // Weights of the area elements 0 to 18 by stage id.
    static const std::array<std::array<int, kAreaElementCount>, kStageElementRows> StageElementList;

    // The room chosen last; the room holder pays a cleared room by its kind.
    static inline RoomStatus& LastSelectedRoomStatus = detail::MapLastSelectedRoomStatus();
    // Set once the run record has equipped the heroine from a saved run; a choice saves only while set.
    static inline bool& isSaveActive = detail::MapIsSaveActive();
    // Set by a continue; any opening but the re-entry of the chosen room clears it.
    static inline bool& isContinueFrag = detail::MapIsContinueFrag();

    // Layout state of the window, not saved.
    int MapButtonMaxCount = 11;
    int NextElementID = 0;
    int InstantEliteRoomCount = 0;
    // Choice and return.
    AnimMode animmode = AnimMode::Idle;
    RoomType NextRoomType = RoomType::Battle;
    float ButtonUpDelay = 0.7f;
    float ButtonUpDelayCount = 0.0f;
    engine::Vector2 FloorButtonRoot_TargetPos;
    float RecomendParticleTimeCount = 0.0f;
    // Room building: the bags of ordinary and elite enemy ids; the elite bag lives as long as the window.
    std::vector<int> EnemyIDList;
    std::vector<int> EnemyIDList_L;
    // What the heroine's line of sight to a spawn marker is cast against: walls and her own body.
    engine::LayerMask GroundLayer;
    bool isOpen = false;
    SELKA_FIELDS(MapButtonMaxCount, NextElementID, InstantEliteRoomCount, animmode, NextRoomType,
                 ButtonUpDelay, ButtonUpDelayCount, RecomendParticleTimeCount, EnemyIDList, EnemyIDList_L,
                 isOpen)

    // Parts, wired by the window's template.
    engine::Ref<engine::CanvasGroup> MainCanvasGroup;
    engine::Ref<engine::Animator> MainAnim;
    std::shared_ptr<const engine::Template> MapButton;  // carries a MapFloorButton and a FillButton
    engine::Ref<engine::GameObject> FloorButtonRoot;
    engine::Ref<engine::RectTransform> Link_Button_Root_Rect;  // carries the buttons and the link lines
    std::vector<engine::Ref<engine::GameObject>> LinkLine;     // one per elite corner, position - 1
    std::vector<engine::Ref<engine::Image>> LinkLineImage;
    engine::Ref<engine::GameObject> BossLockObj;
    engine::Ref<FillButton> BossFillButton;
    engine::Ref<engine::RectTransform> RecomendButton;
    engine::Ref<MapFloorButton> SetTargetButton;
    // Entry element + 1 is the crystal counter of element 0 or 1.
    std::vector<engine::Ref<engine::RectTransform>> TokenIconRect;
    engine::Ref<engine::ParticleSystem> BreakParticle;
    // The area-element strip.
    engine::Ref<engine::GameObject> MapElementRoot;
    engine::Ref<engine::GameObject> MapElementIcon_Root;
    std::shared_ptr<const engine::Template> MapElementIconButton;  // carries a MapElementIcon
    std::vector<std::string> MapElementIcon;                       // sprite of each element id
    engine::Ref<engine::RectTransform> MapElement_FlashRect;

    // Called by the hub right after it shows the map. isReturn: back from a room; isAutoNextRoom: the
    // run record's chosen room is entered again by itself.
    void WindowOpen(bool isReturn, bool isAutoNextRoom);
    // Input on or off for the whole map.
    void CanvasIntractSet(bool SetEnabled);
    // The choice of a room, from its button.
    void MapFloorButton_Push(engine::Vector2 SetButtonPos, MapFloorButton* SetButton);
    void LockMakerSetUp();
    // The pressed button, or the one of the chosen record's key; null when neither exists.
    MapFloorButton* TargetButton();
    bool isActivateMap() const;
    bool isActivateBoss() const;
    int GetTrapCount() const { return 0; }
    void MapObjDestroy();
    void StatusButtonPush();
    void ListView();
    void WindowClose() {}
    void TokenIconUpdate();
    void RecomendParticle_PosSet(engine::RectTransform* SetRect);
    void RecomendParticle_Update();
    // Registered with the application's pause events when the window starts.
    void OnApplicationPause(bool paused);

    // Layout.
    void MapStatusSetUp();
    void MapButtonSetUp() { MapStatusSetUp(); }
    void MapReset();
    void InstantiateMapButton();
    void InstantiateMapButton_Resume();
    int GetRoomID();
    int GetEmptyRoomPos(int SetRoomID);
    int GetRoomLv(int SetRoomType) const;
    int GetCost(int SetElement, int SetBaseCost) const;
    static int GetCrystalCost(int SetElement, int SetBaseCost);
    // The crystal icon of a cost element: beta's for 1, alpha's for any other; empty, logged, when the
    // catalogue lacks it.
    static std::string CrystalIcon(int SetElement);
    void LinkLineSetUp(const RoomStatus& SetRoomStatus);
    void ButtonSetUp(const RoomStatus& SetRoomStatus, int ButtonID);
    void ButtonDestroy();
    void ButtonCostReload();
    void ActiveRoomSet(RoomType SetRoomType);
    void ActiveAreaReload(int SetRoomType);

    // Area elements.
    void AddAreaElement();
    int GetAreaElement_ViewCount() const;
    void AreaElementReload(bool isReloadEffect);
    void MapElementFlashImage_Update();
    void MoveToAreaElement();

    // Room building.
    engine::Routine InstantiateRoom(RoomType SetRoomType);
    // Null when the type has no template (logged).
    const engine::Template* GetRoom(RoomType SetRoomType);
    void PlayerTeleport();
    void InstantiateMapObject(int SetObjectID);
    int GetEnemyCount() const;
    void EnemyListReload();
    void EnemyListReload_L();
    // Null when the bag's id has no template (logged).
    const engine::Template* GetEnemyObj();
    const engine::Template* GetEnemyObj_L();

    // The room type a room kind loads.
    static RoomType RoomTypeOfKind(int kind);
    static const char* RoomTypeName(RoomType type);

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    engine::Routine WindowReturnCoroutine();
    engine::Routine AutoNextRoom();
    void AnimModeUpdate(float frameTime);
};

}  // namespace game

template <>
struct engine::FieldEnumCount<game::MapWindow::RoomType> {
    static constexpr int value = 4;
};
template <>
struct engine::FieldEnumCount<game::MapWindow::AnimMode> {
    static constexpr int value = 4;
};
