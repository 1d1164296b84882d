// The run's area map between rooms. It stays under the hub for a whole area: a room returns to it, and
// the pause closed over it leaves time and control to it. The room list itself, the choice of a room
// and the building of that room come with the map's own content; until then the map keeps the run
// record's place between rooms and the records saved as a return leaves them.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/RoomStatus.h"

namespace game {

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
    // The room chosen last; the room holder pays a cleared room by its kind.
    static inline RoomStatus& LastSelectedRoomStatus = detail::MapLastSelectedRoomStatus();
    // Set once the run record has equipped the heroine from a saved run.
    static inline bool& isSaveActive = detail::MapIsSaveActive();
    // Set by a continue; any opening but the re-entry of the chosen room clears it.
    static inline bool& isContinueFrag = detail::MapIsContinueFrag();

    engine::Ref<engine::CanvasGroup> MainCanvasGroup;
    engine::Ref<engine::Animator> MainAnim;

    bool isOpen = false;
    SELKA_FIELDS(isOpen)

    // Called by the hub right after it shows the map. isReturn: back from a room, to the room list;
    // isAutoNextRoom: the run record's chosen room is entered again by itself.
    void WindowOpen(bool isReturn, bool isAutoNextRoom);
    // Input on or off for the whole map.
    void CanvasIntractSet(bool SetEnabled);

private:
    engine::Routine WindowReturnCoroutine();
};

}  // namespace game
