// A list of listeners that a widget calls when something happens (a click, a new value). Listeners
// added or removed while the event runs take effect from its next call.
#pragma once

#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // The id removes the listener again.
    int AddListener(Listener listener) {
        int id = nextId++;
        listeners.push_back({id, std::move(listener)});
        return id;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners, [id](const Entry& entry) { return entry.id == id; });
    }
    void RemoveAllListeners() { listeners.clear(); }
    int listenerCount() const { return static_cast<int>(listeners.size()); }

    void Invoke(Args... args) const {
        std::vector<Entry> snapshot = listeners;
        for (const Entry& entry : snapshot) {
            entry.call(args...);
        }
    }

private:
    struct Entry {
        int id;
        Listener call;
    };
    std::vector<Entry> listeners;
    int nextId = 1;
};

}  // namespace engine
