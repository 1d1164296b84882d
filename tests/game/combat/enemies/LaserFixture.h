// The attack machinery for the laser tests, stepped in frames of 1/8 s (exact in binary, so phase
// times land on known frames), with a way to find the instance an operation has just taken.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/game/combat/enemies/AttackFixture.h"

namespace game {

class LaserFixture : public AttackFixture {
protected:
    static constexpr double kFrame = 0.125;

    void SetUp() override {
        AttackFixture::SetUp();
        // A setup's own first step counts the frame before it.
        Run(1, kFrame);
    }

    void Frames(int count) { Run(count, kFrame); }

    // The instance of T that `take` activates in the pool; null, with a failure, when it takes none.
    template <class T, class Take>
    static T* Taken(Take take) {
        const std::vector<T*> before = pool().GetComponentsInChildren<T>();
        take();
        for (T* attack : pool().GetComponentsInChildren<T>()) {
            if (std::find(before.begin(), before.end(), attack) == before.end()) {
                return attack;
            }
        }
        ADD_FAILURE() << "nothing was taken from the pool";
        return nullptr;
    }

    static void ExpectPoint(engine::Vector3 actual, engine::Vector2 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f);
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    }
};

}  // namespace game
