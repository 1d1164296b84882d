// The id counter is deliberately no ProcessLocal: resetting it is exactly what would let an old id
// match a new listener, and nothing reads the values.
#include "engine/core/ListenerList.h"

namespace engine::detail {

int NextListenerId() {
    static int nextId = 1;
    return nextId++;
}

}  // namespace engine::detail
