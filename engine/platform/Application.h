// Facts about the running application and the host's focus and pause events. Everything here is
// main-thread state; the host (desktop window or headless driver) reports focus and pause through it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/IoStatus.h"
#include "engine/platform/SystemLanguage.h"

namespace engine {

enum class InternetReachability { NotReachable, ReachableViaLocalArea };

class Application {
public:
    using StateListener = std::function<void(bool)>;

    static constexpr int kDefaultScreenWidth = 1080;  // portrait, as the phone builds run
    static constexpr int kDefaultScreenHeight = 1920;

    static std::string_view platformName() { return "Linux"; }

    // The environment's locale unless a test or the driver set an override.
    static SystemLanguage systemLanguage();
    static void SetSystemLanguageOverride(std::optional<SystemLanguage> language);

    static int screenWidth();
    static int screenHeight();
    static void SetScreenSize(int width, int height);

    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // Asks the driver to end the program after the current frame; the driver polls the flag.
    static void Quit();
    static bool isQuitRequested();

    static const std::string& version();
    static void SetVersion(std::string version);

    static IoResult<std::string> deviceUniqueIdentifier();

    // The desktop build does not hand addresses to a browser; it logs them.
    static void OpenURL(std::string_view url);

    static InternetReachability internetReachability();

    static bool isFocused();
    static bool isPaused();
    // Calls from the host. Each change reaches the listeners in the order they were added, and a pause
    // also reaches the runtime's pause flag; repeating the current state notifies nobody.
    static void ReportFocus(bool focused);
    static void ReportPause(bool paused);
    // A listener that can die before the application removes itself with the id it got.
    static int AddFocusListener(StateListener listener);
    static int AddPauseListener(StateListener listener);
    static void RemoveListener(int id);

    // Back to the start-up state, for tests and for a fresh run of the driver.
    static void Reset();
};

}  // namespace engine
