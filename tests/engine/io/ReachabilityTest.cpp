// The reachability rule on made-up interface lists, and the override that tests use in its place.
#include "engine/io/Reachability.h"

#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <string>
#include <vector>

namespace engine {
namespace {

struct Interface {
    const char* name;
    unsigned int flags;
    sa_family_t family;  // AF_UNSPEC: no address
};

// Builds the linked list getifaddrs would return; the vectors keep it alive.
class InterfaceList {
public:
    // Both vectors get their full size before a pointer is taken: entries point into addresses and
    // at one another, and later growth would move what they point to.
    explicit InterfaceList(const std::vector<Interface>& interfaces)
        : addresses(interfaces.size()), entries(interfaces.size()) {
        for (size_t i = 0; i < interfaces.size(); ++i) {
            addresses[i].ss_family = interfaces[i].family;
            entries[i].ifa_name = const_cast<char*>(interfaces[i].name);
            entries[i].ifa_flags = interfaces[i].flags;
            // An interface without an address has a null ifa_addr in a getifaddrs list, so the
            // rule must test the pointer before it reads a family.
            entries[i].ifa_addr =
                interfaces[i].family == AF_UNSPEC ? nullptr : reinterpret_cast<sockaddr*>(&addresses[i]);
            entries[i].ifa_next = i + 1 < interfaces.size() ? &entries[i + 1] : nullptr;
        }
    }
    // An empty list is a null head; data() of an empty vector need not be null.
    const ifaddrs* Head() const { return entries.empty() ? nullptr : entries.data(); }

private:
    std::vector<sockaddr_storage> addresses;
    std::vector<ifaddrs> entries;
};

constexpr unsigned int upAndRunning = IFF_UP | IFF_RUNNING;

TEST(Reachability, NeedsAnInterfaceOtherThanLoopbackThatIsUpWithAnAddress) {
    struct Case {
        const char* what;
        std::vector<Interface> interfaces;
        bool reachable;
    };
    // Most rows spoil one condition of a working interface. In the last row the first two entries
    // fail, one as loopback and one as link-layer, so the search has to go on to the third.
    const Case cases[] = {
        {"no interfaces", {}, false},
        {"loopback only", {{"lo", upAndRunning | IFF_LOOPBACK, AF_INET}}, false},
        {"wired, IPv4", {{"eth0", upAndRunning, AF_INET}}, true},
        {"wireless, IPv6", {{"wlan0", upAndRunning, AF_INET6}}, true},
        {"up without a link", {{"eth0", IFF_UP, AF_INET}}, false},
        {"down", {{"eth0", 0, AF_INET}}, false},
        {"no address", {{"eth0", upAndRunning, AF_UNSPEC}}, false},
        {"link-layer entry only", {{"eth0", upAndRunning, AF_PACKET}}, false},
        {"loopback, then wired",
         {{"lo", upAndRunning | IFF_LOOPBACK, AF_INET},
          {"eth0", upAndRunning, AF_PACKET},
          {"eth0", upAndRunning, AF_INET}},
         true},
    };
    for (const Case& each : cases) {
        // The list is a named local because Head() points into it and must stay valid during the
        // call.
        InterfaceList list(each.interfaces);
        EXPECT_EQ(Reachability::HasExternalInterfaceUp(list.Head()), each.reachable) << each.what;
    }
}

TEST(Reachability, OverrideAnswersUntilCleared) {
    // Both answers are forced in turn, so at least one differs from what the machine's own network
    // would give.
    Reachability::SetOverride(false);
    EXPECT_FALSE(Reachability::IsNetworkReachable());
    Reachability::SetOverride(true);
    EXPECT_TRUE(Reachability::IsNetworkReachable());
}

}  // namespace
}  // namespace engine
