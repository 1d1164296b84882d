/*
 * Builds the charm window's objects in code and hands their references to UnstableCharmWindow,
 * which fills in the changing texts and picture once it is enabled. Two animator controllers go
 * with it, one for opening and closing the window and one for the get button's blink. Their open,
 * close and trigger names come from the window class, so that both sides use the same strings.
 */
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/run/map/AccessPointWindowParts.h"
#include "game/run/map/AccessPointWindowTemplates.h"
#include "game/run/map/UnstableCharmWindow.h"
#include "game/shell/AdMobManager.h"

namespace game {
namespace {

using namespace access_window_parts;

constexpr float kWindowSeconds = 0.25f;
constexpr float kBlinkSeconds = 0.3f;
constexpr const char* kGetButtonIdleState = "Idle";
constexpr const char* kGetButtonReloadState = "Reload";

constexpr engine::Vector2 kCharmImageSize{260.0f, 260.0f};
constexpr float kCharmImageHeight = 420.0f;
constexpr float kCharmNameHeight = 220.0f;
// Centred at height 20, the 260 units run from -110 to 150, which keeps the effect text between
// the name at 220 and the price at -230.
constexpr engine::Vector2 kEffectSize{900.0f, 260.0f};
constexpr float kEffectHeight = 20.0f;
constexpr float kPriceHeight = -230.0f;
// The get button and the advert button share one row, the advert at the right.
constexpr float kGetRowHeight = -440.0f;
constexpr engine::Vector2 kGetButtonSize{480.0f, 150.0f};
constexpr engine::Vector2 kAdButtonSize{360.0f, 150.0f};
// Measured from their centres, the get button covers -450 to 30 and the advert button 90 to 450.
// That leaves a gap of 60 and makes the row as wide as the effect text, so a change to one width
// or position needs the others adjusted.
constexpr float kGetButtonX = -210.0f;
constexpr float kAdButtonX = 270.0f;

// The window's own states; the close's end hides the window.
std::shared_ptr<const engine::AnimatorController> OpenCloseController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    // The close state carries an event at 1.0, its very end, so the window stays visible for the
    // full quarter second before it is disabled.
    controller->states = {{std::string(UnstableCharmWindow::kOpenState), kWindowSeconds, false, 60.0f, {}},
                          {std::string(UnstableCharmWindow::kCloseState),
                           kWindowSeconds,
                           false,
                           60.0f,
                           {{1.0f, "ObjectDisable", {}}}}};
    controller->defaultState = std::string(UnstableCharmWindow::kOpenState);
    return controller;
}

// Rests until the reload trigger plays the blink once.
std::shared_ptr<const engine::AnimatorController> GetButtonController() {
    const std::string trigger(UnstableCharmWindow::kGetButtonReloadTrigger);
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->states = {{kGetButtonIdleState, kWindowSeconds, true, 60.0f, {}},
                          {kGetButtonReloadState, kBlinkSeconds, false, 60.0f, {}}};
    controller->parameters = {{trigger, engine::AnimatorParameterType::Trigger, 0.0f}};
    // The trigger is what starts the blink. The way back has no condition and waits for the
    // blink's end, so the button returns to idle by itself after 0.3 seconds.
    controller->transitions = {
        {"", kGetButtonReloadState, {{trigger, engine::ConditionMode::If, 0.0f}}, false, 1.0f, true},
        {kGetButtonReloadState, kGetButtonIdleState, {}, true, 1.0f, false}};
    // Starting in idle keeps the button from blinking each time the window opens.
    controller->defaultState = kGetButtonIdleState;
    return controller;
}

// Centres the line horizontally and returns its text, so the caller can store it in the window's
// matching field.
engine::Text* AddLine(engine::GameObject& root, const std::string& name, float height, engine::Vector2 size,
                      int fontSize) {
    auto* text = AddChildWith<engine::Text>(root, name);
    PlaceAt(text->gameObject(), kCenter, {0.0f, height}, size);
    BodyText(*text, fontSize, engine::TextAlignment::MiddleCenter);
    return text;
}

// The picture is also the button: Image and Button sit on the same object, so tapping the charm
// opens its details and ItemSetUp changes the sprite of that same object.
void AddCharmImage(engine::GameObject& root, UnstableCharmWindow& window) {
    engine::GameObject* button = AddButtonObject(root, "ItemImage");
    PlaceAt(*button, kCenter, {0.0f, kCharmImageHeight}, kCharmImageSize);
    button->GetComponent<engine::Button>()->onClick.AddListener(&window,
                                                                &UnstableCharmWindow::ItemButtonPush);
    window.ItemImage = button->GetComponent<engine::Image>();
}

void AddGetButton(engine::GameObject& root, UnstableCharmWindow& window) {
    // The method is given by name and must match a key in the window's ReceiveMessage table, or a
    // completed hold would not reach GetButtonPush.
    engine::GameObject* button = AddFillButton(root, root, "GetButton", "GetButtonPush", 0);
    PlaceAt(*button, kCenter, {kGetButtonX, kGetRowHeight}, kGetButtonSize);
    auto* label = AddChildWith<engine::Text>(*button, "Label");
    Stretch(label->gameObject());
    BodyText(*label, kLabelFontSize, engine::TextAlignment::MiddleCenter).SetText("Get");
    window.GetButton = button;
    window.GetButtonCanvas = button->AddComponent<engine::CanvasGroup>();
    // The animator sits on the button itself, so it is hidden and shown together with it in
    // GetButtonReload.
    window.GetButtonAnim = button->AddComponent<engine::Animator>();
    window.GetButtonAnim->SetController(GetButtonController());
}

}  // namespace

void BuildUnstableCharmWindow(engine::GameObject& root) {
    // Comes first, because everything below stores its reference in this component. AddWindow must
    // also have set Anim, which the next line uses.
    auto* window = AddWindow<UnstableCharmWindow>(root);
    window->Anim->SetController(OpenCloseController());
    window->UnstableCountText = AddChildWith<engine::Text>(root, "UnstableCountText");
    PlaceAt(window->UnstableCountText->gameObject(), kCenter, {0.0f, kTokenRowHeight}, kLineSize);
    CaptionedNumber(*window->UnstableCountText, "Unstable cores");
    AddCharmImage(root, *window);
    window->CharmNameText = AddLine(root, "CharmNameText", kCharmNameHeight, kLineSize, kHeadingFontSize);
    window->CharmEffectText = AddLine(root, "CharmEffectText", kEffectHeight, kEffectSize, kBodyFontSize);
    // Left without a price here; ItemSetUp writes it from UnstableCharmCost when the window opens.
    window->UseUnstableCountText =
        AddLine(root, "UseUnstableCountText", kPriceHeight, kLineSize, kLabelFontSize);
    AddGetButton(root, *window);
    // Built in all cases; AdButtonActiveCheck then shows it only while the cores fall short of the
    // price.
    window->AdButton = AddAdvertButton(root, AdMobManager::AdRewardType::UnstableCharm,
                                       {kAdButtonX, kGetRowHeight}, kAdButtonSize);
}

}  // namespace game
