// Each connection serves one request, so that stopping never waits for an idle kept-alive client.
#include "tests/support/LoopbackServer.h"

#include <openssl/pem.h>

#include <chrono>
#include <stdexcept>

namespace testsupport {
namespace {

constexpr auto startLimit = std::chrono::seconds(5);

// Parses one PEM object and returns it with its matching release function, so the caller owns it.
// It throws instead of returning null, which lets callers use the result unchecked.
template <typename Object, typename Read>
std::unique_ptr<Object, void (*)(Object*)> ReadPem(const std::string& pem, Read read,
                                                   void (*release)(Object*)) {
    // The memory BIO reads the string in place without copying it, so the text has to outlive the
    // BIO, which is freed on return.
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())),
                                                  BIO_free);
    Object* object = bio != nullptr ? read(bio.get(), nullptr, nullptr, nullptr) : nullptr;
    if (object == nullptr) {
        throw std::runtime_error("the loopback server could not read its PEM text");
    }
    return {object, release};
}

}  // namespace

LoopbackServer::LoopbackServer(const Routes& routes) : server(std::make_unique<httplib::Server>()) {
    Start(routes);
}

LoopbackServer::LoopbackServer(const Routes& routes, const TestCertificates& certificates) : isSecure(true) {
    auto certificate = ReadPem<X509>(certificates.serverCertificatePem, PEM_read_bio_X509, X509_free);
    auto key = ReadPem<EVP_PKEY>(certificates.serverKeyPem, PEM_read_bio_PrivateKey, EVP_PKEY_free);
    // The server's TLS context takes its own references to certificate and key, so both local
    // owners may release theirs when the constructor ends.
    auto secure = std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
    if (!secure->is_valid()) {
        throw std::runtime_error("the loopback server refused its certificate");
    }
    server = std::move(secure);
    Start(routes);
}

// The order matters: stop() makes the listening call return, and only then can join() finish.
// Destroying a thread that is still joinable would end the process.
LoopbackServer::~LoopbackServer() {
    server->stop();
    thread.join();
}

// The port is known only once Start has bound the socket. The path is appended as it is, so it has
// to bring its own leading slash.
std::string LoopbackServer::Url(const std::string& path) const {
    return std::string(isSecure ? "https" : "http") + "://127.0.0.1:" + std::to_string(port) + path;
}

void LoopbackServer::Start(const Routes& routes) {
    // Routes are registered before the thread starts, so no request can arrive ahead of its
    // handler.
    routes(*server);
    server->set_keep_alive_max_count(1);
    // The system picks a free port, so several servers can run side by side without clashing.
    port = server->bind_to_any_port("127.0.0.1");
    if (port <= 0) {
        throw std::runtime_error("the loopback server could not bind to 127.0.0.1");
    }
    thread = std::thread([this] { server->listen_after_bind(); });
    // stop() only reaches a server that is already running.
    auto deadline = std::chrono::steady_clock::now() + startLimit;
    // Polls every millisecond until the thread is listening, so the constructor does not return
    // while an early stop() could still be missed.
    while (!server->is_running() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!server->is_running()) {
        server->stop();
        thread.join();
        throw std::runtime_error("the loopback server did not start listening");
    }
}

}  // namespace testsupport
