/*
 * Shows one line of text that follows the heroine until its time runs out. FlyTextPop sets the
 * text, colour and time; Update moves the canvas, counts down and hides the label. ElaseTimeCount
 * alone decides whether a line counts as showing.
 */
#include "game/ui/battle/FlyTextCanvas.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "game/combat/player/PlayerBase.h"

namespace game {

FlyTextCanvas* FlyTextCanvas::CreateInScene() {
    engine::GameObject* root = engine::GameObject::Create("FlyTextCanvas");
    root->AddComponent<engine::Canvas>();
    auto* canvas = root->AddComponent<FlyTextCanvas>();
    engine::GameObject* label = engine::GameObject::Create("FlyText", root);
    canvas->FlyText = label->AddComponent<engine::Text>();
    label->SetActive(false);
    return canvas;
}

void FlyTextCanvas::Awake() {
    RegisterInstance(*this);
}

void FlyTextCanvas::FlyTextPop(std::string SetString, engine::Color SetColor, float SetElaseTime) {
    // A different text replaces the current line at once, and the same text is accepted again once
    // its time is up.
    if (!FlyText || (isShowing() && FlyText->text() == SetString)) {
        return;
    }
    FlyText->SetText(std::move(SetString));
    FlyText->color = SetColor;
    FlyText->gameObject().SetActive(true);
    ElaseTimeCount = SetElaseTime;
}

void FlyTextCanvas::Update() {
    if (!isShowing()) {
        return;
    }
    if (PlayerBase::Instance) {
        transform().SetPosition(PlayerBase::Instance->transform().position());
    }
    // Unscaled time lets the line run out even while the game's time scale is 0.
    ElaseTimeCount -= engine::Time::unscaledDeltaTime();
    // Catches the frame in which the time runs out: 0.01 left minus 0.016 is below 0, so the label
    // is hidden now, and later frames return at the top.
    if (!isShowing() && FlyText) {
        FlyText->gameObject().SetActive(false);
    }
}

}  // namespace game
