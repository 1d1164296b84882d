// Enabling and routines of a behaviour; the runtime keeps the callbacks in order.
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    if (enabledFlag == enabled) {
        return;
    }
    enabledFlag = enabled;
    // Refreshed before the runtime hears of the change, so that whatever it does next already
    // finds runsCallbacks matching the new flag.
    RefreshRunsCallbacks();
    Runtime::Current().OnBehaviourEnabledChanged(*this);
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
    // The enabled flag plays no part here: a disabled behaviour on an active object can still
    // start routines.
    if (!canRunRoutines()) {
        Log::Warning([&] { return "StartCoroutine on " + name() + ": the object is inactive"; });
        return {};
    }
    return Runtime::Current().routines().Start(*this, std::move(routine));
}

void Behaviour::StopCoroutine(const Coroutine& coroutine) {
    Runtime::Current().routines().Stop(coroutine);
}
void Behaviour::StopCoroutine(const Routine& routine) {
    Runtime::Current().routines().Stop(routine);
}
void Behaviour::StopAllCoroutines() {
    Runtime::Current().routines().StopAll(*this);
}

// A class that does not override this never counts as a receiver in GameObject::SendMessage.
MessageResult Behaviour::ReceiveMessage(std::string_view, MessageArg) {
    return MessageResult::NotFound;
}

}  // namespace engine
