// Whether the network can be reached at all: some interface other than loopback is up with an address.
// A test override, while set, answers in place of the machine.
#pragma once

#include <optional>

struct ifaddrs;

namespace engine {

class Reachability {
public:
    static bool IsNetworkReachable();
    // The rule applied to an interface list as getifaddrs returns it.
    static bool HasExternalInterfaceUp(const ifaddrs* interfaces);

    // Set for a test; std::nullopt asks the machine again.
    static void SetOverride(std::optional<bool> reachable);
};

}  // namespace engine
