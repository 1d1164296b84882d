// `selka play`: the game in the desktop window, on the same session and frame loop as `selka run`.
// Interactive, frames follow the real clock at 60 a second; with a screenshot to take they follow the
// virtual clock unpaced and silent, so that frame N is the frame `selka run --frames N` ends on.
#pragma once

#include <filesystem>
#include <optional>

namespace selka {

struct PlayOptions {
    std::optional<int> frames;                        // stop after this many; else when the window closes
    std::optional<std::filesystem::path> screenshot;  // the last frame as a PNG, in a hidden window
    std::optional<std::filesystem::path> inputScript;
    std::optional<std::filesystem::path> dataDir;
    std::filesystem::path contentDir;
};

// Whether a window can be seen: a display named by DISPLAY or WAYLAND_DISPLAY, or a video driver chosen
// on purpose in SDL_VIDEODRIVER. Without one SDL would draw off screen, where no one sees it.
bool HasDisplay();

// Exit 1, with one line on standard error, when there is no display to open the window on.
int PlayInWindow(const PlayOptions& options);

}  // namespace selka
