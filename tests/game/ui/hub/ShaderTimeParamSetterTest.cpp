// The global shader time: real seconds, restarting at 0 when it reaches 20000, held while the heroine's
// gimmick lock is on; the scene-change value is passed through as it stands.
#include "game/ui/hub/ShaderTimeParamSetter.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Shader.h"
#include "game/combat/player/PlayerBase.h"
#include "tests/game/core/RecordsFixture.h"

namespace game {
namespace {

using engine::Shader;

float SentTime() {
    return Shader::GetGlobalFloat(ShaderTimeParamSetter::kTimeParamName);
}

class ShaderTimeParamSetterTest : public ::testing::Test {
protected:
    ShaderTimeParamSetterTest() {
        engine::GameObject::Create("ShaderTime")->AddComponent<ShaderTimeParamSetter>();
    }

    engine::Runtime runtime;
};

TEST_F(ShaderTimeParamSetterTest, RunsInRealTimeAndRestartsWhenItReachesTheWrap) {
    struct Case {
        float before;
        float after;
    };
    // Quarter seconds are exact in float, so 19999.75 lands on 20000 itself.
    const Case cases[] = {{0.0f, 0.25f}, {19999.5f, 19999.75f}, {19999.75f, 0.0f}, {19999.9f, 0.0f}};
    engine::Time::SetTimeScale(0.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        ShaderTimeParamSetter::TimeParam = c.before;
        runtime.Step(0.25);
        EXPECT_EQ(ShaderTimeParamSetter::TimeParam, c.after);
        EXPECT_EQ(SentTime(), c.after);
    }
}

TEST_F(ShaderTimeParamSetterTest, PassesTheSceneChangeValueOn) {
    ShaderTimeParamSetter::SceneChangeEffectValue = 0.75f;
    runtime.Step();
    EXPECT_EQ(Shader::GetGlobalFloat(ShaderTimeParamSetter::kSceneChangeEffectName), 0.75f);
}

// The heroine reads the run records every frame, so this one boots them.
class ShaderTimeWithHeroineTest : public RecordsFixture {
protected:
    void SetUp() override {
        Boot();
        engine::GameObject::Create("ShaderTime")->AddComponent<ShaderTimeParamSetter>();
        heroine = engine::GameObject::Create("Selka")->AddComponent<PlayerBase>();
    }

    PlayerBase* heroine = nullptr;
};

TEST_F(ShaderTimeWithHeroineTest, HoldsWhileTheHeroinesGimmickLockIsOn) {
    ShaderTimeParamSetter::TimeParam = 0.0f;
    runtime->Step(0.25);
    ASSERT_EQ(ShaderTimeParamSetter::TimeParam, 0.25f);
    heroine->GimmickLock = true;
    ShaderTimeParamSetter::SceneChangeEffectValue = 1.0f;
    runtime->RunFrames(10);
    EXPECT_EQ(ShaderTimeParamSetter::TimeParam, 0.25f);
    EXPECT_EQ(SentTime(), 0.25f);
    EXPECT_EQ(Shader::GetGlobalFloat(ShaderTimeParamSetter::kSceneChangeEffectName), 0.0f);

    heroine->GimmickLock = false;
    runtime->Step(0.25);
    EXPECT_EQ(ShaderTimeParamSetter::TimeParam, 0.5f);
}

}  // namespace
}  // namespace game
