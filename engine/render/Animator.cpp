// The animator's frame step: time first, then the events passed on the way, then at most one
// transition. An event handler may play another state or hide the object; the step then stops there.
#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/detail/AfterUpdateList.h"

namespace engine {
namespace {

// Runs a state machine over a shared, read-only controller, while the current state, its time and
// the parameter values belong to the single animator. SetController turns names into indices and
// drops unusable transitions, so the frame step works without name lookups. From LiveAnimators the
// step goes through AdvanceFrame to Advance, which moves the time, sends events through FireEvents
// and then tries TakeTransition. Play, transitions and resets change state through Enter, whose
// entryCount tells a running event loop that its state was replaced.
bool IsSwitch(AnimatorParameterType type) {
    return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
}

// Checked once, when transitions are compiled, so ConditionHolds can compare plain floats without
// knowing the type. Equality is accepted for ints only; a float parameter can be tested with
// Greater and Less.
bool ModeFitsType(ConditionMode mode, AnimatorParameterType type) {
    switch (mode) {
        case ConditionMode::If:
        case ConditionMode::IfNot:
            return IsSwitch(type);
        case ConditionMode::Greater:
        case ConditionMode::Less:
            return !IsSwitch(type);
        case ConditionMode::Equals:
        case ConditionMode::NotEqual:
            return type == AnimatorParameterType::Int;
    }
    return false;
}

bool ConditionHolds(ConditionMode mode, float value, float threshold) {
    switch (mode) {
        case ConditionMode::If:
            return value != 0.0f;
        case ConditionMode::IfNot:
            return value == 0.0f;
        case ConditionMode::Greater:
            return value > threshold;
        case ConditionMode::Less:
            return value < threshold;
        case ConditionMode::Equals:
            return value == threshold;
        case ConditionMode::NotEqual:
            return value != threshold;
    }
    return false;
}

}  // namespace

template <class MakeText>
void Animator::Warn(MakeText makeText) const {
    Log::Warning([&] {
        std::string text = "Animator on " + gameObject().name() + ": ";
        text += makeText();
        return text;
    });
}

// One list serves all animators and is created when the first one is constructed. Its callback is
// where the frame step enters this class.
detail::AfterUpdateList& Animator::LiveAnimators() {
    static detail::AfterUpdateList list([](detail::AfterUpdateList& members) {
        members.AdvanceEach<Animator>([](Animator& member) { member.AdvanceFrame(); });
    });
    return list;
}

Animator::Animator() {
    LiveAnimators().Add(*this);
}

// Membership follows the object's lifetime, not its enabled state, so the list must drop the
// animator here or keep a reference to a destroyed one.
Animator::~Animator() {
    LiveAnimators().Remove(*this);
}

int Animator::StringToHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (char c : name) {
        // The cast keeps bytes above 127 from being sign-extended where char is signed, which
        // would change the hash between platforms.
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    // Values from 2^31 up come out negative: the empty name hashes to 2166136261, returned as
    // -2128831035.
    return static_cast<int>(hash);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controllerData = std::move(controller);
    stateHashes.clear();
    transitions.clear();
    // Indices from the previous controller mean nothing in the new one, so they are cleared before
    // anything can call current(). With a null controller they stay at -1.
    defaultState = currentState = -1;
    if (!controllerData) {
        return;
    }
    // stateHashes stays parallel to the controller's states: one index serves both.
    for (const AnimatorState& state : controllerData->states) {
        stateHashes.push_back(StringToHash(state.name));
        // Written as a negated comparison so that a NaN length is reported along with zero and
        // negative ones.
        if (!(state.length > 0.0f)) {
            Warn([&] { return "state " + state.name + " has no length; it ends as soon as it starts"; });
        }
    }
    CompileTransitions();
    if (controllerData->states.empty()) {
        Warn([&] { return "controller has no states"; });
    } else if (defaultState = StateIndex(controllerData->defaultState); defaultState < 0) {
        // An empty name is the regular way to ask for the first state, so only a name that was
        // given and not found is logged.
        if (!controllerData->defaultState.empty()) {
            Warn([&] {
                return "default state " + controllerData->defaultState +
                       " does not exist; starting in the first";
            });
        }
        defaultState = 0;
    }
    ResetToDefaults();
}

void Animator::CompileTransitions() {
    std::vector<Transition> fromAny;
    std::vector<Transition> fromState;
    for (const AnimatorTransition& source : controllerData->transitions) {
        Transition compiled{source.from.empty() ? -1 : StateIndex(source.from),
                            StateIndex(source.to),
                            {},
                            source.hasExitTime,
                            source.exitTime,
                            source.canTransitionToSelf};
        // StateIndex also returns -1 for a missing state, the value that means "any state" in a
        // compiled transition. Testing source.from keeps a misspelled origin from becoming a
        // transition out of every state.
        bool valid = compiled.to >= 0 && (source.from.empty() || compiled.from >= 0);
        for (const TransitionCondition& condition : source.conditions) {
            int parameter = ParameterIndex(condition.parameter);
            // The order matters: the parameter index is tested before it is used, and one bad
            // condition keeps the whole transition invalid.
            valid = valid && parameter >= 0 &&
                    ModeFitsType(condition.mode, controllerData->parameters[parameter].type);
            compiled.conditions.push_back({parameter, condition.mode, condition.threshold});
        }
        if (!valid) {
            Warn([&] {
                return "transition " + source.from + " -> " + source.to +
                       " names a missing state or parameter, or tests one of the wrong type; ignored";
            });
            continue;
        }
        (compiled.from < 0 ? fromAny : fromState).push_back(std::move(compiled));
    }
    // TakeTransition accepts the first match, so this order gives transitions from any state
    // priority over those of the current state.
    transitions = std::move(fromAny);
    transitions.insert(transitions.end(), std::make_move_iterator(fromState.begin()),
                       std::make_move_iterator(fromState.end()));
}

void Animator::ResetToDefaults() {
    parameters.clear();
    if (!controllerData) {
        return;
    }
    // Values are pushed in the controller's order, so an index from ParameterIndex fits both
    // lists.
    for (const AnimatorParameter& parameter : controllerData->parameters) {
        float value = parameter.defaultValue;
        if (IsSwitch(parameter.type)) {
            value = value != 0.0f ? 1.0f : 0.0f;
        } else if (parameter.type == AnimatorParameterType::Int) {
            // Truncation goes toward zero, 2.7 to 2 and -2.7 to -2, so Equals and NotEqual compare
            // whole numbers.
            value = std::trunc(value);
        }
        parameters.push_back({parameter.type, value});
    }
    // Entering the default state counts as an entry even if it was already current, so an event
    // loop that hid the object stops.
    if (defaultState >= 0) {
        Enter(defaultState, 0.0f);
    }
}

void Animator::OnDisable() {
    ResetToDefaults();
}

void Animator::Play(std::string_view stateName, std::optional<float> normalizedTime) {
    int state = StateIndex(stateName);
    // Also the result when no controller is set; the current state is left as it was.
    if (state < 0) {
        Warn([&] { return "Play " + std::string(stateName) + ": no such state"; });
        return;
    }
    if (state != currentState || normalizedTime) {
        Enter(state, normalizedTime.value_or(0.0f));
    }
}

void Animator::Play(int stateHash, std::optional<float> normalizedTime) {
    auto found = std::find(stateHashes.begin(), stateHashes.end(), stateHash);
    if (found == stateHashes.end()) {
        Warn([&] { return "Play: no state with hash " + std::to_string(stateHash); });
        return;
    }
    // Continues by name so that both overloads share one restart rule. If two names had the same
    // hash, the first state listed would be played.
    Play(controllerData->states[found - stateHashes.begin()].name, normalizedTime);
}

bool Animator::HasState(int stateHash) const {
    return std::find(stateHashes.begin(), stateHashes.end(), stateHash) != stateHashes.end();
}

// Sends no events itself: an event at the start time waits for the next Advance, which freshEntry
// tells to include it. Starting at 0.5 in a state of 2 seconds sets elapsedSeconds to 1.
void Animator::Enter(int state, float normalizedStart) {
    currentState = state;
    elapsedSeconds = static_cast<double>(normalizedStart) * std::max(current()->length, 0.0f);
    freshEntry = true;
    ++entryCount;
}

void Animator::AdvanceFrame() {
    float frameSeconds =
        updateMode == AnimatorUpdateMode::Normal ? Time::deltaTime() : Time::unscaledDeltaTime();
    // A negative speed counts as 0, so time never runs backwards.
    Advance(static_cast<double>(frameSeconds) * std::max(speed, 0.0f));
}

void Animator::Advance(double seconds) {
    // With no time passed nothing is evaluated, so a trigger set during a pause stays set until
    // time moves again.
    if (current() == nullptr || seconds <= 0.0) {
        return;
    }
    double before = elapsedSeconds;
    elapsedSeconds += seconds;
    // On false, a handler may have entered another state, whose freshEntry must survive to the
    // next frame; before and after no longer describe the current state either.
    if (FireEvents(before, elapsedSeconds)) {
        freshEntry = false;
        TakeTransition(before, elapsedSeconds);
    }
}

bool Animator::FireEvents(double before, double after) {
    const AnimatorState& state = *current();
    const double from = NormalizedAt(before);
    const double to = NormalizedAt(after);
    const bool loops = state.loop && state.length > 0.0f;
    // A looping state visits each pass the step touches. Going from 0.9 to 1.1 covers passes 0 and
    // 1, so an event at 0.95 fires first and one at 0.05 fires at 1.05. Without looping only pass
    // 0 exists, and events do not repeat as time grows past 1.
    const int firstPass = loops ? static_cast<int>(std::floor(from)) : 0;
    const int lastPass = loops ? static_cast<int>(std::floor(to)) : 0;
    const uint64_t entry = entryCount;
    for (int pass = firstPass; pass <= lastPass; ++pass) {
        for (const AnimationEvent& event : state.events) {
            double at = pass + static_cast<double>(event.normalizedTime);
            // The start of the interval is normally excluded because the previous step included it
            // as its end; otherwise an event exactly on the boundary would fire twice. Just after
            // an entry no earlier step exists, so the start is included.
            bool reached = freshEntry ? at >= from : at > from;
            if (reached && at <= to && !FireEvent(event, entry)) {
                return false;
            }
        }
    }
    return true;
}

bool Animator::FireEvent(const AnimationEvent& event, uint64_t entry) {
    gameObject().SendMessage(event.method, event.argument);
    // Comparing the entry count rather than the state index also catches a handler that restarts
    // the same state.
    return entry == entryCount && isActiveAndEnabled();
}

void Animator::TakeTransition(double before, double after) {
    for (const Transition& transition : transitions) {
        // A transition from any state skips its own target unless allowed; otherwise a condition
        // that stays true would restart that state on every step.
        bool leaves =
            transition.from == currentState ||
            (transition.from < 0 && (transition.to != currentState || transition.canTransitionToSelf));
        if (leaves && ExitTimeReached(transition, before, after) && ConditionsHold(transition)) {
            ConsumeTriggers(transition);
            // The new state starts at 0, and time beyond the exit point is not carried over.
            Enter(transition.to, 0.0f);
            return;
        }
    }
}

bool Animator::ExitTimeReached(const Transition& transition, double before, double after) const {
    if (!transition.hasExitTime) {
        return true;
    }
    // Shifting by the exit time makes each crossing a whole number. With exit time 0.75, a step
    // from 1.7 to 1.8 becomes 0.95 to 1.05 and may leave, while 1.8 to 1.9 may not.
    double from = NormalizedAt(before) - transition.exitTime;
    double to = NormalizedAt(after) - transition.exitTime;
    if (!current()->loop) {
        // Once past the exit time this stays true, so a condition met later can still take the
        // transition.
        return to >= 0.0;
    }
    // A looping state may leave each time a pass reaches the exit time.
    return to >= 0.0 && (from < 0.0 || std::floor(to) > std::floor(from));
}

bool Animator::ConditionsHold(const Transition& transition) const {
    // An empty list holds, so a transition without conditions depends on its exit time alone.
    return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                       [this](const Condition& c) {
                           return ConditionHolds(c.mode, parameters[c.parameter].number, c.threshold);
                       });
}

