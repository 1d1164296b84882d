// SDL2 device set-up; the callback only forwards to the system's Mix, which takes its own lock.
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>

#include <span>

#include "engine/audio/SoundLibraryMessages.h"

namespace engine {

namespace {

// Opens an SDL output device that pulls its sound from an AudioSystem through MixCallback. The
// device keeps a plain pointer to that system, which must therefore outlive the backend.
constexpr Uint16 kDeviceBufferFrames = 1024;

void MixCallback(void* userdata, Uint8* stream, int length) {
    auto* audio = static_cast<AudioSystem*>(userdata);
    // SDL gives the length in bytes: 1024 stereo frames arrive as 8192 bytes and become a span of
    // 2048 floats.
    audio->Mix(
        std::span<float>(reinterpret_cast<float*>(stream), static_cast<size_t>(length) / sizeof(float)));
}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(AudioSystem& system, std::string& error) {
    SilenceSoundLibraryMessages();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("SDL audio: ") + SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = system.format().sampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = static_cast<Uint8>(system.format().channels);
    wanted.samples = kDeviceBufferFrames;
    wanted.callback = MixCallback;
    wanted.userdata = &system;
    SDL_AudioSpec obtained{};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0) {
        error = std::string("SDL audio device: ") + SDL_GetError();
        // No backend exists yet whose destructor would balance the SDL_InitSubSystem above.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend(system));
    backend->device = device;
    // SDL opens devices paused; callbacks begin here, once the backend owns the device.
    SDL_PauseAudioDevice(device, 0);
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    // Closing the device ends its callbacks before the subsystem reference is released.
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
