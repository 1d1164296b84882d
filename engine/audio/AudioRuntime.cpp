// The frame hook, and audio clips as resources: decoded from content files, or the placeholders the content
// lists. The hook reads the frame's unscaled length in double precision: the float one would be off by a
// fraction of a sample every frame.
#include "engine/audio/AudioRuntime.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/audio/PlaceholderClips.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

AudioRuntime::AudioRuntime(Runtime& owner, AudioFormat format)
    : runtime(owner),
      audio(format),
      backend(std::make_unique<HeadlessAudioBackend>(audio)),
      hookId(owner.AddFrameHook(FrameHook::AfterUpdate,
                                [this] { backend->OnFrame(detail::TimeClock().unscaledDeltaTime); })) {
    Resources::RegisterFileLoader<AudioClip>({".ogg", ".wav"}, [](const std::filesystem::path& file) {
        AudioClipLoad load = LoadAudioClip(file.string());
        if (!load.ok()) {
            Log::Error(load.error);
        }
        return load.clip;
    });
    RegisterPlaceholderClips(std::string(kPlaceholderClipList));
}

AudioRuntime::~AudioRuntime() {
    if (Runtime::Exists() && &Runtime::Current() == &runtime) {
        runtime.RemoveFrameHook(hookId);
    }
}

bool AudioRuntime::OpenDevice(std::string& error) {
    std::unique_ptr<SdlAudioBackend> device = SdlAudioBackend::Open(audio, error);
    if (device == nullptr) {
        return false;
    }
    backend = std::move(device);
    return true;
}

}  // namespace engine
