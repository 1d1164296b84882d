// Mixer groups and exposed volumes in decibels.
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

TEST(AudioMixer, DecibelsConvertToGainWithSilenceFromMinusEighty) {
    struct Case {
        float decibels;
        float gain;
    };
    // Gain is 10 to the power of decibels / 20, so -20 gives 0.1 and 20 gives 10. The formula
    // would still give 0.0001 at -80, but from there down the gain is cut to exactly 0; -79.9
    // tests the near side of that edge.
    for (const Case& conversion :
         {Case{0.0f, 1.0f}, Case{-20.0f, 0.1f}, Case{-6.0206f, 0.5f}, Case{20.0f, 10.0f},
          Case{-79.9f, 1.0116e-4f}, Case{-80.0f, 0.0f}, Case{-200.0f, 0.0f}}) {
        SCOPED_TRACE(conversion.decibels);
        // The tolerance scales with the gain and so is zero for silence, which must match exactly.
        EXPECT_NEAR(DecibelsToGain(conversion.decibels), conversion.gain, conversion.gain * 1e-4f);
    }
}

TEST(AudioMixer, ExposesTheMusicAndEffectVolumesOfTheirGroups) {
    AudioMixer mixer;
    ASSERT_TRUE(mixer.SetFloat("bgm_volume", -12.5f));
    ASSERT_TRUE(mixer.SetFloat("se_volume", -80.0f));
    float value = 1.0f;
    ASSERT_TRUE(mixer.GetFloat("bgm_volume", value));
    EXPECT_EQ(value, -12.5f);
    ASSERT_TRUE(mixer.GetFloat("se_volume", value));
    EXPECT_EQ(value, -80.0f);
    // The value set through the exposed name is read back from the group itself, showing that both
    // reach the same volume.
    EXPECT_EQ(mixer.FindGroup(AudioMixer::kMusicGroup)->volumeDecibels(), -12.5f);
    EXPECT_EQ(mixer.FindGroup(AudioMixer::kEffectsGroup)->Gain(), 0.0f);
    EXPECT_EQ(mixer.FindGroup(AudioMixer::kMusicGroup)->parent(), mixer.master());
}

TEST(AudioMixer, GainMultipliesDownTheGroupTree) {
    AudioMixer mixer;
    auto voices = mixer.AddGroup("Voices", mixer.FindGroup(AudioMixer::kEffectsGroup), "voice_volume");
    ASSERT_NE(voices, nullptr);
    mixer.master()->SetVolumeDecibels(-20.0f);
    mixer.SetFloat("se_volume", -20.0f);
    mixer.SetFloat("voice_volume", 20.0f);
    // The factors are 0.1 for the master, 0.1 for effects and 10 for voices, which multiply to
    // 0.1.
    EXPECT_FLOAT_EQ(voices->Gain(), 0.1f);
}

TEST(AudioMixer, UnknownAndDuplicateNamesAreRefusedWithALogLine) {
    LogCapture log;
    AudioMixer mixer;
    float value = 3.0f;
    EXPECT_FALSE(mixer.SetFloat("music_volume", 0.0f));
    EXPECT_FALSE(mixer.GetFloat("music_volume", value));
    // A failed read leaves the caller's value as it was.
    EXPECT_EQ(value, 3.0f);
    EXPECT_TRUE(log.Contains("AudioMixer: no exposed volume named 'music_volume'"));
    EXPECT_EQ(mixer.AddGroup("BGM", nullptr), nullptr);
    // Here the group name is free but the exposed name is taken. The lookup that follows shows
    // that the refused group was not left in the tree.
    EXPECT_EQ(mixer.AddGroup("Other", nullptr, "se_volume"), nullptr);
    EXPECT_EQ(mixer.FindGroup("Other"), nullptr);
}

}  // namespace
}  // namespace engine
