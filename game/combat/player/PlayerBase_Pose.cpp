// The heroine's pose: the elevation of her aim, her facing, the muzzle point and the gun sprite with
// its kick. The tables are by attack element and elevation (0, 45, 90); their x is for a heroine
// facing right and is mirrored while the gun layer is flipped.
#include <array>
#include <optional>

#include "engine/core/Time.h"
#include "engine/math/Vector3.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/ItemResourceStorage.h"

namespace game {

namespace {

// Index of the gun sprite in Ren. The scene builder adds the gun as the fourth layer, so a change
// to the layer order has to be matched here.
constexpr size_t kGunLayer = 3;
constexpr int kBlue = 1;
constexpr int kRed = 0;
using PoseRow = std::array<engine::Vector3, 3>;  // by elevation 0, 45, 90

constexpr PoseRow kMuzzleRedOrGreen{{{0.11f, 0.02f, 0.0f}, {0.08f, 0.06f, 0.0f}, {0.0f, 0.1f, 0.0f}}};
constexpr PoseRow kMuzzleBlue{{{0.07f, 0.01f, 0.0f}, {0.07f, 0.06f, -0.2f}, {0.0f, 0.11f, -0.2f}}};
constexpr PoseRow kKickRed{{{-0.03f, 0.0f, -0.2f}, {-0.02f, -0.02f, -0.2f}, {0.0f, -0.02f, -0.2f}}};
constexpr PoseRow kKickBlueOrGreen{{{-0.02f, 0.0f, -0.2f}, {-0.02f, -0.02f, -0.2f}, {0.0f, -0.02f, -0.2f}}};
constexpr engine::Vector3 kGunRest{0.0f, 0.0f, -0.2f};
constexpr float kGunReturnSpeed = 0.3f;  // units per second

// Turns an elevation into a column of the pose tables. Any value other than 0, 45 or 90 gives no
// index, and the pose methods then leave the gun and muzzle where they are.
std::optional<size_t> ElevationIndex(int elevation) {
    switch (elevation) {
        case 0:
            return 0;
        case 45:
            return 1;
        case 90:
            return 2;
        default:
            return std::nullopt;
    }
}

engine::Vector3 Mirrored(engine::Vector3 place, bool isFlipped) {
    return isFlipped ? engine::Vector3{-place.x, place.y, place.z} : place;
}

// Gives null for green, which has no held sprites here. The elevation is used as an index without
// a check, so it must be 0 to 2, as ElevationIndex returns.
const std::vector<std::string>* HeldGunSprites(int element, size_t elevation) {
    const ItemResourceStorage& catalogue = ItemResourceStorage::Required();
    const std::array<const std::vector<std::string>*, 3> red{
        &catalogue.GunSprite_Red_00, &catalogue.GunSprite_Red_45, &catalogue.GunSprite_Red_90};
    const std::array<const std::vector<std::string>*, 3> blue{
        &catalogue.GunSprite_Blue_00, &catalogue.GunSprite_Blue_45, &catalogue.GunSprite_Blue_90};
    if (element == kRed) {
        return red[elevation];
    }
    return element == kBlue ? blue[elevation] : nullptr;
}

}  // namespace

// Takes degrees from 0 to 360, with 0 straight up and values below 180 on her left. For example,
// 10 and 350 give 90, 18 and 342 give 45, and 54 and 306 give 0. Downward aims such as 180 also
// give 0, so they are drawn level.
int PlayerBase::AnimRadCalc(float SetRad) {
    if (SetRad >= 54.0f && SetRad <= 306.0f) {
        return 0;
    }
    if ((SetRad >= 18.0f && SetRad < 54.0f) || (SetRad > 306.0f && SetRad <= 342.0f)) {
        return 45;
    }
    return 90;
}

void PlayerBase::AimingFlip() {
    if (Ren.empty() || !Ren.front()) {
        return;
    }
    Ren.front()->flipX = AimRad < 180.0f;
    SpriteFlip();
}

// Copies the flip of the front layer to the others. Without a front layer nothing changes, whereas
// SpriteForceFlip needs no leading layer.
void PlayerBase::SpriteFlip() {
    if (Ren.empty() || !Ren.front()) {
        return;
    }
    const bool isFlipped = Ren.front()->flipX;
    for (const engine::Ref<engine::SpriteRenderer>& layer : Ren) {
        if (layer) {
            layer->flipX = isFlipped;
        }
    }
}

void PlayerBase::SpriteForceFlip(bool SetBool) {
    for (const engine::Ref<engine::SpriteRenderer>& layer : Ren) {
        if (layer) {
            layer->flipX = SetBool;
        }
    }
}

// For red at 45 the muzzle sits at (0.08, 0.06), or (-0.08, 0.06) with the gun layer flipped. A
// missing gun layer counts as facing right.
void PlayerBase::ShotPosSet() {
    std::optional<size_t> elevation = ElevationIndex(AnimAimRad);
    if (!ShotPosObj || !elevation) {
        return;
    }
    const PoseRow& row = AttackElement == kBlue ? kMuzzleBlue : kMuzzleRedOrGreen;
    const bool isGunFlipped = Ren.size() > kGunLayer && Ren[kGunLayer] && Ren[kGunLayer]->flipX;
    ShotPosObj->transform().SetLocalPosition(Mirrored(row[*elevation], isGunFlipped));
}

// Throws the gun back in one jump; GunPos_Update then eases it home. Red at elevation 0 starts
// 0.03 units behind its rest, so at 0.3 units per second it is back after about 0.1 seconds.
void PlayerBase::Gun_ShotPosSet() {
    std::optional<size_t> elevation = ElevationIndex(AnimAimRad);
    if (Ren.size() <= kGunLayer || !Ren[kGunLayer] || !elevation) {
        return;
    }
    engine::SpriteRenderer& gun = *Ren[kGunLayer];
    const PoseRow& row = AttackElement == kRed ? kKickRed : kKickBlueOrGreen;
    gun.transform().SetLocalPosition(Mirrored(row[*elevation], gun.flipX));
}

void PlayerBase::GunPos_Update() {
    if (Ren.size() <= kGunLayer || !Ren[kGunLayer]) {
        return;
    }
    engine::Transform& gun = Ren[kGunLayer]->transform();
    gun.SetLocalPosition(
        engine::MoveTowards(gun.localPosition(), kGunRest, kGunReturnSpeed * engine::Time::deltaTime()));
}

// The red gun is drawn level while the animator readies it, whatever the aim.
void PlayerBase::GunsSpriteSet() {
    if (!isAttackMode || Ren.size() <= kGunLayer || !Ren[kGunLayer]) {
        return;
    }
    std::optional<size_t> elevation = ElevationIndex(AnimAimRad);
    if (AttackElement == kRed && GetAnimClipName() == "AttackReady") {
        elevation = 0;
    }
    // Green yields null and returns below, so AttackElement is 0 or 1 by the time it indexes
    // GunsStatus.
    const std::vector<std::string>* sprites = elevation ? HeldGunSprites(AttackElement, *elevation) : nullptr;
    if (!sprites) {
        return;
    }
    if (const ::game::GunsStatus* gun = GunsStatus[static_cast<size_t>(AttackElement)].get()) {
        Ren[kGunLayer]->sprite = ItemResourceStorage::SpriteAt(*sprites, gun->GunID);
    }
}

// Empty without an animator or a current state, so a comparison with a state name simply fails.
std::string PlayerBase::GetAnimClipName() const {
    return PlayerAnim && PlayerAnim->hasCurrentState() ? PlayerAnim->currentStateName() : std::string();
}

}  // namespace game
