// The companion's chip list, opened by activation: one entry per equipped chip, in the companion's
// order. The player drags entries into a new order, taps an icon for the chip's details, or marks
// entries in delete mode and removes them together; the companion's chips are rebuilt from the list
// when a deletion is confirmed and when the window closes. The hub takes the player's control as it
// shows the window; time runs on, and closing gives the control back outside the boss rush.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/render/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ReorderableList.h"
#include "game/run/map/ZorizaChipWindowButton.h"
#include "game/ui/hub/MiniPopUp.h"

namespace game {

class ZorizaChipWindow : public engine::Behaviour {
public:
    // Frames, counted whatever the time scale, between clearing the list and its first entry.
    static constexpr int kBuildDelayFrames = 30;
    static constexpr std::string_view kDeleteModeParameter = "isDeleteMode";

    engine::Ref<engine::CanvasGroup> canvasgroup;
    engine::Ref<engine::Animator> Anim;
    engine::Ref<engine::GameObject> ViewContent;  // the list's content: the entries, in list order
    std::shared_ptr<const engine::Template> ChipButton;
    engine::Ref<engine::ReorderableList> ReOrderList;
    engine::Ref<engine::Image> DeleteButtonFrame;
    engine::Ref<engine::GameObject> DeleteButton;  // confirms the deletion; shown in delete mode
    engine::Ref<MiniPopUp> PopUp;

    bool isDeleteMode = false;
    // False while the entries are being built: the window's own buttons wait, so that the companion
    // is never rebuilt from a half-built list.
    bool isButtonInstanting = false;
    bool isOpen = false;
    SELKA_FIELDS(isDeleteMode, isButtonInstanting, isOpen)

    void DeleteModeToggleButtonPush();
    void DeleteFinishButtonPush();
    void WindowClose();
    // The companion takes the listed chips in list order, without the marked ones.
    void ChipReload();

    engine::MessageResult ReceiveMessage(std::string_view method, engine::MessageArg argument) override;

protected:
    void OnEnable() override;

private:
    engine::Routine ButtonReload();
    void AddEntry(int chipID);
    std::vector<ZorizaChipWindowButton*> Entries() const;
    // The ids of the unmarked entries in list order; the marked entries are destroyed.
    std::vector<int> KeptChipIDs();
    // Dragging, the confirm button, the animation and the frame follow isDeleteMode.
    void ShowDeleteMode();
};

}  // namespace game
