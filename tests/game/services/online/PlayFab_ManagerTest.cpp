// The online client is a data-template component: the object built from a file naming it becomes the
// client, with the ranking off while there is no backend to say otherwise.
#include "game/services/online/PlayFab_Manager.h"

#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/ComponentTypes.h"

namespace game {
namespace {

TEST(PlayFab_ManagerTest, AFileNamingTheClientBuildsTheOneClientWithTheRankingOff) {
    engine::Runtime runtime;
    RegisterComponentTypes();
    nlohmann::json file = {{"components", {{{"type", "PlayFab_Manager"}}}}};
    engine::Resources::Register<engine::TextAsset>(
        "Test/OnlineClient",
        std::make_shared<const engine::TextAsset>(engine::TextAsset{"OnlineClient", file.dump()}));
    std::shared_ptr<const engine::Template> client = engine::LoadTemplate("Test/OnlineClient");
    ASSERT_NE(client, nullptr);

    engine::GameObject* first = engine::Instantiate(*client);
    ASSERT_TRUE(PlayFab_Manager::Instance);
    EXPECT_EQ(&PlayFab_Manager::Instance->gameObject(), first);
    EXPECT_FALSE(PlayFab_Manager::Instance->isRankingActive);

    engine::Ref<engine::GameObject> second = engine::Instantiate(*client);
    runtime.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(&PlayFab_Manager::Instance->gameObject(), first);
}

}  // namespace
}  // namespace game
