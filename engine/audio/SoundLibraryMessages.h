// The system sound library's own messages: without a sound card ALSA writes a screenful of errors to
// standard error while SDL probes it for a device, before the game's one line that it plays silent.
// That line says what the player needs; the library's are dropped.
#pragma once

namespace engine {

// Keeps ALSA from writing its errors, where the library is installed; harmless where it is not.
void SilenceSoundLibraryMessages();

}  // namespace engine
