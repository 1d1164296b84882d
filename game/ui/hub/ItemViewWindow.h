// The list view of the run's charms or chips, one row per item with its description, over the pause
// window. Rows come from a pool, one a frame while the view is shown, so a long list never builds in
// one frame; a reopening in the other mode gives every row back first.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldEnum.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/render/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/hub/UI_Pool.h"

namespace game {

class ItemViewWindow : public engine::Behaviour {
public:
    enum class WindowMode { SelkaItem = 0, ZorizaItem = 1 };

    static constexpr int kElementGauges = 2;
    static constexpr int kPortraits = 2;
    static constexpr int kStatusLevelText = 120;

    engine::Ref<engine::GameObject> ViewContent;
    engine::Ref<UI_Pool> UIpool;
    engine::Ref<engine::Animator> Anim;
    engine::Ref<engine::RectTransform> FrameRect;
    // One per element gauge.
    std::array<engine::Ref<engine::Text>, kElementGauges> EnergyCountText;
    // 0 the heroine, 1 the companion.
    std::array<engine::Ref<engine::GameObject>, kPortraits> CharaIconObj;
    // One per companion status.
    std::vector<engine::Ref<engine::Text>> ZorizaStatusLv;

    std::vector<int> Item_InstantID;
    bool isOpen = false;
    WindowMode windowmode = WindowMode::SelkaItem;
    SELKA_FIELDS(Item_InstantID, isOpen, windowmode)

    // Opens the view in `windowmode` and queues its rows.
    void ItemIcon_Reload();
    void ItemIcon_Instant(int SetItemID);
    void ItemIcon_AllPool();
    void WindowClose();
    void BackButtonPush();

    engine::MessageResult ReceiveMessage(std::string_view method, engine::MessageArg argument) override;

protected:
    void Update() override;

private:
    void QueueCharms();
    void QueueChips();
};

}  // namespace game

template <>
struct engine::FieldEnumCount<game::ItemViewWindow::WindowMode> {
    static constexpr int value = 2;
};
