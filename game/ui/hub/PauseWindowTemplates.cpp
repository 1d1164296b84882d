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
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/ui/hub/ItemIcon.h"
#include "game/ui/hub/ItemViewWindow.h"
#include "game/ui/hub/ItemView_Obj.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/PauseWindow_Root.h"
#include "game/ui/hub/UI_Pool.h"
#include "game/ui/hub/WidgetPlacement.h"
#include "game/ui/hub/WindowAnimDisabler.h"
#include "game/ui/hub/WindowConventions.h"

namespace game {
namespace {

constexpr float kPauseCloseSeconds = 0.25f;
constexpr int kCompanionStatuses = 3;

// Sizes of the pause window's parts, in canvas units.
constexpr float kGunPanelTop = 330.0f;
constexpr engine::Vector2 kGunPanelSize{500.0f, 480.0f};
constexpr float kItemHalfHeight = 380.0f;
constexpr float kPanelGap = 30.0f;
constexpr float kModLineHeight = 44.0f;
constexpr engine::Vector2 kItemIconSize{120.0f, 120.0f};
constexpr engine::Vector2 kItemIconSpacing{16.0f, 16.0f};
constexpr float kListRowHeight = 110.0f;
constexpr engine::Vector2 kSmallButtonSize{320.0f, 120.0f};

template <class Window>
engine::GameObject* AddButton(Window& window, engine::GameObject& parent, const std::string& name,
                              void (Window::*handler)()) {
    engine::GameObject* button = engine::GameObject::Create(name, &parent);
    button->AddComponent<engine::Image>();
    button->AddComponent<engine::Button>()->onClick.AddListener(&window, handler);
    return button;
}

// The mod lines and list rows stack under each other; the icons fill rows of cells.
void StackChildren(engine::GameObject& content, float spacing) {
    auto* stack = content.AddComponent<engine::VerticalLayoutGroup>();
    stack->spacing = spacing;
    stack->controlChildWidth = true;
}

void ArrangeIcons(engine::GameObject& content) {
    auto* grid = content.AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = kItemIconSize;
    grid->spacing = kItemIconSpacing;
}

void BuildModLine(engine::GameObject& root) {
    engine::RectTransform::Of(root).SetSizeDelta({0.0f, kModLineHeight});
    BodyText(*root.AddComponent<engine::Text>(), kBodyFontSize * 3 / 4);
}

template <ItemIcon::ItemType Kind>
void BuildItemIcon(engine::GameObject& root) {
    auto* icon = root.AddComponent<ItemIcon>();
    icon->itemtype = Kind;
    icon->image = root.AddComponent<engine::Image>();
    root.AddComponent<engine::Button>()->onClick.AddListener(icon, &ItemIcon::onTap);
}

void BuildItemRow(engine::GameObject& root) {
    engine::RectTransform::Of(root).SetSizeDelta({0.0f, kListRowHeight});
    auto* row = root.AddComponent<ItemView_Obj>();
    row->image = AddChildWith<engine::Image>(root, "Image");
    Place(row->image->gameObject(), {0.0f, 0.5f}, {0.0f, 0.5f}, {kListRowHeight / 2.0f, 0.0f},
          {kListRowHeight - 10.0f, kListRowHeight - 10.0f});
    row->text = AddChildWith<engine::Text>(root, "Text");
    Stretch(row->text->gameObject(), {kListRowHeight + 20.0f, 10.0f, 0.0f, 0.0f});
    BodyText(*row->text);
}

void PlaceGunPanelParts(PauseWindow_Root& window, size_t index, engine::GameObject& button) {
    Stretch(button);
    ButtonFace(button, "", kPanelColor);
    PlaceRowFromTop(window.RarityFrame[index]->gameObject(), 10.0f, 20.0f, 20.0f);
    PlaceAt(window.GunImage[index]->gameObject(), kTop, {0.0f, -130.0f}, {180.0f, 180.0f});
    PlaceRowFromTop(window.GunName_Text[index]->gameObject(), 260.0f, 60.0f, 20.0f);
    BodyText(*window.GunName_Text[index], kBodyFontSize * 3 / 5, engine::TextAlignment::MiddleCenter);
    window.GunImage[index]->raycastTarget = false;
    window.RarityFrame[index]->raycastTarget = false;
    engine::GameObject& content = *window.GunContent_Obj[index];
    Stretch(content, {24.0f, 24.0f, 300.0f, 16.0f});
    StackChildren(content, 4.0f);
}

UI_Pool* AddPool(engine::GameObject& parent, const std::string& name, engine::Template entry) {
    auto* pool = AddChildWith<UI_Pool>(parent, name);
    pool->PrePoolObj.push_back(std::make_shared<const engine::Template>(std::move(entry)));
    return pool;
}

void AddGunPanel(PauseWindow_Root& window, engine::GameObject& root, int panel) {
    const size_t index = static_cast<size_t>(panel);
    engine::GameObject* frame = engine::GameObject::Create("GunPanel_" + std::to_string(panel), &root);
    const float side = panel == 0 ? -1.0f : 1.0f;
    PlaceAt(*frame, kTop, {side * (kGunPanelSize.x + kPanelGap) / 2.0f, -kGunPanelTop}, kGunPanelSize);
    engine::GameObject* button = AddButton(
        window, *frame, "GunButton",
        panel == 0 ? &PauseWindow_Root::GunButton_Red_Push : &PauseWindow_Root::GunButton_Blue_Push);
    window.GunImage[index] = AddChildWith<engine::Image>(*frame, "GunImage");
    window.GunName_Text[index] = AddChildWith<engine::Text>(*frame, "GunName");
    window.RarityFrame[index] = AddChildWith<engine::Image>(*frame, "RarityFrame");
    window.GunContent_Obj[index] = engine::GameObject::Create("GunContent", frame);
    PlaceGunPanelParts(window, index, *button);
}

// The heroine's charms and the companion's chips each take a band of the window: icons on the left,
// the button that opens their full list on the right.
void AddIconList(PauseWindow_Root& window, engine::GameObject& half, int list, engine::Template icon,
                 void (PauseWindow_Root::*viewHandler)()) {
    const size_t index = static_cast<size_t>(list);
    const float firstTop = kGunPanelTop + kGunPanelSize.y / 2.0f + kItemHalfHeight / 2.0f + kPanelGap;
    const float fromTop = firstTop + static_cast<float>(list) * (kItemHalfHeight + kPanelGap);
    PlaceRowFromTop(half, fromTop, kItemHalfHeight, 25.0f);
    PanelBackground(half).raycastTarget = false;
    window.ItemContents_Obj[index] = engine::GameObject::Create("ItemContents", &half);
    Stretch(*window.ItemContents_Obj[index], {24.0f, 300.0f, 24.0f, 24.0f});
    ArrangeIcons(*window.ItemContents_Obj[index]);
    window.ItemIconPool[index] = AddPool(half, "ItemIconPool", std::move(icon));
    engine::GameObject* view = AddButton(window, half, "ItemViewButton", viewHandler);
    Place(*view, {1.0f, 0.5f}, {1.0f, 0.5f}, {-150.0f, 0.0f}, {250.0f, 140.0f});
    ButtonFace(*view, list == 0 ? "Charms" : "Chips");
}

void AddPauseButtons(PauseWindow_Root& window, engine::GameObject& root) {
    window.ConfigButton = AddButton(window, root, "ConfigButton", &PauseWindow_Root::ConfigWindowButton_Push);
    PlaceAt(*window.ConfigButton, kBottom, {-340.0f, 420.0f}, kSmallButtonSize);
    ButtonFace(*window.ConfigButton, "Settings");
    engine::GameObject* achieve =
        AddButton(window, root, "AchieveButton", &PauseWindow_Root::AchieveWindowButton_Push);
    PlaceAt(*achieve, kBottom, {0.0f, 420.0f}, kSmallButtonSize);
    ButtonFace(*achieve, "Achievements");
    window.ReturnButton = AddButton(window, root, "ReturnButton", &PauseWindow_Root::ReturnButton_Push);
    PlaceAt(*window.ReturnButton, kBottom, {340.0f, 420.0f}, kSmallButtonSize);
    ButtonFace(*window.ReturnButton, "Give up run", kAccentButtonColor);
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
    ModalBackdrop(root);
    engine::GameObject* close = AddButton(*window, root, "CloseButton", &PauseWindow_Root::CloseStart);
    PlaceAt(*close, kBottom, {0.0f, 200.0f}, {700.0f, 170.0f});
    FittedSize(*ButtonFace(*close, "Resume"), kHeadingFontSize);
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
    AddPauseButtons(*window, root);
}

// The header of the list view: the owner's portrait (both share the place, one shows at a time), then
// the gauge counts and the companion's levels in a row beside it.
engine::Text* AddHeaderText(engine::GameObject& frame, const std::string& name, int slot) {
    auto* text = AddChildWith<engine::Text>(frame, name);
    PlaceAt(text->gameObject(), kTopLeft, {310.0f + static_cast<float>(slot) * 220.0f, -110.0f},
            {200.0f, 70.0f});
    BodyText(*text, kBodyFontSize, engine::TextAlignment::MiddleCenter);
    return text;
}

void AddListViewFrame(ItemViewWindow& window, engine::GameObject& frame) {
    for (int portrait = 0; portrait < ItemViewWindow::kPortraits; ++portrait) {
        engine::GameObject* icon =
            engine::GameObject::Create("CharaIcon_" + std::to_string(portrait), &frame);
        PlaceAt(*icon, kTopLeft, {120.0f, -110.0f}, {160.0f, 160.0f});
        icon->AddComponent<engine::Image>()->raycastTarget = false;
        icon->SetActive(false);
        window.CharaIconObj[static_cast<size_t>(portrait)] = icon;
    }
    for (int gauge = 0; gauge < ItemViewWindow::kElementGauges; ++gauge) {
        window.EnergyCountText[static_cast<size_t>(gauge)] =
            AddHeaderText(frame, "EnergyCount_" + std::to_string(gauge), gauge);
    }
    for (int status = 0; status < kCompanionStatuses; ++status) {
        window.ZorizaStatusLv.push_back(
            AddHeaderText(frame, "ZorizaStatusLv_" + std::to_string(status), status));
    }
    window.ViewContent = engine::GameObject::Create("ViewContent", &frame);
    Stretch(*window.ViewContent, {30.0f, 30.0f, 230.0f, 30.0f});
    StackChildren(*window.ViewContent, 10.0f);
    window.UIpool = AddPool(frame, "RowPool", {"ItemView_Obj", BuildItemRow});
}

void BuildItemViewWindow(engine::GameObject& root) {
    root.SetActive(false);
    auto* window = root.AddComponent<ItemViewWindow>();
    window->Anim = AddWindowAnimator(root, "ObjectDisable");
    root.AddComponent<WindowAnimDisabler>()->TargetObj = &root;
    AddBackTarget(root, "BackButtonPush");
    ModalBackdrop(root);
    engine::GameObject* close = AddButton(*window, root, "CloseButton", &ItemViewWindow::WindowClose);
    PlaceAt(*close, kBottom, {0.0f, 160.0f}, {600.0f, 150.0f});
    ButtonFace(*close, "Close");
    engine::GameObject* frame = engine::GameObject::Create("Frame", &root);
    PlaceAt(*frame, kCenter, {0.0f, 100.0f}, {1000.0f, 1460.0f});
    PanelBackground(*frame).raycastTarget = false;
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
