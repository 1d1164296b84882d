// A routine waits on a web request with `co_await WaitForRequest(request);`. The wait holds the request
// itself, so nothing borrows it across the wait; the routine resumes in the first frame after the await
// that finds the request done, and reads request->result() then.
#pragma once

#include <memory>

#include "engine/core/Routine.h"
#include "engine/io/WebRequest.h"

namespace engine {

WaitRequest WaitForRequest(std::shared_ptr<WebRequest> request);

}  // namespace engine
