// Each frame: the window's mouse and keys, then the script's events, one step, the drawing. Without a
// sound device the game plays on silent: sound is not worth refusing to play for.
#include "app/selka/DesktopPlay.h"

#include <sys/types.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "app/selka/GameSession.h"
#include "engine/EngineServices.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/io/AtomicFile.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render/sdl/SdlWindow.h"

namespace selka {
namespace {

// Measures each frame's real length and holds the loop to 60 frames a second where vsync does not (the
// software renderer on a virtual display). A loop that falls behind starts afresh rather than racing to
// catch up.
class FramePacer {
public:
    double NextFrameSeconds() {
        const Clock::time_point now = Clock::now();
        const double seconds = lastStep ? std::chrono::duration<double>(now - *lastStep).count()
                                        : engine::Runtime::kVirtualFrameSeconds;
        lastStep = now;
        return seconds;
    }

    void WaitForNextFrame() {
        std::this_thread::sleep_until(deadline);
        deadline = std::max(deadline + kFrame, Clock::now());
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr auto kFrame = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(engine::Runtime::kVirtualFrameSeconds));

    std::optional<Clock::time_point> lastStep;
    Clock::time_point deadline = Clock::now() + kFrame;
};

// Read rather than set and set back, which would race the I/O workers creating their own files; where
// the kernel does not say, the usual default.
mode_t CurrentUmask() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("Umask:", 0) == 0) {
            return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
        }
    }
    return 022;
}

class DesktopMode final : public SessionMode {
public:
    explicit DesktopMode(const PlayOptions& playOptions) : options(playOptions) {}

    std::optional<int> BeforeStart() override {
        if (!HasDisplay()) {
            std::cerr << "selka: cannot open the game's window: no display (DISPLAY and WAYLAND_DISPLAY are "
                         "unset); `selka run` plays headless\n";
            return kRunFailure;
        }
        engine::SdlWindow::Options windowOptions;
        windowOptions.hidden = IsTakingScreenshot();
        windowOptions.vsync = !IsTakingScreenshot();
        std::string error;
        window = engine::SdlWindow::Open(windowOptions, error);
        if (window == nullptr) {
            std::cerr << "selka: cannot open the game's window: " << error << '\n';
            return kRunFailure;
        }
        return std::nullopt;
    }

    std::optional<int> BeforeBoot(engine::EngineServices& services,
                                  const std::vector<ScriptEvent>&) override {
        std::string error;
        if (!IsTakingScreenshot() && !services.OpenAudioDevice(error)) {
            std::cerr << "selka: playing without sound: " << error << '\n';
        }
        return std::nullopt;
    }

    bool IsDone(int framesRun) override { return options.frames && framesRun >= *options.frames; }

    void BeforeFrame(int) override { window->PumpEvents(*engine::InputSystem::Current()); }

    void StepFrame(engine::Runtime& runtime) override {
        if (IsTakingScreenshot()) {
            runtime.Step();
        } else {
            runtime.Step(pacer.NextFrameSeconds());
        }
    }

    void AfterFrame(int) override {
        window->DrawFrame();
        if (!IsTakingScreenshot()) {
            pacer.WaitForNextFrame();
        }
    }

    int Finish(engine::Runtime&, int framesRun) override {
        if (!IsTakingScreenshot()) {
            return kDone;
        }
        // The game or the window quit early: a picture of another frame than the one asked for would
        // pass for it.
        if (framesRun < *options.frames) {
            std::cerr << "selka: the game quit at frame " << framesRun << ", before frame " << *options.frames
                      << "; no screenshot taken\n";
            return kRunFailure;
        }
        return WriteScreenshot();
    }

private:
    bool IsTakingScreenshot() const { return options.screenshot.has_value(); }

    int WriteScreenshot() const {
        engine::IoResult<engine::ImageBytes> image =
            engine::ScreenCapture::CaptureFrame(engine::ImageFormat::Png);
        if (!image) {
            std::cerr << "selka: cannot capture the frame: " << image.Error() << '\n';
            return kRunFailure;
        }
        const engine::ImageBytes& bytes = image.Value();
        const engine::IoStatus written = engine::ReplaceFileAtomically(
            *options.screenshot, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        if (!written) {
            std::cerr << "selka: cannot write the screenshot " << options.screenshot->string() << ": "
                      << written.Error() << '\n';
            return kRunFailure;
        }
        return GiveOrdinaryPermissions(*options.screenshot);
    }

    // The atomic write leaves a file for its owner only, as a save must be; a picture the player asked
    // for is an ordinary file, readable as the umask allows.
    static int GiveOrdinaryPermissions(const std::filesystem::path& file) {
        const mode_t mask = CurrentUmask();
        std::error_code error;
        std::filesystem::permissions(file, static_cast<std::filesystem::perms>(0666 & ~mask), error);
        if (error) {
            std::cerr << "selka: cannot set the permissions of the screenshot " << file.string() << ": "
                      << error.message() << '\n';
            return kRunFailure;
        }
        return kDone;
    }

    const PlayOptions& options;
    std::unique_ptr<engine::SdlWindow> window;
    FramePacer pacer;
};

}  // namespace

bool HasDisplay() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return true;
        }
    }
    return false;
}

int PlayInWindow(const PlayOptions& options) {
    DesktopMode mode(options);
    return RunSession({options.inputScript, options.dataDir, options.contentDir}, mode);
}

}  // namespace selka
