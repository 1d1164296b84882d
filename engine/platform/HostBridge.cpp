// The installed bridge and the desktop's answers.
#include "engine/platform/HostBridge.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

namespace engine {
namespace {

// Owns the one installed bridge, a desktop one until Install swaps it, and supplies the desktop's
// replies to host calls. DesktopHostBridge::Call logs the described call, posts the reply of each
// matching rule and returns an unreached answer of the expected kind. The posted replies travel
// separately through HostMessages, after the direct answer.
std::unique_ptr<HostBridge>& InstalledBridge() {
    static ProcessLocal<std::unique_ptr<HostBridge>> bridge(
        ProcessState::Lifetime::Setting,
        []() -> std::unique_ptr<HostBridge> { return std::make_unique<DesktopHostBridge>(); });
    return bridge.Get();
}

std::string DescribeArgument(const HostArgument& argument) {
    if (const auto* text = std::get_if<std::string>(&argument)) {
        return "\"" + *text + "\"";
    }
    if (const auto* number = std::get_if<int>(&argument)) {
        return std::to_string(*number);
    }
    // CurrentActivity is the one alternative left and carries no data to print.
    return "activity";
}

}  // namespace

std::string HostAnswer::Text() const {
    const auto* text = std::get_if<std::string>(&value);
    return text != nullptr ? *text : std::string();
}

int HostAnswer::Integer() const {
    // No conversion takes place: an answer holding the text "7" gives 0 here.
    const auto* number = std::get_if<int>(&value);
    return number != nullptr ? *number : 0;
}

bool HostAnswer::Boolean() const {
    const auto* truth = std::get_if<bool>(&value);
    return truth != nullptr && *truth;
}

HostAnswer HostAnswer::Unreached(std::string error, HostValueKind expected) {
    HostAnswer answer;
    answer.error = std::move(error);
    // The value takes the expected kind as well as being empty, so code that inspects the variant
    // finds the type it asked for; None keeps the monostate.
    switch (expected) {
        case HostValueKind::Text:
            answer.value = std::string();
            break;
        case HostValueKind::Integer:
            answer.value = 0;
            break;
        case HostValueKind::Boolean:
            answer.value = false;
            break;
        case HostValueKind::None:
            break;
    }
    return answer;
}

HostBridge& HostBridge::Current() {
    return *InstalledBridge();
}

void HostBridge::Install(std::unique_ptr<HostBridge> bridge) {
    // The previous bridge is destroyed by this assignment, so a reference from an earlier
    // Current() must not be used afterwards.
    InstalledBridge() = bridge != nullptr ? std::move(bridge) : std::make_unique<DesktopHostBridge>();
}

std::string DescribeHostCall(const HostCall& call) {
    // For class Ads, method show, arguments "a" and 3 on the shared instance, the text is
    // Ads.GetInstance().show("a", 3).
    std::string text = call.className + (call.onSharedInstance ? ".GetInstance()." : ".") + call.method + "(";
    for (size_t i = 0; i < call.arguments.size(); ++i) {
        text += (i == 0 ? "" : ", ") + DescribeArgument(call.arguments[i]);
    }
    return text + ")";
}

HostAnswer DesktopHostBridge::Call(const HostCall& call, HostValueKind expected) {
    Log::Info("HostBridge: " + DescribeHostCall(call) + " is not available on this device");
    for (const UnavailableReply& rule : unavailableReplies) {
        // Arguments play no part in the match, and the loop goes on after a hit, so two rules for
        // one method post two replies in list order.
        if (rule.className == call.className && rule.method == call.method) {
            HostMessages::Post(rule.reply);
        }
    }
    return HostAnswer::Unreached(call.className + " is not available on this device", expected);
}

}  // namespace engine
