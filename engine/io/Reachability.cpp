// Asks the interface list each time, so a cable pulled or a network joined shows at the next query.
#include "engine/io/Reachability.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace engine {
namespace {

// One static object shared by the query and the setter. An empty optional means no override, while
// one holding false is a real answer, which is why callers must test has_value and not the bool
// alone.
std::optional<bool>& Override() {
    static ProcessLocal<std::optional<bool>> reachable(ProcessState::Lifetime::Setting);
    return reachable.Get();
}

bool IsExternalAndUp(const ifaddrs& interface) {
    constexpr unsigned int upAndRunning = IFF_UP | IFF_RUNNING;
    // ifa_addr may be null in a getifaddrs entry, so it is tested before sa_family is read.
    // Entries of other families, such as link-layer ones, do not count as an address.
    bool hasAddress = interface.ifa_addr != nullptr &&
                      (interface.ifa_addr->sa_family == AF_INET || interface.ifa_addr->sa_family == AF_INET6);
    // Compared with the whole mask because both flags must be set; a plain nonzero test would
    // accept an interface that is up but not running.
    return hasAddress && (interface.ifa_flags & upAndRunning) == upAndRunning &&
           (interface.ifa_flags & IFF_LOOPBACK) == 0;
}

}  // namespace

bool Reachability::IsNetworkReachable() {
    if (Override().has_value()) {
        return *Override();
    }
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        Log::Warning(std::string("Network interfaces could not be listed: ") + std::strerror(errno));
        return false;
    }
    bool reachable = HasExternalInterfaceUp(interfaces);
    freeifaddrs(interfaces);
    return reachable;
}

bool Reachability::HasExternalInterfaceUp(const ifaddrs* interfaces) {
    for (const ifaddrs* each = interfaces; each != nullptr; each = each->ifa_next) {
        if (IsExternalAndUp(*each)) {
            return true;
        }
    }
    return false;
}

void Reachability::SetOverride(std::optional<bool> reachable) {
    Override() = reachable;
}

}  // namespace engine
