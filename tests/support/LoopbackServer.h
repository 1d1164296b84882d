// A test server on 127.0.0.1 at a free port, plain HTTP or HTTPS, answering from its own thread.
// Routes are fixed before it starts listening; it has stopped and joined its thread once destroyed.
#pragma once

#include "tests/support/TestCertificateAuthority.h"

#include <httplib.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace testsupport {

class LoopbackServer {
public:
    using Routes = std::function<void(httplib::Server&)>;

    // Both throw std::runtime_error when the server cannot start.
    explicit LoopbackServer(const Routes& routes);
    LoopbackServer(const Routes& routes, const TestCertificates& certificates);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const { return port; }
    // "http://127.0.0.1:PORT" or "https://127.0.0.1:PORT", followed by the path.
    std::string Url(const std::string& path) const;

private:
    void Start(const Routes& routes);

    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = 0;
    bool isSecure = false;
};

}  // namespace testsupport
