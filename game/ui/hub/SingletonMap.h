// The scene's holder of alternative map objects, which the time warp and the final boss switch on and
// off. The newest holder is the one in use.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class SingletonMap : public engine::Behaviour {
public:
    static inline engine::Ref<SingletonMap> Instance;

    std::vector<engine::Ref<engine::GameObject>> Obj;  // the scene's map variants, wired by the scene

protected:
    void Awake() override;
    // An older holder going away leaves the newer one in place.
    void OnDestroy() override;
};

}  // namespace game
