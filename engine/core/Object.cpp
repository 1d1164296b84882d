// The slot table is process-wide and never shrinks; generations are never reset, so handles kept in
// statics outlive a torn-down world safely.
#include "engine/core/Object.h"

#include <vector>

#include "engine/core/ObjectArena.h"

namespace engine {

namespace detail {
// Gives each object a slot and handle when it is built, retires them when it dies, and routes its
// memory through the arena. Construction and destruction share this table, and freed slots are
// reused before it grows.
constinit ObjectSlotTable objectSlots;
}

Object::Object() {
    detail::ObjectSlotTable& table = detail::objectSlots;
    if (table.slots.empty()) {
        table.slots.emplace_back();
    }
    uint32_t index;
    if (!table.freeSlots.empty()) {
        // The slot freed last goes first. If {5, 1} died, the next object becomes {5, 2}, and the
        // old handle no longer matches.
        index = table.freeSlots.back();
        table.freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(table.slots.size());
        table.slots.emplace_back();
    }
    table.slots[index].object = this;
    ownHandle = {index, table.slots[index].generation};
    ++table.live;
}

// Runs after the derived destructors, so the handle still resolves during them.
Object::~Object() {
    detail::ObjectSlotTable& table = detail::objectSlots;
    detail::ObjectSlot& slot = table.slots[ownHandle.index];
    slot.object = nullptr;
    ++slot.generation;
    table.freeSlots.push_back(ownHandle.index);
    --table.live;
}

void* Object::operator new(std::size_t size) {
    return detail::ObjectArena::Objects().Allocate(size, __STDCPP_DEFAULT_NEW_ALIGNMENT__);
}

void* Object::operator new(std::size_t size, std::align_val_t alignment) {
    return detail::ObjectArena::Objects().Allocate(size, static_cast<std::size_t>(alignment));
}

// The virtual destructor makes a delete through a base pointer pass the full object's size,
// matching what was allocated.
void Object::operator delete(void* memory, std::size_t size) {
    detail::ObjectArena::Objects().Free(memory, size, __STDCPP_DEFAULT_NEW_ALIGNMENT__);
}

void Object::operator delete(void* memory, std::size_t size, std::align_val_t alignment) {
    detail::ObjectArena::Objects().Free(memory, size, static_cast<std::size_t>(alignment));
}

int Object::LiveCount() {
    return detail::objectSlots.live;
}

}  // namespace engine
