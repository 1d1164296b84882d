// An animator's state machine as plain data: states with a length, a loop flag and timed events;
// typed parameters; and transitions with conditions. Templates build one and share it between animators.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Messages.h"

namespace engine {

// Calls `method` on the animator's object, with `argument` when one is given, when the state's
// normalized time passes `normalizedTime` (0 is the start of the state, 1 its end).
struct AnimationEvent {
    float normalizedTime = 0.0f;
    std::string method;
    MessageArg argument;
};

struct AnimatorState {
    std::string name;
    float length = 1.0f;  // seconds of one pass at speed 1
    bool loop = false;
    float frameRate = 60.0f;             // frames per second of the clip, for readers that count frames
    std::vector<AnimationEvent> events;  // in time order; events at one time fire in this order
};

enum class AnimatorParameterType { Bool, Int, Float, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0.0f;  // bools and triggers: non-zero is set; ints are truncated
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// If and IfNot test bools and triggers; the comparisons test ints and floats against `threshold`.
struct TransitionCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::vector<TransitionCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;  // normalized time at which an exit-time transition may leave
    // Whether a transition from any state may restart the state it leads to.
    bool canTransitionToSelf = false;
};

struct AnimatorController {
    std::vector<AnimatorState> states;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;  // empty: the first state
};

}  // namespace engine
