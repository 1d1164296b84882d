// Base of everything that lives in the object world (game objects and components), and the slot table
// that gives each one a generational handle. A slot's generation grows when its object dies, so a
// handle to a dead object never resolves again, even after the slot is reused.
#pragma once

#include <cstdint>

namespace engine {

struct ObjectHandle {
    uint32_t index = 0;  // 0 is the null handle: slot 0 is never given out
    uint32_t generation = 0;
    bool operator==(const ObjectHandle&) const = default;
};

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectHandle handle() const { return ownHandle; }

    // The live object behind a handle, or null once it has been destroyed.
    static Object* Resolve(ObjectHandle handle);
    static int LiveCount();

protected:
    Object();

private:
    ObjectHandle ownHandle;
};

}  // namespace engine
