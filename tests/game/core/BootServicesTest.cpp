// The services that live from boot to exit are never stood in for: a game call that reads one after it
// is gone stops at one assertion naming that service, instead of playing on with a made-up value.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Assert.h"
#include "game/core/AchieveManager.h"
#include "game/core/ConfigHolder.h"
#include "game/core/DataSaveRoot.h"
#include "game/core/ExcelSheetManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GunModsStatus.h"
#include "game/core/InGameDataManager.h"
#include "game/core/ItemManager.h"
#include "game/core/ItemResourceStorage.h"
#include "game/core/MainManager.h"
#include "game/core/SkillTreeStatus.h"
#include "game/core/TokenStatus.h"
#include "game/core/UnlockManager.h"
#include "tests/game/core/RecordsFixture.h"

namespace game {
namespace {

// Turns a failed assertion into an exception, so that a test can watch a game call stop at it and
// read its message.
class BootServicesTest : public RecordsFixture {
protected:
    BootServicesTest() {
        engine::SetAssertionHandler([this](const engine::AssertionFailure& failure) {
            failures.emplace_back(failure.message);
            // Throwing unwinds out of the game call at the first failure; returning would let it
            // run on without the service.
            throw std::logic_error(failure.message);
        });
    }
    // The handler captures this fixture, so it is removed before the failures list goes and before
    // the base class tears down.
    ~BootServicesTest() override { engine::SetAssertionHandler({}); }

    std::vector<std::string> failures;
};

// One instantiation per service gives the case table a plain function to call for its removal.
template <class Service>
void RemoveService() {
    engine::Destroy(Service::Instance.get());
}

struct MissingServiceCase {
    const char* service;
    void (*remove)();
    std::function<void()> read;
};

TEST_F(BootServicesTest, AReadOfAMissingServiceAssertsOnceNamingIt) {
    // Each read goes through code that is still there and needs the missing service.
    // Achieve_Get(1) serves two rows, since it uses both GameSetting and AchieveManager.
    const MissingServiceCase cases[] = {
        {"GameSetting", RemoveService<GameSetting>, [] { AchieveManager::Achieve_Get(1); }},
        {"ConfigHolder", RemoveService<ConfigHolder>,
         [] { ExcelSheetManager::Instance->LanguageTextSearch(2, false); }},
        {"UnlockManager", RemoveService<UnlockManager>, [] { GameSetting::Instance->GetCausalityMax(); }},
        {"TokenStatus", RemoveService<TokenStatus>, [] { MainManager::Scrap_Pure_Add(10); }},
        {"SkillTreeStatus", RemoveService<SkillTreeStatus>, [] { GunModsStatus::GetModsCount(1); }},
        {"InGameDataManager", RemoveService<InGameDataManager>,
         [] { ItemManager::Instance->GetMapRand(0, 6); }},
        {"ItemManager", RemoveService<ItemManager>, [] { MainManager::GetStageEventID(); }},
        {"ItemResourceStorage", RemoveService<ItemResourceStorage>,
         [] { UnlockManager::Instance->UnlockListAdd(); }},
        {"ExcelSheetManager", RemoveService<ExcelSheetManager>,
         [] { MainManager::GetExtraContentsName(99); }},
        {"MainManager", RemoveService<MainManager>, [] { InGameDataManager::Instance->NewGameSetUp(); }},
        {"AchieveManager", RemoveService<AchieveManager>, [] { AchieveManager::Achieve_Get(1); }},
        {"DataSaveRoot", RemoveService<DataSaveRoot>, [] { TokenStatus::Instance->DataSave(); }},
    };
    for (const MissingServiceCase& c : cases) {
        SCOPED_TRACE(c.service);
        // Each case boots afresh, because the one before has destroyed a service.
        Boot();
        c.remove();
        // Lets the removal take effect before the read. Anything recorded up to then is dropped,
        // so the count of 1 belongs to the read alone.
        runtime->Step();
        failures.clear();
        EXPECT_THROW(c.read(), std::logic_error);
        ASSERT_EQ(failures.size(), 1u);
        // The prefix and the closing bracket pin down the whole name, so a longer service name
        // that merely begins the same way does not match.
        EXPECT_NE(failures[0].find(std::string("game::") + c.service + "]"), std::string::npos)
            << failures[0];
        // Takes the whole runtime down, so that the next Boot does not meet services left from
        // this case.
        runtime.reset();
    }
}

}  // namespace
}  // namespace game
