// Scene singletons: the first instance registers itself in the static `Instance`; a later copy
// destroys its own object. `Instance` is a Ref, so a destroyed instance reads as absent.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"

namespace engine {

template <class T>
class Singleton {
public:
    static inline Ref<T> Instance;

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
