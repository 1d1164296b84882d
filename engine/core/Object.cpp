// The slot table is process-wide and never shrinks; generations are never reset, so handles kept in
// statics outlive a torn-down world safely.
#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct SlotTable {
    std::vector<Slot> slots{Slot{}};
    std::vector<uint32_t> freeSlots;
    int live = 0;
};

SlotTable& Table() {
    static SlotTable table;
    return table;
}

}  // namespace

Object::Object() {
    SlotTable& table = Table();
    uint32_t index;
    if (!table.freeSlots.empty()) {
        index = table.freeSlots.back();
        table.freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(table.slots.size());
        table.slots.push_back(Slot{});
    }
    table.slots[index].object = this;
    ownHandle = {index, table.slots[index].generation};
    ++table.live;
}

Object::~Object() {
    SlotTable& table = Table();
    Slot& slot = table.slots[ownHandle.index];
    slot.object = nullptr;
    ++slot.generation;
    table.freeSlots.push_back(ownHandle.index);
    --table.live;
}

Object* Object::Resolve(ObjectHandle handle) {
    const SlotTable& table = Table();
    if (handle.index == 0 || handle.index >= table.slots.size()) {
        return nullptr;
    }
    const Slot& slot = table.slots[handle.index];
    return slot.generation == handle.generation ? slot.object : nullptr;
}

int Object::LiveCount() {
    return Table().live;
}

}  // namespace engine
