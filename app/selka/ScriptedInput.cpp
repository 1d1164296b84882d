// Pointer and key events go to the engine's input feed; button presses and holds to the UI event
// system. A key goes down in its frame and up in the next one; a held button is let go as many frames
// after its press as the line asks.
#include "app/selka/ScriptedInput.h"

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"

namespace selka {

void DeliverPointer(engine::InputSystem& input, const PointerEvent& event) {
    const engine::Vector2 position{event.x, event.y};
    switch (event.phase) {
        case PointerEvent::Phase::Down:
            input.PointerDown(position);
            break;
        case PointerEvent::Phase::Move:
            input.PointerMove(position);
            break;
        case PointerEvent::Phase::Up:
            input.PointerUp(position);
            break;
    }
}

namespace {

engine::EventSystem* EventsFor(const std::string& path) {
    engine::EventSystem* events = engine::EventSystem::current();
    if (events == nullptr) {
        engine::Log::Warning("input script: no event system to press " + path);
    }
    return events;
}

void Deliver(const ButtonPress& press) {
    if (engine::EventSystem* events = EventsFor(press.path)) {
        events->PressButton(press.path);
    }
}

}  // namespace

void ScriptedInput::ReleaseHeldButton(int frame) {
    if (!holdReleaseFrame || *holdReleaseFrame > frame) {
        return;
    }
    holdReleaseFrame.reset();
    if (engine::EventSystem* events = engine::EventSystem::current()) {
        events->ReleaseButton();
    }
}

void ScriptedInput::Hold(const ButtonHold& hold, int frame) {
    holdReleaseFrame.reset();
    engine::EventSystem* events = EventsFor(hold.path);
    if (events != nullptr && events->HoldButton(hold.path)) {
        holdReleaseFrame = int64_t{frame} + hold.frames;
    }
}

void ScriptedInput::ApplyFrame(int frame) {
    engine::InputSystem* input = engine::InputSystem::Current();
    for (const std::string& key : keysToRelease) {
        input->KeyUp(key);
    }
    keysToRelease.clear();
    ReleaseHeldButton(frame);
    while (next < events.size() && events[next].frame <= frame) {
        const ScriptEvent& event = events[next++];
        if (const auto* pointer = std::get_if<PointerEvent>(&event.action)) {
            DeliverPointer(*input, *pointer);
        } else if (const auto* key = std::get_if<KeyEvent>(&event.action)) {
            input->KeyDown(key->key);
            keysToRelease.push_back(key->key);
        } else if (const auto* hold = std::get_if<ButtonHold>(&event.action)) {
            Hold(*hold, frame);
        } else {
            holdReleaseFrame.reset();
            Deliver(std::get<ButtonPress>(event.action));
        }
    }
}

}  // namespace selka
