// The composite is built once, with the analytics tracker registered.
#include "game/shell/KelvaneTrackerMgr.h"

#include "game/shell/KelvaneTrackerTD.h"

namespace game {

AddonBroadcast& KelvaneTrackerMgr::GetPlugin() {
    if (!m_AddonBroadcast) {
        m_AddonBroadcast = std::make_unique<AddonBroadcast>();
        m_AddonBroadcast->RegisterAddon<KelvaneTrackerTD>();
    }
    return *m_AddonBroadcast;
}

}  // namespace game
