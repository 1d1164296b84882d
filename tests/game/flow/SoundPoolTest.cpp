// The sound player on the headless audio system: voices chosen in creation order, the same-clip rules,
// the interface presets, and a voice held for its clip's nominal length in unscaled time.
#include "game/flow/SoundPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioRuntime.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/flow/SE_Holder.h"
#include "game/flow/SoundObject.h"

namespace game {
namespace {

using engine::AudioClip;
using engine::GameObject;

// Checks how the sound player hands out voices, the child objects that carry an AudioSource and a
// SoundObject, and how it takes them back by switching them off. The fixture registers the voice
// template, creates the player and fills SE_List with three silent clips. A test then starts
// sounds by id, clip, path, preset or animation event, steps the runtime and reads which voices
// are active and what their sources hold. Starts by id or clip draw on ObjList, while starts by
// path draw on a separate pool; the voices of both are children of the player.
constexpr int kRate = 48000;
// 0.51 s: still playing after 30 frames of 1/60 s (0.5 s), over at the 31st.
constexpr int64_t kClipFrames = 24480;

std::shared_ptr<const AudioClip> Clip(const std::string& name, int64_t frames = kClipFrames) {
    return AudioClip::Silent(name, frames, 1, kRate);
}

class SoundPoolTest : public ::testing::Test {
protected:
    SoundPoolTest() {
        // Registered before any sound starts, since the pool builds its voices from this template;
        // both components are needed, one to play and one to manage the voice's time.
        engine::Resources::RegisterTemplate(std::string(SoundPool::kVoiceTemplatePath),
                                            {"SoundObject", [](GameObject& root) {
                                                 root.AddComponent<engine::AudioSource>();
                                                 root.AddComponent<SoundObject>();
                                             }});
        player = GameObject::Create("SoundPool")->AddComponent<SoundPool>();
        // The index in SE_List is the sound's id, so id 1 plays the clip named SE_1.
        for (int id = 0; id < 3; ++id) {
            player->SE_List.push_back(Clip("SE_" + std::to_string(id)));
        }
    }

    // Walks the player's children rather than ObjList, so voices started by path are counted too.
    std::vector<GameObject*> ActiveVoices() const {
        std::vector<GameObject*> active;
        for (GameObject* voice : player->gameObject().children()) {
            if (voice->activeSelf()) {
                active.push_back(voice);
            }
        }
        return active;
    }

    static const engine::AudioSource& SourceOf(const GameObject* voice) {
        return *voice->GetComponent<engine::AudioSource>();
    }

