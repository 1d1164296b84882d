// Base of everything that lives in the object world (game objects and components), and the slot table
// that gives each one a generational handle. A slot's generation grows when its object dies, so a
// handle to a dead object never resolves again, even after the slot is reused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace engine {

class Object;

namespace detail {

struct ObjectSlot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct ObjectSlotTable {
    std::vector<ObjectSlot> slots;  // slot 0, the null handle's, is made with the first object
    std::vector<uint32_t> freeSlots;
    int live = 0;
};

// Every Ref read resolves here, so the table is visible for inlining; constant-initialised, it is
// ready for objects made during static initialisation and is the last static to go.
extern constinit ObjectSlotTable objectSlots;

}  // namespace detail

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

    // Every object and component comes from the object arena.
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, std::align_val_t alignment);
    static void operator delete(void* memory, std::size_t size);
    static void operator delete(void* memory, std::size_t size, std::align_val_t alignment);

    // The live object behind a handle, or null once it has been destroyed.
    static Object* Resolve(ObjectHandle handle);
    static int LiveCount();

protected:
    Object();

private:
    ObjectHandle ownHandle;
};

inline Object* Object::Resolve(ObjectHandle handle) {
    // The null handle needs no test of its own: slot 0 exists once any object does and never holds one.
    const std::vector<detail::ObjectSlot>& slots = detail::objectSlots.slots;
    if (handle.index >= slots.size()) {
        return nullptr;
    }
    const detail::ObjectSlot& slot = slots[handle.index];
    return slot.generation == handle.generation ? slot.object : nullptr;
}

}  // namespace engine