void Animator::ConsumeTriggers(const Transition& transition) {
    // Only triggers tested by the transition taken are cleared; others stay set for later steps.
    for (const Condition& condition : transition.conditions) {
        if (parameters[condition.parameter].type == AnimatorParameterType::Trigger) {
            parameters[condition.parameter].number = 0.0f;
        }
    }
}

void Animator::SetBool(std::string_view parameter, bool value) {
    if (ParameterValue* found = FindParameter(parameter, AnimatorParameterType::Bool, "SetBool")) {
        found->number = value ? 1.0f : 0.0f;
    }
}

bool Animator::GetBool(std::string_view parameter) const {
    int index = ParameterIndex(parameter);
    // FindParameter demands one exact type, so the lookup is done here to accept both bools and
    // triggers.
    if (index < 0 || !IsSwitch(parameters[index].type)) {
        Warn([&] { return "GetBool " + std::string(parameter) + ": no bool or trigger of that name"; });
        return false;
    }
    return parameters[index].number != 0.0f;
}

void Animator::SetInteger(std::string_view parameter, int value) {
    if (ParameterValue* found = FindParameter(parameter, AnimatorParameterType::Int, "SetInteger")) {
        found->number = static_cast<float>(value);
    }
}

int Animator::GetInteger(std::string_view parameter) const {
    const ParameterValue* found = FindParameter(parameter, AnimatorParameterType::Int, "GetInteger");
    return found != nullptr ? static_cast<int>(found->number) : 0;
}