    // The audio runtime takes a reference to the runtime, so the runtime has to be declared first;
    // it is then also destroyed last.
    engine::Runtime runtime;
    engine::AudioRuntime audio{runtime};
    SoundPool* player = nullptr;
};

// The second argument is an offset from full volume, so -0.5 gives 0.5. The earlier voice is
// switched off, yet the later start still takes a new voice instead of that one, which is why
// ObjList holds two.
TEST_F(SoundPoolTest, TheSameIdTwiceInOneFramePlaysOnceFromTheLaterStart) {
    player->PlaySoundID(0, 0.0f, 1.0f, false);
    player->PlaySoundID(0, -0.5f, 1.5f, false);

    ASSERT_EQ(player->ObjList.size(), 2u);
    EXPECT_FALSE(player->ObjList[0]->activeSelf());
    ASSERT_EQ(ActiveVoices().size(), 1u);
    EXPECT_EQ(ActiveVoices()[0], player->ObjList[1].get());
    EXPECT_EQ(SourceOf(ActiveVoices()[0]).volume(), 0.5f);
    EXPECT_EQ(SourceOf(ActiveVoices()[0]).pitch(), 1.5f);
    EXPECT_TRUE(SourceOf(ActiveVoices()[0]).isPlaying());
}

TEST_F(SoundPoolTest, TheSameIdOnTwoFramesPlaysTwiceToTheEndOfEach) {
    player->PlaySoundID(0);
    runtime.Step();
    player->PlaySoundID(0);
    EXPECT_EQ(ActiveVoices().size(), 2u);

    runtime.RunFrames(30);  // the first has run 31 frames, past its 0.51 s; the second 30
    ASSERT_EQ(ActiveVoices().size(), 1u);
    EXPECT_EQ(ActiveVoices()[0], player->ObjList[1].get());
    runtime.Step();
    EXPECT_TRUE(ActiveVoices().empty());
}

TEST_F(SoundPoolTest, ASingleStartCutsEveryOtherVoiceOfItsClipInBothPoolsAndNoOther) {
    // Registering the very clip of id 0 under a path lets a voice of the path pool play the same
    // sound as a voice of ObjList.
    engine::Resources::Register<AudioClip>("Sounds/SE/SE_0", player->SE_List[0]);
    player->PlaySoundID(0);
    player->PlaySoundID(1);
    runtime.Step();
    GameObject* byPath = player->PlaySound("SE_0");
    // This step puts the single start on a later frame than the path start, so the rule for the
    // same clip within one frame cannot be what switches the voices off.
    runtime.Step();
    // The path start, with its default arguments, has left the older voice of the same clip
    // running; the cut comes from the true passed in the next call.
    EXPECT_TRUE(player->ObjList[0]->activeSelf());
    player->PlaySoundID(0, 0.0f, 1.0f, true);

    ASSERT_EQ(player->ObjList.size(), 3u);
    EXPECT_FALSE(player->ObjList[0]->activeSelf());
    EXPECT_FALSE(byPath->activeSelf());
    EXPECT_TRUE(player->ObjList[1]->activeSelf());
    EXPECT_TRUE(player->ObjList[2]->activeSelf());
}

TEST_F(SoundPoolTest, InterfacePresetsPlayTheirSoundAtTheirPitch) {
    struct Case {
        int preset;
        const char* clip;  // null: nothing plays
        float pitch;
    };
    // Presets 0 to 2 each have a sound; 3 and -1 lie just outside that range and must start
    // nothing.
    const Case cases[] = {
        {0, "SE_0", 1.0f}, {1, "SE_1", 1.25f}, {2, "SE_2", 1.0f}, {3, nullptr, 0}, {-1, nullptr, 0}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.preset);
        // No frame passes between the cases, so without this the voice of the case before would
        // still be active and the count of one would fail.
        player->StopAllSE();
        player->PreSetSoundPlay(test.preset);
        const std::vector<GameObject*> active = ActiveVoices();
        if (test.clip == nullptr) {
            EXPECT_TRUE(active.empty());
            continue;
        }
        ASSERT_EQ(active.size(), 1u);
        EXPECT_EQ(SourceOf(active[0]).clip()->name(), test.clip);
        EXPECT_EQ(SourceOf(active[0]).pitch(), test.pitch);
        EXPECT_EQ(SourceOf(active[0]).volume(), 1.0f);
    }
}

TEST_F(SoundPoolTest, AnimationEventsPlayTheirSoundAtTheirPitch) {
    // DashSE plays id 25, so the list needs 26 entries. The name is built from the size before the
    // push, which equals the id the new clip gets.
    while (player->SE_List.size() <= 25) {
        player->SE_List.push_back(Clip("SE_" + std::to_string(player->SE_List.size())));
    }
    GameObject* animated = GameObject::Create("Heroine");
    animated->AddComponent<SE_Holder>();
    struct Case {
        const char* event;
        const char* clip;
        float pitch;
    };
    const Case cases[] = {
        {"DashSE", "SE_25", 1.2f}, {"TutorialPin", "SE_0", 1.0f}, {"TutorialPin_2", "SE_1", 1.25f}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.event);
        player->StopAllSE();
        // The handler is found by its name, so renaming a method of SE_Holder breaks the animation
        // events that send it.
        animated->SendMessage(test.event);
        const std::vector<GameObject*> active = ActiveVoices();
        ASSERT_EQ(active.size(), 1u);
        EXPECT_EQ(SourceOf(active[0]).clip()->name(), test.clip);
        EXPECT_EQ(SourceOf(active[0]).pitch(), test.pitch);
    }
}

