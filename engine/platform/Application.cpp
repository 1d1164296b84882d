// The application's state lives in one struct so that Reset returns all of it to start-up at once.
#include "engine/platform/Application.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/io/Reachability.h"
#include "engine/platform/DeviceIdentifier.h"

namespace engine {
namespace {

enum class ListenerKind { Focus, Pause };

struct Listener {
    int id;
    ListenerKind kind;
    Application::StateListener action;
};

struct ApplicationState {
    std::optional<SystemLanguage> languageOverride;
    int screenWidth = Application::kDefaultScreenWidth;
    int screenHeight = Application::kDefaultScreenHeight;
    bool quitRequested = false;
    std::string version = "1.0.0";
    bool focused = true;
    bool paused = false;
    std::vector<Listener> listeners;
    int nextListenerId = 1;
};

ApplicationState& State() {
    static ProcessLocal<ApplicationState> state(ProcessState::Lifetime::Setting);
    return state.Get();
}

int AddListener(ListenerKind kind, Application::StateListener action) {
    ApplicationState& state = State();
    int id = state.nextListenerId++;
    state.listeners.push_back({id, kind, std::move(action)});
    return id;
}

// Listeners may add or remove listeners while they run: those present when the event began are
// called, unless removed before their turn.
void Notify(ListenerKind kind, bool value) {
    std::vector<int> ids;
    for (const Listener& listener : State().listeners) {
        if (listener.kind == kind) {
            ids.push_back(listener.id);
        }
    }
    for (int id : ids) {
        const std::vector<Listener>& listeners = State().listeners;
        auto found = std::find_if(listeners.begin(), listeners.end(),
                                  [id](const Listener& listener) { return listener.id == id; });
        if (found != listeners.end()) {
            Application::StateListener action = found->action;
            action(value);
        }
    }
}

}  // namespace

SystemLanguage Application::systemLanguage() {
    return State().languageOverride.value_or(LanguageFromEnvironment());
}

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
    if (State().focused == focused) {
        return;
    }
    State().focused = focused;
    Notify(ListenerKind::Focus, focused);
}

void Application::ReportPause(bool paused) {
    if (State().paused == paused) {
        return;
    }
    State().paused = paused;
    if (Runtime::Exists()) {
        Runtime::Current().SetApplicationPaused(paused);
    }
    Notify(ListenerKind::Pause, paused);
}

int Application::AddFocusListener(StateListener listener) {
    return AddListener(ListenerKind::Focus, std::move(listener));
}

int Application::AddPauseListener(StateListener listener) {
    return AddListener(ListenerKind::Pause, std::move(listener));
}

void Application::RemoveListener(int id) {
    std::erase_if(State().listeners, [id](const Listener& listener) { return listener.id == id; });
}

void Application::Reset() {
    // Ids keep counting, so a listener id from before the reset can never remove a newer listener.
    int nextListenerId = State().nextListenerId;
    State() = ApplicationState();
    State().nextListenerId = nextListenerId;
}

}  // namespace engine
