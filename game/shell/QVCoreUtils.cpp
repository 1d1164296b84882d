// The desktop bridge answers every call as unreached and logs it, as a device without the class would.
#include "game/shell/QVCoreUtils.h"

#include <utility>

#include "engine/platform/HostBridge.h"

namespace game {

bool QVCoreUtils::BroadcastCommand(int code, std::string command) {
    const engine::HostCall call{
        JAVA_CLASS, "broadcastCommand", {engine::CurrentActivity{}, code, std::move(command)}, false};
    return engine::HostBridge::Current().Call(call, engine::HostValueKind::None).isReached;
}

}  // namespace game
