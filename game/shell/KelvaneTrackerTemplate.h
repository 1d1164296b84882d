// The base of every analytics tracker: each hook does nothing unless a tracker adapts it to its
// service's client.
#pragma once

#include <string>

namespace game {

class KelvaneTrackerTemplate {
public:
    virtual ~KelvaneTrackerTemplate() = default;

    virtual void OnRecordEvent(std::string EventName) { (void)EventName; }
};

}  // namespace game
