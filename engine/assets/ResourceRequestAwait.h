// A routine waits on an asynchronous resource load with `co_await WaitForLoad(request);`. The wait holds
// the request; it resumes in the first frame after the await that finds the load done, failed loads too.
#pragma once

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/core/Routine.h"

namespace engine {

template <class T>
WaitRequest WaitForLoad(std::shared_ptr<ResourceRequest<T>> request) {
    return detail::WaitOnHeld(std::move(request),
                              [](const ResourceRequest<T>& load) { return load.isDone(); });
}

}  // namespace engine
