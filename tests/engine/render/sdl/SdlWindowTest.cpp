/*
 * Opens a real but hidden SDL window and drives it as a desktop would. Mouse, key and close events
 * are pushed into SDL's queue, pumped from there into the input system, and applied by one runtime
 * step before anything is checked. The capture test draws a frame and decodes the PNG taken from
 * it. A separate test, without the fixture, checks how opening fails when no display can be
 * reached.
 */
#include "engine/render/sdl/SdlWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/sdl/PngDecode.h"
#include "tests/support/ScopedEnvironment.h"

namespace engine {
namespace {

// A hidden window 600 x 960: the 1080 x 1920 screen shown at half size between two 30-pixel bars.
class SdlWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        SdlWindow::Options options;
        options.hidden = true;
        options.vsync = false;
        options.width = 600;
        options.height = 960;
        std::string error;
        window = SdlWindow::Open(options, error);
        // The suite runs these under a virtual display of their own: no window is a fault, not a skip.
        ASSERT_NE(window, nullptr) << "the window did not open: " << error;
    }

    void TearDown() override {
        // A test may already have closed the window; resetting an empty pointer does nothing.
        window.reset();
        // A quit request is held by the application, not the window, so it would otherwise carry
        // over into the next test.
        Application::Reset();
    }

    // The one window SDL knows of in this test, found the way an event names it.
    static Uint32 WindowId() {
        // SDL offers no list of windows, so ids are tried in turn. They need not start at 1 here,
        // as earlier tests in the process have used some up.
        for (Uint32 id = 1; id < 1000; ++id) {
            if (SDL_GetWindowFromID(id) != nullptr) {
                return id;
            }
        }
        ADD_FAILURE() << "SDL knows of no window";
        return 0;
    }

    // The position is in window pixels, counted from the top left with the bars included. SDL
    // copies the event into its queue, so a local one is enough.
    static void PushMouseButton(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.windowID = WindowId();
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }

    static void PushKey(Uint32 type, SDL_Keycode key) {
        SDL_Event event{};
        event.type = type;
        event.key.windowID = WindowId();
        // Only the keycode is filled in and the scancode stays zero, so the key has to be
        // recognised by its keycode.
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
    }

    // Pumps the window's events into the input, and one frame applies them.
    void PumpAndStep() {
        window->PumpEvents(input);
        runtime.Step();
    }

    Runtime runtime;
    InputSystem input;
    std::unique_ptr<SdlWindow> window;
};

TEST_F(SdlWindowTest, MouseReachesThePointerThroughTheLetterbox) {
    // Less the 30-pixel bar, x is 100, which doubles to 200. The 200 down from the top doubles to
    // 400, and becomes 1520 because the pointer's y counts up from the bottom.
    PushMouseButton(SDL_MOUSEBUTTONDOWN, 30 + 100, 200);
    PumpAndStep();
    EXPECT_TRUE(input.pointer().isHeld);
    EXPECT_EQ(input.pointer().position, Vector2(200.0f, 1920.0f - 400.0f));

    // In the left bar x would be (5 - 30) x 2 = -50 and is held at 0; the bottom edge, 960 x 2 =
    // 1920 down, is y = 0.
    PushMouseButton(SDL_MOUSEBUTTONUP, 5, 960);
    PumpAndStep();
    EXPECT_FALSE(input.pointer().isHeld);
    EXPECT_EQ(input.pointer().releasePosition, Vector2(0.0f, 0.0f)) << "released over the bar, at the edge";
}

TEST_F(SdlWindowTest, EscapeIsTheBackKeyAndClosingQuitsThroughTheApplication) {
    PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    PumpAndStep();
    EXPECT_TRUE(input.WasKeyPressed("escape"));
    PushKey(SDL_KEYUP, SDLK_ESCAPE);
    PumpAndStep();
    EXPECT_TRUE(input.WasKeyReleased("escape"));
    // Escape only arrives as a key; leaving is up to whoever handles it.
    EXPECT_FALSE(Application::isQuitRequested());

    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.windowID = WindowId();
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&close);
    PumpAndStep();
    EXPECT_TRUE(Application::isQuitRequested());
}

TEST_F(SdlWindowTest, CaptureIsTheWholeLogicalScreenAsPngWhileTheWindowLives) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Camera>()->backgroundColor = {0.0f, 0.0f, 1.0f};
    auto* sprite = GameObject::Create("Block")->AddComponent<SpriteRenderer>();
    sprite->sprite = "a";
    sprite->color = {1.0f, 0.0f, 0.0f};
    window->DrawFrame();

    IoResult<ImageBytes> captured = ScreenCapture::CaptureFrame(ImageFormat::Png);
    ASSERT_TRUE(captured) << captured.Error();
    const RgbaPixels image = DecodePng(captured.Value());
    // The capture has the logical size, not the window's 600 x 960, and the blue corners below
    // show that it holds no bars.
    ASSERT_EQ(image.width, 1080);
    ASSERT_EQ(image.height, 1920);
    auto at = [&](int x, int y) {
        // Rows run from the top with four bytes per pixel, so (1079, 1919) starts at 8294396, the
        // last four of 8294400 bytes.
        const size_t offset = (static_cast<size_t>(y) * 1080 + static_cast<size_t>(x)) * 4;
        return std::vector<uint8_t>(image.bytes.begin() + static_cast<long>(offset),
                                    image.bytes.begin() + static_cast<long>(offset) + 4);
    };
    EXPECT_EQ(at(0, 0), (std::vector<uint8_t>{0, 0, 255, 255}));
    EXPECT_EQ(at(1079, 1919), (std::vector<uint8_t>{0, 0, 255, 255}));
    EXPECT_EQ(at(540, 960), (std::vector<uint8_t>{139, 0, 0, 255})) << "the sprite \"a\" in red, centred";

    IoResult<ImageBytes> jpeg = ScreenCapture::CaptureFrame(ImageFormat::Jpeg, 80);
    EXPECT_FALSE(jpeg);
    EXPECT_EQ(jpeg.Error(), "screen capture: the desktop window writes PNG only, not JPEG");

    window.reset();
    EXPECT_FALSE(ScreenCapture::CaptureFrame(ImageFormat::Png)) << "no capturer once the window is gone";
}

// SDL would fall back to drawing nowhere; the player is told instead, on one line.
TEST(SdlWindowDisplayTest, WithoutAScreenTheWindowIsRefusedWithOneLine) {
    // X11 and Wayland are both taken away, since either could supply a screen, and so is any
    // driver named in the environment. The changes are scoped to the whole test, so they cover the
    // capture at the end too.
    testsupport::ScopedEnvironment noX("DISPLAY", nullptr);
    testsupport::ScopedEnvironment noWayland("WAYLAND_DISPLAY", nullptr);
    testsupport::ScopedEnvironment noDriverChoice("SDL_VIDEODRIVER", nullptr);
    std::string error;
    std::unique_ptr<SdlWindow> window = SdlWindow::Open({}, error);
    if (window != nullptr) {
        GTEST_SKIP() << "this machine reaches a screen without a display server: "
                     << SDL_GetCurrentVideoDriver();
    }
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // check.
    EXPECT_EQ(error.rfind("no display: ", 0), 0u) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
    EXPECT_FALSE(ScreenCapture::CaptureFrame(ImageFormat::Png)) << "a refused window installs no capturer";
}

}  // namespace
}  // namespace engine
