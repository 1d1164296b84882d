// Hooks on the steps of the file replacements, for tests of what a crash leaves behind: a count of the
// steps and renames made while one lives, and a kill of the program at a given step, after which every
// later step crashes too, as nothing more reaches the disk from a dead program.
#pragma once

#include "engine/io/AtomicFile.h"

namespace engine {

class WriteStepCount {
public:
    WriteStepCount() {
        SetAtomicWriteFaultHook([this](AtomicWriteStep step) {
            ++steps;
            renames += step == AtomicWriteStep::Rename ? 1 : 0;
            return InjectedFault::None;
        });
    }
    ~WriteStepCount() { SetAtomicWriteFaultHook({}); }
    WriteStepCount(const WriteStepCount&) = delete;
    WriteStepCount& operator=(const WriteStepCount&) = delete;

    int steps = 0;
    int renames = 0;
};

class KillAtWriteStep {
public:
    // Steps count from 1.
    explicit KillAtWriteStep(int killedStep) {
        SetAtomicWriteFaultHook([this, killedStep](AtomicWriteStep) {
            return ++step >= killedStep ? InjectedFault::Crash : InjectedFault::None;
        });
    }
    ~KillAtWriteStep() { SetAtomicWriteFaultHook({}); }
    KillAtWriteStep(const KillAtWriteStep&) = delete;
    KillAtWriteStep& operator=(const KillAtWriteStep&) = delete;

private:
    int step = 0;
};

}  // namespace engine
