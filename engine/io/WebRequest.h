// One web request: what to send (a WebRequestDef) and, once the manager has finished it, what came back.
// A request is done exactly once; after that its result never changes.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class WebRequestManager;

enum class WebMethod { Get, Post };

// Sent only when the name is an HTTP token and the value holds no control character but horizontal tab.
struct WebHeader {
    std::string name;
    std::string value;
};

struct WebFormField {
    std::string name;
    std::string value;
};

// application/x-www-form-urlencoded: unreserved bytes kept, space as '+', every other byte as %XX.
std::string EncodeForm(const std::vector<WebFormField>& fields);

struct WebRequestDef {
    WebMethod method = WebMethod::Get;
    std::string url;  // http:// or https:// only, in any case
    std::vector<WebHeader> headers;
    std::string body;           // POST only, sent byte for byte
    std::string contentType;    // Content-Type of the body; empty sends none
    double timeoutSeconds = 0;  // whole transfer, connecting included; 0 waits as long as it takes

    static WebRequestDef Get(std::string url);
    static WebRequestDef PostForm(std::string url, const std::vector<WebFormField>& fields);
    static WebRequestDef PostJson(std::string url, std::string json);
    static WebRequestDef Post(std::string url, std::string body, std::string contentType);
};

enum class WebOutcome {
    Pending,          // not finished yet
    Success,          // an HTTP answer arrived, whatever its status
    TransportFailed,  // no usable answer: refused, unresolved, TLS refused, connection lost, over a limit
    TimedOut,         // no complete answer within the time-out
    Aborted,          // stopped by the caller or by the manager's destruction
    InvalidRequest,   // refused before sending: bad URL, header or time-out
};

std::string_view WebOutcomeName(WebOutcome outcome);

// On a failure, status, headers and body hold whatever had arrived before it.
struct WebResult {
    WebOutcome outcome = WebOutcome::Pending;
    long httpStatus = 0;  // 0 when no answer arrived
    std::vector<WebHeader> headers;
    std::string body;
    std::string errorText;  // empty on success

    bool isSuccess() const { return outcome == WebOutcome::Success; }
    // Header names compare without regard to case; the first one of that name wins.
    std::optional<std::string> FindHeader(std::string_view name) const;
};

using WebCallback = std::function<void(const WebResult&)>;

// The caller's handle on a sent request. A routine waits on isDone(); the callback given to Send runs on the
// main thread from the manager's Poll, except for aborted requests, whose callback never runs.
class WebRequest {
public:
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const WebRequestDef& def() const { return definition; }
    bool isDone() const { return finalResult.outcome != WebOutcome::Pending; }
    const WebResult& result() const { return finalResult; }
    // Stops the transfer now and marks the request done as Aborted; does nothing once it is done.
    void Abort();

private:
    friend class WebRequestManager;
    WebRequest(WebRequestDef def, WebRequestManager* manager)
        : definition(std::move(def)), manager(manager) {}

    void Finish(WebResult result);

    WebRequestDef definition;
    WebRequestManager* manager;  // null once done
    WebResult finalResult;
};

}  // namespace engine
