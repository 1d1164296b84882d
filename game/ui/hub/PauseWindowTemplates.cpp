// The pause window is stored hidden: the hub may build it only to refresh its icon lists, and shows it
// itself when it pauses. Its close animation runs in real time and ends by calling the window's own
// PauseWindowClose, which hands the hiding to the hub. The list view hides itself at the end of its
// close animation. The pools fill on demand, so that no opening builds a long list in one frame.
//
// Objects by path, as the driver presses them (N is 0 or 1):
//   under MainUI_Root/PauseWindow_Root/
//     CloseButton                                    closes the window, as the back key does
//     GunPanel_0/GunButton                           the red gun's detail window
//     GunPanel_1/GunButton                           the blue gun's detail window
//     GunPanel_N/{GunImage,GunName,RarityFrame,GunContent}
//     SelkaWindow/ItemViewButton                     the list view of the charms
//     SelkaWindow/ItemContents/ItemIcon_Charm        the first charm icon: its details
//     ZorizaWindow_Root/ItemViewButton               the list view of the chips
//     ZorizaWindow_Root/ItemContents/ItemIcon_Chip   the first chip icon: its details
//     ConfigButton                                   the settings window
//     AchieveButton                                  the achievement window
//     ReturnButton                                   abandons the run
//   under MainUI_Root/ItemViewWindow/
//     CloseButton                                    closes the list view, as the back key does
//     Frame/{CharaIcon_N,EnergyCount_N,ZorizaStatusLv_0..2,ViewContent}
#include "game/ui/hub/PauseWindowTemplates.h"

#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/hub/ItemIcon.h"
#include "game/ui/hub/ItemViewWindow.h"
#include "game/ui/hub/ItemView_Obj.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/PauseWindow_Root.h"
#include "game/ui/hub/UI_Pool.h"
#include "game/ui/hub/WindowAnimDisabler.h"
#include "game/ui/hub/WindowConventions.h"

