// The long-lived game manager. So far: the rule and cost tables as its static fields and the
// unstable-core adder, which never lowers the balance.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Singleton.h"
#include "game/core/RuleTables.h"

namespace game {

class MainManager : public engine::Behaviour, public engine::Singleton<MainManager>, public RuleTables {
public:
    static constexpr int kCoreUnstableMax = 9999999;

    // Adds n unstable cores and saves the currencies; a count of 0 or below changes nothing.
    static void Core_Unstable_Add(int n);

protected:
    void Awake() override;
};

}  // namespace game
