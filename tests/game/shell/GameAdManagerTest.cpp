// The interstitial interval: counted on the unscaled clock from the facade's start, true only once more
// than the interval has passed, and counted again from each true answer.
#include "game/shell/GameAdManager.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace game {
namespace {

// A binary fraction, so that every clock reading below is exact.
constexpr double kJustOver = 1.0 / 1024.0;

TEST(GameAdManagerTest, AnAdvertIsDueOnlyPastTheIntervalAndTheIntervalRestartsWithIt) {
    struct Case {
        float interval;
        bool isDefault;
    };
    for (const Case c : {Case{180.0f, true}, Case{30.0f, false}}) {
        SCOPED_TRACE(c.interval);
        std::optional<engine::Runtime> runtime;
        runtime.emplace();
        runtime->Step(0.5);
        GameAdManager& adverts = GameAdManager::Instance();
        if (!c.isDefault) {
            adverts.InterstitialInterval = c.interval;
        }
        EXPECT_FLOAT_EQ(adverts.InterstitialInterval, c.interval);

        runtime->Step(c.interval);
        EXPECT_FALSE(adverts.CheckInterstitialTime()) << "exactly the interval since the start";
        runtime->Step(kJustOver);
        EXPECT_TRUE(adverts.CheckInterstitialTime());
        EXPECT_FALSE(adverts.CheckInterstitialTime()) << "a true answer starts the interval again";

        runtime->Step(c.interval);
        EXPECT_FALSE(adverts.CheckInterstitialTime());
        runtime->Step(kJustOver);
        EXPECT_TRUE(adverts.CheckInterstitialTime());
    }
}

TEST(GameAdManagerTest, TimeStandingStillDoesNotHoldTheIntervalBack) {
    engine::Runtime runtime;
    GameAdManager& adverts = GameAdManager::Instance();
    engine::Time::SetTimeScale(0.0f);
    runtime.Step(180.5);
    EXPECT_TRUE(adverts.CheckInterstitialTime());
}

}  // namespace
}  // namespace game
