// Facts about the running application and the host's focus and pause events. Everything here is
// main-thread state; the host (desktop window or headless driver) reports focus and pause through it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ListenerList.h"
#include "engine/io/IoStatus.h"
#include "engine/platform/SystemLanguage.h"

namespace engine {

enum class InternetReachability { NotReachable, ReachableViaLocalArea };

namespace detail {

using StateListeners = ListenerList<bool>;
StateListeners& FocusListenerList();
StateListeners& PauseListenerList();

}  // namespace detail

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
    // Listeners last until the next runtime starts or Reset. A bare one that can die before that
    // removes itself with the id it got; a bound one (target and member or callable) stops with its
    // target.
    static int AddFocusListener(StateListener listener);
    static int AddPauseListener(StateListener listener);
    template <std::derived_from<Object> T, class Callable>
    static int AddFocusListener(T* target, Callable call) {
        return detail::FocusListenerList().AddListener(target, std::move(call));
    }
    template <std::derived_from<Object> T, class Callable>
    static int AddPauseListener(T* target, Callable call) {
        return detail::PauseListenerList().AddListener(target, std::move(call));
    }
    static void RemoveListener(int id);

    // Back to the start-up state, for tests and for a fresh run of the driver.
    static void Reset();
};

}  // namespace engine
