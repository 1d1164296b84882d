// The renderer's logical size does the letterboxing: SDL scales the drawing into the largest centred
// rectangle of the window's shape and maps mouse events back onto the logical screen. Captures are
// drawn into a texture of the logical size, so their size does not depend on the window's and they
// do not rely on what a back buffer holds after it was shown.
#include "engine/render/sdl/SdlWindow.h"

#include <SDL.h>

#include <string_view>

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"
#include "engine/render/sdl/PngEncoder.h"
#include "engine/render/sdl/UiPainter.h"
#include "engine/render/sdl/WindowPointer.h"
#include "engine/render/sdl/WorldPainter.h"

namespace engine {
namespace {

// Opens a desktop window, passes its events to the input system and draws the world and UI into
// it. State owns the SDL objects and painters and releases whatever Start managed to make. Open
// starts the State and then registers a WindowCapturer, through which capture requests come back
// to SdlWindow::Capture. That draws the scene anew with the same DrawScene as DrawFrame, but into
// a texture, and encodes the pixels as PNG.
constexpr const char* kTitle = "Selka";
constexpr const char* kBackKey = "escape";
constexpr int kBytesPerPixel = 4;

// Holds a plain reference, so it must be unregistered before the window goes; SdlWindow's
// destructor does that.
class WindowCapturer final : public FrameCapturer {
public:
    explicit WindowCapturer(SdlWindow& shownWindow) : window(shownWindow) {}
    IoResult<ImageBytes> Capture(ImageFormat format, int jpegQuality) override {
        return window.Capture(format, jpegQuality);
    }

private:
    SdlWindow& window;
};

// Reads SDL's last error, so call it before another failing SDL call can replace the text.
std::string SdlFailure(const char* what) {
    return std::string(what) + ": " + SDL_GetError();
}

// SDL falls back to a driver that draws nowhere when no screen is reachable; a window nobody can see
// is a missing display, unless that driver was asked for by name.
bool HasScreen() {
    // SDL returns null here until video is initialised, and a string_view cannot be made from
    // null, so Start asks only after SDL_InitSubSystem has succeeded.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const bool drawsNowhere = driver == "offscreen" || driver == "dummy";
    // With the driver "dummy" this is false when no hint is set and true when the hint is "dummy".
    // The whole hint is compared, so a list of drivers that includes it does not count.
    return !drawsNowhere || (requested != nullptr && driver == requested);
}

}  // namespace

// Every handle starts null and videoStarted false, so the destructor can run after Start has
// stopped at any step.
struct SdlWindow::State {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* captureTarget = nullptr;  // made on the first capture
    std::unique_ptr<WorldPainter> world;
    std::unique_ptr<UiPainter> ui;
    // The logical size is read once, when the State is made, and stays fixed; the cached capture
    // texture relies on that.
    int logicalWidth = Application::screenWidth();
    int logicalHeight = Application::screenHeight();
    bool videoStarted = false;

    // Takes things down in reverse order of making. The painters were given the renderer and the
    // capture texture belongs to it, so they go before it, and the renderer goes before its
    // window.
    ~State() {
        ui.reset();
        world.reset();
        if (captureTarget != nullptr) {
            SDL_DestroyTexture(captureTarget);
        }
        if (renderer != nullptr) {
            SDL_DestroyRenderer(renderer);
        }
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
        if (videoStarted) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }

    // On false, error holds the reason and whatever was already made is left for the destructor.
    bool Start(const Options& options, std::string& error) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = SdlFailure("no display");
            return false;
        }
        // Set before the screen check, so that its early return still gets the subsystem shut
        // down.
        videoStarted = true;
        if (!HasScreen()) {
            error = "no display: neither DISPLAY nor WAYLAND_DISPLAY leads to a screen";
            return false;
        }
        const Uint32 windowFlags =
            SDL_WINDOW_RESIZABLE | (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
        window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, windowFlags);
        if (window == nullptr) {
            error = SdlFailure("cannot create the window");
            return false;
        }
        // SDL queues a frame's drawing and runs it in one go only when it picks the renderer itself;
        // asked for one by name (the software renderer, say) it would run every shape on its own.
        SDL_SetHintWithPriority(SDL_HINT_RENDER_BATCHING, "1", SDL_HINT_DEFAULT);
        // With -1 SDL takes the first driver that supports the flags; 0 asks for nothing in
        // particular.
        renderer = SDL_CreateRenderer(window, -1, options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        if (renderer == nullptr || SDL_RenderSetLogicalSize(renderer, logicalWidth, logicalHeight) != 0) {
            error = SdlFailure("cannot start drawing in the window");
            return false;
        }
        world = std::make_unique<WorldPainter>(renderer);
        StartUi();
        return true;
    }

    // A missing UI is not fatal: ui stays null, DrawScene leaves it out and the window still
    // opens.
    void StartUi() {
        std::string error;
        ui = UiPainter::Create(renderer, error);
        if (ui == nullptr) {
            Log::Error("the window draws no UI: " + error);
        }
    }

