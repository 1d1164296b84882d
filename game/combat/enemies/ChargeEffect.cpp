#include "game/combat/enemies/ChargeEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/combat/player/GunsStatus.h"
#include "game/combat/player/PlayerBase.h"
#include "game/flow/SoundPool.h"

namespace game {

void ChargeEffect::Awake() {
    if (!Ren) {
        Ren = gameObject().GetComponent<engine::SpriteRenderer>();
    }
}

// Slot 0 holds her red gun; without a heroine or a gun there is no charge to show.
void ChargeEffect::Update() {
    const GunsStatus* red = PlayerBase::Instance ? PlayerBase::Instance->GunsStatus[0].get() : nullptr;
    if (!isFullyCharged(red)) {
        Hide();
        return;
    }
    if (Ren && !Ren->enabled()) {
        Show();
    }
    Animate(engine::Time::deltaTime());
}

bool ChargeEffect::isFullyCharged(const GunsStatus* gun) {
    return gun != nullptr && gun->shottype == GunsStatus::ShotType::Charge &&
           gun->ChargeTimeCount >= gun->ChargeTime;
}

void ChargeEffect::Hide() {
    if (Ren) {
        Ren->SetEnabled(false);
    }
    AnimCount = 0.0f;
    AnimNum = 0;
}

// It shows up at its first frame, not at the one it was hidden on.
void ChargeEffect::Show() {
    if (SoundPool::Instance) {
        SoundPool::Instance->PlaySoundID(kFullChargeSound, 0.0f, 1.0f, false);
    }
    Ren->SetEnabled(true);
    ShowFrame();
}

void ChargeEffect::Animate(float seconds) {
    AnimCount += seconds;
    if (AnimCount < AnimSpeed) {
        return;
    }
    AnimCount = 0.0f;
    AnimNum = AnimNum + 1 < static_cast<int>(Sprites.size()) ? AnimNum + 1 : 0;
    ShowFrame();
}

void ChargeEffect::ShowFrame() {
    if (Ren && AnimNum < static_cast<int>(Sprites.size())) {
        Ren->sprite = Sprites[static_cast<size_t>(AnimNum)];
    }
}

}  // namespace game