TEST_F(SoundPoolTest, AVoiceStaysBusyForItsClipsNominalLengthInUnscaledTimeThenIsReused) {
    engine::Time::SetTimeScale(0.0f);
    player->PreSetSoundPlay(1);  // pitch 1.25 would end the sound early; the voice keeps the full length
    GameObject* voice = player->ObjList[0].get();

    // At pitch 1.25 the 0.51 s clip is heard for about 0.41 s, less than 25 frames. The voice is
    // still active after 30, so its hold does not follow the pitch.
    runtime.RunFrames(30);
    EXPECT_TRUE(voice->activeSelf());
    // The first voice is still held, so this start has to add a second one.
    player->PlaySoundID(2);
    EXPECT_EQ(player->ObjList.size(), 2u);

    runtime.Step();
    EXPECT_FALSE(voice->activeSelf());
    EXPECT_EQ(SourceOf(voice).clip(), nullptr);
    // The second voice began one frame ago and is busy, so the freed first voice is taken and the
    // pool stays at two.
    player->PlaySoundID(0);
    EXPECT_EQ(player->ObjList.size(), 2u);
    EXPECT_TRUE(voice->activeSelf());
    EXPECT_EQ(SourceOf(voice).clip()->name(), "SE_0");
}

TEST_F(SoundPoolTest, TenSoundsAtOnceGrowThePoolToTenVoicesThatAreKept) {
    std::vector<std::shared_ptr<const AudioClip>> clips;
    for (int i = 0; i < 10; ++i) {
        // Ten different names keep the rule for one clip within a frame from switching any of
        // these voices off.
        clips.push_back(Clip("Burst_" + std::to_string(i)));
    }
    for (const auto& clip : clips) {
        player->PlaySoundClip(clip);
    }
    EXPECT_EQ(ActiveVoices().size(), 10u);
    runtime.RunFrames(31);
    EXPECT_TRUE(ActiveVoices().empty());

    std::vector<GameObject*> firstVoices;
    for (const auto& voice : player->ObjList) {
        firstVoices.push_back(voice.get());
    }
    for (const auto& clip : clips) {
        player->PlaySoundClip(clip);
    }
    // Comparing the pointers in order shows more than a count would: the second burst neither
    // added, replaced nor reordered a voice.
    EXPECT_EQ(player->gameObject().children(), firstVoices);
    EXPECT_EQ(ActiveVoices().size(), 10u);
}

TEST_F(SoundPoolTest, ADestroyedVoiceIsDroppedFromBothListsAtTheNextStartAndReplaced) {
    player->PlaySoundID(0);
    player->PlaySoundID(1);
    // Both sounds are over after 31 frames, so the voice that survives is free when the next start
    // comes.
    runtime.RunFrames(31);
    GameObject* survivor = player->ObjList[1].get();
    engine::Destroy(player->ObjList[0].get());
    // Destruction is carried out during the step; the dead entry then stays in the list until a
    // start looks through it.
    runtime.Step();

    engine::LogCapture log;
    player->PlaySoundID(2);

    ASSERT_EQ(player->ObjList.size(), 2u);
    ASSERT_EQ(player->SoundObjectList.size(), 2u);
    EXPECT_EQ(player->ObjList[0].get(), survivor);
    // Although this voice was free, the start that met the dead entry made a new voice instead of
    // taking it.
    EXPECT_FALSE(survivor->activeSelf());
    // The two lists run in parallel: the same index must give the object and its SoundObject, so
    // an entry has to leave both together.
    EXPECT_EQ(&player->SoundObjectList[1]->gameObject(), player->ObjList[1].get());
    EXPECT_EQ(SourceOf(player->ObjList[1].get()).clip()->name(), "SE_2");
    EXPECT_TRUE(log.Contains("ObjectPool参照時にnullだったオブジェクト:SoundObject"));
}

TEST_F(SoundPoolTest, AMissingClipIsLoggedAndItsVoiceReturnsAtTheNextFrame) {
    player->SE_List.push_back(nullptr);  // an empty entry, id 3
    engine::LogCapture log;
    // The three ids are an empty entry, one past the end of the list and one below 0; all must end
    // in the same message.
    for (int id : {3, 37, -1}) {
        SCOPED_TRACE(id);
        // Cleared for each id, so that a message from the case before cannot satisfy the check.
        log.Clear();
        player->PlaySoundID(id);
        EXPECT_TRUE(log.Contains("SEのIDがおかしい"));
        runtime.Step();
        EXPECT_TRUE(ActiveVoices().empty());
    }
    log.Clear();
    player->PlaySoundClip(nullptr);
    EXPECT_TRUE(log.Contains("SEのClipがない"));
}

