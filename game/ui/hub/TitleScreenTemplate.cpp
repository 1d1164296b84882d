// Object paths that the driver and the input scripts press or read:
//   TitleCanvas/TitleUI_First/StartButton           the start button
//   TitleCanvas/TitleUI_First/ResumeDeleteButton    abandons the saved run; shown only while one waits
//   TitleCanvas/TitleUI_First/RireLifeBar/MainBar   the final boss's life bar
//   TitleCanvas/TitleUI_First/RireLifeBar/SubBar_0 to SubBar_6   its extra-gauge marks
//   TitleCanvas/TitleUI_Root                        the title menu (its own paths are listed with it)
// The panel's close animation hides it once it has been left.
#include "game/ui/hub/TitleScreenTemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/hub/TitleUI_First.h"
#include "game/ui/hub/TitleUI_Root.h"
#include "game/ui/hub/WidgetPlacement.h"
#include "game/ui/hub/WindowAnimDisabler.h"
#include "game/ui/hub/WindowConventions.h"

namespace game {
namespace {

// Under the hub's canvas, so that the windows the title opens show over it.
constexpr int kTitleSortingOrder = -1;
constexpr int kSubBarMarks = 7;
constexpr float kLifeBarScale = 2.0f;
constexpr engine::Vector2 kSubBarMarkSize{18.0f, 18.0f};
constexpr float kSubBarMarkPitch = 25.0f;
constexpr engine::Color kLifeBarColor{0.85f, 0.15f, 0.2f, 1.0f};
constexpr engine::Color kSubBarColor{0.95f, 0.75f, 0.2f, 1.0f};

engine::GameObject* AddButton(engine::GameObject& panel, const std::string& name) {
    engine::GameObject* button = engine::GameObject::Create(name, &panel);
    button->AddComponent<engine::Image>();
    button->AddComponent<engine::Button>();
    return button;
}

// The game sizes the bar in small units, so the whole gauge is drawn enlarged; its width follows the
// boss's life at run time and shrinks towards the left end. The marks sit in a row under it.
void PlaceLifeBar(engine::GameObject& bar, engine::Image& main) {
    PlaceAt(bar, kTop, {0.0f, -720.0f}, {TitleUI_First::kFullBarWidth, 50.0f});
    bar.transform().SetLocalScale({kLifeBarScale, kLifeBarScale, 1.0f});
    constexpr engine::Vector2 kFullBar{TitleUI_First::kFullBarWidth, TitleUI_First::kBarHeight};
    PlaceAt(main.gameObject(), kTop, {-kFullBar.x / 2.0f, -kFullBar.y}, kFullBar).SetPivot({0.0f, 0.5f});
    BarFill(main, kLifeBarColor);
}

void PlaceSubBarMark(engine::GameObject& mark, int index) {
    const float offset =
        (static_cast<float>(index) - static_cast<float>(kSubBarMarks - 1) / 2.0f) * kSubBarMarkPitch;
    PlaceAt(mark, kBottom, {offset, kSubBarMarkSize.y / 2.0f}, kSubBarMarkSize);
    BarFill(*mark.GetComponent<engine::Image>(), kSubBarColor);
}

void AddLifeBar(TitleUI_First& title, engine::GameObject& panel) {
    engine::GameObject* bar = engine::GameObject::Create("RireLifeBar", &panel);
    engine::GameObject* main = engine::GameObject::Create("MainBar", bar);
    PlaceLifeBar(*bar, *main->AddComponent<engine::Image>());
    title.TitleBarRect = &engine::RectTransform::Of(*main);
    for (int mark = 0; mark < kSubBarMarks; ++mark) {
        engine::GameObject* subBar = engine::GameObject::Create("SubBar_" + std::to_string(mark), bar);
        subBar->AddComponent<engine::Image>();
        PlaceSubBarMark(*subBar, mark);
        title.TitleSubBar_Obj.emplace_back(subBar);
    }
}

void AddLogo(engine::GameObject& panel) {
    auto* logo = AddChildWith<engine::Text>(panel, "TitleLogo");
    PlaceAt(logo->gameObject(), kTop, {0.0f, -460.0f}, {1000.0f, 260.0f});
    TitleText(*logo, kTitleFontSize * 3 / 2).SetText("SELKA");
}

TitleUI_First* BuildFirstPanel(engine::GameObject& canvas) {
    engine::GameObject* panel = engine::GameObject::Create("TitleUI_First", &canvas);
    Stretch(*panel);
    auto* title = panel->AddComponent<TitleUI_First>();
    title->canvasgroup = panel->AddComponent<engine::CanvasGroup>();
    title->Anim = AddWindowAnimator(*panel, "ObjectDisable");
    panel->AddComponent<WindowAnimDisabler>()->TargetObj = panel;
    AddLogo(*panel);
    engine::GameObject* start = AddButton(*panel, "StartButton");
    PlaceAt(*start, kBottom, {0.0f, 620.0f}, {720.0f, 200.0f});
    FittedSize(*ButtonFace(*start, "Start", kAccentButtonColor), kHeadingFontSize);
    start->GetComponent<engine::Button>()->onClick.AddListener(title, &TitleUI_First::StartButtonPush);
    title->ResumeDeleteButton = AddButton(*panel, "ResumeDeleteButton");
    PlaceAt(*title->ResumeDeleteButton, kBottom, {0.0f, 380.0f}, {560.0f, 130.0f});
    ButtonFace(*title->ResumeDeleteButton, "Abandon saved run");
    title->ResumeDeleteButton->GetComponent<engine::Button>()->onClick.AddListener(
        title, &TitleUI_First::ResumeDelete);
    title->ResumeDeleteButton->SetActive(false);
    AddLifeBar(*title, *panel);
    return title;
}

}  // namespace

TitleUI_First* BuildTitleScreen() {
    engine::GameObject* canvas = engine::GameObject::Create("TitleCanvas");
    canvas->AddComponent<engine::Canvas>()->sortingOrder = kTitleSortingOrder;
    TitleUI_First* title = BuildFirstPanel(*canvas);
    if (TitleUI_Root* menu = TitleUI_Root::CreateInScene(*canvas)) {
        title->TitleUI_Obj = &menu->gameObject();
    }
    return title;
}

}  // namespace game
