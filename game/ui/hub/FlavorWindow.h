// The shared item detail pop-up: an icon in a tinted frame, a rarity frame, a title, a description and
// one tip slot per tip line, with the action buttons of the mode it opens in. Tips beyond the
// template's slots are left out with a log line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldEnum.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {
namespace detail {

// The tips that one run's descriptions left are not the next run's.
inline std::vector<std::string>& FlavorTips() {
    static engine::ProcessLocal<std::vector<std::string>> tips(engine::ProcessState::Lifetime::Runtime);
    return tips.Get();
}

}  // namespace detail

class FlavorWindow : public engine::Behaviour {
public:
    enum class WindowMode { Basic = 0, BossRush_Equip = 1, BossRush_List = 2, UnlockSelect = 3 };

    // The tip lines of the next opening, one tip slot each. Its writers use it directly, so it takes
    // its place in the process state as the program starts rather than on a first call.
    static inline std::vector<std::string>& TipsList = detail::FlavorTips();

    engine::Ref<engine::Animator> WindowAnim;
    engine::Ref<engine::Image> IconImage;
    engine::Ref<engine::Image> FrameImage;
    engine::Ref<engine::Text> TitleText;
    engine::Ref<engine::Text> FlavorText;
    engine::Ref<engine::CanvasGroup> canvasgroup;
    engine::Ref<engine::Image> RarityFrameImage;
    // Entry i of both lists is tip slot i.
    std::vector<engine::Ref<engine::GameObject>> TipsObj;
    std::vector<engine::Ref<engine::Text>> TipsText;
    engine::Ref<engine::GameObject> GetButton;
    engine::Ref<engine::GameObject> CloseButton;
    engine::Ref<engine::GameObject> SetButton;
    engine::Ref<engine::GameObject> RemoveButton;
    engine::Ref<engine::Text> CostText;
    engine::Ref<engine::GameObject> BuyButton;
    engine::Ref<engine::Text> UnlockCostText;
    engine::Ref<engine::CanvasGroup> SelectUnlockButton_CanvasGroup;

    bool isOpen = false;
    WindowMode windowmode = WindowMode::Basic;
    SELKA_FIELDS(isOpen, windowmode)

    // Fills the window and opens it; an open window is filled again. SetRarity indexes the rarity
    // colours; the icon is shown SetIconSize square.
    void FlavorWindow_Open(std::string IconSprite, engine::Color FrameColor, std::string TitleString,
                           std::string FlavorString, int SetRarity, bool isGetWindow, float SetIconSize,
                           WindowMode SetWindowMode);
    void FlavorWindow_Close();

    // A background tap closes only a window without action buttons.
    void BG_Push();
    void BossRush_ButtonPushCommon();
    // Add the selected item to the boss-rush loadout or take it out, then close.
    void BossRush_SetButtonPush();
    void BossRush_RemoveButtonPush();
    // The collection's purchase closes the window once it succeeds.
    void BuyButtonPush();
    // The boss-rush cost of the item the loadout window selected.
    void CostReload();
    // The unlock purchase stays visible but unusable while the player holds too few unstable cores.
    void SelectUnlockButton_ActiveCheck();

    // The tip slots the template has.
    size_t tipSlotCount() const;

    engine::MessageResult ReceiveMessage(std::string_view method, engine::MessageArg argument) override;

private:
    void ShowRarity(int SetRarity);
    void ShowTips();
    void ShowModeButtons();
};

}  // namespace game

template <>
struct engine::FieldEnumCount<game::FlavorWindow::WindowMode> {
    static constexpr int value = 4;
};