TEST_F(SoundPoolTest, VoicesStartWhereTheMainCameraIs) {
    // The camera is made after the player, so the pool has to look it up later than its own
    // creation.
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag(std::string(engine::Camera::kMainCameraTag));
    cameraObject->AddComponent<engine::Camera>();
    cameraObject->transform().SetPosition({3.0f, -4.0f, -10.0f});

    player->PlaySoundID(0);
    // No clip is registered under this path, yet the call still places a voice, which lets the
    // loop cover both pools.
    player->PlaySound("SE_Path");
    for (GameObject* voice : player->gameObject().children()) {
        EXPECT_EQ(voice->transform().position(), engine::Vector3(3.0f, -4.0f, -10.0f));
    }
    EXPECT_EQ(player->SetCamera.get(), cameraObject);
}

TEST_F(SoundPoolTest, APathStartLoadsItsClipAndReusesThePathPoolsFreeVoice) {
    engine::Resources::Register<AudioClip>("Sounds/SE/Charging", Clip("Charging"));
    GameObject* first = player->PlaySound("Charging", -0.3f, 1.5f, false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->parent(), &player->gameObject());
    EXPECT_EQ(SourceOf(first).clip()->name(), "Charging");
    EXPECT_NEAR(SourceOf(first).volume(), 0.7f, 1e-6f);
    EXPECT_TRUE(player->ObjList.empty());

    runtime.RunFrames(31);
    engine::LogCapture log;
    // A wrong path still returns a voice, here the free one from the first start, so a caller
    // cannot tell a failed load by a null result.
    EXPECT_EQ(player->PlaySound("Nope"), first);
    EXPECT_TRUE(log.Contains("SEパスが正しくない : Nope"));
}

TEST_F(SoundPoolTest, StopAndFadeReachOnlyActiveVoicesOfTheNamedClip) {
    player->PlaySoundID(0);
    player->PlaySoundID(1);
    player->FeadOutSE("SE_1");
    runtime.RunFrames(10);
    EXPECT_EQ(SourceOf(player->ObjList[0].get()).volume(), 1.0f);
    // Ten frames of fading take 0.1 off the named clip's voice, while the other stays at full
    // volume.
    EXPECT_NEAR(SourceOf(player->ObjList[1].get()).volume(), 0.9f, 1e-5f);

    player->StopSE("SE_0");
    EXPECT_FALSE(player->ObjList[0]->activeSelf());
    EXPECT_TRUE(player->ObjList[1]->activeSelf());
}

TEST_F(SoundPoolTest, TheFirstPlayerPreloadsTheSoundFolderInNameOrderAndALaterOneDestroysItself) {
    // The fixture's player has to be gone first, or the one made below would be the later one and
    // destroy itself. From here on player points to a destroyed object and must not be used.
    engine::Destroy(&player->gameObject());
    runtime.Step();
    // Registered before the new player exists, because it collects the folder when it starts, and
    // B before A, so that name order differs from the order of registration.
    engine::Resources::Register<AudioClip>("Sounds/SE/B_Close", Clip("B_Close"));
    engine::Resources::Register<AudioClip>("Sounds/SE/A_Tap", Clip("A_Tap"));
    engine::Resources::Register<AudioClip>("Sounds/Other/C_Elsewhere", Clip("C_Elsewhere"));

    auto* first = GameObject::Create("SoundPool")->AddComponent<SoundPool>();
    // Held by a Ref, which reads as null once its object is destroyed; a plain pointer could not
    // show that.
    engine::Ref<SoundPool> later = GameObject::Create("SoundPool")->AddComponent<SoundPool>();
    runtime.Step();

    EXPECT_EQ(SoundPool::Instance.get(), first);
    EXPECT_EQ(later, nullptr);
    // The content's placeholder sounds are there too; only the folder's clips, in name order.
    std::vector<std::string> names;
    for (const auto& clip : first->PreLoadSEList) {
        names.push_back(clip->name());
    }
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_NE(std::find(names.begin(), names.end(), "A_Tap"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "B_Close"), names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), "C_Elsewhere"), names.end());
}

}  // namespace
}  // namespace game
