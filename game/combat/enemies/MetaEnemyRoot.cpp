// A check walks from the anchor through intact neighbours; the anchor itself counts as joined only
// through a neighbour that leads back to it, so an anchor left alone breaks too.
#include "game/combat/enemies/MetaEnemyRoot.h"

#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "game/flow/EffectManager.h"
#include "game/ui/hub/ColorStorage.h"

namespace game {

namespace {

constexpr engine::Color kUncheckedTint{0.0f, 0.0f, 0.0f, 1.0f};
constexpr int kBurstCount = 5;
constexpr float kBurstSize = 0.32f;
constexpr int kBurstType = 0;
constexpr int kBurstColorEntry = 3;

// The walk in DisConnectCheck does not enter a part already marked isCheckOut, so a mark left from
// the last check would cut it short.
void ClearMarks(MetaEnemyParts& part) {
    part.isCheckOut = false;
    part.isDisconnect = false;
    if (part.TestRen) {
        part.TestRen->color = kUncheckedTint;
    }
}

}  // namespace

void MetaEnemyRoot::Awake() {
    for (engine::GameObject* child : gameObject().children()) {
        MetaEnemyParts* part = child->GetComponent<MetaEnemyParts>();
        if (part == nullptr) {
            engine::Log::Warning("MetaEnemyRoot: child " + child->name() + " is no part and is left out");
            continue;
        }
        // Both lists grow together, and a child that is no part enters neither, so index i means
        // the same part in each.
        PartsList.emplace_back(part);
        ResurectionTimeCountList.push_back(PartsResurectionTime);
    }
}

void MetaEnemyRoot::Update() {
    const float dt = engine::Time::deltaTime();
    // Regrowing comes first, so a part switched on in this frame already counts as intact if a
    // check follows.
    RegrowParts(dt);
    PartsCheckTimeCount -= dt;
    if (PartsCheckTimeCount <= 0.0f) {
        CheckParts();
    }
}

void MetaEnemyRoot::RegrowParts(float dt) {
    for (std::size_t i = 0; i < PartsList.size(); ++i) {
        MetaEnemyParts* part = PartsList[i].get();
        if (part == nullptr || part->gameObject().activeSelf() || !part->isJointCheck()) {
            continue;
        }
        ResurectionTimeCountList[i] -= dt;
        if (ResurectionTimeCountList[i] <= 0.0f) {
            // Refilled before the part returns, so its next break waits the full time again. Being
            // on at once, it also counts as an intact neighbour for parts later in this loop.
            ResurectionTimeCountList[i] = PartsResurectionTime;
            part->gameObject().SetActive(true);
        }
    }
}

// Three passes in a fixed order: clear all marks, walk from the anchor, then break the switched-on
// parts the walk did not reach. Breaking during the walk could cut links it has yet to follow.
void MetaEnemyRoot::CheckParts() {
    PartsCheckTimeCount = PartsCheckDelay;
    for (const engine::Ref<MetaEnemyParts>& part : PartsList) {
        if (part) {
            ClearMarks(*part);
        }
    }
    // Without an anchor nothing can be reached, so the check stops here rather than breaking every
    // part.
    if (PartsList.empty() || !PartsList.front()) {
        return;
    }
    // The walk starts even from a switched-off anchor, so its intact neighbours are still reached
    // and kept.
    PartsList.front()->DisConnectCheck();
    for (const engine::Ref<MetaEnemyParts>& part : PartsList) {
        if (part && part->gameObject().activeSelf() && !part->isCheckOut) {
            part->PartsDestroy();
        }
    }
}

void MetaEnemyRoot::OnDisable() {
    if (EffectManager::Instance) {
        EffectManager::Instance->ExplosionEffect_Emit(
            transform().position(), kBurstCount, kBurstSize, kBurstType,
            ColorStorage::ElementTrail_StartColor[kBurstColorEntry]);
    }
}

}  // namespace game
