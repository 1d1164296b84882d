// A component standing for a window that listens to something: its members count the calls they get
// in a counter that outlives the window, so a test can tell whether a dead window was still reached.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {

class ListeningWindow : public Behaviour {
public:
    int* calls = nullptr;

    void OnEvent() { ++*calls; }
    void OnSaved(const std::string&, const std::string&) { ++*calls; }

    static ListeningWindow* Open(int& calls) {
        auto* window = GameObject::Create("Window")->AddComponent<ListeningWindow>();
        window->calls = &calls;
        return window;
    }
};

}  // namespace engine
