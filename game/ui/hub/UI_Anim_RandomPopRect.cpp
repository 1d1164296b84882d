// The scale it has when it is created is the one it grows back to.
#include "game/ui/hub/UI_Anim_RandomPopRect.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void UI_Anim_RandomPopRect::Awake() {
    // Must be read before UI_Animation collapses the scale, or there would be nothing to grow back
    // to.
    TargetSize = transform().localScale();
}

void UI_Anim_RandomPopRect::OnEnable() {
    UI_Animation();
}

void UI_Anim_RandomPopRect::UI_Animation() {
    switch (opentype) {
        case OpenType::XY:
            transform().SetLocalScale({0.0f, 0.0f, 1.0f});
            break;
        case OpenType::X:
            // The axis that does not open keeps its full size from the start, so the object
            // unfolds from a line.
            transform().SetLocalScale({0.0f, TargetSize.y, 1.0f});
            break;
        case OpenType::Y:
            transform().SetLocalScale({TargetSize.x, 0.0f, 1.0f});
            break;
    }
    RandomDelay = engine::Random::Global().Range(0.0f, kMaxDelay);
}

void UI_Anim_RandomPopRect::Update() {
    const float frameTime = engine::Time::unscaledDeltaTime();
    RandomDelay -= frameTime;
    // The delay keeps falling below zero, so this stays true and growth goes on each frame until a
    // new delay is drawn. An X opening from 0 to 1 takes 1 / 5 = 0.2 s.
    if (RandomDelay <= 0.0f) {
        transform().SetLocalScale(
            engine::MoveTowards(transform().localScale(), TargetSize, kScaleSpeed * frameTime));
    }
}

engine::MessageResult UI_Anim_RandomPopRect::ReceiveMessage(std::string_view method,
                                                            engine::MessageArg argument) {
    // Being callable by message, the pop can be replayed without disabling the object.
    static const engine::MessageTable<UI_Anim_RandomPopRect> table{
        {"UI_Animation", &UI_Anim_RandomPopRect::UI_Animation}};
    return table.Dispatch(*this, method, argument);
}

}  // namespace game
