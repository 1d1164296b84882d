/*
 * Draws a short-lived line from the object along its up direction to the first ground hit, with a
 * marker chosen by element. Enabling the object restarts the countdown, widths and marker scale;
 * ParamSet picks the colour, the marker and whether the line shows. Each update then shrinks line
 * and markers and aims the line again, until the countdown runs out and the object goes back to
 * the pool.
 */
#include "game/combat/enemies/AttackLineEffect.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/enemies/AttackHits.h"
#include "game/combat/enemies/TemplateParts.h"
#include "game/ui/hub/ColorStorage.h"

namespace game {

namespace {

void ShowIf(const engine::Ref<engine::GameObject>& marker, bool shown) {
    if (marker) {
        marker->SetActive(shown);
    }
}

}  // namespace

// Parts wired before the effect wakes are kept.
void AttackLineEffect::Awake() {
    if (!LineRen) {
        LineRen = gameObject().GetComponent<engine::LineRenderer>();
    }
    if (LineRen) {
        LineRen->SetPositionCount(2);
    }
    template_parts::FindPart(gameObject(), LineRoot, MarkerNames::LineRoot);
    template_parts::FindPart(gameObject(), SquareLine, MarkerNames::SquareLine);
    template_parts::FindPart(gameObject(), DeltaLine, MarkerNames::DeltaLine);
    template_parts::FindPart(gameObject(), PurpleLine, MarkerNames::PurpleLine);
}

void AttackLineEffect::OnEnable() {
    // A pooled object comes back with its countdown spent and its line and markers shrunk, so all
    // of them are set afresh on each enable.
    ElaseTimeCount = ElaseTime;
    if (LineRen) {
        LineRen->startWidth = LineWidth;
        LineRen->endWidth = LineWidth * 5.0f;
    }
    PosSet();
    if (LineRoot) {
        LineRoot->transform().SetLocalScale({MakerSize.x, MakerSize.y, 0.0f});
    }
}

void AttackLineEffect::ParamSet(int SetElement, bool SetLineActive) {
    Element = SetElement;
    isLineActive = SetLineActive;
    const auto& colours = ColorStorage::ElementTrail_StartColor;
    // An element outside the table leaves the line's previous colour in place; the line switch and
    // the markers below are still applied.
    if (SetElement < 0 || SetElement >= static_cast<int>(colours.size())) {
        engine::Log::Warning("AttackLineEffect: no colour for element " + std::to_string(SetElement));
    } else if (LineRen) {
        LineRen->startColor = colours[static_cast<size_t>(SetElement)];
        LineRen->endColor = LineRen->startColor;
    }
    if (LineRen) {
        LineRen->SetEnabled(SetLineActive);
    }
    ShowMarkerOf(SetElement);
}

void AttackLineEffect::ShowMarkerOf(int element) {
    // Elements without a marker here, such as 2 and 3, hide all three, which also clears the
    // marker left by an earlier use.
    ShowIf(SquareLine, element == 0);
    ShowIf(DeltaLine, element == 1);
    ShowIf(PurpleLine, element == 4);
}

void AttackLineEffect::PosSet() {
    if (!LineRen) {
        return;
    }
    const engine::Vector2 start = transform().position();
    const engine::Vector2 aim = transform().up();
    const engine::RaycastHit2D wall =
        engine::Physics2D::Raycast(start, aim, kSightLength, attack_hits::kGroundLayer);
    LineRen->SetPosition(0, start);
    // With no ground within kSightLength the line ends at that full distance along the aim.
    LineRen->SetPosition(1, wall ? wall.point : start + aim * kSightLength);
}

void AttackLineEffect::Update() {
    const float seconds = engine::Time::deltaTime();
    ElaseTimeCount -= seconds;
    if (LineRoot) {
        engine::Transform& markers = LineRoot->transform();
        const engine::Vector2 shrunk = engine::MoveTowards(engine::Vector2(markers.localScale()),
                                                           engine::Vector2{}, kMarkerShrinkSpeed * seconds);
        markers.SetLocalScale(shrunk);
    }
    // Checked before the line is shrunk and aimed, so that PosSet cannot stretch it out again
    // after End has collapsed it.
    if (ElaseTimeCount <= 0.0f) {
        End();
        return;
    }
    ShrinkLine(seconds);
    PosSet();
}

void AttackLineEffect::ShrinkLine(float seconds) {
    if (!LineRen) {
        return;
    }
    // The width falls by a share of what is left: at EffectSpeed 2, a 0.1 s frame keeps 0.8 of it.
    // The clamp stops a long frame from turning the width negative.
    const float kept = 1.0f - engine::Mathf::Clamp01(EffectSpeed * seconds);
    LineRen->startWidth *= kept;
    LineRen->endWidth *= kept;
}

void AttackLineEffect::End() {
    if (LineRen) {
        // Both points meet at the object, so no stale line from this use is left in the renderer.
        const engine::Vector3 here = transform().position();
        LineRen->SetPosition(0, here);
        LineRen->SetPosition(1, here);
    }
    attack_hits::ReturnToPool(gameObject());
}

}  // namespace game
