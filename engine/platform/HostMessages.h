// Messages the host sends back to a named object ("object name", "method", string payload). They are
// queued from any thread and delivered only on the main thread, at the Input hook of the next frame,
// in the order they were posted.
//
// Delivery: a receiver registered under the object's name gets the method and the string payload.
// Without one, the first active object of that name gets SendMessage(method) without an argument,
// since engine messages carry no text; a message nobody receives is logged and dropped.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Object;
class Runtime;

struct HostMessage {
    std::string objectName;
    std::string method;
    std::string payload;
};

class HostMessages {
public:
    using Receiver = std::function<void(std::string_view method, const std::string& payload)>;

    static void Post(HostMessage message);
    // Adds the Input hook that delivers the queue; once per runtime, by whoever creates it.
    static int AttachTo(Runtime& runtime);
    static void DeliverPending();

    // The receiver answers for objectName while owner lives (a null owner: until unregistered); of
    // several for one name, the earliest registered live one receives.
    static int RegisterReceiver(std::string objectName, Object* owner, Receiver receiver);
    static void UnregisterReceiver(int id);
};

}  // namespace engine
