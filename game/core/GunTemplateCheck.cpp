/*
 * Checks a gun template by building a probe copy of it and reading the copy's GunsStatus. The
 * checks run from the buff id through the sounds and the pool to each bullet, which is probed in
 * turn for its BulletBase. Each check returns a message, where an empty string means no fault, and
 * the first message found is the one the caller gets.
 */
#include "game/core/GunTemplateCheck.h"

#include "engine/core/GameObject.h"
#include "game/combat/player/BulletBase.h"
#include "game/combat/player/GunsBulletPool.h"
#include "game/combat/player/GunsStatus.h"
#include "game/combat/player/ZorizaBase.h"
#include "game/core/TemplateProbe.h"

namespace game {
namespace {

using engine::GameObject;

std::string Entry(const char* field, size_t index) {
    return std::string(field) + "[" + std::to_string(index) + "]";
}

std::string SoundsFault(const char* field,
                        const std::vector<std::shared_ptr<const engine::AudioClip>>& clips) {
    for (size_t index = 0; index < clips.size(); ++index) {
        if (clips[index] == nullptr) {
            return Entry(field, index) + " is not a sound";
        }
    }
    return "";
}

// A bullet plays its hit sound from the gun's HitSE, and a bomb bullet's blast plays entry 1 of it.
std::string BulletFault(const GunsStatus& gun, size_t index) {
    const std::string name = Entry("Bullet", index);
    if (gun.Bullet[index] == nullptr) {
        return name + " is not a template";
    }
    // The bullet is itself a template, so its stats can be read only from a built copy.
    TemplateProbe bullet(*gun.Bullet[index]);
    const BulletBase* stats = bullet.root().GetComponent<BulletBase>();
    if (stats == nullptr) {
        return name + " has no BulletBase";
    }
    // A gun without hit sounds fails here even for SoundID 0, since index 0 is already past an
    // empty list.
    if (stats->SoundID < 0 || static_cast<size_t>(stats->SoundID) >= gun.HitSE.size()) {
        return name + " plays HitSE[" + std::to_string(stats->SoundID) + "], past the gun's " +
               std::to_string(gun.HitSE.size()) + " hit sounds";
    }
    // With one hit sound, a SoundID of 0 passes the check above, but a bomb bullet still fails
    // here because its blast needs entry 1.
    if (stats->bullettype == BulletBase::BulletType::Bomb && gun.HitSE.size() < 2) {
        return name + " blasts, but the gun has no blast sound HitSE[1]";
    }
    return "";
}

// Extra pooling counts are accepted; too few are a fault.
std::string PoolFault(const GunsStatus& gun, const GameObject& root) {
    if (gun.BulletPoolingCount.size() < gun.Bullet.size()) {
        return "BulletPoolingCount has " + std::to_string(gun.BulletPoolingCount.size()) + " entries for " +
               std::to_string(gun.Bullet.size()) + " bullets";
    }
    // With no counts there are no bullets either, as the check above has shown, so no pool child
    // is needed.
    if (gun.BulletPoolingCount.empty()) {
        return "";
    }
    for (const GameObject* child : root.children()) {
        if (child->name() == GunsBulletPool::kObjectName && child->GetComponent<GunsBulletPool>()) {
            return "";
        }
    }
    return std::string("no child ") + GunsBulletPool::kObjectName + " with a GunsBulletPool";
}

std::string StatsFault(const GunsStatus& gun, const GameObject& root) {
    if (gun.BuffID != GunsStatus::kNoBuff &&
        (gun.BuffID < 0 || static_cast<size_t>(gun.BuffID) >= ZorizaBase::kPassiveCount)) {
        return "BuffID " + std::to_string(gun.BuffID) + " is no companion passive flag";
    }
    // All three checks run before the loop starts; their order only decides which fault is
    // reported first.
    for (const std::string& fault :
         {SoundsFault("ShotSE", gun.ShotSE), SoundsFault("HitSE", gun.HitSE), PoolFault(gun, root)}) {
        if (!fault.empty()) {
            return fault;
        }
    }
    // Bullets come last, and the lowest faulty index is reported.
    for (size_t index = 0; index < gun.Bullet.size(); ++index) {
        if (std::string fault = BulletFault(gun, index); !fault.empty()) {
            return fault;
        }
    }
    return "";
}

}  // namespace

std::string FindGunTemplateFault(const engine::Template& gun) {
    TemplateProbe probe(gun);
    // A template without stats is given default ones, which need nothing.
    const GunsStatus* stats = probe.root().GetComponent<GunsStatus>();
    return stats ? StatsFault(*stats, probe.root()) : "";
}

}  // namespace game