namespace game {
namespace {

constexpr float kPauseCloseSeconds = 0.25f;
constexpr int kCompanionStatuses = 3;

template <class Window>
engine::GameObject* AddButton(Window& window, engine::GameObject& parent, const std::string& name,
                              void (Window::*handler)()) {
    engine::GameObject* button = engine::GameObject::Create(name, &parent);
    button->AddComponent<engine::Image>();
    button->AddComponent<engine::Button>()->onClick.AddListener(&window, handler);
    return button;
}

void BuildModLine(engine::GameObject& root) {
    root.AddComponent<engine::Text>();
}

template <ItemIcon::ItemType Kind>
void BuildItemIcon(engine::GameObject& root) {
    auto* icon = root.AddComponent<ItemIcon>();
    icon->itemtype = Kind;
    icon->image = root.AddComponent<engine::Image>();
    root.AddComponent<engine::Button>()->onClick.AddListener(icon, &ItemIcon::onTap);
}

void BuildItemRow(engine::GameObject& root) {
    auto* row = root.AddComponent<ItemView_Obj>();
    row->image = AddChildWith<engine::Image>(root, "Image");
    row->text = AddChildWith<engine::Text>(root, "Text");
}

UI_Pool* AddPool(engine::GameObject& parent, const std::string& name, engine::Template entry) {
    auto* pool = AddChildWith<UI_Pool>(parent, name);
    pool->PrePoolObj.push_back(std::make_shared<const engine::Template>(std::move(entry)));
    return pool;
}

void AddGunPanel(PauseWindow_Root& window, engine::GameObject& root, int panel) {
    const size_t index = static_cast<size_t>(panel);
    engine::GameObject* frame = engine::GameObject::Create("GunPanel_" + std::to_string(panel), &root);
    AddButton(window, *frame, "GunButton",
              panel == 0 ? &PauseWindow_Root::GunButton_Red_Push : &PauseWindow_Root::GunButton_Blue_Push);
    window.GunImage[index] = AddChildWith<engine::Image>(*frame, "GunImage");
    window.GunName_Text[index] = AddChildWith<engine::Text>(*frame, "GunName");
    window.RarityFrame[index] = AddChildWith<engine::Image>(*frame, "RarityFrame");
    window.GunContent_Obj[index] = engine::GameObject::Create("GunContent", frame);
}

void AddIconList(PauseWindow_Root& window, engine::GameObject& half, int list, engine::Template icon,
                 void (PauseWindow_Root::*viewHandler)()) {
    const size_t index = static_cast<size_t>(list);
    window.ItemContents_Obj[index] = engine::GameObject::Create("ItemContents", &half);
    window.ItemIconPool[index] = AddPool(half, "ItemIconPool", std::move(icon));
    AddButton(window, half, "ItemViewButton", viewHandler);
}

void BuildPauseWindow(engine::GameObject& root) {
    root.SetActive(false);
    auto* window = root.AddComponent<PauseWindow_Root>();
    window->canvasgroup = root.AddComponent<engine::CanvasGroup>();
    window->Anim = AddWindowAnimator(root, "PauseWindowClose",
                                     {{std::string(PauseWindow_Root::kCloseState),
                                       kPauseCloseSeconds,
                                       false,
                                       60.0f,
                                       {{1.0f, "PauseWindowClose", {}}}}});
    AddBackTarget(root, "CloseStart");
    AddButton(*window, root, "CloseButton", &PauseWindow_Root::CloseStart);
    window->GunModText_Obj = {"GunModText", BuildModLine};
    for (int panel = 0; panel < PauseWindow_Root::kGunPanels; ++panel) {
        AddGunPanel(*window, root, panel);
    }
    engine::GameObject* heroineHalf = engine::GameObject::Create("SelkaWindow", &root);
    AddIconList(*window, *heroineHalf, 0, {"ItemIcon_Charm", BuildItemIcon<ItemIcon::ItemType::SelkaCharm>},
                &PauseWindow_Root::ItemViewSelkaButton_Push);
    window->ZorizaWindow_Root = engine::GameObject::Create("ZorizaWindow_Root", &root);
    AddIconList(*window, *window->ZorizaWindow_Root, 1,
                {"ItemIcon_Chip", BuildItemIcon<ItemIcon::ItemType::ZorizaChip>},
                &PauseWindow_Root::ItemViewZorizaButton_Push);
    window->ConfigButton =
        AddButton(*window, root, "ConfigButton", &PauseWindow_Root::ConfigWindowButton_Push);
    AddButton(*window, root, "AchieveButton", &PauseWindow_Root::AchieveWindowButton_Push);
    window->ReturnButton = AddButton(*window, root, "ReturnButton", &PauseWindow_Root::ReturnButton_Push);
}

void AddListViewFrame(ItemViewWindow& window, engine::GameObject& frame) {
    for (int portrait = 0; portrait < ItemViewWindow::kPortraits; ++portrait) {
        engine::GameObject* icon =
            engine::GameObject::Create("CharaIcon_" + std::to_string(portrait), &frame);
        icon->AddComponent<engine::Image>();
        icon->SetActive(false);
        window.CharaIconObj[static_cast<size_t>(portrait)] = icon;
    }
    for (int gauge = 0; gauge < ItemViewWindow::kElementGauges; ++gauge) {
        window.EnergyCountText[static_cast<size_t>(gauge)] =
            AddChildWith<engine::Text>(frame, "EnergyCount_" + std::to_string(gauge));
    }
    for (int status = 0; status < kCompanionStatuses; ++status) {
        window.ZorizaStatusLv.push_back(
            AddChildWith<engine::Text>(frame, "ZorizaStatusLv_" + std::to_string(status)));
    }
    window.ViewContent = engine::GameObject::Create("ViewContent", &frame);
    window.UIpool = AddPool(frame, "RowPool", {"ItemView_Obj", BuildItemRow});
}

void BuildItemViewWindow(engine::GameObject& root) {
    root.SetActive(false);
    auto* window = root.AddComponent<ItemViewWindow>();
    window->Anim = AddWindowAnimator(root, "ObjectDisable");
    root.AddComponent<WindowAnimDisabler>()->TargetObj = &root;
    AddBackTarget(root, "BackButtonPush");
    AddButton(*window, root, "CloseButton", &ItemViewWindow::WindowClose);
    engine::GameObject* frame = engine::GameObject::Create("Frame", &root);
    window->FrameRect = &engine::RectTransform::Of(*frame);
    AddListViewFrame(*window, *frame);
}

}  // namespace

void RegisterPauseWindowTemplates() {
    engine::Resources::RegisterTemplate(std::string(MainUI_Root::kWindowFolder) + "PauseWindow_Root",
                                        {"PauseWindow_Root", BuildPauseWindow});
    engine::Resources::RegisterTemplate(std::string(MainUI_Root::kWindowFolder) + "ItemViewWindow",
                                        {"ItemViewWindow", BuildItemViewWindow});
}

}  // namespace game
