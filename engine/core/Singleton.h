// Scene singletons: the first instance registers itself in the static `Instance`; a later copy
// destroys its own object. `Instance` is a Ref, so a destroyed instance reads as absent.
#pragma once

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"

namespace engine {

template <class T>
class Singleton {
public:
    static inline Ref<T> Instance;

    // For services that live from boot to exit (the records, the managers): their absence is a broken
    // start, never a state to play on, so it stops the game instead of standing in a made-up value.
    static T& Required() {
        SELKA_ASSERT(Instance, __PRETTY_FUNCTION__);
        return *Instance;
    }

protected:
    // Call first in Awake; false means this copy is being destroyed and should do nothing more.
    static bool RegisterInstance(T& self) {
        // A Ref kept from an earlier runtime could name a slot of the next one.
        ClearWithEachRuntime<Instance>();
        if (Instance && Instance.get() != &self) {
            Destroy(&self.gameObject());
            return false;
        }
        Instance = &self;
        return true;
    }
};

}  // namespace engine
