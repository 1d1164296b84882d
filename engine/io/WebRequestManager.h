// Runs web requests on one libcurl multi handle, advanced by Poll once per frame on the main thread.
// Every sent request ends exactly once: its callback runs from Poll, or it is aborted without one.
#pragma once

#include "engine/io/WebRequest.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class WebRequestManager {
public:
    // Bounds on one answer, far above anything the game expects: a wrong or hostile server must not fill
    // memory. Past one, the transfer stops at once and fails.
    struct Limits {
        size_t maxBodyBytes = 16 * 1024 * 1024;
        size_t maxHeaderCount = 200;  // of the final answer; an interim 1xx answer counts on its own
    };

    WebRequestManager();
    // Aborts what is still in flight; no callback runs.
    ~WebRequestManager();
    WebRequestManager(const WebRequestManager&) = delete;
    WebRequestManager& operator=(const WebRequestManager&) = delete;

    // The instance the frame loop polls.
    static WebRequestManager& Instance();

    // Starts the request and returns at once. Even a request refused before sending reports through the
    // callback from a later Poll, never from inside Send.
    std::shared_ptr<WebRequest> Send(WebRequestDef def, WebCallback onComplete = {});

    // Moves every transfer on without blocking and hands finished ones to their callbacks, in finishing
    // order.
    void Poll();

    // Requests sent and not yet reported.
    int pendingCount() const;

    // Certificate authorities (PEM text) that this manager's later connections trust in place of the
    // default bundle file; empty goes back to the default. Peer and host name are always verified.
    void SetCertificateAuthorities(std::string pem);

    // Bounds the answers of requests sent from now on.
    void SetLimits(Limits limits);

private:
    friend class WebRequest;
    struct Transfer;

    void Abort(WebRequest& request);
    std::unique_ptr<Transfer> Detach(Transfer& transfer);
    static void Report(std::vector<std::unique_ptr<Transfer>> finished);

    void* multi;  // the CURLM handle; curl stays out of this header
    std::string certificateAuthorities;
    Limits responseLimits;
    std::vector<std::unique_ptr<Transfer>> transfers;  // in flight, in sending order
    std::vector<std::unique_ptr<Transfer>> refused;    // failed before sending, reported by the next Poll
};

}  // namespace engine
