// Built in code and wired the way scene content would hold them. The tap effect covers the screen on
// a screen-space canvas and never catches the pointer itself; its frames are placeholder sprite names.
// The aim line lies in the world and stays hidden until the heroine aims blue.
#include "game/combat/player/TouchInputObjects.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/player/TouchInputManager.h"
#include "game/core/TextNumbers.h"
#include "game/ui/hub/ImageAnim.h"

namespace game {

namespace {

constexpr int kTapEffectFrames = 16;
constexpr float kTapEffectSize = 160.0f;  // canvas units
constexpr float kAimLineWidth = 0.01f;    // world units
constexpr int kAimLinePoints = 2;

std::vector<std::string> TapEffectFrames() {
    std::vector<std::string> frames;
    for (int frame = 0; frame < kTapEffectFrames; ++frame) {
        frames.push_back("UI/TapEffect/TapEffect_" + IntegerText(frame));
    }
    return frames;
}

void AddTapEffect(TouchInputManager& input) {
    engine::GameObject* canvasObject = engine::GameObject::Create("TapEffectCanvas");
    input.TapEffectRootCanvas = canvasObject->AddComponent<engine::Canvas>();
    engine::GameObject* root = engine::GameObject::Create("TapEffectRoot", canvasObject);
    engine::RectTransform& rootRect = engine::RectTransform::Of(*root);
    rootRect.SetAnchors(engine::Vector2::Zero(), engine::Vector2::One());
    rootRect.SetSizeDelta(engine::Vector2::Zero());
    input.TapEffectRootRect = &rootRect;
    engine::GameObject* effect = engine::GameObject::Create("TapEffect", root);
    engine::RectTransform& effectRect = engine::RectTransform::Of(*effect);
    effectRect.SetSize({kTapEffectSize, kTapEffectSize});
    input.EffectImageRect = &effectRect;
    effect->AddComponent<engine::Image>()->raycastTarget = false;
    auto* animation = effect->AddComponent<ImageAnim>();
    animation->SpriteList = TapEffectFrames();
    animation->animmode = ImageAnim::AnimMode::TouchEffect;
    input.imageanim = animation;
}

void AddAimLine(TouchInputManager& input) {
    auto* line = engine::GameObject::Create("AimLine")->AddComponent<engine::LineRenderer>();
    line->SetPositionCount(kAimLinePoints);
    line->startWidth = kAimLineWidth;
    line->endWidth = kAimLineWidth;
    line->SetEnabled(false);
    input.LineRen = line;
}

}  // namespace

TouchInputManager& CreateTouchInput() {
    auto* input = engine::GameObject::Create("TouchInputManager")->AddComponent<TouchInputManager>();
    AddTapEffect(*input);
    AddAimLine(*input);
    return *input;
}

}  // namespace game
