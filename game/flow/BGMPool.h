// The music player: channels of an optional intro source and a loop source, the loop scheduled on the
// audio clock for the sample on which the intro ends, fades as rates in volume units per unscaled
// second, and clips kept loaded by name. Loads are asynchronous; each start carries a generation, so a
// start that finishes loading after a newer one was asked for is dropped instead of playing over it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "game/combat/enemies/EnemyBase.h"

namespace game {

class BGMPool : public engine::Behaviour, public engine::Singleton<BGMPool> {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    static constexpr std::string_view kIntroSourcesObject = "BGMIntroSources";
    static constexpr std::string_view kMainSourcesObject = "BGMSources";
    static constexpr std::string_view kTitleLoopName = "01_Orlune_MainLoop";
    static constexpr std::string_view kSpecialClipName = "23_Pride_Time_Stop_MainLoop";
    static constexpr int kSpecialClipID = 1;
    static constexpr int kSpecialChannel = 1;

    bool BGMManagedPool = true;  // the fades of the per-frame step run only while set
    std::string BGMFolderPath = "Assets/BundleFile/BGM/";
    SELKA_FIELDS(BGMManagedPool, BGMFolderPath)

    // Channel i is the pair (IntroBGMSourceList[i], BGMSourceList[i]), filled from the children of the
    // objects named kIntroSourcesObject and kMainSourcesObject.
    std::vector<engine::Ref<engine::AudioSource>> IntroBGMSourceList;
    std::vector<engine::Ref<engine::AudioSource>> BGMSourceList;
    std::vector<bool> BGMFeadInList;
    std::vector<bool> BGMFeadOutList;
    std::vector<float> FeadTimeList;  // volume units per unscaled second
    std::vector<Clip> PreLoadClipList;
    // Channel 0's remaining intro and loop pass, in seconds; they keep their values while time stands.
    float IntroTimeCount = 0.0f;
    float MainTimeCount = 0.0f;
    Clip SpecialClip;
    bool isFixedIntroCheck = false;

    // Returns at once; the loads and then BGMStartCoroutine follow. IntroBGMname "" plays no intro.
    void BGMStart(std::string BGMname, int ListNumber, bool FeadIn, float FeadTime, std::string IntroBGMname,
                  bool MainRoop, EnemyBase::BossType SetBossType);
    // With FeadOut the channel fades at FeadTime; without, both its sources stop and lose their clips.
    void BGMEnd(int ListNumber, bool FeadOut, float FeadTime);
    void AllBGMEnd(bool FeadOut, float FeadTime);
    // Mutes or unmutes every source; volumes and fades go on underneath.
    void AllMute(bool isEnabled);
    // Keeps the clip loaded; SpecialClipID 1 also makes it SpecialClip. A name already kept or already
    // loading is loaded no second time.
    void PreLoadAudio(std::string SetName, int SpecialClipID);
    void PreLoadAudio_Reset();
    engine::Routine BGMStartCoroutine(Clip MainClip, int ListNumber, bool FeadIn, float FeadTime,
                                      Clip IntroClip, bool MainRoop, EnemyBase::BossType SetBossType);
    // Reschedules channel 0's loop for the end of its playing intro while isFixedIntroCheck is set.
    void FixedIntroCheck_Update();

    int channelCount() const { return static_cast<int>(BGMSourceList.size()); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine LoadAndStart(std::string BGMname, int ListNumber, bool FeadIn, float FeadTime,
                                 std::string IntroBGMname, bool MainRoop, EnemyBase::BossType SetBossType,
                                 uint64_t generation);
    engine::Routine PreLoad(std::string SetName);
    engine::Routine ApplyOpeningVolume(int channel, bool FeadIn, float FeadTime);
    // keepFadingOut holds the channel's fade-out on, so a fade-in never cuts into the track it replaces.
    engine::Routine WaitUntilSilent(int channel, bool keepFadingOut);
    // Both sources from their start: the intro now, the loop on the sample the intro ends on.
    void ScheduleTrack(int channel, const Clip& IntroClip);
    // Channel 1 takes SpecialClip in step with channel 0's loop, silent until a boss fades it up.
    void StartSpecialChannel();
    // A kept clip completes at once; anything else loads by address.
    std::shared_ptr<engine::ResourceRequest<engine::AudioClip>> RequestClip(const std::string& name) const;
    Clip PreloadedClip(std::string_view name) const;

    void FillSources(std::string_view holderName, std::vector<engine::Ref<engine::AudioSource>>& list);
    bool IsChannel(int channel) const;
    engine::AudioSource* IntroSource(int channel) const;
    engine::AudioSource* MainSource(int channel) const;
    bool IsAudible(int channel) const;
    void SetChannelVolume(int channel, float volume);
    void ChangeChannelVolume(int channel, float change);
    void StopAndClear(int channel);
    void UpdateTimeCounts();
    void UpdateFade(int channel);

    uint64_t startGeneration = 0;  // grows with every BGMStart
    engine::Coroutine startSequence;
    // Names whose preload is in flight, each with whether a request wanted it as the special clip.
    std::map<std::string, bool, std::less<>> pendingPreloads;
};

}  // namespace game
