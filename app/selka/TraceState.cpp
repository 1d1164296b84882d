#include "app/selka/TraceState.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/core/InGameDataManager.h"
#include "game/core/MainManager.h"
#include "game/core/RecordJson.h"
#include "game/core/TokenStatus.h"
#include "game/flow/ScreenEffectManager.h"

namespace selka {
namespace {

using nlohmann::json;

json Balances() {
    json balances = json::object();
    if (const game::InGameDataManager* run = game::InGameDataManager::Instance.get()) {
        balances["ElementCrystal"] = run->ElementCrystal;
        balances["Scrap_Cursed"] = run->Scrap_Cursed;
    }
    if (const game::TokenStatus* account = game::TokenStatus::Instance.get()) {
        balances.update(game::RecordToJson(*account));
    }
    return balances;
}

}  // namespace

json StateLine() {
    const game::MainManager* manager = game::MainManager::Instance.get();
    const game::ScreenEffectManager* effects = game::ScreenEffectManager::Instance.get();
    return json{{"type", "state"},
                {"frame", engine::Time::frameCount()},
                {"scene", engine::Runtime::Current().scenes().activeSceneName()},
                {"timeScale", engine::Time::timeScale()},
                {"control", manager ? json(manager->isPlayerControllEnabled) : json()},
                {"FadeParam", effects ? json(effects->FadeParam) : json()},
                {"balances", Balances()}};
}

}  // namespace selka
