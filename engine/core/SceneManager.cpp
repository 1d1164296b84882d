// One load advances at a time, in request order.
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {
// From zero and with no lower cap, three updates reach 0.9 (0.3, 0.6, 0.9) and a fourth activates
// the scene.
constexpr float kProgressPerFrame = 0.3f;
constexpr float kHeldProgress = 0.9f;
}  // namespace

void SceneManager::Register(std::string name, Builder builder) {
    // Registering a name again replaces its builder.
    builders[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(const std::string& name) const {
    return builders.contains(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("LoadSceneAsync: no scene named " + name);
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    operation->sceneName = name;
    loads.push_back(operation);
    return operation;
}

bool SceneManager::ActivateNow(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("ActivateNow: no scene named " + name);
        return false;
    }
    Activate(name);
    return true;
}

void SceneManager::Update() {
    if (loads.empty()) {
        return;
    }
    AsyncOperation& load = *loads.front();
    if (load.progressValue < kHeldProgress) {
        // Clamping to exactly kHeldProgress makes the test above fail on the next update. With a
        // cap of 0.5 progress goes 0.3, 0.5, 0.5, and the loads queued behind wait too.
        load.progressValue = std::min({kHeldProgress, progressCap, load.progressValue + kProgressPerFrame});
        return;
    }
    if (!load.allowSceneActivation) {
        return;
    }
    // This copy keeps the operation alive once the queue lets go of it, even if the caller kept no
    // pointer.
    std::shared_ptr<AsyncOperation> finished = loads.front();
    loads.pop_front();
    Activate(finished->sceneName);
    finished->progressValue = 1.0f;
    // Set last, so the builder and the listeners still see the load as not done.
    finished->done = true;
}

void SceneManager::Activate(const std::string& name) {
    // Clearing must come before building, or the new objects would be destroyed with the old.
    runtime.DestroySceneObjects();
    activeScene = name;
    // Runs from a copy, so a builder may register its own name again while running.
    Builder builder = builders.at(name);
    runtime.BeginConstruction();
    builder();
    runtime.EndConstruction();
    listeners.Invoke(name);
}

int SceneManager::AddSceneChangedListener(Listener listener) {
    return listeners.AddListener(std::move(listener));
}

void SceneManager::RemoveSceneChangedListener(int id) {
    listeners.RemoveListener(id);
}

}  // namespace engine
