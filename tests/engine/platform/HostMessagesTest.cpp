#include "engine/platform/HostMessages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"

namespace engine {
namespace {

// Receivers are set up before a run; a message still queued when its run ended is not the next run's.
TEST(HostMessagesLifetime, AMessageLeftQueuedEndsWithItsRunWhileReceiversStay) {
    std::vector<std::string> received;
    HostMessages::RegisterReceiver("Shell", nullptr,
                                   [&received](std::string_view method, const std::string& payload) {
                                       received.push_back(std::string(method) + ":" + payload);
                                   });
    {
        Runtime first;
        HostMessages::AttachTo(first);
        HostMessages::Post({"Shell", "OnLeftOver", "1"});
    }
    Runtime second;
    HostMessages::AttachTo(second);
    HostMessages::Post({"Shell", "OnFresh", "2"});
    second.Step();
    EXPECT_EQ(received, (std::vector<std::string>{"OnFresh:2"}));
}

}  // namespace
}  // namespace engine
