// A pool of its owner's own (the Envy boss keeps its dark mist in one): the shared pool's rules without
// the singleton. It fills in advance when it is created.
#pragma once

#include "game/flow/TemplatePool.h"

namespace game {

class ObjectPool_Mini : public TemplatePool {
protected:
    void Awake() override { PrePooling(); }
};

}  // namespace game
