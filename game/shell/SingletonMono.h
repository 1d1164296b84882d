// The shell's component singletons: created on first use on a kept object "[Singleton]" + type name,
// or taken from the scene; a destroyed instance reads as absent, so the next use builds a new one.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

namespace game {

// T names itself with `static constexpr const char* kSingletonName`, since C++ has no type names.
template <class T>
class SingletonMono : public engine::Behaviour {
public:
    static T& Instance() {
        // A Ref kept from an earlier runtime could name a slot of the next one.
        engine::ClearWithEachRuntime<mInstance>();
        if (!mInstance) {
            mInstance = engine::FindObjectOfType<T>();
        }
        if (!mInstance) {
            engine::GameObject* object =
                engine::GameObject::Create(std::string("[Singleton]") + T::kSingletonName);
            engine::DontDestroyOnLoad(object);
            mInstance = object->AddComponent<T>();
        }
        return *mInstance;
    }

private:
    static inline engine::Ref<T> mInstance;
};

}  // namespace game
