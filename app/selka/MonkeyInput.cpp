// Most frames start nothing, so that gestures play out and the game has time to answer them. Button
// candidates are taken in path order, never in memory order, so the same seed makes the same choices.
#include "app/selka/MonkeyInput.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "app/selka/ScriptedInput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace selka {
namespace {

constexpr int kScreenWidth = 1080;
constexpr int kScreenHeight = 1920;
constexpr int kStartOneIn = 15;          // an idle frame starts a gesture once in this many
constexpr int kLongestHoldFrames = 120;  // 2 s
// The phone's back key, which the driver sends as Escape; recorded by its script name.
constexpr const char* kBackKey = "escape";
constexpr const char* kBackKeyInScripts = "back";

enum class Gesture { Tap, Hold, Drag, Back, Press, HoldButton, Count };

const char* PhaseName(PointerEvent::Phase phase) {
    switch (phase) {
        case PointerEvent::Phase::Down:
            return "down";
        case PointerEvent::Phase::Move:
            return "move";
        case PointerEvent::Phase::Up:
            break;
    }
    return "up";
}

std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name();
    for (const engine::GameObject* up = object.parent(); up != nullptr; up = up->parent()) {
        path = up->name() + "/" + path;
    }
    return path;
}

bool TakesPress(const engine::GameObject& object) {
    const auto* button = object.GetComponent<engine::Button>();
    return button != nullptr && button->IsInteractable() && engine::CanvasGroup::AllowsRaycasts(object);
}

}  // namespace

