// The parts the room objects' window templates share. Each window starts hidden, since the hub shows
// it; each animates in unscaled time, since it stops time while it is open, and hides itself at the end
// of its close; its close button and the back key close it. Spending is done with hold-to-confirm
// buttons.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/run/map/AccessPointWindow.h"
#include "game/shell/AdMobManager.h"
#include "game/ui/hub/TokenReloader.h"
#include "game/ui/hub/WidgetPlacement.h"
#include "game/ui/hub/WindowAnimDisabler.h"
#include "game/ui/hub/WindowConventions.h"

namespace game::access_window_parts {

// The windows stack their parts down the middle of the screen; heights are of centres above its middle.
inline constexpr engine::Vector2 kWideButtonSize{640.0f, 150.0f};
inline constexpr engine::Vector2 kLineSize{900.0f, 90.0f};
inline constexpr float kTokenRowHeight = 760.0f;
inline constexpr float kUseCountHeight = 620.0f;
inline constexpr float kRerollHeight = -640.0f;
inline constexpr float kCloseHeight = -820.0f;
inline constexpr engine::Vector2 kOfferIconSize{150.0f, 150.0f};
inline constexpr float kOfferIconInset = 30.0f;
inline constexpr engine::Vector2 kOfferSpacing{24.0f, 30.0f};

engine::GameObject* AddButtonObject(engine::GameObject& parent, const std::string& name);

// A labelled button whose centre sits `height` above the screen's middle.
template <class Window, class Handler>
engine::GameObject* AddButton(engine::GameObject& parent, const std::string& name, Window* window,
                              Handler handler, const std::string& label, float height) {
    engine::GameObject* button = AddButtonObject(parent, name);
    PlaceAt(*button, kCenter, {0.0f, height}, kWideButtonSize);
    ButtonFace(*button, label);
    button->GetComponent<engine::Button>()->onClick.AddListener(window, handler);
    return button;
}

// A hold that sends `method` with `argument` to `target`.
engine::GameObject* AddFillButton(engine::GameObject& parent, engine::GameObject& target,
                                  const std::string& name, const std::string& method, int argument);

// The hidden root of a window with its group, animator, backdrop, back key and close button.
template <class Window>
Window* AddWindow(engine::GameObject& root) {
    root.SetActive(false);
    auto* window = root.AddComponent<Window>();
    window->canvasgroup = root.AddComponent<engine::CanvasGroup>();
    window->Anim = AddWindowAnimator(root, "ObjectDisable");
    root.AddComponent<WindowAnimDisabler>()->TargetObj = &root;
    ModalBackdrop(root);
    AddBackTarget(root, "WindowClose");
    AddButton(root, "CloseButton", window, &Window::WindowClose, "Close", kCloseHeight);
    return window;
}

// The icon at the offer's left and its name filling the rest; the game writes the name.
OfferButton OfferParts(engine::GameObject& button);

// The hold-to-confirm reroll button, sending "RerollButtonPush" to the root; returns its count label.
engine::Text* AddRerollButton(engine::GameObject& root, engine::Ref<engine::GameObject>& rerollButton);

// The counts of the run currency and the two crystals, side by side along the top.
TokenReloader* AddTokenCounter(engine::GameObject& root);

engine::Text* AddUseCount(engine::GameObject& root);

// The hidden advert button asking for `type`, its centre `position` from the screen's middle; its face
// shows what the advert brings.
engine::GameObject* AddAdvertButton(engine::GameObject& root, AdMobManager::AdRewardType type,
                                    engine::Vector2 position, engine::Vector2 size);

// A dark cover with "Sold out" over the whole of its parent.
void PlaceSoldOut(engine::GameObject& soldOut);

}  // namespace game::access_window_parts
