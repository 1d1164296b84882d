// ALSA takes a handler for its error messages; SDL loads the library by the same name, so the handler
// set on the copy loaded here is the one SDL's use of it meets. The library stays loaded for the rest
// of the process, so the handler is never left pointing into nothing.
#include "engine/audio/SoundLibraryMessages.h"

#include <dlfcn.h>

namespace engine {
namespace {

using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void SilenceSoundLibraryMessages() {
    static void* const library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        return;
    }
    if (auto setHandler =
            reinterpret_cast<SetAlsaErrorHandler>(dlsym(library, "snd_lib_error_set_handler"))) {
        setHandler(IgnoreAlsaMessage);
    }
}

}  // namespace engine
