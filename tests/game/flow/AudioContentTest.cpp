// The audio the content folder holds, as the sound and music players find it once the audio runs: a clip
// for every sound id in id order under "Sounds/SE", and the music the players name by address.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioRuntime.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "game/ComponentTypes.h"
#include "game/flow/BGMPool.h"
#include "game/flow/SoundPool.h"

namespace game {
namespace {

using engine::AudioClip;
using engine::Resources;

// The folder must hold exactly this many numbered sounds, so adding one means raising this count
// as well.
constexpr int kSoundIds = 37;  // 0 to 36

class AudioContentTest : public ::testing::Test {
protected:
    // The content root is chosen before the audio starts, as the driver does.
    AudioContentTest() {
        Resources::SetContentRoot(std::filesystem::path(SELKA_SOURCE_DIR) / "content");
        audio = std::make_unique<engine::AudioRuntime>(runtime);
    }

    static std::shared_ptr<const AudioClip> Music(const std::string& name) {
        return Resources::Load<AudioClip>("Assets/BundleFile/BGM/" + name + ".ogg");
    }

    // The audio is built on the runtime, so the runtime is declared first and destroyed last.
    engine::Runtime runtime;
    std::unique_ptr<engine::AudioRuntime> audio;
};

TEST_F(AudioContentTest, TheSoundFolderHoldsOneToneForEverySoundIdInIdOrderAndThePathSounds) {
    const auto sounds = Resources::LoadAll<AudioClip>(std::string(SoundPool::kSoundFolder));
    std::vector<std::string> ids;
    for (const auto& clip : sounds) {
        // A clip that is listed but could not be decoded stops the test here, before its name is
        // used.
        ASSERT_TRUE(clip->hasData()) << clip->name();
        if (clip->name().starts_with("SE_")) {
            // The two characters after the prefix are the id: "SE_07" gives "07", which is read as
            // 7 below. Sounds without the prefix, such as Charging, are left out of the count.
            ids.push_back(clip->name().substr(3, 2));
        }
    }
    ASSERT_EQ(ids.size(), static_cast<size_t>(kSoundIds));
    for (int id = 0; id < kSoundIds; ++id) {
        // The position in the loaded list has to equal the id, so a gap, a repeat or another sort
        // order fails at the first id it shifts.
        EXPECT_EQ(std::stoi(ids[static_cast<size_t>(id)]), id);
    }
    EXPECT_NE(Resources::Load<AudioClip>(std::string(SoundPool::kSoundFolder) + "/Charging"), nullptr);
}

TEST_F(AudioContentTest, TheMusicThePlayersNameLoadsByAddressAndEveryIntroHasItsLoop) {
    for (const std::string_view name : {BGMPool::kTitleLoopName, BGMPool::kSpecialClipName}) {
        const auto clip = Music(std::string(name));
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GT(clip->length(), 0.0f);
    }
    const auto tracks = Resources::LoadAll<AudioClip>("Assets/BundleFile/BGM");
    EXPECT_GE(tracks.size(), 38u);
    for (const auto& clip : tracks) {
        const std::string& name = clip->name();
        if (name.ends_with("_Intro")) {
            // "_Intro" has 6 characters: "22_Pride_Intro" is cut to "22_Pride" and looked up as
            // "22_Pride_MainLoop". A loop without an intro is allowed, an intro without a loop is
            // not.
            EXPECT_NE(Music(name.substr(0, name.size() - 6) + "_MainLoop"), nullptr) << name;
        } else {
            EXPECT_TRUE(name.ends_with("_MainLoop")) << name;
        }
    }
}

TEST_F(AudioContentTest, TheMusicPlayerTemplateGivesTwoSilentChannelsRoutedToTheMusicGroup) {
    // The component types are registered before the template is loaded, since the template names
    // components that have to be created from it.
    RegisterComponentTypes();
    ASSERT_TRUE(engine::LoadTemplateFile("Audio/BGMPool"));
    const auto playerTemplate = Resources::Load<engine::Template>("Audio/BGMPool");
    ASSERT_NE(playerTemplate, nullptr);
    engine::Instantiate(*playerTemplate);
    ASSERT_TRUE(BGMPool::Instance);
    BGMPool& pool = *BGMPool::Instance;
    ASSERT_EQ(pool.channelCount(), 2);
    for (const auto* list : {&pool.IntroBGMSourceList, &pool.BGMSourceList}) {
        for (const engine::Ref<engine::AudioSource>& source : *list) {
            ASSERT_TRUE(source);
            // Both sources of a channel start at volume 0 with no clip, so the new player makes no
            // sound until a track is started.
            EXPECT_EQ(source->volume(), 0.0f);
            EXPECT_EQ(source->clip(), nullptr);
            EXPECT_EQ(source->outputAudioMixerGroup()->name(), engine::AudioMixer::kMusicGroup);
        }
    }
}

}  // namespace
}  // namespace game
