// Pops its object in from a collapsed scale after a random delay of up to half a second, so the
// elements of one window appear one after another in a different order each opening.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/FieldEnum.h"
#include "engine/core/Fields.h"
#include "engine/math/Vector3.h"

namespace game {

class UI_Anim_RandomPopRect : public engine::Behaviour {
public:
    enum class OpenType { XY = 0, X = 1, Y = 2 };
    static constexpr float kMaxDelay = 0.5f;    // seconds, drawn unseeded
    static constexpr float kScaleSpeed = 5.0f;  // scale units per second

    OpenType opentype = OpenType::XY;
    SELKA_FIELDS(opentype)

    engine::Vector3 TargetSize = engine::Vector3::One();
    float RandomDelay = 0.0f;

    // Collapses the scale along the open axes and draws a new delay.
    void UI_Animation();
    engine::MessageResult ReceiveMessage(std::string_view method, engine::MessageArg argument) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace game

template <>
struct engine::FieldEnumCount<game::UI_Anim_RandomPopRect::OpenType> {
    static constexpr int value = 3;
};
