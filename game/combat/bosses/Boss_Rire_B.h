// The final boss's second form. Its remaining share of life and extra gauges are statics, so that the
// heroine's death can keep the fight's progress after the boss object is gone.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ProcessState.h"

namespace game {

namespace detail {

inline float& RireLifePer() {
    static engine::ProcessLocal<float> share(engine::ProcessState::Lifetime::Runtime);
    return share.Get();
}

inline int& RireExtraLifeCount() {
    static engine::ProcessLocal<int> gauges(engine::ProcessState::Lifetime::Runtime);
    return gauges.Get();
}

}  // namespace detail

class Boss_Rire_B : public engine::Behaviour {
public:
    static inline float& Rire_LifePer = detail::RireLifePer();
    static inline int& Rire_ExtraLifeCount = detail::RireExtraLifeCount();
};

}  // namespace game