void Animator::SetFloat(std::string_view parameter, float value) {
    if (ParameterValue* found = FindParameter(parameter, AnimatorParameterType::Float, "SetFloat")) {
        found->number = value;
    }
}

float Animator::GetFloat(std::string_view parameter) const {
    const ParameterValue* found = FindParameter(parameter, AnimatorParameterType::Float, "GetFloat");
    return found != nullptr ? found->number : 0.0f;
}

void Animator::SetTrigger(std::string_view parameter) {
    if (ParameterValue* found = FindParameter(parameter, AnimatorParameterType::Trigger, "SetTrigger")) {
        found->number = 1.0f;
    }
}

void Animator::ResetTrigger(std::string_view parameter) {
    if (ParameterValue* found = FindParameter(parameter, AnimatorParameterType::Trigger, "ResetTrigger")) {
        found->number = 0.0f;
    }
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const {
    const AnimatorState* state = current();
    if (state == nullptr) {
        return {};
    }
    // The values are positional and must follow the field order of AnimatorStateInfo.
    return {state->name, stateHashes[currentState], state->length, normalizedTime(),
            state->loop, state->frameRate};
}

const std::string& Animator::currentStateName() const {
    // Static, so that the returned reference stays valid when there is no state.
    static const std::string none;
    return current() != nullptr ? current()->name : none;
}

int Animator::currentStateHash() const {
    return current() != nullptr ? stateHashes[currentState] : 0;
}

float Animator::currentClipLength() const {
    return current() != nullptr ? current()->length : 0.0f;
}

float Animator::normalizedTime() const {
    return current() != nullptr ? static_cast<float>(NormalizedAt(elapsedSeconds)) : 0.0f;
}

const AnimatorState* Animator::current() const {
    return currentState >= 0 ? &controllerData->states[currentState] : nullptr;
}

double Animator::NormalizedAt(double seconds) const {
    float length = current()->length;
    // Needs a current state. The result is not clamped: 3 seconds in a 2 second state give 1.5. A
    // state without length reads as 1, already ended, which also avoids dividing by zero.
    return length > 0.0f ? seconds / length : 1.0;
}

int Animator::StateIndex(std::string_view name) const {
    if (!controllerData) {
        return -1;
    }
    const auto& states = controllerData->states;
    auto found =
        std::find_if(states.begin(), states.end(), [name](const AnimatorState& s) { return s.name == name; });
    // The first match wins, so a later state with a duplicate name cannot be reached by name.
    return found != states.end() ? static_cast<int>(found - states.begin()) : -1;
}

int Animator::ParameterIndex(std::string_view name) const {
    if (!controllerData) {
        return -1;
    }
    const auto& list = controllerData->parameters;
    auto found =
        std::find_if(list.begin(), list.end(), [name](const AnimatorParameter& p) { return p.name == name; });
    return found != list.end() ? static_cast<int>(found - list.begin()) : -1;
}

const Animator::ParameterValue* Animator::FindParameter(std::string_view name, AnimatorParameterType type,
                                                        const char* use) const {
    int index = ParameterIndex(name);
    if (index < 0 || index >= static_cast<int>(parameters.size()) || parameters[index].type != type) {
        Warn([&] {
            return std::string(use) + " " + std::string(name) + ": no parameter of that name and type";
        });
        return nullptr;
    }
    return &parameters[index];
}

Animator::ParameterValue* Animator::FindParameter(std::string_view name, AnimatorParameterType type,
                                                  const char* use) {
    // as_const selects the const overload; without it this function would call itself forever.
    return const_cast<ParameterValue*>(std::as_const(*this).FindParameter(name, type, use));
}

}  // namespace engine
