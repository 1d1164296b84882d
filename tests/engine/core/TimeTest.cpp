// The clocks as frame code reads them: the fixed step inside fixed steps, the frame's delta elsewhere,
// and a time scale that never runs time backwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"

namespace engine {
namespace {

struct DeltaSeen {
    std::string where;
    float deltaTime;
    bool operator==(const DeltaSeen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const DeltaSeen& seen) {
    return out << seen.where << " " << seen.deltaTime;
}

Routine FixedStepWaiter(std::vector<DeltaSeen>* seen) {
    co_await WaitForFixedUpdate();
    seen->push_back({"fixed wait", Time::deltaTime()});
}

class DeltaProbe : public Behaviour {
public:
    std::vector<DeltaSeen> seen;

protected:
    void Start() override { StartCoroutine(FixedStepWaiter(&seen)); }
    void FixedUpdate() override { seen.push_back({"FixedUpdate", Time::deltaTime()}); }
    void Update() override { seen.push_back({"Update", Time::deltaTime()}); }
};

TEST(Time, DeltaTimeIsTheFixedStepInsideFixedStepsAndTheFrameDeltaOutside) {
    Runtime runtime;
    Time::SetTimeScale(0.5f);
    auto* probe = GameObject::Create("Probe")->AddComponent<DeltaProbe>();
    // At half speed, frames of 1/60 s advance the game by 1/120 s: the third completes the first step.
    runtime.RunFrames(3);
    const float frame = static_cast<float>(0.5 / 60.0);
    EXPECT_EQ(probe->seen, (std::vector<DeltaSeen>{{"Update", frame},
                                                   {"Update", frame},
                                                   {"FixedUpdate", 0.02f},
                                                   {"fixed wait", 0.02f},
                                                   {"Update", frame}}));
}

TEST(Time, ANegativeTimeScaleReadsAsZeroAndStopsScaledTime) {
    struct Case {
        float requested;
        float kept;
    };
    for (const Case c : {Case{-1.0f, 0.0f}, Case{-1e-6f, 0.0f}, Case{0.0f, 0.0f}, Case{2.5f, 2.5f}}) {
        SCOPED_TRACE(c.requested);
        Runtime runtime;
        Time::SetTimeScale(c.requested);
        EXPECT_EQ(Time::timeScale(), c.kept);
        runtime.RunFrames(6);
        EXPECT_GE(Time::time(), 0.0f);
        EXPECT_FLOAT_EQ(Time::time(), 0.1f * c.kept);
        EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.1f);
    }
}

}  // namespace
}  // namespace engine
