// The one window that shows a gun: two panels side by side, so that a gun box can set the heroine's
// gun of its colour beside the boxed gun and offer the swap and the reroll. The same window inspects a
// single gun and confirms the boss-rush loadout and the collection's unlock purchase. Mod lines are
// rebuilt on every fill and removed whenever the window goes, so a panel never shows another gun's.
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
#include "engine/core/Template.h"
#include "engine/render/Animator.h"
#include "engine/render/PixelDissolve.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

class AccessObject;
class FillButton;
class GunsStatus;

class WeaponWindow : public engine::Behaviour {
public:
    enum class WindowType {
        Inspector = 0,
        WeaponChange = 1,
        BossRushSetting_Set = 2,
        BossRushSetting_Remove = 3,
        UnlockSelect = 4
    };

    static constexpr int kPanelCount = 2;
    static constexpr int kSwapTutorial = 14;
    static constexpr int kSwapCaptionText = 23;
    static constexpr int kAttackText = 30;
    static constexpr int kCriticalRateText = 31;
    static constexpr int kCriticalDamageText = 32;
    static constexpr int kElementDebuffText = 33;
    static constexpr int kElementUseText = 34;
    static constexpr int kRecastText = 35;
    static constexpr int kRerollCountText = 63;
    static constexpr int kFreeRerollText = 253;
    static constexpr int kUnstableCoreToken = 5;
    static constexpr float kRerollUnusableAlpha = 0.3f;
    static constexpr float kUnlockUnusableAlpha = 0.5f;

    template <class T>
    using PerPanel = std::array<engine::Ref<T>, kPanelCount>;

    // Per panel, indexed by panel number.
    PerPanel<engine::GameObject> WeaponFrame;
    // A pointer target only in swap mode, where a tap on a panel chooses it.
    PerPanel<engine::Image> WeaponFrame_Image;
    PerPanel<engine::Image> RarityFrame;
    PerPanel<engine::Image> Image_GunFrame;
    PerPanel<engine::Image> Image_Gun;
    PerPanel<engine::Text> Text_GunName;
    PerPanel<engine::Text> Text_Status_0;
    PerPanel<engine::Text> Text_Status_1;
    PerPanel<engine::Text> Text_Flavor;
    // Parent of the panel's mod lines.
    PerPanel<engine::GameObject> ContentObj;
    PerPanel<FillButton> fillbuttons;

    // One mod line: an object whose text the window sets.
    engine::Template ModsTextObj;

    engine::Ref<engine::CanvasGroup> MainGroup;
    engine::Ref<engine::Animator> Anim;
    engine::Ref<engine::RectTransform> FrameRect;
    engine::Ref<engine::GameObject> CategoryObj;
    engine::Ref<engine::Text> CategoryText;

    engine::Ref<engine::CanvasGroup> RerollButtonCanvasGroup;
    engine::Ref<engine::Text> RerollCountText;
    engine::Ref<engine::Text> RerollCostText;
    engine::Ref<engine::Image> RerollIconImage;
    engine::Ref<engine::GameObject> AdButton;
    // Shown only in swap mode.
    std::vector<engine::Ref<engine::GameObject>> ChangeVerButton;
    // Rests whole (1); a reroll dissolves the boxed gun and it comes back in real time.
    engine::Ref<engine::PixelDissolve> effect;

    engine::Ref<engine::GameObject> BR_SetButton;
    engine::Ref<engine::GameObject> BR_RemoveButton;
    engine::Ref<engine::GameObject> BR_CloseButton;
    engine::Ref<engine::GameObject> SelectUnlockButton;
    engine::Ref<engine::CanvasGroup> SelectUnlockButton_CanvasGroup;
    engine::Ref<engine::Text> UnlockCostText;

    bool isOpen = false;
    WindowType windowtype = WindowType::Inspector;
    SELKA_FIELDS(isOpen, windowtype)

    // Set by the gun box before it opens the window in swap mode.
    engine::Ref<AccessObject> ChangeTargetAccessObj;

    // Fills panel SetWindowID and sets the mode; callers show the window first and call once per
    // panel. With isResult the gun is a catalogue template whose level and mods come from the run record.
    void WindowOpen(int SetWindowID, const GunsStatus& SetStatus, WindowType SetWindowType, bool isResult);
    void Window_CloseStart();

    // The box's gun goes to the heroine and hers into the box, so the box can swap them back.
    void WeaponChange();
    void RerollButtonPush();
    void RerollSubmit();
    // Also what the advert layer calls after a rewarded advert, to show the new balance.
    void RerollButtonReload();

    void BG_Push();
    void BackButtonPush();
    void BossRush_SetButtonPush();
    void BossRush_RemoveButtonPush();
    void BossRush_ButtonPushCommon();
    void BuyButtonPush();

    void CostReload();
    void SelectUnlockButton_ActiveCheck();
    // Removes the mod lines of a panel.
    void ResetText(int TargetWindowID);

    engine::MessageResult ReceiveMessage(std::string_view method, engine::MessageArg argument) override;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void SetModeControls();
    void SetPanelsForInspection();
    void SetPanelsForSwap();
    void SetConfirmButtons();
    void ShowGun(int panel, const GunsStatus& gun, int level);
    void ShowStatusLines(int panel, const GunsStatus& gun, int level);
    void ShowModLines(int panel, const std::vector<int>& mods);
    void SetRerollUsable(bool usable);
};

}  // namespace game

template <>
struct engine::FieldEnumCount<game::WeaponWindow::WindowType> {
    static constexpr int value = 5;
};
