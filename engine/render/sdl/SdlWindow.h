// The desktop window: a portrait, letterboxed, resizable SDL2 window that shows the running world
// through its main camera and then its canvases, and turns the mouse into the one pointer and Escape
// into the back key. It reads the engine's render and UI components only, so the frame loop is the
// same windowed and headless. While it lives, screen captures come from it.
#pragma once

#include <memory>
#include <string>

#include "engine/io/IoStatus.h"
#include "engine/platform/ScreenCapture.h"

namespace engine {

class InputSystem;

class SdlWindow {
public:
    struct Options {
        bool hidden = false;  // for screenshots under a virtual display
        int width = 540;      // window pixels; the logical screen stays the application's screen size
        int height = 960;
        bool vsync = true;
    };

    // Null, with a one-line reason in error, when there is no display or SDL cannot start.
    static std::unique_ptr<SdlWindow> Open(const Options& options, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Hands the mouse and keys that arrived to the input; closing the window asks the application to
    // quit, through the game's own quit path.
    void PumpEvents(InputSystem& input);
    // Draws the world and the canvases of the frame just run and shows it.
    void DrawFrame();
    // The world and canvases as they stand, drawn again at the full logical size and encoded. Only PNG
    // is supported.
    IoResult<ImageBytes> Capture(ImageFormat format, int jpegQuality);

private:
    SdlWindow();
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace engine
