// A weak reference to an object of the world: it reads as null once the object is destroyed. Anything
// held across frames is a Ref, never a raw pointer.
#pragma once

#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    Ref(T* object)
        : handle(object != nullptr ? static_cast<const Object*>(object)->handle() : ObjectHandle{}) {
    }  // NOLINT
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}  // NOLINT(google-explicit-constructor)

    T* get() const {
        Object* object = Object::Resolve(handle);
        return object != nullptr ? static_cast<T*>(object) : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* object) const { return get() == object; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    void Reset() { handle = {}; }

private:
    ObjectHandle handle;
};

}  // namespace engine
