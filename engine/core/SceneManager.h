// Scenes are built by registered builder functions. Loading is asynchronous and deterministic: the
// progress rises by 0.3 a frame to 0.9, holds there while activation is not allowed, and activation
// replaces every object not kept across scene loads with what the builder makes.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/ListenerList.h"

namespace engine {

class Runtime;

class AsyncOperation {
public:
    float progress() const { return progressValue; }
    bool isDone() const { return done; }
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    std::string sceneName;
    float progressValue = 0.0f;
    bool done = false;
};

class SceneManager {
public:
    using Builder = std::function<void()>;
    using Listener = std::function<void(const std::string& sceneName)>;

    explicit SceneManager(Runtime& owner) : runtime(owner) {}

    void Register(std::string name, Builder builder);
    bool HasScene(const std::string& name) const;
    // Null, with a log line, for a scene that is not registered.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // Replaces the scene at once; used to boot and by tests.
    bool ActivateNow(const std::string& name);
    const std::string& activeSceneName() const { return activeScene; }

    int AddSceneChangedListener(Listener listener);
    // Calls target's member (or a callable) on each change for as long as target lives.
    template <std::derived_from<Object> T, class Callable>
    int AddSceneChangedListener(T* target, Callable call) {
        return listeners.AddListener(target, std::move(call));
    }
    void RemoveSceneChangedListener(int id);

    // Advances the loads; the frame loop calls it first in every frame.
    void Update();

    // Loads advance no further than `cap` (1, no limit, by default), so a test can stand in for a slow
    // disk: a load capped below 0.9 neither reaches its held point nor activates while the cap stands.
    void SetProgressCap(float cap) { progressCap = cap; }

private:
    void Activate(const std::string& name);

    Runtime& runtime;
    std::map<std::string, Builder> builders;
    std::deque<std::shared_ptr<AsyncOperation>> loads;
    std::string activeScene;
    float progressCap = 1.0f;
    ListenerList<const std::string&> listeners;
};

}  // namespace engine
