// The scene manager advances loads first in every frame, so a routine sees a frame's progress that frame.
#include "engine/core/AsyncOperationAwait.h"

namespace engine {

WaitRequest WaitForLoad(std::shared_ptr<AsyncOperation> operation) {
    return detail::WaitOnHeld(std::move(operation), [](const AsyncOperation& load) { return load.isDone(); });
}

WaitRequest WaitForLoadProgress(std::shared_ptr<AsyncOperation> operation, float progress) {
    return detail::WaitOnHeld(std::move(operation), [progress](const AsyncOperation& load) {
        return load.isDone() || load.progress() >= progress;
    });
}

}  // namespace engine