    // The world painter covers the whole picture, so only bars beside or above it need clearing.
    bool PictureFillsTheOutput() const {
        int outputWidth = 0;
        int outputHeight = 0;
        // While a capture is drawn this is the texture's size rather than the window's.
        SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
        SDL_Rect picture{};
        SDL_RenderGetViewport(renderer, &picture);
        float scaleX = 1.0f;
        float scaleY = 1.0f;
        SDL_RenderGetScale(renderer, &scaleX, &scaleY);
        // The viewport comes in logical units, so its size is scaled back to output pixels. A
        // 400x800 screen in a 1000x1000 window has scale 1.25 and is 500 pixels wide, which leaves
        // bars at the sides.
        return picture.x == 0 && picture.y == 0 && static_cast<float>(picture.w) * scaleX >= outputWidth &&
               static_cast<float>(picture.h) * scaleY >= outputHeight;
    }

    // Draws into whichever target is set, the window or the capture texture. The UI comes second
    // so that it lies over the world.
    void DrawScene() {
        if (!PictureFillsTheOutput()) {
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
            // Clearing ignores the viewport, so it reaches the bars too.
            SDL_RenderClear(renderer);
        }
        world->Draw(logicalWidth, logicalHeight);
        if (ui != nullptr) {
            ui->DrawCanvases(logicalWidth, logicalHeight);
        }
    }

    Vector2 Pointer(int x, int y) const { return WindowPointer(x, y, logicalWidth, logicalHeight); }

    void Handle(const SDL_Event& event, InputSystem& input) const {
        switch (event.type) {
            case SDL_QUIT:
                Application::Quit();
                break;
            case SDL_WINDOWEVENT:
                // SDL also sends SDL_QUIT when the last window closes, so one closing can call
                // Quit twice.
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                    Application::Quit();
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT) {
                    input.PointerDown(Pointer(event.button.x, event.button.y));
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT) {
                    input.PointerUp(Pointer(event.button.x, event.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                // Moves are passed on whether or not a button is held.
                input.PointerMove(Pointer(event.motion.x, event.motion.y));
                break;
            case SDL_KEYDOWN:
                // A held key keeps sending SDL_KEYDOWN; skipping the repeats leaves one KeyDown
                // for each press.
                if (event.key.keysym.sym == SDLK_ESCAPE && event.key.repeat == 0) {
                    input.KeyDown(kBackKey);
                }
                break;
            case SDL_KEYUP:
                if (event.key.keysym.sym == SDLK_ESCAPE) {
                    input.KeyUp(kBackKey);
                }
                break;
            default:
                break;
        }
    }

    IoResult<RgbaPixels> DrawForCapture() {
        if (captureTarget == nullptr) {
            // RGBA32 means the bytes lie in memory as red, green, blue, alpha on any byte order,
            // which is the layout EncodePng takes.
            captureTarget = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                              logicalWidth, logicalHeight);
        }
        if (captureTarget == nullptr || SDL_SetRenderTarget(renderer, captureTarget) != 0) {
            return IoStatus::Failure(SdlFailure("screen capture: cannot draw off screen"));
        }
        DrawScene();
        // Width x height x 4 bytes without row padding: the size EncodePng insists on, and the
        // pitch passed to the read below.
        RgbaPixels pixels{logicalWidth, logicalHeight,
                          std::vector<uint8_t>(static_cast<size_t>(logicalWidth) *
                                               static_cast<size_t>(logicalHeight) * kBytesPerPixel)};
        const int read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.bytes.data(),
                                              logicalWidth * kBytesPerPixel);
        // The read takes the current target, so it has to come before this. Its result is checked
        // only afterwards, so that a failed read also leaves drawing directed at the window again.
        SDL_SetRenderTarget(renderer, nullptr);
        if (read != 0) {
            return IoStatus::Failure(SdlFailure("screen capture: cannot read the frame"));
        }
        return pixels;
    }
};

SdlWindow::SdlWindow() : state(std::make_unique<State>()) {}

SdlWindow::~SdlWindow() {
    // The capturer refers to this window, so it is dropped here, before the state member is
    // destroyed.
    ScreenCapture::SetCapturer(nullptr);
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const Options& options, std::string& error) {
    std::unique_ptr<SdlWindow> opened(new SdlWindow());
    if (!opened->state->Start(options, error)) {
        // Returning destroys the half-opened window, and its State cleans up; error is already
        // filled in.
        return nullptr;
    }
    // Registered only once drawing works, so a capture finds a renderer. The reference stays valid
    // when the pointer is returned, because the window itself does not move.
    ScreenCapture::SetCapturer(std::make_unique<WindowCapturer>(*opened));
    return opened;
}

void SdlWindow::PumpEvents(InputSystem& input) {
    SDL_Event event;
    // Empties the queue on each call, so input does not lag behind by a frame per event.
    while (SDL_PollEvent(&event) != 0) {
        state->Handle(event, input);
    }
}

void SdlWindow::DrawFrame() {
    state->DrawScene();
    SDL_RenderPresent(state->renderer);
}

// The quality is ignored, as PNG is lossless. The format is checked first, so a refused request
// draws nothing.
IoResult<ImageBytes> SdlWindow::Capture(ImageFormat format, int) {
    if (format != ImageFormat::Png) {
        return IoStatus::Failure("screen capture: the desktop window writes PNG only, not JPEG");
    }
    IoResult<RgbaPixels> pixels = state->DrawForCapture();
    if (!pixels) {
        return pixels.Status();
    }
    return EncodePng(pixels.Value());
}

}  // namespace engine
