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
#include "game/ui/hub/WidgetPlacement.h"
#include "game/ui/hub/WindowAnimDisabler.h"
#include "game/ui/hub/WindowConventions.h"

namespace game {
namespace {

// Length of the banner's single state. The events in BuildCutIn are placed as shares of it, so a
// change here moves both the start of the text and the end of the banner.
constexpr float kCutInSeconds = 2.5f;
// Share of the cut-in's animation after which the banner is in place and its text starts.
constexpr float kCutInTextStart = 0.1f;

// The windows' buttons and numbers, centred on the screen's upright axis.
constexpr engine::Vector2 kWideButtonSize{640.0f, 150.0f};
// Box of one line of text. ResultWindow stacks its number rows 100 apart, so a height of 90 leaves
// a gap of 10 between neighbours; a taller box would make them overlap.
constexpr engine::Vector2 kNumberSize{900.0f, 90.0f};
constexpr int kNumberFontSize = 48;
constexpr engine::Color kTapAreaColor{0.0f, 0.0f, 0.0f, 0.25f};
constexpr engine::Color kBannerColor{0.05f, 0.05f, 0.08f, 0.8f};

// TargetObj is the window's own root, so the close takes the whole window with it and not just a
// part. The caller picks whether the root is destroyed or only switched off.
void AddDisabler(engine::GameObject& root, WindowAnimDisabler::CloseType closetype) {
    auto* disabler = root.AddComponent<WindowAnimDisabler>();
    disabler->TargetObj = &root;
    disabler->closetype = closetype;
}

// A window root as most windows have it: hidden, with its group, its animator and what ends it.
template <class Window>
Window* AddWindowRoot(engine::GameObject& root, WindowAnimDisabler::CloseType closetype) {
    // The root goes off before the first component is added, so a half-wired window is not shown
    // while it is being built.
    root.SetActive(false);
    auto* window = root.AddComponent<Window>();
    // Window must have members with exactly the names canvasgroup and Anim. StageResultWindow
    // calls its group RootCanvasGroup and needs an extra animator state, so its builder does these
    // steps by hand.
    window->canvasgroup = root.AddComponent<engine::CanvasGroup>();
    window->Anim = AddWindowAnimator(root, "ObjectDisable");
    AddDisabler(root, closetype);
    return window;
}

// A labelled button whose centre sits `height` above the screen's middle.
template <class Window>
engine::GameObject* AddButton(engine::GameObject& parent, const std::string& name, Window* window,
                              void (Window::*push)(), const std::string& label, float height) {
    engine::GameObject* button = engine::GameObject::Create(name, &parent);
    PlaceAt(*button, kCenter, {0.0f, height}, kWideButtonSize);
    ButtonFace(*button, label);
    // The handler is a member pointer, so the compiler checks it against Window, unlike the method
    // names that AddFillButton takes as text.
    button->AddComponent<engine::Button>()->onClick.AddListener(window, push);
    return button;
}

// The action is given as a method name and a target object, so a renamed window method still
// compiles here while its string goes stale; change both together. The callers below pass the
// window's root, the object that carries the window component.
engine::GameObject* AddFillButton(engine::GameObject& parent, const std::string& name,
                                  engine::GameObject& target, const std::string& method,
                                  const std::string& label, float height) {
    engine::GameObject* button = engine::GameObject::Create(name, &parent);
    PlaceAt(*button, kCenter, {0.0f, height}, kWideButtonSize);
    HoldButtonFace(*button, *AddChildWith<engine::Image>(*button, FillButton::kFillImageName), label);
    // This button gets no click listener: a plain click runs no window method, and the action is
    // wired only through the FillButton added next.
    button->AddComponent<engine::Button>();
    auto* fill = button->AddComponent<FillButton>();
    fill->SendTarget = &target;
    fill->SendMethod = method;
    return button;
}

// A centred line of text whose centre sits `height` above the screen's middle.
engine::Text* AddLine(engine::GameObject& parent, const std::string& name, float height, int fontSize) {
    auto* text = AddChildWith<engine::Text>(parent, name);
    PlaceAt(text->gameObject(), kCenter, {0.0f, height}, kNumberSize);
    BodyText(*text, fontSize, engine::TextAlignment::MiddleCenter);
    return text;
}

engine::Text* AddNumber(engine::GameObject& parent, const std::string& name, const std::string& caption,
                        float height) {
    // The returned text is the number itself, which the callers keep in the window's fields so
    // that the window can write the value later. The caption is fixed here.
    engine::Text* number = AddLine(parent, name, height, kNumberFontSize);
    CaptionedNumber(*number, caption, kNumberFontSize);
    return number;
}

// The cut-in does not use AddWindowRoot: it has no canvas group and no WindowAnimDisabler, brings
// its own canvas, and relies on the CutInEnd event to finish.
void BuildCutIn(engine::GameObject& root) {
    root.SetActive(false);
    root.AddComponent<engine::Canvas>();
    auto* cutin = root.AddComponent<CutInUI>();
    engine::GameObject* banner = engine::GameObject::Create("Banner", &root);
    PlaceAt(*banner, kCenter, {0.0f, 240.0f}, {1080.0f, 180.0f});
    BarFill(*banner->AddComponent<engine::Image>(), kBannerColor);
    cutin->text = AddChildWith<engine::Text>(*banner, "Text");
    Stretch(cutin->text->gameObject(), {40.0f, 40.0f, 0.0f, 0.0f});
    TitleText(*cutin->text, kHeadingFontSize);
    cutin->text->gameObject().AddComponent<TextAdder>();
    auto* animator = root.AddComponent<engine::Animator>();
    // Unscaled time keeps the banner moving while the game's time is stopped; in scaled time it
    // would hang there and its end event would not come.
    animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    auto controller = std::make_shared<engine::AnimatorController>();
    // With 2.5 seconds and a share of 0.1, TextStart comes at 0.25 seconds and CutInEnd at 2.5,
    // which leaves 2.25 seconds for typing and reading. The events are bound by name, so the
    // strings must follow any renaming of their handlers.
    controller->states.push_back(
        {"CutIn", kCutInSeconds, false, 60.0f, {{kCutInTextStart, "TextStart", {}}, {1.0f, "CutInEnd", {}}}});
    animator->SetController(controller);
}

void BuildScenarioWindow(engine::GameObject& root) {
    auto* window = AddWindowRoot<ScenarioWindow>(root, WindowAnimDisabler::CloseType::Destroy);
    Stretch(root);
    AddBackTarget(root, "WindowClose");
    // The tap area is created before the text box, so the box is drawn over it. A tap and the back
    // action both end in WindowClose.
    engine::GameObject* tapArea = engine::GameObject::Create("TapArea", &root);
    Stretch(*tapArea);
    ButtonFace(*tapArea, "", kTapAreaColor);
    tapArea->AddComponent<engine::Button>()->onClick.AddListener(window, &ScenarioWindow::WindowClose);
    engine::GameObject* textBox = engine::GameObject::Create("TextBox", &root);
    PlaceAt(*textBox, kBottom, {0.0f, 280.0f}, {1000.0f, 440.0f});
    // The panel lies over the tap area, so it must not take the pointer; otherwise a tap on the
    // box would not close the window.
    PanelBackground(*textBox).raycastTarget = false;
    window->ScenarioIDText = AddChildWith<engine::Text>(*textBox, "ScenarioIDText");
    Stretch(window->ScenarioIDText->gameObject(), {40.0f, 40.0f, 36.0f, 36.0f});
    BodyText(*window->ScenarioIDText, kLabelFontSize, engine::TextAlignment::UpperLeft);
    auto* hint = AddChildWith<engine::Text>(*textBox, "TapHint");
    // The hint fills the same area as the scenario text, and only the alignment keeps them apart:
    // text from the upper left, hint in the lower right.
    Stretch(hint->gameObject(), {40.0f, 40.0f, 36.0f, 36.0f});
    BodyText(*hint, kBodyFontSize, engine::TextAlignment::LowerRight).SetText("Tap to continue");
}

// No back target is added here, unlike in the result window, so the player leaves through one of
// the two held buttons.
void BuildContinueWindow(engine::GameObject& root) {
    auto* window = AddWindowRoot<ContinueWindow>(root, WindowAnimDisabler::CloseType::Disable);
    ModalBackdrop(root);
    window->MainText = AddLine(root, "MainText", 380.0f, kLabelFontSize);
    window->TokenCountText = AddNumber(root, "TokenCountText", "Unstable cores", 200.0f);
    window->ContinueButton =
        AddFillButton(root, "ContinueButton", root, "ContinueButtonPush", "Continue", -60.0f);
    AddFillButton(root, "NoContinueButton", root, "NoContinuePush", "Give up", -280.0f);
}

void BuildResultWindow(engine::GameObject& root) {
    auto* window = AddWindowRoot<ResultWindow>(root, WindowAnimDisabler::CloseType::Disable);
    ModalBackdrop(root);
    AddBackTarget(root, "BackButtonPush");
    // NextButton and CloseButton sit at the same place, so only one of them should be shown at a
    // time. Both are kept in the window's fields for that choice.
    window->NextButton = AddFillButton(root, "NextButton", root, "NextButtonPush", "Next", -260.0f);
    window->CloseButton = AddFillButton(root, "CloseButton", root, "CloseButtonPush", "Close", -260.0f);
    AddButton(root, "StatusButton", window, &ResultWindow::StatusButtonPush, "Status", -460.0f);
    window->PureScrapResultCountText =
        AddNumber(root, "PureScrapResultCountText", "Pure scrap earned", 420.0f);
    window->PureCoreResultCountText = AddNumber(root, "PureCoreResultCountText", "Pure cores earned", 320.0f);
    window->Have_PureScrapText = AddNumber(root, "Have_PureScrapText", "Pure scrap held", 160.0f);
    window->Have_PureCoreText = AddNumber(root, "Have_PureCoreText", "Pure cores held", 60.0f);
}

void BuildStageResultWindow(engine::GameObject& root) {
    root.SetActive(false);
    auto* window = root.AddComponent<StageResultWindow>();
    window->RootCanvasGroup = root.AddComponent<engine::CanvasGroup>();
    // The extra state closes only the inner panel. It carries no events, so playing it does not
    // end the window; the root stays for NextButton.
    window->Anim =
        AddWindowAnimator(root, "ObjectDisable",
                          {{std::string(StageResultWindow::kMainWindowCloseState), 0.25f, false, 60.0f, {}}});
    AddDisabler(root, WindowAnimDisabler::CloseType::Disable);
    ModalBackdrop(root);
    engine::GameObject* mainWindow = engine::GameObject::Create("MainWindow", &root);
    PlaceAt(*mainWindow, kCenter, {0.0f, 160.0f}, {960.0f, 1000.0f});
    PanelBackground(*mainWindow);
    window->MainWindow = mainWindow;
    // The panel has a group of its own, so it can fade while the root and NextButton stay visible.
    window->MainFrameCanvasGroup = mainWindow->AddComponent<engine::CanvasGroup>();
    // The height counts from the panel's centre, which is 160 above the screen's middle, so the
    // button sits at 160 - 380 = -220 on screen. As a child of the panel it goes away with it,
    // while NextButton hangs on the root at -640, below the panel's lower edge at -340.
    window->SkipButton =
        AddButton(*mainWindow, "SkipButton", window, &StageResultWindow::MainWindowClose, "Skip", -380.0f);
    window->NextButton =
        AddButton(root, "NextButton", window, &StageResultWindow::NextButtonPush, "Next", -640.0f);
}

// Start is the only control built here, and there is no back target.
void BuildNextStageWindow(engine::GameObject& root) {
    auto* window = AddWindowRoot<BossRush_NextStageWindow>(root, WindowAnimDisabler::CloseType::Disable);
    ModalBackdrop(root);
    AddButton(root, "StartButton", window, &BossRush_NextStageWindow::StartButtonPush, "Start", -400.0f);
}

void BuildScoreResultWindow(engine::GameObject& root) {
    auto* window = AddWindowRoot<BossRushScoreResultWindow>(root, WindowAnimDisabler::CloseType::Disable);
    ModalBackdrop(root);
    AddBackTarget(root, "WindowClose");
    window->TokenCountText = AddNumber(root, "TokenCountText", "Tokens earned", 200.0f);
    AddFillButton(root, "CloseButton", root, "WindowClose", "Close", -260.0f);
}

// Only the build function is stored here; no window object is made yet. The same name serves as
// the end of the resource path and as the template's name.
void Register(const std::string& name, void (*build)(engine::GameObject&)) {
    engine::Resources::RegisterTemplate(std::string(MainUI_Root::kWindowFolder) + name, {name, build});
}

}  // namespace

// Run this before the first of these windows is requested by path. The names are lookup keys and
// need not match the classes: CutInTextUI builds a CutInUI, and BossRush_ScoreResultWindow a
// BossRushScoreResultWindow.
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
