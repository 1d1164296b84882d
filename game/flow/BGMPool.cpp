// Starts, fades and joins of the music channels. Every join is a start time on the audio clock worked out
// once, in the frame the track is set up, so the loop begins on the sample the intro ends on whatever the
// frame rate; the fades run in the per-frame step on unscaled time, so they go on while play is paused.
#include "game/flow/BGMPool.h"

#include <algorithm>
#include <utility>

#include "engine/assets/ResourceRequestAwait.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/MainManager.h"
#include "game/ui/progression/MusicBoxWindow.h"

namespace game {

using engine::AudioSource;
using engine::Log;

namespace {

// Without an audio system the clock reads 0, so scheduling code can run without a null test of its
// own.
double AudioClock() {
    const engine::AudioSystem* audio = engine::AudioSystem::Current();
    return audio != nullptr ? audio->dspTime() : 0.0;
}

// Seconds of output that the rest of a source's clip lasts at its pitch; a frozen source counts as pitch 1.
double RemainingPlaySeconds(const AudioSource& source) {
    // The source must have a clip; callers set or test it first.
    const engine::AudioClip& clip = *source.clip();
    // Counted in samples and divided as double, to keep the join exact. With 441000 samples at
    // 44100 Hz and the position at 88200, 8 seconds remain; at pitch 0.5 they last 16.
    const double clipSeconds = static_cast<double>(clip.samples() - source.timeSamples()) / clip.frequency();
    return source.pitch() > 0.0f ? clipSeconds / source.pitch() : clipSeconds;
}

// Float steps leave a few millionths over at the end of a fade; within the mixer's silence threshold
// (-80 dB) of its end a fade has ended, so that rate 1 takes 60 frames of 1/60 s and not 61.
constexpr float kFadeEndTolerance = 1e-4f;

}  // namespace

void BGMPool::Awake() {
    // When registration fails nothing below runs, so that instance fills no source lists.
    if (!RegisterInstance(*this)) {
        return;
    }
    engine::DontDestroyOnLoad(&gameObject());
    FillSources(kIntroSourcesObject, IntroBGMSourceList);
    FillSources(kMainSourcesObject, BGMSourceList);
    if (IntroBGMSourceList.size() != BGMSourceList.size() || BGMSourceList.size() < 2) {
        Log::Error("BGMPool: needs two or more channels of an intro and a loop source, has " +
                   std::to_string(IntroBGMSourceList.size()) + " and " +
                   std::to_string(BGMSourceList.size()));
    }
    // A channel is the intro and loop source at the same index, so the longer list is cut: 3
    // intros and 2 loops leave 2 channels. The fade lists below get one entry per channel and
    // share that index.
    const size_t channels = std::min(IntroBGMSourceList.size(), BGMSourceList.size());
    IntroBGMSourceList.resize(channels);
    BGMSourceList.resize(channels);
    // Every channel starts as if fading out, at a rate equal to its index: harmless at volume 0, and the
    // rate is always set again before a fade that is heard.
    for (size_t channel = 0; channel < channels; ++channel) {
        BGMFeadInList.push_back(false);
        BGMFeadOutList.push_back(true);
        FeadTimeList.push_back(static_cast<float>(channel));
    }
}

// With the title loop kept in PreLoadClipList, a later BGMStart of it finds the clip without
// loading.
void BGMPool::Start() {
    PreLoadAudio(std::string(kTitleLoopName), 0);
}

// Collects the audio sources under the direct child called holderName. The order of the children
// becomes the channel number, so reordering them in the scene changes which source a channel uses.
// A missing holder leaves the list empty, which Awake then reports.
void BGMPool::FillSources(std::string_view holderName, std::vector<engine::Ref<AudioSource>>& list) {
    const auto& children = gameObject().children();
    const auto holder =
        std::find_if(children.begin(), children.end(),
                     [holderName](const engine::GameObject* child) { return child->name() == holderName; });
    if (holder == children.end()) {
        return;
    }
    engine::AudioSystem* audio = engine::AudioSystem::Current();
    for (engine::GameObject* child : (*holder)->children()) {
        AudioSource* source = child->GetComponent<AudioSource>();
        if (source == nullptr) {
            continue;
        }
        // A source that already has a mixer group keeps it.
        if (source->outputAudioMixerGroup() == nullptr && audio != nullptr) {
            source->SetOutputAudioMixerGroup(audio->mixer().FindGroup(engine::AudioMixer::kMusicGroup));
        }
        source->SetVolume(0.0f);
        list.emplace_back(source);
    }
}

// The guard to call before IntroSource or MainSource with a number from outside: those index the
// lists without a range check. It requires both sources to be present and logs when it fails.
bool BGMPool::IsChannel(int channel) const {
    if (channel >= 0 && channel < channelCount() && IntroBGMSourceList[static_cast<size_t>(channel)] &&
        BGMSourceList[static_cast<size_t>(channel)]) {
        return true;
    }
    Log::Error("BGMPool: no channel " + std::to_string(channel));
    return false;
}

AudioSource* BGMPool::IntroSource(int channel) const {
    return IntroBGMSourceList[static_cast<size_t>(channel)].get();
}

AudioSource* BGMPool::MainSource(int channel) const {
    return BGMSourceList[static_cast<size_t>(channel)].get();
}

// Judges by the loop source's volume alone, which is enough because the volume helpers change both
// sources together. It says nothing about playback: a finished track at volume 1 still counts as
// audible.
bool BGMPool::IsAudible(int channel) const {
    const AudioSource* main = MainSource(channel);
    return main != nullptr && main->volume() > 0.0f;
}

void BGMPool::SetChannelVolume(int channel, float volume) {
    for (AudioSource* source : {IntroSource(channel), MainSource(channel)}) {
        if (source != nullptr) {
            source->SetVolume(volume);
        }
    }
}

void BGMPool::ChangeChannelVolume(int channel, float change) {
    for (AudioSource* source : {IntroSource(channel), MainSource(channel)}) {
        if (source != nullptr) {
            source->SetVolume(source->volume() + change);
        }
    }
}

// Volume and fade flags stay as they are; callers that need silence afterwards set the volume
// themselves.
void BGMPool::StopAndClear(int channel) {
    for (AudioSource* source : {IntroSource(channel), MainSource(channel)}) {
        if (source != nullptr) {
            source->Stop();
            source->SetClip(nullptr);
        }
    }
}

void BGMPool::BGMStart(std::string BGMname, int ListNumber, bool FeadIn, float FeadTime,
                       std::string IntroBGMname, bool MainRoop, EnemyBase::BossType SetBossType) {
    Log::Info("BGM-START:" + BGMname + ":" + IntroBGMname);
    MusicBoxWindow::HideText = false;
    isFixedIntroCheck = false;
    if (channelCount() > 0) {
        for (AudioSource* source : {IntroSource(0), MainSource(0)}) {
            if (source != nullptr) {
                // A pitch left over from the previous track would stretch the new clips and move
                // the join between intro and loop.
                source->SetPitch(1.0f);
            }
        }
    }
    // This stops a set-up already under way, but not a LoadAndStart still waiting for its clips.
    // That one is caught by the generation: if it began as 4 and a newer start made it 5, it drops
    // its clip when the load ends.
    StopCoroutine(startSequence);
    ++startGeneration;
    StartCoroutine(LoadAndStart(std::move(BGMname), ListNumber, FeadIn, FeadTime, std::move(IntroBGMname),
                                MainRoop, SetBossType, startGeneration));
}

// A preloaded clip is wrapped in a request as well, so LoadAndStart treats both cases alike and
// skips the wait when the request is already done.
std::shared_ptr<engine::ResourceRequest<engine::AudioClip>> BGMPool::RequestClip(
    const std::string& name) const {
    if (Clip kept = PreloadedClip(name)) {
        return std::make_shared<engine::ResourceRequest<engine::AudioClip>>(std::move(kept), -1);
    }
    return engine::Resources::LoadAssetAsync<engine::AudioClip>(BGMFolderPath + name + ".ogg");
}

BGMPool::Clip BGMPool::PreloadedClip(std::string_view name) const {
    const auto kept = std::find_if(PreLoadClipList.begin(), PreLoadClipList.end(), [name](const Clip& clip) {
        return clip != nullptr && clip->name() == name;
    });
    return kept != PreLoadClipList.end() ? *kept : nullptr;
}

engine::Routine BGMPool::LoadAndStart(std::string BGMname, int ListNumber, bool FeadIn, float FeadTime,
                                      std::string IntroBGMname, bool MainRoop,
                                      EnemyBase::BossType SetBossType, uint64_t generation) {
    Clip introClip;
    if (!IntroBGMname.empty()) {
        const auto introLoad = RequestClip(IntroBGMname);
        if (!introLoad->isDone()) {
            co_await engine::WaitForLoad(introLoad);
        }
        introClip = introLoad->result();
        if (introClip == nullptr) {
            // A failed intro is not fatal: introClip stays null and ScheduleTrack then starts the
            // loop immediately. A failed loop clip ends the start instead.
            Log::Error("BGMPool: no intro clip " + IntroBGMname + "; the loop starts at once");
        }
    }
    const auto mainLoad = RequestClip(BGMname);
    if (!mainLoad->isDone()) {
        co_await engine::WaitForLoad(mainLoad);
    }
    // One check after both waits is enough, since nothing on the channels has been touched before
    // this point.
    if (generation != startGeneration) {
        Log::Info("BGMPool: " + BGMname + " loaded after a newer start and is dropped");
        co_return;
    }
    Clip mainClip = mainLoad->result();
    if (mainClip == nullptr) {
        Log::Error("BGMPool: cannot load the loop clip " + BGMname);
        co_return;
    }
    // Kept in startSequence so that a newer BGMStart or AllBGMEnd can stop the set-up during its
    // waits.
    startSequence = StartCoroutine(BGMStartCoroutine(std::move(mainClip), ListNumber, FeadIn, FeadTime,
                                                     std::move(introClip), MainRoop, SetBossType));
}

engine::Routine BGMPool::BGMStartCoroutine(Clip MainClip, int ListNumber, bool FeadIn, float FeadTime,
                                           Clip IntroClip, bool MainRoop, EnemyBase::BossType SetBossType) {
    const int channel = ListNumber;
    if (MainClip == nullptr || !IsChannel(channel)) {
        co_return;
    }
    const bool withSpecialChannel = SetBossType == EnemyBase::BossType::Pride_B;
    if (withSpecialChannel) {
        // Waited for here, so that channel 1 is set up in the same frame as channel 0 and starts with it.
        PreLoadAudio(std::string(kSpecialClipName), kSpecialClipID);
        // PreLoad removes the pending entry whether or not the load succeeds, so a failed clip
        // ends this wait too and StartSpecialChannel reports it.
        if (pendingPreloads.contains(kSpecialClipName)) {
            co_await engine::WaitWhile([this] { return pendingPreloads.contains(kSpecialClipName); });
        }
    }
    MainSource(channel)->SetLoop(MainRoop);
    if (IntroClip != nullptr) {
        IntroTimeCount = IntroClip->length();
    }
    MainTimeCount = MainClip->length();

    // A fade-in to another clip first forces the old track to fade out, then is set up by the
    // block further down. A channel already fading out is left to finish and is set up here, even
    // for the same clip. In the remaining cases a different clip cuts in at once, and the same
    // clip plays on.
    if (FeadIn && MainSource(channel)->clip() != MainClip) {
        co_await WaitUntilSilent(channel, true);
    } else if (BGMFeadOutList[static_cast<size_t>(channel)]) {
        co_await WaitUntilSilent(channel, false);
        // Assigning the clip here makes the comparison below find it in place, so the track is not
        // set up twice.
        MainSource(channel)->SetClip(MainClip);
        co_await ApplyOpeningVolume(channel, FeadIn, FeadTime);
        ScheduleTrack(channel, IntroClip);
    }
    // A track already on the channel keeps playing from where it is.
    if (MainSource(channel)->clip() != MainClip) {
        // Clears the intro source along with the loop. Otherwise a new track without an intro
        // would keep the old intro clip, and StartSpecialChannel would wait for its remaining
        // time.
        BGMEnd(channel, false, 0.0f);
        MainSource(channel)->SetClip(MainClip);
        co_await ApplyOpeningVolume(channel, FeadIn, FeadTime);
        ScheduleTrack(channel, IntroClip);
    }
    if (withSpecialChannel) {
        StartSpecialChannel();
    }
}

// Only waits; the volume itself falls in UpdateFade, at the rate already stored for the channel.
// With keepFadingOut the flags are set again in each frame, so a fade-in switched on meanwhile
// cannot hold the track up.
engine::Routine BGMPool::WaitUntilSilent(int channel, bool keepFadingOut) {
    while (IsAudible(channel)) {
        if (keepFadingOut) {
            BGMFeadInList[static_cast<size_t>(channel)] = false;
            BGMFeadOutList[static_cast<size_t>(channel)] = true;
        }
        co_await MainManager::WaitFrame();
    }
}

engine::Routine BGMPool::ApplyOpeningVolume(int channel, bool FeadIn, float FeadTime) {
    const auto index = static_cast<size_t>(channel);
    if (FeadIn) {
        // FeadTime is a rate in volume per second, not a duration: 0.5 takes two seconds from
        // silence to full volume.
        FeadTimeList[index] = FeadTime;
        BGMFeadOutList[index] = false;
        SetChannelVolume(channel, 0.0f);
        BGMFeadInList[index] = true;
        co_return;
    }
    // Both fades must be off, or UpdateFade would go on changing the volume set below.
    BGMFeadInList[index] = false;
    BGMFeadOutList[index] = false;
    // Cutting from a track still heard leaves a second of silence, in game time.
    if (IsAudible(channel)) {
        SetChannelVolume(channel, 0.0f);
        co_await engine::WaitForSeconds(1.0f);
    }
    SetChannelVolume(channel, 1.0f);
}

// Expects the loop clip on the main source already and a channel that passed IsChannel, as both
// sources are used without a null test.
void BGMPool::ScheduleTrack(int channel, const Clip& IntroClip) {
    AudioSource* intro = IntroSource(channel);
    AudioSource* main = MainSource(channel);
    // Both sources are rewound first; an old intro position would shorten the remaining time
    // computed below and bring the loop in early.
    intro->SetTime(0.0f);
    main->SetTime(0.0f);
    // One clock reading serves both sources, so their starts differ by exactly the intro's
    // duration: at clock 100 with a 12 second intro, the loop is scheduled for 112.
    const double now = AudioClock();
    if (IntroClip == nullptr) {
        main->PlayScheduled(now);
        return;
    }
    intro->SetClip(IntroClip);
    intro->PlayScheduled(now);
    main->PlayScheduled(now + RemainingPlaySeconds(*intro));
}

void BGMPool::StartSpecialChannel() {
    if (!IsChannel(kSpecialChannel)) {
        return;
    }
    if (SpecialClip == nullptr) {
        Log::Error("BGMPool: the time-stop loop " + std::string(kSpecialClipName) + " is not loaded");
        return;
    }
    const AudioSource* leadIntro = IntroSource(0);
    // The special loop enters together with channel 0's loop, not with its intro; without an intro
    // there it starts at the current clock time.
    const double untilLoop =
        leadIntro != nullptr && leadIntro->clip() != nullptr ? RemainingPlaySeconds(*leadIntro) : 0.0;
    AudioSource* special = MainSource(kSpecialChannel);
    special->SetClip(SpecialClip);
    special->SetLoop(true);
    special->PlayScheduled(AudioClock() + untilLoop);
    // The loop runs silently, in step with channel 0. Its fade-out flag is cleared because, once
    // the volume is raised, UpdateFade would pull it down again and finally remove the clip.
    special->SetVolume(0.0f);
    BGMFeadOutList[kSpecialChannel] = false;
}

void BGMPool::BGMEnd(int ListNumber, bool FeadOut, float FeadTime) {
    isFixedIntroCheck = false;
    Log::Info("BGMEnd");
    if (!IsChannel(ListNumber)) {
        return;
    }
    const auto index = static_cast<size_t>(ListNumber);
    // A fade only sets the flags; UpdateFade lowers the volume over the next frames and clears the
    // clips at the end.
    if (FeadOut) {
        FeadTimeList[index] = FeadTime;
        BGMFeadInList[index] = false;
        BGMFeadOutList[index] = true;
        return;
    }
    // The volume is left alone on purpose of the next start: ApplyOpeningVolume reads it to tell
    // that a track was being heard and inserts its pause.
    StopAndClear(ListNumber);
}

void BGMPool::AllBGMEnd(bool FeadOut, float FeadTime) {
    // Only this reference is dropped. If the clip is still in PreLoadClipList, the next
    // PreLoadAudio for it restores the reference without loading.
    SpecialClip = nullptr;
    // A start still loading is not stopped here: only a newer start supersedes it.
    StopCoroutine(startSequence);
    for (int channel = 0; channel < channelCount(); ++channel) {
        const auto index = static_cast<size_t>(channel);
        BGMFeadInList[index] = false;
        BGMFeadOutList[index] = true;
        if (FeadOut) {
            FeadTimeList[index] = FeadTime;
            continue;
        }
        StopAndClear(channel);
        // Unlike BGMEnd, this also silences the channel, so the next start has no fade to wait for
        // and no pause to insert. At volume 0 the fade-out flag set above has no effect.
        SetChannelVolume(channel, 0.0f);
    }
}

// Volumes and fade flags are not touched, so UpdateFade carries on with its fades while the
// sources are muted.
void BGMPool::AllMute(bool isEnabled) {
    for (const auto* list : {&IntroBGMSourceList, &BGMSourceList}) {
        for (const engine::Ref<AudioSource>& source : *list) {
            if (source) {
                source->SetMute(isEnabled);
            }
        }
    }
}

void BGMPool::PreLoadAudio(std::string SetName, int SpecialClipID) {
    const bool asSpecial = SpecialClipID == kSpecialClipID;
    if (Clip kept = PreloadedClip(SetName)) {
        if (asSpecial) {
            SpecialClip = std::move(kept);
        }
        return;
    }
    if (const auto pending = pendingPreloads.find(SetName); pending != pendingPreloads.end()) {
        // Requests for a clip already loading share that load. The flag is only ever raised: one
        // request for the special clip is enough, and a later ordinary one does not take it back.
        pending->second = pending->second || asSpecial;
        return;
    }
    // Entered before the coroutine starts, because PreLoad looks up and removes this entry itself.
    pendingPreloads.emplace(SetName, asSpecial);
    const engine::Coroutine load = StartCoroutine(PreLoad(SetName));
    // A coroutine no longer running will not remove its entry later. An entry left behind would
    // make further requests for the name return without loading and keep BGMStartCoroutine
    // waiting.
    if (!load.isRunning()) {
        pendingPreloads.erase(SetName);
    }
}

engine::Routine BGMPool::PreLoad(std::string SetName) {
    const auto load = engine::Resources::LoadAssetAsync<engine::AudioClip>(BGMFolderPath + SetName + ".ogg");
    co_await engine::WaitForLoad(load);
    // Read after the wait, so that requests made during the load are included. The entry goes
    // before the clip is tested, which lets a failed clip be requested again.
    const auto pending = pendingPreloads.find(SetName);
    const bool asSpecial = pending != pendingPreloads.end() && pending->second;
    if (pending != pendingPreloads.end()) {
        pendingPreloads.erase(pending);
    }
    Clip clip = load->result();
    if (clip == nullptr) {
        Log::Error("BGMPool: cannot preload " + BGMFolderPath + SetName + ".ogg");
        co_return;
    }
    PreLoadClipList.push_back(clip);
    if (asSpecial) {
        SpecialClip = std::move(clip);
    }
}

void BGMPool::PreLoadAudio_Reset() {
    Log::Info("AudioPreLoadList -> Reset");
    // The list gives up its clips before the unload is requested. SpecialClip and loads still
    // pending are not affected; a pending one adds its clip to the emptied list.
    PreLoadClipList.clear();
    MainManager::Resources_Unload();
}

// While the flag is on, the loop's start is worked out anew in each frame from the intro's
// position and pitch, so a pitch change during the intro moves the join with it: 6 seconds left at
// pitch 0.5 put the loop 12 seconds ahead. Once the intro stops playing, the last schedule stands.
void BGMPool::FixedIntroCheck_Update() {
    if (!isFixedIntroCheck || channelCount() == 0) {
        return;
    }
    AudioSource* intro = IntroSource(0);
    AudioSource* main = MainSource(0);
    if (intro == nullptr || intro->clip() == nullptr) {
        isFixedIntroCheck = false;
        return;
    }
    if (intro->isPlaying() && main != nullptr) {
        // Stopped first so that the earlier schedule is withdrawn before the new one is made.
        main->Stop();
        main->PlayScheduled(AudioClock() + RemainingPlaySeconds(*intro));
    }
}

// The counts are seconds of clip, not adjusted for pitch, and follow channel 0 only. They hold
// still at time scale 0. Without a clip the intro count drops to 0, while the loop count keeps its
// last value.
void BGMPool::UpdateTimeCounts() {
    if (channelCount() == 0) {
        return;
    }
    const bool timeRuns = engine::Time::timeScale() != 0.0f;
    const AudioSource* intro = IntroSource(0);
    if (intro == nullptr || intro->clip() == nullptr) {
        IntroTimeCount = 0.0f;
    } else if (timeRuns) {
        IntroTimeCount = intro->clip()->length() - intro->time();
    }
    const AudioSource* main = MainSource(0);
    if (main != nullptr && main->clip() != nullptr && timeRuns) {
        MainTimeCount = main->clip()->length() - main->time();
    }
}

void BGMPool::UpdateFade(int channel) {
    AudioSource* main = MainSource(channel);
    if (main == nullptr) {
        return;
    }
    const auto index = static_cast<size_t>(channel);
    // At rate 0.5 and 60 frames a second the step is about 0.0083, so a full fade takes 120
    // frames.
    const float step = engine::Time::unscaledDeltaTime() * FeadTimeList[index];
    // The flag stays set after the fade is complete; it is the volume test that ends the work.
    if (BGMFeadInList[index] && main->volume() < 1.0f) {
        ChangeChannelVolume(channel, step);
        if (main->volume() > 1.0f - kFadeEndTolerance) {
            SetChannelVolume(channel, 1.0f);
        }
    }
    if (BGMFeadOutList[index] && main->volume() > 0.0f) {
        ChangeChannelVolume(channel, -step);
        if (main->volume() < kFadeEndTolerance) {
            SetChannelVolume(channel, 0.0f);
            // Removing the clip lets a later start of the same track be recognised as new and set
            // up from the beginning.
            StopAndClear(channel);
        }
    }
}

void BGMPool::Update() {
    FixedIntroCheck_Update();
    UpdateTimeCounts();
    // Switching this off halts the fades only; the join correction and the time counts above still
    // run.
    if (!BGMManagedPool) {
        return;
    }
    for (int channel = 0; channel < channelCount(); ++channel) {
        UpdateFade(channel);
    }
}

}  // namespace game
