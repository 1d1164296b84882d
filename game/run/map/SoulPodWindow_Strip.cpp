/*
 * Keeps the window's number strip current and eases its moving parts back to rest. TokenReload
 * writes the run's and the heroine's figures when called, while the two update methods each move
 * one step per call. An icon that AppendLine has enlarged to 64 shrinks back to 32 through
 * IconSizeUpdate.
 */
#include <string>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/InGameDataManager.h"
#include "game/core/TextNumbers.h"
#include "game/run/map/SoulPodWindow.h"

namespace game {
namespace {

constexpr engine::Vector2 kIconRestSize{32.0f, 32.0f};
constexpr float kIconShrinkSpeed = 50.0f;
constexpr float kFrameTurnRate = 10.0f;
constexpr float kFrameShrinkSpeed = 4.0f;

// Cursed scrap, the two crystals, shields held and capacity.
enum TokenLine { kScrapLine = 0, kCrystal0Line = 1, kCrystal1Line = 2, kShieldLine = 3 };

// A text that is absent from the list or unassigned is skipped, so the other lines are still
// written.
void SetToken(const std::vector<engine::Ref<engine::Text>>& tokens, TokenLine line, std::string text) {
    const size_t index = static_cast<size_t>(line);
    if (index < tokens.size() && tokens[index]) {
        tokens[index]->SetText(std::move(text));
    }
}

}  // namespace

// Needs both the run record and the heroine; if either is missing, the strip keeps its old
// figures.
void SoulPodWindow::TokenReload() {
    const InGameDataManager* run = InGameDataManager::Instance.get();
    PlayerBase* heroine = PlayerBase::Instance.get();
    if (!run || !heroine) {
        return;
    }
    const int maxLife = heroine->GetMaxLife();
    SetToken(TokenText, kScrapLine, IntegerText(run->Scrap_Cursed));
    SetToken(TokenText, kCrystal0Line, IntegerText(run->ElementCrystal[0]));
    SetToken(TokenText, kCrystal1Line, IntegerText(run->ElementCrystal[1]));
    SetToken(TokenText, kShieldLine,
             IntegerText(run->ShieldCount) + "/" + IntegerText(heroine->GetMaxShield()));
    if (LifeSlider) {
        // The maximum goes in before the value, so that the life is set against the new range.
        LifeSlider->SetMaxValue(static_cast<float>(maxLife));
        LifeSlider->SetValue(static_cast<float>(run->Life));
    }
    if (MaxLifeCount_Text) {
        MaxLifeCount_Text->SetText(IntegerText(maxLife));
    }
    if (LifeCount_Text) {
        LifeCount_Text->SetText(IntegerText(run->Life));
    }
}

// Uses unscaled time, so the icons keep shrinking while game time is slowed or stopped.
void SoulPodWindow::IconSizeUpdate() {
    const float step = kIconShrinkSpeed * engine::Time::unscaledDeltaTime();
    for (const engine::Ref<engine::RectTransform>& icon : IconRect) {
        if (icon) {
            icon->SetSizeDelta(engine::MoveTowards(icon->sizeDelta(), kIconRestSize, step));
        }
    }
}

void SoulPodWindow::FrameUpdate(float dt) {
    // At 60 frames a second this is about 0.17 of the remaining turn per frame; from 0.1 seconds
    // upwards the clamp holds it at 1, so a long frame cannot turn past the target.
    const float fraction = engine::Mathf::Clamp01(kFrameTurnRate * dt);
    // Frames and target angles are paired by index, and the shorter list sets the end.
    for (size_t frame = 0; frame < BG_FrameRect.size() && frame < BG_FrameRad.size(); ++frame) {
        engine::RectTransform* rect = BG_FrameRect[frame].get();
        if (!rect) {
            continue;
        }
        engine::Transform& placed = rect->transform();
        placed.SetLocalRotation(
            engine::Mathf::NlerpAngle(placed.localRotation(), BG_FrameRad[frame], fraction));
        placed.SetLocalScale(
            engine::MoveTowards(placed.localScale(), engine::Vector3::One(), kFrameShrinkSpeed * dt));
    }
}

}  // namespace game
