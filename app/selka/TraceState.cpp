/*
 * Polls the game's singletons and packs what they hold at this moment into one JSON object,
 * keeping nothing between calls. A singleton that does not exist yet is replaced by null, zero, an
 * empty list or a missing entry, so a line can be built early in a run; the engine runtime itself
 * must already exist. The switched-on enemies are gathered once, and both their count and their
 * positions come from that one list, so the two agree.
 */
#include "app/selka/TraceState.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/combat/enemies/EnemyBase.h"
#include "game/combat/player/BulletBase.h"
#include "game/combat/player/GunsBulletPool.h"
#include "game/combat/player/GunsStatus.h"
#include "game/combat/player/PlayerBase.h"
#include "game/core/InGameDataManager.h"
#include "game/core/MainManager.h"
#include "game/core/MapManager.h"
#include "game/core/RecordJson.h"
#include "game/core/TokenStatus.h"
#include "game/flow/ScreenEffectManager.h"

namespace selka {
namespace {

using nlohmann::json;

json Balances() {
    // Starts as an object, since a default json is null: with neither record present the line
    // shows {}.
    json balances = json::object();
    if (const game::InGameDataManager* run = game::InGameDataManager::Instance.get()) {
        balances["ElementCrystal"] = run->ElementCrystal;
        balances["Scrap_Cursed"] = run->Scrap_Cursed;
    }
    if (const game::TokenStatus* account = game::TokenStatus::Instance.get()) {
        // The account's fields join the run's at the same level; update() overwrites on an equal
        // name, so the account's value would win.
        balances.update(game::RecordToJson(*account));
    }
    return balances;
}

// A gun's bullets all hang under its pool; those out of it and not yet erased are in flight.
int BulletsInFlight(const game::GunsStatus* gun) {
    const game::GunsBulletPool* pool = gun ? gun->BulletPool.get() : nullptr;
    if (pool == nullptr) {
        return 0;
    }
    int flying = 0;
    for (const engine::GameObject* child : pool->gameObject().children()) {
        const game::BulletBase* bullet = child->GetComponent<game::BulletBase>();
        // A child counts when it is switched on, carries a bullet component and is not marked
        // isElase; anything else under the pool is passed over.
        if (child->activeSelf() && bullet && !bullet->isElase) {
            ++flying;
        }
    }
    return flying;
}

// An enemy switched off is not in the fight.
std::vector<const engine::GameObject*> LiveEnemies() {
    const game::MapManager* holder = game::MapManager::Instance.get();
    const engine::GameObject* root = holder ? holder->EnemyObjRoot.get() : nullptr;
    // The pointers are borrowed from the scene, so the list is meant for use within the same frame
    // and not for keeping.
    std::vector<const engine::GameObject*> live;
    if (root == nullptr) {
        return live;
    }
    for (const engine::GameObject* enemy : root->children()) {
        if (enemy->activeSelf()) {
            live.push_back(enemy);
        }
    }
    return live;
}

// Where an enemy is seen: its moving body, else (an enemy without an enemy core or a body of its own)
// its own object.
json EnemyPoint(const engine::GameObject& enemy) {
    const game::EnemyBase* core = enemy.GetComponent<game::EnemyBase>();
    // Falls back to the enemy's own object both when it has no core and when the core has no
    // BaseObj.
    const engine::GameObject* body = core && core->BaseObj ? core->BaseObj.get() : &enemy;
    const engine::Vector3 position = body->transform().position();
    return json::array({position.x, position.y});
}

json EnemyPoints(const std::vector<const engine::GameObject*>& enemies) {
    // An explicit array makes a frame without enemies print [] where a default json would print
    // null.
    json points = json::array();
    for (const engine::GameObject* enemy : enemies) {
        points.push_back(EnemyPoint(*enemy));
    }
    return points;
}

json Room() {
    const game::MapManager* holder = game::MapManager::Instance.get();
    const engine::GameObject* room = holder ? holder->InstantMap.get() : nullptr;
    const game::InGameDataManager* run = game::InGameDataManager::Instance.get();
    // All three conditions matter: a loaded map is still reported as no room while the chosen room
    // ID is kNone.
    if (room == nullptr || run == nullptr || run->LastSelectedRoomID == game::InGameDataManager::kNone) {
        return nullptr;
    }
    return json{{"kind", run->LastSelectedRoomType}, {"template", room->name()}};
}

// Facing is the body layer's flip: flipped is "left".
json Heroine(const game::PlayerBase& heroine) {
    const engine::Vector3 position = heroine.transform().position();
    // The order of the tests matters: front() is undefined on an empty list, and its entry may be
    // null. In both cases she counts as facing right.
    const bool isFacingLeft = !heroine.Ren.empty() && heroine.Ren.front() && heroine.Ren.front()->flipX;
    const game::InGameDataManager* run = game::InGameDataManager::Instance.get();
    // Values from the run's record are null without it, so a reader can tell a missing record from
    // a life of 0. Both gun slots are added up, and an empty slot adds 0.
    return json{{"x", position.x},
                {"y", position.y},
                {"facing", isFacingLeft ? "left" : "right"},
                {"life", run ? json(run->Life) : json()},
                {"shield", run ? json(run->ShieldCount) : json()},
                {"reviveShield", heroine.ReviveShieldCount},
                {"dashing", heroine.isMoving},
                {"bullets",
                 BulletsInFlight(heroine.GunsStatus[0].get()) + BulletsInFlight(heroine.GunsStatus[1].get())},
                {"gauge", run ? json(run->ElementValue) : json()}};
}

}  // namespace

json StateLine() {
    const game::MainManager* manager = game::MainManager::Instance.get();
    const game::ScreenEffectManager* effects = game::ScreenEffectManager::Instance.get();
    const std::vector<const engine::GameObject*> enemies = LiveEnemies();
    json line{{"type", "state"},
              {"frame", engine::Time::frameCount()},
              {"scene", engine::Runtime::Current().scenes().activeSceneName()},
              {"timeScale", engine::Time::timeScale()},
              {"control", manager ? json(manager->isPlayerControllEnabled) : json()},
              {"FadeParam", effects ? json(effects->FadeParam) : json()},
              {"balances", Balances()},
              {"enemies", enemies.size()},
              {"enemyAt", EnemyPoints(enemies)},
              {"room", Room()}};
    // Without a heroine the key is left out altogether, unlike control or room, which stay in the
    // line as null.
    if (const game::PlayerBase* heroine = game::PlayerBase::Instance.get()) {
        line["heroine"] = Heroine(*heroine);
    }
    return line;
}

}  // namespace selka
