// Applying the options outside the record: the mixer's music and effect levels and the camera's bloom,
// at start, when a scene's late loader starts and whenever the options are saved.
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/core/ConfigHolder.h"
#include "game/core/ConfigHolder_LateLoader.h"
#include "game/flow/MainScene_Camera.h"
#include "tests/game/core/RecordsFixture.h"

namespace game {
namespace {

class ConfigHolderApplyTest : public RecordsFixture {
protected:
    float Level(std::string_view exposed) {
        float decibels = 0.0f;
        EXPECT_TRUE(audio.mixer().GetFloat(exposed, decibels)) << exposed;
        return decibels;
    }
    float MusicLevel() { return Level(engine::AudioMixer::kMusicVolume); }
    float EffectsLevel() { return Level(engine::AudioMixer::kEffectsVolume); }

    // A scene camera tagged main, with the long-lived camera component on an object of its own, so that
    // the options have to find the bloom switch themselves.
    engine::Camera* BuildSceneCamera() {
        engine::GameObject* sceneCamera = engine::GameObject::Create("Main Camera");
        sceneCamera->SetTag("MainCamera");
        auto* lens = sceneCamera->AddComponent<engine::Camera>();
        engine::GameObject::Create("CameraRig")->AddComponent<MainScene_Camera>();
        return lens;
    }

    engine::AudioSystem audio;
};

TEST_F(ConfigHolderApplyTest, VolumesBecomeHalfADecibelPerStepFromMinusThirtyAndZeroIsSilence) {
    Boot();
    ConfigHolder& options = *ConfigHolder::Instance;
    struct Case {
        float music;
        float musicDecibels;
        float effects;
        float effectsDecibels;
    };
    for (Case c : {Case{0.0f, -80.0f, 100.0f, 20.0f}, Case{1.0f, -29.5f, 80.0f, 10.0f},
                   Case{80.0f, 10.0f, 1.0f, -29.5f}, Case{100.0f, 20.0f, 0.0f, -80.0f}}) {
        SCOPED_TRACE(testing::Message() << "music " << c.music << ", effects " << c.effects);
        options.BGM_volume = c.music;
        options.SE_volume = c.effects;
        options.ConfigLoad();
        EXPECT_EQ(MusicLevel(), c.musicDecibels);
        EXPECT_EQ(EffectsLevel(), c.effectsDecibels);
    }
}

TEST_F(ConfigHolderApplyTest, TheStoredOptionsReachTheMixerAtStart) {
    Store("ConfigData", {{"BGM_volume", 0}, {"SE_volume", 1}});
    Boot();
    EXPECT_EQ(MusicLevel(), -80.0f);
    EXPECT_EQ(EffectsLevel(), -29.5f);
}

// The sliders run from 0 to 100; a stored volume beyond them would reach the mixer as a gain far past
// any the game can set (3e38 is close to the largest float).
TEST_F(ConfigHolderApplyTest, StoredVolumesOutsideTheSlidersAreClampedBeforeTheyReachTheMixer) {
    struct Case {
        double stored;
        float loaded;
        float decibels;
        const char* warning;  // empty when the stored volume is kept
    };
    const Case cases[] = {
        {-3e38, 0.0f, -80.0f, "stored BGM_volume -3e+38 is out of range; 0 is used"},
        {-1.0, 0.0f, -80.0f, "stored BGM_volume -1 is out of range; 0 is used"},
        {-0.5, 0.0f, -80.0f, "stored BGM_volume -0.5 is out of range; 0 is used"},
        {0.0, 0.0f, -80.0f, ""},
        {100.0, 100.0f, 20.0f, ""},
        {100.5, 100.0f, 20.0f, "stored BGM_volume 100.5 is out of range; 100 is used"},
        {101.0, 100.0f, 20.0f, "stored BGM_volume 101 is out of range; 100 is used"},
        {3e38, 100.0f, 20.0f, "stored BGM_volume 3e+38 is out of range; 100 is used"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored " << c.stored);
        Store("ConfigData", {{"BGM_volume", c.stored}, {"SE_volume", c.stored}});
        engine::LogCapture log(engine::LogLevel::Warning);
        Restart();
        EXPECT_EQ(ConfigHolder::Instance->BGM_volume, c.loaded);
        EXPECT_EQ(ConfigHolder::Instance->SE_volume, c.loaded);
        EXPECT_EQ(MusicLevel(), c.decibels);
        EXPECT_EQ(EffectsLevel(), c.decibels);
        std::string effectsWarning = c.warning;
        if (!effectsWarning.empty()) {
            effectsWarning.replace(effectsWarning.find("BGM"), 3, "SE");
        }
        EXPECT_EQ(log.Contains(std::string("ConfigData: ") + c.warning), *c.warning != '\0');
        EXPECT_EQ(log.Contains("ConfigData: " + effectsWarning), *c.warning != '\0');
    }
}

TEST_F(ConfigHolderApplyTest, SavingTheOptionsAppliesThem) {
    Boot();
    ConfigHolder::Instance->BGM_volume = 100.0f;
    ASSERT_TRUE(ConfigHolder::Instance->ConfigData_Save());
    EXPECT_EQ(MusicLevel(), 20.0f);
}

TEST_F(ConfigHolderApplyTest, TheBloomSwitchFollowsTheOptionOnTheSceneCamera) {
    Store("ConfigData", {{"BloomEnabled", true}});
    Boot();
    engine::Camera* lens = BuildSceneCamera();
    ASSERT_FALSE(lens->bloomEnabled);
    engine::GameObject::Create("LateLoader")->AddComponent<ConfigHolder_LateLoader>();
    runtime->Step();
    EXPECT_TRUE(lens->bloomEnabled);
    EXPECT_EQ(MainScene_Camera::Instance->bloom.get(), lens) << "kept for later applications";

    ConfigHolder::Instance->BloomEnabled = false;
    ConfigHolder::Instance->ConfigData_Save();
    EXPECT_FALSE(lens->bloomEnabled);
}

}  // namespace
}  // namespace game
