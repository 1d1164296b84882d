// The analytics service's client as the desktop build has it: no service is reached, so each event is
// logged at info level and kept, in the order sent, for the rest of the session.
#pragma once

#include <string>
#include <vector>

namespace game {

class AnalyticsClient {
public:
    static void OnEvent(const std::string& eventName);

    static const std::vector<std::string>& RecordedEvents();
    // Forgets what was sent, as a fresh session would.
    static void ClearRecordedEvents();
};

}  // namespace game
