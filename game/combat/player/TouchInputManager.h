// The single-pointer drag input of the run scene: a press, the drag measured from the press point and
// the release become three calls on the heroine; it also owns the tap effect and the aim line.
// Positions are screen pixels with y up and z 0. Nothing of the gesture is read while the heroine
// moves, a gimmick holds her or player control is off, and a selected "Button" keeps the finger.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/hub/ImageAnim.h"

namespace game {

class TouchInputManager : public engine::Behaviour, public engine::Singleton<TouchInputManager> {
public:
    engine::Ref<engine::RectTransform> TapEffectRootRect;
    engine::Ref<engine::RectTransform> EffectImageRect;
    engine::Ref<ImageAnim> imageanim;
    engine::Ref<engine::Canvas> TapEffectRootCanvas;
    engine::Ref<engine::LineRenderer> LineRen;  // two points, shown and placed by the heroine
    engine::Ref<engine::EventSystem> eventsystem;
    // From an accepted press until an accepted release; the heroine's AnimReset clears it to cancel.
    bool isTouch = false;
    engine::Vector3 TouchBeforePos;
    engine::Vector3 TouchAfterPos;
    std::vector<engine::Color> ColorPattern{engine::Color::White(), engine::Color(1.0f, 0.0f, 0.0f, 1.0f)};

    static int AimInvertGet();
    // True when the drag is strictly longer than the dead margin.
    bool DeadMarginCheck() const;
    // World positions; the line is drawn in front of the scene.
    void LineRenPosSet(engine::Vector3 SetBeforePos, engine::Vector3 SetAfterPos);
    // An id outside ColorPattern is refused with a log line.
    void LineColorSet(int SetColorID);

protected:
    void Awake() override { RegisterInstance(*this); }
    void Start() override;
    void Update() override;

    // The three calls on the heroine; virtual so that a test can watch the gesture they carry.
    virtual void OnTouchDown();
    virtual void OnTouchDrag(float SetRad);
    virtual void OnTouchUp();

private:
    static bool isInputLocked();
    static engine::Vector3 PointerPosition();
    bool isButtonCheck() const;
    float InputRad() const;
    void TapEffect(engine::Vector2 SetTargetPos);
    void Press();
    void Hold();
    void Release();
};

}  // namespace game
