// The charm and chip box window: the entries of the box that opened it, one list entry each while the
// box has uses left. An entry is taken from the shared item detail window and shown in the window's own
// pop-up; the box keeps its entries, uses and rerolls, so reopening it shows the same list. Time and
// the player's control stop while it is open.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/render/Animator.h"
#include "engine/render/PixelDissolve.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AccessObject.h"

namespace game {

class ItemGetWindow : public engine::Behaviour {
public:
    static constexpr int kRerollTutorial = 14;
    static constexpr int kNoSelection = -1;
    static constexpr std::string_view kOpenState = "Open";
    static constexpr std::string_view kCloseState = "Close";

    // Wired by the window's template.
    engine::Ref<engine::Animator> Anim;
    engine::Ref<engine::CanvasGroup> canvasgroup;
    std::shared_ptr<const engine::Template> DropListButton;
    engine::Ref<engine::GameObject> DropListButton_Root;
    engine::Ref<engine::Text> UseCountText;
    // Its object is the reroll button.
    engine::Ref<engine::CanvasGroup> RerollButtonCanvasGroup;
    engine::Ref<engine::Text> RerollCountText;
    engine::Ref<engine::Text> RerollCostText;
    engine::Ref<engine::Image> RerollIconImage;
    engine::Ref<engine::PixelDissolve> effect;
    engine::Ref<engine::CanvasGroup> PopUpGroup;
    engine::Ref<engine::Animator> PopUpAnim;
    engine::Ref<engine::GameObject> PopUp_Root;
    engine::Ref<engine::Image> PopUpImage;
    engine::Ref<engine::Text> PopUpText;
    engine::Ref<engine::GameObject> AdButton;

    // The box being served; it may go with its room while the window shows.
    engine::Ref<AccessObject> TargetAccessObject;

    bool isOpen = false;
    bool isPopUpOpen = false;
    // The entry tapped last: its type, id (or scrap amount) and position in the box's lists.
    int LastSelectedTypeID = 0;
    int LastSelectedItemID = 0;
    int LastSelectedButtonID = kNoSelection;
    SELKA_FIELDS(isOpen, isPopUpOpen, LastSelectedTypeID, LastSelectedItemID, LastSelectedButtonID)

    void WindowOpen();
    void ListReload(std::vector<int> ItemTypeID, std::vector<int> ItemID, AccessObject* SetAccessObject);
    void ButtonDestroy();
    void GetButtonPush();
    void PopUpOpen();
    void PopUpClose();
    void WindowClose();
    // Also called back by the advert service once an advert has brought unstable cores.
    void RerollButtonReload();
    void RerollButtonPush();
    void RerollSubmit();

    engine::MessageResult ReceiveMessage(std::string_view method, engine::MessageArg argument) override;

protected:
    void Update() override;

private:
    void ShowRerollControls(bool shown);
    void AddEntries(const std::vector<int>& types, const std::vector<int>& ids);
    void TakeSelectedFrom(AccessObject& box);
    void AskForAdvert();
};

}  // namespace game
