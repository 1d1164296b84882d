// The shared pool: the first one in a scene registers itself and fills in advance.
#include "game/flow/ObjectPool.h"

namespace game {

void ObjectPool::Awake() {
    if (!RegisterInstance(*this)) {
        return;
    }
    PrePooling();
}

std::shared_ptr<const engine::Template> ObjectPool::SlotTemplate(Slot slot) const {
    const auto index = static_cast<size_t>(slot);
    return index < PrePoolObj.size() ? PrePoolObj[index] : nullptr;
}

}  // namespace game
