// Both windows animate in unscaled time, since time stands still around rooms, and hide themselves at
// the end of their close animation. The map and the encounter window start hidden: the hub shows them.
#include "game/run/map/MapWindowTemplate.h"

#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/run/map/EncountWindow.h"
#include "game/run/map/MapElementIcon.h"
#include "game/run/map/MapFloorButton.h"
#include "game/run/map/MapWindow.h"
#include "game/ui/battle/LockMaker.h"
#include "game/ui/hub/FillButton.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/UI_Pool.h"
#include "game/ui/hub/WidgetPlacement.h"
#include "game/ui/hub/WindowAnimDisabler.h"
#include "game/ui/hub/WindowConventions.h"

namespace game {
namespace {

// The encounter pause dims the room without taking its touches.
constexpr engine::Color kEncountDimColor{0.0f, 0.0f, 0.0f, 0.35f};
constexpr int kLinkLines = 4;
constexpr int kTokenIcons = 3;
constexpr int kEncountFrames = 3;
constexpr int kLockMarkers = 16;

void AddSelfHidingAnimator(engine::GameObject& root) {
    root.AddComponent<WindowAnimDisabler>()->TargetObj = &root;
}

template <class Window, class Handler>
engine::Button* AddPlainButton(engine::GameObject& parent, const std::string& name, Window* window,
                               Handler handler) {
    engine::GameObject* object = engine::GameObject::Create(name, &parent);
    object->AddComponent<engine::Image>();
    auto* button = object->AddComponent<engine::Button>();
    button->onClick.AddListener(window, handler);
    return button;
}

void BuildMapButton(engine::GameObject& root) {
    root.AddComponent<engine::Image>();
    root.AddComponent<engine::Button>();
    auto* button = root.AddComponent<MapFloorButton>();
    button->MainRect = root.GetComponent<engine::RectTransform>();
    button->MainCanvasGroup = root.AddComponent<engine::CanvasGroup>();
    button->CircleRect = AddChildWith<engine::RectTransform>(root, "CircleRect");
    button->CircleRect->gameObject().AddComponent<engine::Image>();
    button->RoomIconImage = AddChildWith<engine::Image>(root, "RoomIconImage");
    button->CostImage = AddChildWith<engine::Image>(root, "CostImage");
    engine::Image* frame = AddChildWith<engine::Image>(root, "CostFrameRect");
    button->CostFrameRect = frame->gameObject().GetComponent<engine::RectTransform>();
    button->CostText = AddChildWith<engine::Text>(frame->gameObject(), "CostText");
    HoldButtonFace(root, *AddChildWith<engine::Image>(root, FillButton::kFillImageName), "");
    auto* fill = root.AddComponent<FillButton>();
    fill->SendTarget = &root;
    fill->SendMethod = "ButtonPush";
    button->fillButton = fill;
}

void BuildMapElementIconButton(engine::GameObject& root) {
    auto* icon = root.AddComponent<MapElementIcon>();
    icon->IconImage = root.AddComponent<engine::Image>();
    root.AddComponent<engine::Button>()->onClick.AddListener(icon, &MapElementIcon::ButtonPush);
}

void BuildLockMarker(engine::GameObject& root) {
    auto* marker = root.AddComponent<LockMaker>();
    marker->image = root.AddComponent<engine::Image>();
    marker->image->raycastTarget = false;
    marker->Rect = root.GetComponent<engine::RectTransform>();
}

void BuildMapParts(engine::GameObject& root, MapWindow& window) {
    window.MapButton =
        std::make_shared<const engine::Template>(engine::Template{"MapButton", BuildMapButton});
    window.MapElementIconButton = std::make_shared<const engine::Template>(
        engine::Template{"MapElementIcon", BuildMapElementIconButton});

    window.Link_Button_Root_Rect = AddChildWith<engine::RectTransform>(root, "Link_Button_Root");
    engine::GameObject& linkRoot = window.Link_Button_Root_Rect->gameObject();
    engine::GameObject* lines = engine::GameObject::Create("LinkLines", &linkRoot);
    for (int index = 0; index < kLinkLines; ++index) {
        engine::Image* line = AddChildWith<engine::Image>(*lines, "LinkLine_" + std::to_string(index));
        line->gameObject().SetActive(false);
        window.LinkLine.push_back(&line->gameObject());
        window.LinkLineImage.push_back(line);
    }
    window.FloorButtonRoot = engine::GameObject::Create("FloorButtonRoot", &linkRoot);
    window.BossLockObj = &AddChildWith<engine::Image>(linkRoot, "BossLockObj")->gameObject();

    engine::GameObject* tokens = engine::GameObject::Create("TokenIcons", &root);
    for (int index = 0; index < kTokenIcons; ++index) {
        engine::Image* icon = AddChildWith<engine::Image>(*tokens, "TokenIcon_" + std::to_string(index));
        window.TokenIconRect.push_back(icon->gameObject().GetComponent<engine::RectTransform>());
    }
    window.BreakParticle = AddChildWith<engine::ParticleSystem>(root, "BreakParticle");

    window.MapElementRoot = &AddChildWith<engine::Image>(root, "MapElementRoot")->gameObject();
    window.MapElementIcon_Root = engine::GameObject::Create("MapElementIcon_Root", &root);
    engine::Image* flash = AddChildWith<engine::Image>(root, "MapElement_FlashRect");
    window.MapElement_FlashRect = flash->gameObject().GetComponent<engine::RectTransform>();

    AddPlainButton(root, "StatusButton", &window, &MapWindow::StatusButtonPush);
}

void BuildMapWindow(engine::GameObject& root) {
    root.SetActive(false);
    Stretch(root);
    auto* window = root.AddComponent<MapWindow>();
    window->MainCanvasGroup = root.AddComponent<engine::CanvasGroup>();
    window->MainAnim = AddWindowAnimator(root, "ObjectDisable");
    AddSelfHidingAnimator(root);
    BuildMapParts(root, *window);
}

void BuildEncountWindow(engine::GameObject& root) {
    root.SetActive(false);
    Stretch(root);
    BarFill(*root.AddComponent<engine::Image>(), kEncountDimColor);
    auto* window = root.AddComponent<EncountWindow>();
    window->canvasgroup = root.AddComponent<engine::CanvasGroup>();
    window->MainAnim = AddWindowAnimator(root, "ObjectDisable");
    AddSelfHidingAnimator(root);
    for (int index = 0; index < kEncountFrames; ++index) {
        window->BG_Frame_Rect.push_back(AddChildWith<engine::Image>(root, "BG_Frame_" + std::to_string(index))
                                            ->gameObject()
                                            .GetComponent<engine::RectTransform>());
    }
    window->MapElementImage =
        AddPlainButton(root, "MapElementImage", window, &EncountWindow::AreaElementIconPush)
            ->gameObject()
            .GetComponent<engine::Image>();
    AddPlainButton(root, "FightButton", window, &EncountWindow::FightButtonPush);
    AddPlainButton(root, "PauseButton", window, &EncountWindow::PauseButtonPush);
    window->uiPool = AddChildWith<UI_Pool>(root, "UI_Pool");
    window->uiPool->PrePoolObj.push_back(
        std::make_shared<const engine::Template>(engine::Template{"LockMaker", BuildLockMarker}));
    window->uiPool->PrePoolCount.push_back(kLockMarkers);
}

}  // namespace

void RegisterMapWindowTemplate() {
    engine::Resources::RegisterTemplate(std::string(MainUI_Root::kWindowFolder) + "MapWindow",
                                        {"MapWindow", BuildMapWindow});
    engine::Resources::RegisterTemplate(std::string(MainUI_Root::kWindowFolder) + "EncountWindow",
                                        {"EncountWindow", BuildEncountWindow});
}

}  // namespace game
