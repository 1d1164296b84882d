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
#include "game/ui/hub/WindowAnimDisabler.h"
#include "game/ui/hub/WindowConventions.h"

namespace game {
namespace {

// Under the hub's canvas, so that the windows the title opens show over it.
constexpr int kTitleSortingOrder = -1;
constexpr int kSubBarMarks = 7;

engine::GameObject* AddButton(engine::GameObject& panel, const std::string& name) {
    engine::GameObject* button = engine::GameObject::Create(name, &panel);
    button->AddComponent<engine::Image>();
    button->AddComponent<engine::Button>();
    return button;
}

void AddLifeBar(TitleUI_First& title, engine::GameObject& panel) {
    engine::GameObject* bar = engine::GameObject::Create("RireLifeBar", &panel);
    engine::GameObject* main = engine::GameObject::Create("MainBar", bar);
    main->AddComponent<engine::Image>();
    title.TitleBarRect = &engine::RectTransform::Of(*main);
    title.TitleBarRect->SetSize({TitleUI_First::kFullBarWidth, TitleUI_First::kBarHeight});
    for (int mark = 0; mark < kSubBarMarks; ++mark) {
        engine::GameObject* subBar = engine::GameObject::Create("SubBar_" + std::to_string(mark), bar);
        subBar->AddComponent<engine::Image>();
        title.TitleSubBar_Obj.emplace_back(subBar);
    }
}

TitleUI_First* BuildFirstPanel(engine::GameObject& canvas) {
    engine::GameObject* panel = engine::GameObject::Create("TitleUI_First", &canvas);
    auto* title = panel->AddComponent<TitleUI_First>();
    title->canvasgroup = panel->AddComponent<engine::CanvasGroup>();
    title->Anim = AddWindowAnimator(*panel, "ObjectDisable");
    panel->AddComponent<WindowAnimDisabler>()->TargetObj = panel;
    AddChildWith<engine::Text>(*panel, "TitleLogo");
    AddButton(*panel, "StartButton")
        ->GetComponent<engine::Button>()
        ->onClick.AddListener(title, &TitleUI_First::StartButtonPush);
    title->ResumeDeleteButton = AddButton(*panel, "ResumeDeleteButton");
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
