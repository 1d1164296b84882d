// A routine waits on an asynchronous scene load with `co_await WaitForLoad(operation);`, or, while the
// load's activation is held (its progress stops at 0.9), with `co_await WaitForLoadProgress(operation,
// 0.9f);`. The wait holds the operation; it resumes in the first frame after the await that finds the
// load done or far enough.
#pragma once

#include <memory>

#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"

namespace engine {

WaitRequest WaitForLoad(std::shared_ptr<AsyncOperation> operation);
// Ends once the progress is at least `progress`, or the load is done.
WaitRequest WaitForLoadProgress(std::shared_ptr<AsyncOperation> operation, float progress);

}  // namespace engine
