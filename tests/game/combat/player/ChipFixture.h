// The booted heroine and companion with player control on and an enemy aim point in clear sight to the
// companion's right, so the companion aims and shoots by itself. Chips are made as content makes them
// (a green status, its GreenGun, a child "BulletPool" and bullet templates) and hung under the
// companion's chip root in the order they are made, their shots filled as a reload leaves them.
#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "game/combat/player/GreenGun.h"
#include "game/combat/player/ZorizaBase.h"
#include "game/core/MainManager.h"
#include "tests/game/combat/player/GunFixture.h"

namespace game {

class ChipFixture : public GunFixture {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        GunFixture::SetUp();
        companion().transform().SetPosition({0.0f, 0.0f, 0.0f});
        target = engine::GameObject::Create("Target");
        target->SetTag("EnemyTargetPoint");
        target->transform().SetPosition({1.0f, 0.0f, 0.0f});
    }

    static ZorizaBase& companion() { return *ZorizaBase::Instance; }

    // A chip of the id and shot type with 3 shots a turn 0.05 s apart, one bullet each, no pause of
    // its own; adjust changes its status and behaviour before it is equipped.
    GreenGun& Equip(int id, GunsStatus::ShotType type,
                    std::function<void(GunsStatus&, GreenGun&)> adjust = {}) {
        // The companion stands still while the chip is made, so the rotation starts with the full set.
        MainManager::Required().isPlayerControllEnabled = false;
        GunsStatus& status = MakeGun<GreenGun>(GunsStatus::GunType::Green, id, [type](GunsStatus& made) {
            made.shottype = type;
            made.ShotRecast = 0.0f;
            made.BurstShotCount = 1;
        });
        GreenGun& chip = *status.GetComponent<GreenGun>();
        chip.ShotRecastTime = 0.05f;
        if (adjust) {
            adjust(status, chip);
        }
        chip.ShotCount = static_cast<float>(chip.MaxShotCount);
        chip.ShotRecastTimeCount = chip.ShotRecastTime;
        status.transform().SetParent(&companion().GunsRoot->transform());
        companion().GetGunStatus();
        MainManager::Required().isPlayerControllEnabled = true;
        return chip;
    }

    // Takes every chip away and leaves the companion between rotations, with nothing to wait out.
    void StartOver() {
        companion().ResetChip();
        Frames(1);
        companion().isReloadTime = false;
        companion().ReloadTimeCount = 0.0f;
        companion().GunChangeTimeCount = 0.0f;
        companion().isGunUsed = false;
        companion().UseGunID = 0;
    }

    static GunsStatus& StatusOf(GreenGun& chip) { return *chip.Status; }

    void Frames(int count) { GunFixture::Frames(count, kFrame); }
    // Steps frames until the companion is reloading, at most `limit`; false when it never got there.
    bool RunToReload(int limit = 600) {
        for (int frame = 0; frame < limit && !companion().isReloadTime; ++frame) {
            Frames(1);
        }
        return companion().isReloadTime;
    }

    engine::GameObject* target = nullptr;
};

}  // namespace game
