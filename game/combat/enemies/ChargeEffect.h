// The full-charge indicator of the heroine's red gun: an animated sprite that shows up, with one sound,
// while a charge gun holds its full charge, and is hidden at its first frame again otherwise. It lives
// with the heroine and draws with its own sprite renderer unless one is wired.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class GunsStatus;

class ChargeEffect : public engine::Behaviour {
public:
    static constexpr int kFullChargeSound = 9;

    engine::Ref<engine::SpriteRenderer> Ren;
    std::vector<std::string> Sprites;  // the animation's frames, by sprite id
    int AnimNum = 0;                   // the frame shown
    float AnimSpeed = 1.0f;            // seconds per frame
    float AnimCount = 0.0f;            // seconds since the last frame
    SELKA_FIELDS(Sprites, AnimSpeed)

protected:
    void Awake() override;
    void Update() override;

private:
    static bool isFullyCharged(const GunsStatus* gun);
    void Hide();
    void Show();
    void Animate(float seconds);
    void ShowFrame();
};

}  // namespace game
