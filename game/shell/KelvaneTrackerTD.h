// The analytics tracker: hands each named event to the analytics client, whether or not the client
// has been started.
#pragma once

#include "game/shell/KelvaneTrackerTemplate.h"

namespace game {

class KelvaneTrackerTD : public KelvaneTrackerTemplate {
public:
    void OnRecordEvent(std::string EventName) override;
};

}  // namespace game
