// The composite tracker: every call reaches each registered tracker, in registration order. At most
// one tracker of each type is registered.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/shell/KelvaneTrackerTemplate.h"

namespace game {

class AddonBroadcast : public KelvaneTrackerTemplate {
public:
    template <class Tracker>
    void RegisterAddon();

    void OnRecordEvent(std::string EventName) override;

private:
    std::vector<std::unique_ptr<KelvaneTrackerTemplate>> addons;
};

template <class Tracker>
void AddonBroadcast::RegisterAddon() {
    for (const auto& addon : addons) {
        if (addon && typeid(*addon) == typeid(Tracker)) {
            return;
        }
    }
    addons.push_back(std::make_unique<Tracker>());
}

}  // namespace game
