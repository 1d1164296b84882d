// The application's state lives in one struct so that Reset returns all of it to start-up at once.
#include "engine/platform/Application.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/io/Reachability.h"
#include "engine/platform/DeviceIdentifier.h"

namespace engine {
namespace {

// Backs the static Application calls with one process-local record reached through State(), while
// frame rate, device id and reachability are answered by their own modules. The host's ReportFocus
// and ReportPause compare with the record, store the new value and then invoke the matching
// listener list. Those two lists live outside the record, so Reset has to clear them separately.
struct ApplicationState {
    std::optional<SystemLanguage> languageOverride;
    int screenWidth = Application::kDefaultScreenWidth;
    int screenHeight = Application::kDefaultScreenHeight;
    bool quitRequested = false;
    std::string version = "1.0.0";
    bool focused = true;
    bool paused = false;
};

ApplicationState& State() {
    static ProcessLocal<ApplicationState> state(ProcessState::Lifetime::Setting);
    return state.Get();
}

}  // namespace

SystemLanguage Application::systemLanguage() {
    // The environment is consulted on each call, even with an override set, because value_or
    // evaluates its argument first.
    return State().languageOverride.value_or(LanguageFromEnvironment());
}

// An empty optional clears the override, so the environment decides again.
void Application::SetSystemLanguageOverride(std::optional<SystemLanguage> language) {
    State().languageOverride = language;
}

int Application::screenWidth() {
    return State().screenWidth;
}

int Application::screenHeight() {
    return State().screenHeight;
}

void Application::SetScreenSize(int width, int height) {
    // Both sides are checked before either is stored, so a refused size changes nothing: 0x1920
    // leaves a 1080x1920 screen as it was.
    if (width <= 0 || height <= 0) {
        Log::Error("Application: refused screen size " + std::to_string(width) + "x" +
                   std::to_string(height));
        return;
    }
    State().screenWidth = width;
    State().screenHeight = height;
}

int Application::targetFrameRate() {
    return Time::targetFrameRate();
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    Time::SetTargetFrameRate(framesPerSecond);
}

void Application::Quit() {
    Log::Info("Application: quit requested");
    State().quitRequested = true;
}

bool Application::isQuitRequested() {
    return State().quitRequested;
}

// Refers to the stored string itself, so a later SetVersion or Reset shows through a reference the
// caller kept; copy it to keep the old text.
const std::string& Application::version() {
    return State().version;
}

void Application::SetVersion(std::string version) {
    State().version = std::move(version);
}

IoResult<std::string> Application::deviceUniqueIdentifier() {
    return DeviceIdentifier::Get();
}

void Application::OpenURL(std::string_view url) {
    Log::Info("Application: open URL " + std::string(url));
}

InternetReachability Application::internetReachability() {
    return Reachability::IsNetworkReachable() ? InternetReachability::ReachableViaLocalArea
                                              : InternetReachability::NotReachable;
}

bool Application::isFocused() {
    return State().focused;
}

bool Application::isPaused() {
    return State().paused;
}

void Application::ReportFocus(bool focused) {
    // A repeated report stops here, which also ends the recursion if a listener reports the same
    // state again.
    if (State().focused == focused) {
        return;
    }
    // Stored before the listeners run, so one that asks isFocused() gets the value it was just
    // passed.
    State().focused = focused;
    detail::FocusListenerList().Invoke(focused);
}

void Application::ReportPause(bool paused) {
    if (State().paused == paused) {
        return;
    }
    State().paused = paused;
    // A pause may be reported before a runtime exists; the flag is then kept only here. With a
    // runtime, its flag is set ahead of the listeners, so they find both in agreement.
    if (Runtime::Exists()) {
        Runtime::Current().SetApplicationPaused(paused);
    }
    detail::PauseListenerList().Invoke(paused);
}

int Application::AddFocusListener(StateListener listener) {
    return detail::FocusListenerList().AddListener(std::move(listener));
}

int Application::AddPauseListener(StateListener listener) {
    return detail::PauseListenerList().AddListener(std::move(listener));
}

void Application::RemoveListener(int id) {
    // The id does not tell which list it came from, so both are asked to drop it.
    detail::FocusListenerList().RemoveListener(id);
    detail::PauseListenerList().RemoveListener(id);
}

void Application::Reset() {
    // Assigning a fresh record also clears the quit request and the language override.
    State() = ApplicationState();
    detail::FocusListenerList().RemoveAllListeners();
    detail::PauseListenerList().RemoveAllListeners();
}

// Unlike the rest of the state, which the program sets before its runtime starts, listeners belong to
// the run that added them: a new runtime starts with none.
detail::StateListeners& detail::FocusListenerList() {
    static ProcessLocal<StateListeners> listeners(ProcessState::Lifetime::Runtime);
    return listeners.Get();
}

detail::StateListeners& detail::PauseListenerList() {
    static ProcessLocal<StateListeners> listeners(ProcessState::Lifetime::Runtime);
    return listeners.Get();
}

}  // namespace engine
