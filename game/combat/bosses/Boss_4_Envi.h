// The Envy boss. The life of its dark mists is a static, so that every mist it makes, and every mist
// still drifting, takes the count the boss last set.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ProcessState.h"

namespace game {

namespace detail {

inline int& EnviDarkMistLife() {
    static engine::ProcessLocal<int> life(engine::ProcessState::Lifetime::Runtime);
    return life.Get();
}

}  // namespace detail

class Boss_4_Envi : public engine::Behaviour {
public:
    static inline int& DarkMistLife = detail::EnviDarkMistLife();
};

}  // namespace game
