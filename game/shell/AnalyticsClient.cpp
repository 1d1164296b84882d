// The desktop analytics client: a log line and a record per event.
#include "game/shell/AnalyticsClient.h"

#include "engine/core/Log.h"

namespace game {

namespace {

std::vector<std::string>& Recorded() {
    static std::vector<std::string> events;
    return events;
}

}  // namespace

void AnalyticsClient::OnEvent(const std::string& eventName) {
    engine::Log::Info("Analytics event: " + eventName);
    Recorded().push_back(eventName);
}

const std::vector<std::string>& AnalyticsClient::RecordedEvents() {
    return Recorded();
}

void AnalyticsClient::ClearRecordedEvents() {
    Recorded().clear();
}

}  // namespace game
