// The attack warning an enemy shows before it strikes, taken from the shared object pool: a thin line
// from the attacker along its aim to the first wall, and the attacker's element marker at its start,
// both shrinking away until its half second has run out and it goes back to the pool. A template cannot
// hold references, so the line is the object's own line renderer and the markers are the children named
// in MarkerNames; a template without them shows less and still lives its half second.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/LineRenderer.h"

namespace game {

class AttackLineEffect : public engine::Behaviour {
public:
    struct MarkerNames {
        static constexpr const char* LineRoot = "LineRoot";
        static constexpr const char* SquareLine = "SquareLine";  // element 0
        static constexpr const char* DeltaLine = "DeltaLine";    // element 1
        static constexpr const char* PurpleLine = "PurpleLine";  // element 4
    };

    static constexpr float LineWidth = 0.02f;   // start width; the far end starts five times as wide
    static constexpr float EffectSpeed = 5.0f;  // share of the widths lost per second
    static constexpr float ElaseTime = 0.5f;    // seconds
    static constexpr engine::Vector2 MakerSize{1.5f, 1.5f};
    static constexpr float kMarkerShrinkSpeed = 5.0f;  // scale units per second
    static constexpr float kSightLength = 10.0f;       // the line ends here when no wall lies nearer

    engine::Ref<engine::LineRenderer> LineRen;
    engine::Ref<engine::GameObject> LineRoot;
    engine::Ref<engine::GameObject> SquareLine;
    engine::Ref<engine::GameObject> DeltaLine;
    engine::Ref<engine::GameObject> PurpleLine;
    float ElaseTimeCount = 0.0f;  // seconds left
    // What the latest ParamSet was given.
    int Element = 0;
    bool isLineActive = false;

    void ParamSet(int SetElement, bool SetLineActive);
    // The line from the effect to the first wall ahead along its up vector.
    void PosSet();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void ShowMarkerOf(int element);
    void ShrinkLine(float seconds);
    void End();
};

}  // namespace game
