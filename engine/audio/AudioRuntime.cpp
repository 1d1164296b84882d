// The frame hook. It reads the frame's unscaled length in double precision: the float one would be
// off by a fraction of a sample every frame.
#include "engine/audio/AudioRuntime.h"

#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Time.h"

namespace engine {

AudioRuntime::AudioRuntime(Runtime& owner, AudioFormat format)
    : runtime(owner),
      audio(format),
      backend(std::make_unique<HeadlessAudioBackend>(audio)),
      hookId(owner.AddFrameHook(FrameHook::AfterUpdate,
                                [this] { backend->OnFrame(detail::TimeClock().unscaledDeltaTime); })) {}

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
