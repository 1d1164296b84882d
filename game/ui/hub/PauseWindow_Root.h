// The pause window: the run's two guns with their mods, the heroine's charms and the companion's chips,
// and the way to the gun detail window, the list view, the settings and achievements, and out of the
// run. It serves the pause proper and the status view alike: the hub shows and hides it, the window
// fills its panels and starts its own close. Without a heroine (the status view at the title) it reads
// the run record instead. Icons are pooled and appear one charm and one chip a frame while it shows.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/render/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/hub/ItemViewWindow.h"
#include "game/ui/hub/UI_Pool.h"

namespace game {

class PauseWindow_Root : public engine::Behaviour {
public:
    static constexpr int kGunPanels = 2;  // 0 red, 1 blue
    static constexpr int kIconLists = 2;  // 0 the heroine's charms, 1 the companion's chips
    static constexpr std::string_view kCloseState = "UI_PauseWindow_Close";
    // The companion's half stays hidden between these two story steps.
    static constexpr size_t kCompanionMetStoryFlag = 10;
    static constexpr size_t kCompanionJoinedStoryFlag = 11;

    template <class T>
    using PerPanel = std::array<engine::Ref<T>, kGunPanels>;
    template <class T>
    using PerList = std::array<engine::Ref<T>, kIconLists>;

    engine::Ref<engine::Animator> Anim;
    engine::Ref<engine::CanvasGroup> canvasgroup;
    PerPanel<engine::Image> GunImage;
    PerPanel<engine::Text> GunName_Text;
    PerPanel<engine::Image> RarityFrame;
    PerPanel<engine::GameObject> GunContent_Obj;
    // One mod line: an object whose text the window sets.
    engine::Template GunModText_Obj;
    PerList<engine::GameObject> ItemContents_Obj;
    PerList<UI_Pool> ItemIconPool;
    engine::Ref<engine::GameObject> ReturnButton;
    engine::Ref<engine::GameObject> ConfigButton;
    engine::Ref<engine::GameObject> ZorizaWindow_Root;

    std::vector<int> SelkaIcon_InstantID;
    std::vector<int> ZorizaIcon_InstantID;
    bool isOpen = false;
    SELKA_FIELDS(SelkaIcon_InstantID, ZorizaIcon_InstantID, isOpen)

    // Fills gun panel SetID; also after a language change, so that the names follow it.
    void PauseWindow_GunReload(int SetID);
    // Queues both icon lists anew; the icons appear only while the window shows.
    void ItemIcon_Reload();
    void ItemIcon_AllPool(int WindowID);
    void ItemIcon_Instant(int SetItemID, int WindowID);
    void ReturnButton_ActiveCheck();

    void CloseStart();
    // The end of the close animation; the return to the title calls it too while the window shows.
    void PauseWindowClose();

    void GunButton_Red_Push();
    void GunButton_Blue_Push();
    void GunButton_Push_Common(int SetID);
    void ItemViewSelkaButton_Push();
    void ItemViewZorizaButton_Push();
    void ItemViewButton_Push_Common();
    void ConfigWindowButton_Push();
    void AchieveWindowButton_Push();
    // Abandons the run: both records are saved before the way back to the title begins.
    void ReturnButton_Push();

    engine::MessageResult ReceiveMessage(std::string_view method, engine::MessageArg argument) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void ShowGun(int SetID, int gunID, int level, const std::vector<int>& mods);
    void ShowModLines(int SetID, const std::vector<int>& mods);
    void CompanionHalf_ActiveCheck();
    void ReloadItemView(ItemViewWindow::WindowMode mode);
};

}  // namespace game
