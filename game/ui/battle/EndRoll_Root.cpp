/*
 * Drives the credits from the playback position of the ending music and then picks the next scene.
 * Start launches StartEndRoll, which starts the track, waits until it is heard, copies its
 * position into RollProgress each frame and calls EndRollFinish when it stops.
 */
#include "game/ui/battle/EndRoll_Root.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "game/core/InGameDataManager.h"
#include "game/flow/BGMPool.h"
#include "game/flow/SceneChanger.h"

namespace game {
namespace {

// Null when there is no pool or its list is too short; for channel 0 that means an empty list.
engine::AudioSource* MusicSource() {
    if (!BGMPool::Instance || BGMPool::Instance->BGMSourceList.size() <= EndRoll_Root::kMusicChannel) {
        return nullptr;
    }
    return BGMPool::Instance->BGMSourceList[EndRoll_Root::kMusicChannel].get();
}

}  // namespace

EndRoll_Root* EndRoll_Root::CreateInScene() {
    return engine::GameObject::Create("EndRoll_Root")->AddComponent<EndRoll_Root>();
}

void EndRoll_Root::Start() {
    StartCoroutine(StartEndRoll());
}

engine::Routine EndRoll_Root::StartEndRoll() {
    // Without a source the wait below would never end, so the roll is skipped and the run still
    // reaches its next scene.
    if (!BGMPool::Instance || !MusicSource()) {
        engine::Log::Error("EndRoll_Root: no music channel to time the roll by");
        EndRollFinish();
        co_return;
    }
    BGMPool::Instance->BGMStart(std::string(kEndRollMusic), kMusicChannel, false, 0.0f, "", false,
                                EnemyBase::BossType::None);
    // The clip loads in the background; the roll starts with it.
    co_await engine::WaitUntil([this] { return isMusicPlaying(); });
    while (isMusicPlaying()) {
        UpdateRollProgress();
        co_await engine::NextFrame();
    }
    // The last position read can fall short of the end, so the finished roll is set to exactly 1.
    RollProgress = 1.0f;
    EndRollFinish();
}

// The name check keeps another track still playing on this channel from counting as the ending
// music.
bool EndRoll_Root::isMusicPlaying() const {
    engine::AudioSource* source = MusicSource();
    return source && source->isPlaying() && source->clip() && source->clip()->name() == kEndRollMusic;
}

// Call only right after isMusicPlaying has returned true, which ensures that the source and its
// clip exist. At 30 seconds of a 120-second clip the progress is 0.25.
void EndRoll_Root::UpdateRollProgress() {
    engine::AudioSource* source = MusicSource();
    RollProgress = source->time() / source->clip()->length();
}

void EndRoll_Root::EndRollFinish() {
    // The epilogue's own roll ends in the run result: going to the epilogue again would never end.
    bool inEpilogue =
        engine::Runtime::Current().scenes().activeSceneName() == SceneChanger::kEndRollAfterScene;
    // The comparison is strict: 4 cores lead to the epilogue, 3 to the run result.
    if (!inEpilogue && InGameDataManager::Required().OverClockCore_FinalCount > kEpilogueCoreCount) {
        SceneChanger::Required().SceneChange(std::string(SceneChanger::kEndRollAfterScene), kCoverSpeed,
                                             kUncoverSpeed);
    } else {
        SceneChanger::Required().GameOverResult();
    }
}

}  // namespace game