uint64_t MonkeyRandom::Next() {
    uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

int MonkeyRandom::Between(int low, int high) {
    const uint64_t span = static_cast<uint64_t>(high - low) + 1;
    return low + static_cast<int>(Next() % span);
}

std::vector<std::string> InteractableButtonPaths() {
    std::map<std::string, int> shownWithPath;
    std::vector<std::string> paths;
    for (const auto& object : engine::Runtime::Current().objects()) {
        if (object->isDestroyed() || !object->activeInHierarchy()) {
            continue;
        }
        const std::string path = PathOf(*object);
        ++shownWithPath[path];
        if (TakesPress(*object)) {
            paths.push_back(path);
        }
    }
    std::erase_if(paths, [&](const std::string& path) { return shownWithPath[path] > 1; });
    std::sort(paths.begin(), paths.end());
    return paths;
}

MonkeyInput::MonkeyInput(uint64_t seed, const std::vector<ScriptEvent>& scriptEvents, MonkeyRecorder record)
    : random(seed), script(scriptEvents), recorder(std::move(record)) {}

void MonkeyInput::ApplyFrame(int frame) {
    EndHeldKeyAndButton(frame);
    bool scriptTakesInput = false;
    const bool scriptActs = ReadScript(frame, scriptTakesInput);
    if (scriptTakesInput) {
        EndGesture(frame);
    }
    if (!pointerSteps.empty()) {
        PlayPointer(frame);
    } else if (!scriptActs && !IsBusy(frame) && random.Between(1, kStartOneIn) == 1) {
        StartGesture(frame);
    }
}

// In the order the script's own key and hold end, so that the recorded lines replay the same.
void MonkeyInput::EndHeldKeyAndButton(int frame) {
    if (keyDown) {
        engine::InputSystem::Current()->KeyUp(kBackKey);
        keyDown = false;
    }
    if (buttonReleaseFrame && *buttonReleaseFrame <= frame) {
        LetGoOfButton();
    }
}

// Whether the script has a line in this frame; takesInput when one of them uses the pointer or a
// button, which the monkey must then let go of.
bool MonkeyInput::ReadScript(int frame, bool& takesInput) {
    bool acts = false;
    for (; scriptNext < script.size() && script[scriptNext].frame <= frame; ++scriptNext) {
        acts = true;
        const auto& action = script[scriptNext].action;
        if (const auto* pointer = std::get_if<PointerEvent>(&action)) {
            scriptPointerDown = pointer->phase != PointerEvent::Phase::Up;
            takesInput = true;
        } else if (const auto* hold = std::get_if<ButtonHold>(&action)) {
            scriptHoldEnd = int64_t{frame} + hold->frames;
            takesInput = true;
        } else if (std::holds_alternative<ButtonPress>(action)) {
            scriptHoldEnd = 0;
            takesInput = true;
        }
    }
    return acts;
}

void MonkeyInput::LetGoOfButton() {
    buttonReleaseFrame.reset();
    if (engine::EventSystem* events = engine::EventSystem::current()) {
        events->ReleaseButton();
    }
}

void MonkeyInput::EndGesture(int frame) {
    if (!pointerSteps.empty()) {
        pointerSteps.clear();
        lastPointer.phase = PointerEvent::Phase::Up;
        SendPointer(frame, lastPointer);
    }
    if (buttonReleaseFrame) {
        LetGoOfButton();
        Record({{"frame", frame}, {"release", heldButton}});
    }
}

void MonkeyInput::PlayPointer(int frame) {
    while (!pointerSteps.empty() && pointerSteps.front().frame <= frame) {
        SendPointer(frame, pointerSteps.front().event);
        pointerSteps.pop_front();
    }
}

bool MonkeyInput::IsBusy(int frame) const {
    return buttonReleaseFrame || scriptPointerDown || scriptHoldEnd > frame;
}

void MonkeyInput::StartGesture(int frame) {
    const auto gesture = static_cast<Gesture>(random.Between(0, static_cast<int>(Gesture::Count) - 1));
    switch (gesture) {
        case Gesture::Tap:
            PlanPointer(frame, random.Between(1, 5), 0);
            break;
        case Gesture::Hold:
            PlanPointer(frame, random.Between(6, kLongestHoldFrames), 0);
            break;
        case Gesture::Drag:
            PlanPointer(frame, 0, random.Between(2, 8));
            break;
        case Gesture::Back:
            engine::InputSystem::Current()->KeyDown(kBackKey);
            keyDown = true;
            Record({{"frame", frame}, {"key", kBackKeyInScripts}});
            break;
        case Gesture::Press:
        case Gesture::HoldButton:
        case Gesture::Count:
            if (!PressButton(frame, gesture == Gesture::HoldButton)) {
                PlanPointer(frame, random.Between(1, 5), 0);
            }
            break;
    }
}

// A pointer down now; then moves a few frames apart, each somewhere on the screen; then the up,
// upAfter frames after the last of them.
void MonkeyInput::PlanPointer(int frame, int upAfter, int moves) {
    SendPointer(frame, RandomPointer(PointerEvent::Phase::Down));
    int at = frame;
    for (int move = 0; move < moves; ++move) {
        at += random.Between(1, 4);
        pointerSteps.push_back({at, RandomPointer(PointerEvent::Phase::Move)});
    }
    PointerEvent up = moves > 0 ? pointerSteps.back().event : lastPointer;
    up.phase = PointerEvent::Phase::Up;
    pointerSteps.push_back({at + std::max(upAfter, 1), up});
}

PointerEvent MonkeyInput::RandomPointer(PointerEvent::Phase phase) {
    const int x = random.Between(0, kScreenWidth);
    const int y = random.Between(0, kScreenHeight);
    return {phase, static_cast<float>(x), static_cast<float>(y)};
}

// False, with nothing done, when no button takes a press at this frame: a tap takes its place.
bool MonkeyInput::PressButton(int frame, bool hold) {
    const std::vector<std::string> paths = InteractableButtonPaths();
    engine::EventSystem* events = engine::EventSystem::current();
    if (paths.empty() || events == nullptr) {
        return false;
    }
    const std::string& path =
        paths[static_cast<size_t>(random.Between(0, static_cast<int>(paths.size()) - 1))];
    if (!hold) {
        events->PressButton(path);
        Record({{"frame", frame}, {"press", path}});
        return true;
    }
    const int frames = random.Between(1, kLongestHoldFrames);
    if (events->HoldButton(path)) {
        heldButton = path;
        buttonReleaseFrame = int64_t{frame} + frames;
    }
    Record({{"frame", frame}, {"hold", path}, {"frames", frames}});
    return true;
}

void MonkeyInput::SendPointer(int frame, const PointerEvent& event) {
    DeliverPointer(*engine::InputSystem::Current(), event);
    lastPointer = event;
    Record({{"frame", frame},
            {"pointer", PhaseName(event.phase)},
            {"x", static_cast<int>(event.x)},
            {"y", static_cast<int>(event.y)}});
}

void MonkeyInput::Record(const nlohmann::json& action) const {
    if (recorder) {
        recorder(action);
    }
}

}  // namespace selka
