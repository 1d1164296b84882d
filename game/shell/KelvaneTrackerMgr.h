// The analytics manager: a shell singleton that owns the composite tracker, built with its trackers
// registered on first use.
#pragma once

#include <memory>

#include "game/shell/AddonBroadcast.h"
#include "game/shell/SingletonMono.h"

namespace game {

class KelvaneTrackerMgr : public SingletonMono<KelvaneTrackerMgr> {
public:
    static constexpr const char* kSingletonName = "KelvaneTrackerMgr";

    AddonBroadcast& GetPlugin();

private:
    std::unique_ptr<AddonBroadcast> m_AddonBroadcast;
};

}  // namespace game
