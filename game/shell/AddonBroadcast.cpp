// Forwarding to the registered trackers.
#include "game/shell/AddonBroadcast.h"

namespace game {

void AddonBroadcast::OnRecordEvent(std::string EventName) {
    for (const auto& addon : addons) {
        if (addon) {
            addon->OnRecordEvent(EventName);
        }
    }
}

}  // namespace game
