// The narrow bridge to the host's own classes (on a phone: the publisher's utility class and advert
// bridge): call a named method of a named class with string and int arguments, get a text, integer or
// truth answer. Answers to come later arrive as HostMessages. One bridge is installed at a time.
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/platform/HostMessages.h"

namespace engine {

// Stands for the host's running activity, which the host fetches anew for each call.
struct CurrentActivity {
    bool operator==(const CurrentActivity&) const = default;
};
using HostArgument = std::variant<std::string, int, CurrentActivity>;

enum class HostValueKind { None, Text, Integer, Boolean };

struct HostCall {
    std::string className;
    std::string method;
    std::vector<HostArgument> arguments;
    // A method of the instance that the class's static "GetInstance" returns, not a static method.
    bool onSharedInstance = false;
};

struct HostAnswer {
    // False when the host has no such class or method; the value is then the empty one of its kind.
    bool isReached = false;
    std::string error;
    std::variant<std::monostate, std::string, int, bool> value;

    // The value, or "", 0 and false when it holds another kind.
    std::string Text() const;
    int Integer() const;
    bool Boolean() const;

    static HostAnswer Unreached(std::string error, HostValueKind expected);
};

class HostBridge {
public:
    virtual ~HostBridge() = default;
    virtual HostAnswer Call(const HostCall& call, HostValueKind expected) = 0;

    // The desktop bridge unless another (a phone's, a test double) is installed.
    static HostBridge& Current();
    // Null restores the desktop bridge.
    static void Install(std::unique_ptr<HostBridge> bridge);
};

// "Class.method(arg, ...)" with texts quoted, for log lines.
std::string DescribeHostCall(const HostCall& call);

// The desktop has none of the host's classes: every call is logged at info level and answered as not
// reached. A service that must answer a call by message even when absent (an advert bridge reporting
// that nothing was shown) gets a reply rule; the reply is posted for the next frame.
class DesktopHostBridge final : public HostBridge {
public:
    struct UnavailableReply {
        std::string className;
        std::string method;
        HostMessage reply;
    };

    DesktopHostBridge() = default;
    explicit DesktopHostBridge(std::vector<UnavailableReply> replies)
        : unavailableReplies(std::move(replies)) {}

    HostAnswer Call(const HostCall& call, HostValueKind expected) override;

private:
    std::vector<UnavailableReply> unavailableReplies;
};

}  // namespace engine
