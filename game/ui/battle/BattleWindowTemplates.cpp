// The cut-in banner types its text once it has slid in and hides itself at the end of its animation.
// The scenario window is destroyed by its close animation, the other windows hidden for their next
// opening. Actions that cannot be taken back (continuing, giving up, paying a result out) are
// hold-to-confirm buttons; the rest are plain buttons.
#include "game/ui/battle/BattleWindowTemplates.h"

#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/battle/BossRushScoreResultWindow.h"
#include "game/ui/battle/BossRush_NextStageWindow.h"
#include "game/ui/battle/ContinueWindow.h"
#include "game/ui/battle/CutInUI.h"
#include "game/ui/battle/ResultWindow.h"
#include "game/ui/battle/ScenarioWindow.h"
#include "game/ui/battle/StageResultWindow.h"
#include "game/ui/hub/FillButton.h"
#include "game/ui/hub/MainUI_Root.h"
#include "game/ui/hub/TextAdder.h"
#include "game/ui/hub/WindowAnimDisabler.h"
#include "game/ui/hub/WindowConventions.h"

namespace game {
namespace {

constexpr float kCutInSeconds = 2.5f;
// Share of the cut-in's animation after which the banner is in place and its text starts.
constexpr float kCutInTextStart = 0.1f;

void AddDisabler(engine::GameObject& root, WindowAnimDisabler::CloseType closetype) {
    auto* disabler = root.AddComponent<WindowAnimDisabler>();
    disabler->TargetObj = &root;
    disabler->closetype = closetype;
}

// A window root as most windows have it: hidden, with its group, its animator and what ends it.
template <class Window>
Window* AddWindowRoot(engine::GameObject& root, WindowAnimDisabler::CloseType closetype) {
    root.SetActive(false);
    auto* window = root.AddComponent<Window>();
    window->canvasgroup = root.AddComponent<engine::CanvasGroup>();
    window->Anim = AddWindowAnimator(root, "ObjectDisable");
    AddDisabler(root, closetype);
    return window;
}

template <class Window>
engine::GameObject* AddButton(engine::GameObject& parent, const std::string& name, Window* window,
                              void (Window::*push)()) {
    engine::GameObject* button = engine::GameObject::Create(name, &parent);
    button->AddComponent<engine::Image>();
    button->AddComponent<engine::Button>()->onClick.AddListener(window, push);
    return button;
}

engine::GameObject* AddFillButton(engine::GameObject& parent, const std::string& name,
                                  engine::GameObject& target, const std::string& method) {
    engine::GameObject* button = engine::GameObject::Create(name, &parent);
    button->AddComponent<engine::Image>();
    AddChildWith<engine::Image>(*button, FillButton::kFillImageName);
    button->AddComponent<engine::Button>();
    auto* fill = button->AddComponent<FillButton>();
    fill->SendTarget = &target;
    fill->SendMethod = method;
    return button;
}

void BuildCutIn(engine::GameObject& root) {
    root.SetActive(false);
    root.AddComponent<engine::Canvas>();
    auto* cutin = root.AddComponent<CutInUI>();
    cutin->text = AddChildWith<engine::Text>(root, "Text");
    cutin->text->gameObject().AddComponent<TextAdder>();
    auto* animator = root.AddComponent<engine::Animator>();
    animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->states.push_back(
        {"CutIn", kCutInSeconds, false, 60.0f, {{kCutInTextStart, "TextStart", {}}, {1.0f, "CutInEnd", {}}}});
    animator->SetController(controller);
}

void BuildScenarioWindow(engine::GameObject& root) {
    auto* window = AddWindowRoot<ScenarioWindow>(root, WindowAnimDisabler::CloseType::Destroy);
    AddBackTarget(root, "WindowClose");
    AddButton(root, "TapArea", window, &ScenarioWindow::WindowClose);
    window->ScenarioIDText = AddChildWith<engine::Text>(root, "ScenarioIDText");
}

void BuildContinueWindow(engine::GameObject& root) {
    auto* window = AddWindowRoot<ContinueWindow>(root, WindowAnimDisabler::CloseType::Disable);
    window->MainText = AddChildWith<engine::Text>(root, "MainText");
    window->TokenCountText = AddChildWith<engine::Text>(root, "TokenCountText");
    window->ContinueButton = AddFillButton(root, "ContinueButton", root, "ContinueButtonPush");
    AddFillButton(root, "NoContinueButton", root, "NoContinuePush");
}

void BuildResultWindow(engine::GameObject& root) {
    auto* window = AddWindowRoot<ResultWindow>(root, WindowAnimDisabler::CloseType::Disable);
    AddBackTarget(root, "BackButtonPush");
    window->NextButton = AddFillButton(root, "NextButton", root, "NextButtonPush");
    window->CloseButton = AddFillButton(root, "CloseButton", root, "CloseButtonPush");
    AddButton(root, "StatusButton", window, &ResultWindow::StatusButtonPush);
    window->PureScrapResultCountText = AddChildWith<engine::Text>(root, "PureScrapResultCountText");
    window->PureCoreResultCountText = AddChildWith<engine::Text>(root, "PureCoreResultCountText");
    window->Have_PureScrapText = AddChildWith<engine::Text>(root, "Have_PureScrapText");
    window->Have_PureCoreText = AddChildWith<engine::Text>(root, "Have_PureCoreText");
}

void BuildStageResultWindow(engine::GameObject& root) {
    root.SetActive(false);
    auto* window = root.AddComponent<StageResultWindow>();
    window->RootCanvasGroup = root.AddComponent<engine::CanvasGroup>();
    window->Anim =
        AddWindowAnimator(root, "ObjectDisable",
                          {{std::string(StageResultWindow::kMainWindowCloseState), 0.25f, false, 60.0f, {}}});
    AddDisabler(root, WindowAnimDisabler::CloseType::Disable);
    engine::GameObject* mainWindow = engine::GameObject::Create("MainWindow", &root);
    window->MainWindow = mainWindow;
    window->MainFrameCanvasGroup = mainWindow->AddComponent<engine::CanvasGroup>();
    window->SkipButton = AddButton(*mainWindow, "SkipButton", window, &StageResultWindow::MainWindowClose);
    window->NextButton = AddButton(root, "NextButton", window, &StageResultWindow::NextButtonPush);
}

void BuildNextStageWindow(engine::GameObject& root) {
    auto* window = AddWindowRoot<BossRush_NextStageWindow>(root, WindowAnimDisabler::CloseType::Disable);
    AddButton(root, "StartButton", window, &BossRush_NextStageWindow::StartButtonPush);
}

void BuildScoreResultWindow(engine::GameObject& root) {
    auto* window = AddWindowRoot<BossRushScoreResultWindow>(root, WindowAnimDisabler::CloseType::Disable);
    AddBackTarget(root, "WindowClose");
    window->TokenCountText = AddChildWith<engine::Text>(root, "TokenCountText");
    AddFillButton(root, "CloseButton", root, "WindowClose");
}

void Register(const std::string& name, void (*build)(engine::GameObject&)) {
    engine::Resources::RegisterTemplate(std::string(MainUI_Root::kWindowFolder) + name, {name, build});
}

}  // namespace

void RegisterBattleWindowTemplates() {
    Register("CutInTextUI", BuildCutIn);
    Register("ScenarioWindow", BuildScenarioWindow);
    Register("ContinueWindow", BuildContinueWindow);
    Register("ResultWindow", BuildResultWindow);
    Register("StageResultWindow", BuildStageResultWindow);
    Register("BossRush_NextStageWindow", BuildNextStageWindow);
    Register("BossRush_ScoreResultWindow", BuildScoreResultWindow);
}

}  // namespace game
