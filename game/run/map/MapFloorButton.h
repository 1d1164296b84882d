// One room button on the area map: it pops in, shows its room's crystal price, reports a press to the
// map, grows while its room is entered and, when the map returns from that room, breaks apart and
// destroys itself. All its motion runs on unscaled time, since time stands still around rooms.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Messages.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/RoomStatus.h"

namespace game {

class FillButton;
class MapWindow;

namespace detail {

inline bool& MapFloorButtonBreakAnim() {
    static engine::ProcessLocal<bool> flag(engine::ProcessState::Lifetime::Runtime);
    return flag.Get();
}

}  // namespace detail

class MapFloorButton : public engine::Behaviour {
public:
    static constexpr float kCreatedSizeAnimSpeed = 2.0f;
    static constexpr float kPressedSizeAnimSpeed = 200.0f;
    static constexpr float kEnlargedScale = 150.0f;

    // A break sequence is playing; the map's return waits while it is set.
    static inline bool& BreakAnim = detail::MapFloorButtonBreakAnim();

    int ButtonID = 0;
    bool onSizeEffect = false;
    bool isBreak = false;
    bool isElase = false;
    float SizeAnimSpeed = kCreatedSizeAnimSpeed;
    SELKA_FIELDS(ButtonID, onSizeEffect, isBreak, isElase, SizeAnimSpeed)

    // Parts, wired by the button's template; MainRect is the button's own rectangle.
    engine::Ref<engine::RectTransform> MainRect;
    engine::Ref<engine::CanvasGroup> MainCanvasGroup;
    engine::Ref<engine::RectTransform> CircleRect;
    engine::Ref<engine::RectTransform> CostFrameRect;
    engine::Ref<engine::Text> CostText;
    engine::Ref<engine::Image> CostImage;
    engine::Ref<engine::Image> RoomIconImage;
    engine::Ref<FillButton> fillButton;  // its confirmed hold sends "ButtonPush" to the button
    // The map that made it.
    engine::Ref<MapWindow> mapwindow;

    // The flying pieces of a break, their targets and speeds.
    std::vector<engine::Ref<engine::RectTransform>> RectList;
    std::vector<engine::Vector2> BreakPosList;
    std::vector<float> BreakSpeedList;

    void CostReload();
    void ButtonPush();
    void BreakSet();
    void ButtonBreak(const RoomStatus& SetRoomStatus);

    engine::MessageResult ReceiveMessage(std::string_view method, engine::MessageArg argument) override;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Routine ButtonBreakCoroutine(RoomStatus SetRoomStatus);
    static engine::Routine WaitRealTime(float SetWaitTime);
};

}  // namespace game
