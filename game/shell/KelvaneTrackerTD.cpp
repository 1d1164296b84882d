// Named events go to the analytics client without parameters.
#include "game/shell/KelvaneTrackerTD.h"

#include "game/shell/AnalyticsClient.h"

namespace game {

void KelvaneTrackerTD::OnRecordEvent(std::string EventName) {
    AnalyticsClient::OnEvent(EventName);
}

}  // namespace game
