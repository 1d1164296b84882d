// The desktop analytics client: a log line and a record per event.
#include "game/shell/AnalyticsClient.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

namespace game {

namespace {

std::vector<std::string>& Recorded() {
    static engine::ProcessLocal<std::vector<std::string>> events(engine::ProcessState::Lifetime::Runtime);
    return events.Get();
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
