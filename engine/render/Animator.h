// Plays an animator controller on its object: one current state whose time runs by the frame clock
// times `speed`, events that call named methods on the object once per pass over their time, and
// transitions taken on parameters and exit times. Every animator advances in the after-update hook.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/AnimatorController.h"

namespace engine {

namespace detail {
class AfterUpdateList;
}

enum class AnimatorUpdateMode {
    Normal,        // scaled game time: stands still while the time scale is 0
    UnscaledTime,  // real time: interface animations that play while the game is paused
};

struct AnimatorStateInfo {
    std::string name;
    int shortNameHash = 0;
    float length = 0.0f;
    // Passes completed plus the fraction of the current one: it grows past 1 on a state that does not
    // loop, so "the animation has ended" reads as a value above 1.
    float normalizedTime = 0.0f;
    bool loop = false;
    float frameRate = 0.0f;
    bool IsName(std::string_view stateName) const { return name == stateName; }
};

class Animator : public Behaviour {
public:
    float speed = 1.0f;  // 0 freezes the animator: no time, no events, no transitions
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    Animator();
    ~Animator() override;

    // FNV-1a over the name's bytes, read as a signed 32-bit integer; equal names give equal hashes.
    static int StringToHash(std::string_view name);

    // Checks the controller's references (bad ones are logged and left out) and enters its default state.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    bool hasController() const { return controllerData != nullptr; }

    // Without a normalized time, playing the state that is already current changes nothing, so a caller
    // may ask for the same state every frame; with one, the state starts over at that time.
    void Play(std::string_view stateName, std::optional<float> normalizedTime = std::nullopt);
    void Play(int stateHash, std::optional<float> normalizedTime = std::nullopt);
    bool HasState(int stateHash) const;

    void SetBool(std::string_view parameter, bool value);
    bool GetBool(std::string_view parameter) const;  // also reads whether a trigger is set
    void SetInteger(std::string_view parameter, int value);
    int GetInteger(std::string_view parameter) const;
    void SetFloat(std::string_view parameter, float value);
    float GetFloat(std::string_view parameter) const;
    // A trigger stays set until a transition that tests it is taken, or until it is reset.
    void SetTrigger(std::string_view parameter);
    void ResetTrigger(std::string_view parameter);

    AnimatorStateInfo GetCurrentAnimatorStateInfo() const;
    const std::string& currentStateName() const;
    int currentStateHash() const;
    float currentClipLength() const;
    float normalizedTime() const;
    bool hasCurrentState() const { return currentState >= 0; }
    // Grows at every entry into a state, a restart of the current one included.
    uint64_t stateEntryCount() const { return entryCount; }

protected:
    // A hidden animator starts again from its default state and parameters when it is shown.
    void OnDisable() override;

private:
    struct Condition {
        int parameter;
        ConditionMode mode;
        float threshold;
    };
    struct Transition {
        int from;  // -1: any state
        int to;
        std::vector<Condition> conditions;
        bool hasExitTime;
        float exitTime;
        bool canTransitionToSelf;
    };
    struct ParameterValue {
        AnimatorParameterType type;
        float number;  // bools and triggers: 0 or 1; ints are held exactly up to 2^24
    };

    static detail::AfterUpdateList& LiveAnimators();
    void AdvanceFrame();
    void Advance(double seconds);
    bool FireEvents(double before, double after);
    bool FireEvent(const AnimationEvent& event, uint64_t entry);
    void TakeTransition(double before, double after);
    bool ExitTimeReached(const Transition& transition, double before, double after) const;
    bool ConditionsHold(const Transition& transition) const;
    void ConsumeTriggers(const Transition& transition);
    void Enter(int state, float normalizedStart);
    void ResetToDefaults();

    void CompileTransitions();
    int StateIndex(std::string_view name) const;
    int ParameterIndex(std::string_view name) const;
    ParameterValue* FindParameter(std::string_view name, AnimatorParameterType type, const char* use);
    const ParameterValue* FindParameter(std::string_view name, AnimatorParameterType type,
                                        const char* use) const;
    const AnimatorState* current() const;
    double NormalizedAt(double seconds) const;
    // Takes a callable that makes the text, so that a warning nobody reads costs no string.
    template <class MakeText>
    void Warn(MakeText makeText) const;

    std::shared_ptr<const AnimatorController> controllerData;
    std::vector<int> stateHashes;
    std::vector<Transition> transitions;  // from any state first, then the rest, each in listed order
    std::vector<ParameterValue> parameters;
    int defaultState = -1;
    int currentState = -1;
    double elapsedSeconds = 0.0;  // time spent in the current state, at speed 1
    bool freshEntry = false;      // no time has passed since the state was entered
    uint64_t entryCount = 0;      // grows at every entry, so an event handler's Play is noticed
};

}  // namespace engine
