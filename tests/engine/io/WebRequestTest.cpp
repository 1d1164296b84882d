// Web requests against a loopback server: answers reach the caller from Poll on the main thread, and every
// kind of failure is reported as one.
#include "engine/core/Runtime.h"
#include "engine/io/WebRequestManager.h"
#include "tests/support/LoopbackServer.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <thread>

namespace engine {
namespace {

using testsupport::LoopbackServer;
using testsupport::MakeTestCertificates;
using testsupport::TestCertificates;

constexpr auto pollLimit = std::chrono::seconds(10);

// Polls the way the frame loop does until the request is done or the limit passes.
bool PollUntilDone(WebRequestManager& manager, const WebRequest& request) {
    auto deadline = std::chrono::steady_clock::now() + pollLimit;
    while (!request.isDone() && std::chrono::steady_clock::now() < deadline) {
        manager.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return request.isDone();
}

// Answers with what it received, as JSON, and a header of its own.
void EchoRoutes(httplib::Server& server) {
    auto echo = [](const httplib::Request& request, httplib::Response& response) {
        nlohmann::json received{{"method", request.method}, {"body", request.body}};
        for (const auto& [name, value] : request.headers) {
            received["headers"][name] = value;
        }
        for (const auto& [name, value] : request.params) {
            received["params"][name] = value;
        }
        response.set_header("X-Echo", "yes");
        response.set_content(received.dump(), "application/json");
    };
    server.Get("/echo", echo);
    server.Post("/echo", echo);
    server.Get("/broken", [](const httplib::Request&, httplib::Response& response) {
        response.status = 500;
        response.set_content("broken", "text/plain");
    });
}

// A socket that listens and never accepts: the kernel completes connections, nothing ever answers.
// Closing it leaves a port where connections are refused.
class SilentListener {
public:
    SilentListener() : socketId(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (socketId < 0 || bind(socketId, generic, length) != 0 || listen(socketId, 4) != 0 ||
            getsockname(socketId, generic, &length) != 0) {
            throw std::runtime_error("the silent listener could not listen on 127.0.0.1");
        }
        port = ntohs(address.sin_port);
    }
    ~SilentListener() { Close(); }
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    void Close() {
        if (socketId >= 0) {
            close(socketId);
            socketId = -1;
        }
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }

private:
    int socketId;
    int port = 0;
};

struct Recorded {
    int calls = 0;
    std::optional<std::thread::id> thread;
    WebResult result;
};

WebCallback Record(Recorded& recorded) {
    return [&recorded](const WebResult& result) {
        ++recorded.calls;
        recorded.thread = std::this_thread::get_id();
        recorded.result = result;
    };
}

nlohmann::json EchoOf(const WebResult& result) {
    return nlohmann::json::parse(result.body);
}

TEST(WebRequest, GetArrivesOnTheMainThreadThroughPollWithHeadersBothWays) {
    LoopbackServer server(EchoRoutes);
    WebRequestManager manager;
    Recorded recorded;
    WebRequestDef def = WebRequestDef::Get(server.Url("/echo"));
    def.headers.push_back({"X-Player", "Selka 7"});
    auto request = manager.Send(def, Record(recorded));
    EXPECT_FALSE(request->isDone());
    ASSERT_TRUE(PollUntilDone(manager, *request));

    EXPECT_EQ(recorded.calls, 1);
    EXPECT_EQ(recorded.thread, std::this_thread::get_id());
    const WebResult& result = request->result();
    ASSERT_TRUE(result.isSuccess()) << result.errorText;
    EXPECT_EQ(result.httpStatus, 200);
    EXPECT_EQ(result.FindHeader("x-echo"), "yes");
    EXPECT_EQ(result.FindHeader("X-Missing"), std::nullopt);
    nlohmann::json echo = EchoOf(result);
    EXPECT_EQ(echo["method"], "GET");
    EXPECT_EQ(echo["headers"]["X-Player"], "Selka 7");
    EXPECT_EQ(recorded.result.body, result.body);
    EXPECT_EQ(manager.pendingCount(), 0);
}

TEST(WebRequest, FormAndJsonPostsArriveUnchanged) {
    LoopbackServer server(EchoRoutes);
    WebRequestManager manager;
    std::vector<WebFormField> fields{{"params", "eyJhIjogIjEifQ+/=="}, {"name", "Selka & co = 100% テスト"}};
    auto form = manager.Send(WebRequestDef::PostForm(server.Url("/echo"), fields));
    std::string json = R"({"state": "login", "amount": "12"})";
    auto raw = manager.Send(WebRequestDef::PostJson(server.Url("/echo"), json));
    ASSERT_TRUE(PollUntilDone(manager, *form));
    ASSERT_TRUE(PollUntilDone(manager, *raw));

    ASSERT_TRUE(form->result().isSuccess()) << form->result().errorText;
    nlohmann::json formEcho = EchoOf(form->result());
    EXPECT_EQ(formEcho["method"], "POST");
    EXPECT_EQ(formEcho["headers"]["Content-Type"], "application/x-www-form-urlencoded");
    EXPECT_EQ(formEcho["params"]["params"], fields[0].value);
    EXPECT_EQ(formEcho["params"]["name"], fields[1].value);

    ASSERT_TRUE(raw->result().isSuccess()) << raw->result().errorText;
    nlohmann::json rawEcho = EchoOf(raw->result());
    EXPECT_EQ(rawEcho["headers"]["Content-Type"], "application/json");
    EXPECT_EQ(rawEcho["body"], json);
}

TEST(WebRequest, FormEncodingKeepsOnlyUnreservedBytes) {
    EXPECT_EQ(EncodeForm({{"a b", "x&y=z"}, {"k", "\xC3\xA9+/~*-._"}}),
              "a+b=x%26y%3Dz&k=%C3%A9%2B%2F%7E*-._");
    EXPECT_EQ(EncodeForm({}), "");
}

TEST(WebRequest, HttpErrorStatusIsAnAnswerReportedAsIs) {
    LoopbackServer server(EchoRoutes);
    WebRequestManager manager;
    auto request = manager.Send(WebRequestDef::Get(server.Url("/broken")));
    ASSERT_TRUE(PollUntilDone(manager, *request));
    EXPECT_EQ(request->result().outcome, WebOutcome::Success);
    EXPECT_EQ(request->result().httpStatus, 500);
    EXPECT_EQ(request->result().body, "broken");
}

TEST(WebRequest, TimeOutAndRefusedConnectionAreFailures) {
    SilentListener silent;
    SilentListener closed;
    closed.Close();
    WebRequestManager manager;
    Recorded timedOutCall;
    Recorded refusedCall;
    WebRequestDef slow = WebRequestDef::PostForm(silent.Url(), {{"params", "x"}});
    slow.timeoutSeconds = 0.2;
    auto timedOut = manager.Send(slow, Record(timedOutCall));
    auto refused = manager.Send(WebRequestDef::Get(closed.Url()), Record(refusedCall));
    ASSERT_TRUE(PollUntilDone(manager, *timedOut));
    ASSERT_TRUE(PollUntilDone(manager, *refused));

    EXPECT_EQ(timedOut->result().outcome, WebOutcome::TimedOut);
    EXPECT_EQ(refused->result().outcome, WebOutcome::TransportFailed);
    for (const Recorded* call : {&timedOutCall, &refusedCall}) {
        EXPECT_EQ(call->calls, 1);
        EXPECT_FALSE(call->result.isSuccess());
        EXPECT_EQ(call->result.httpStatus, 0);
        EXPECT_FALSE(call->result.errorText.empty());
    }
}

TEST(WebRequest, InvalidRequestsAreRefusedLaterThroughPoll) {
    WebRequestDef badHeader = WebRequestDef::Get("http://127.0.0.1:1/");
    badHeader.headers.push_back({"X-Name", "value\r\nX-Injected: yes"});
    WebRequestDef badTimeout = WebRequestDef::Get("http://127.0.0.1:1/");
    badTimeout.timeoutSeconds = -1;
    WebRequestDef getWithBody = WebRequestDef::Get("http://127.0.0.1:1/");
    getWithBody.body = "payload";
    const WebRequestDef cases[] = {WebRequestDef::Get(""),
                                   WebRequestDef::Get("file:///etc/passwd"),
                                   WebRequestDef::Get("ftp://127.0.0.1/"),
                                   badHeader,
                                   badTimeout,
                                   getWithBody};
    WebRequestManager manager;
    for (const WebRequestDef& def : cases) {
        SCOPED_TRACE(def.url);
        Recorded recorded;
        auto request = manager.Send(def, Record(recorded));
        EXPECT_EQ(recorded.calls, 0);
        manager.Poll();
        EXPECT_EQ(recorded.calls, 1);
        EXPECT_EQ(request->result().outcome, WebOutcome::InvalidRequest);
        EXPECT_FALSE(request->result().errorText.empty());
    }
}

TEST(WebRequest, AbortEndsTheRequestWithoutItsCallback) {
    SilentListener silent;
    WebRequestManager manager;
    Recorded recorded;
    auto request = manager.Send(WebRequestDef::Get(silent.Url()), Record(recorded));
    for (int frame = 0; frame < 5; ++frame) {
        manager.Poll();
    }
    ASSERT_FALSE(request->isDone());
    request->Abort();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->result().outcome, WebOutcome::Aborted);
    EXPECT_EQ(manager.pendingCount(), 0);
    manager.Poll();
    request->Abort();
    EXPECT_EQ(recorded.calls, 0);
    EXPECT_EQ(request->result().outcome, WebOutcome::Aborted);
}

TEST(WebRequest, AbortAfterTheAnswerChangesNothing) {
    LoopbackServer server(EchoRoutes);
    WebRequestManager manager;
    auto request = manager.Send(WebRequestDef::Get(server.Url("/echo")));
    ASSERT_TRUE(PollUntilDone(manager, *request));
    request->Abort();
    EXPECT_TRUE(request->result().isSuccess());
}

TEST(WebRequest, DestroyingTheManagerAbortsWhatIsInFlight) {
    SilentListener silent;
    Recorded recorded;
    std::shared_ptr<WebRequest> request;
    {
        WebRequestManager manager;
        request = manager.Send(WebRequestDef::Get(silent.Url()), Record(recorded));
        manager.Poll();
    }
    EXPECT_EQ(request->result().outcome, WebOutcome::Aborted);
    request->Abort();
    EXPECT_EQ(recorded.calls, 0);
}

Routine FetchInto(WebRequestManager* manager, std::string url, std::optional<WebResult>* received) {
    std::shared_ptr<WebRequest> request = manager->Send(WebRequestDef::Get(url));
    // The local keeps the request alive; the predicate borrows it.
    WebRequest* pending = request.get();
    co_await WaitUntil([pending] { return pending->isDone(); });
    *received = request->result();
}

class Fetcher : public Behaviour {
public:
    WebRequestManager* manager = nullptr;
    std::string url;
    std::optional<WebResult> received;

protected:
    void Start() override { StartCoroutine(FetchInto(manager, url, &received)); }
};

TEST(WebRequest, RoutineWaitsForTheAnswerWhileFramesGoOn) {
    LoopbackServer server(EchoRoutes);
    WebRequestManager manager;
    Runtime runtime;
    runtime.AddFrameHook(FrameHook::Input, [&manager] { manager.Poll(); });
    auto* fetcher = GameObject::Create("Fetcher")->AddComponent<Fetcher>();
    fetcher->manager = &manager;
    fetcher->url = server.Url("/echo");

    auto deadline = std::chrono::steady_clock::now() + pollLimit;
    while (!fetcher->received.has_value() && std::chrono::steady_clock::now() < deadline) {
        runtime.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(fetcher->received.has_value());
    EXPECT_TRUE(fetcher->received->isSuccess()) << fetcher->received->errorText;
}

TEST(WebRequestTls, SelfSignedServerIsRefusedUntilItsAuthorityIsTrusted) {
    TestCertificates certificates = MakeTestCertificates();
    TestCertificates stranger = MakeTestCertificates();
    LoopbackServer server(EchoRoutes, certificates);
    WebRequestManager manager;
    auto fetch = [&] {
        auto request = manager.Send(WebRequestDef::Get(server.Url("/echo")));
        EXPECT_TRUE(PollUntilDone(manager, *request));
        return request->result();
    };

    WebResult untrusted = fetch();
    EXPECT_EQ(untrusted.outcome, WebOutcome::TransportFailed);
    EXPECT_FALSE(untrusted.errorText.empty());

    manager.SetCertificateAuthorities(stranger.authorityPem);
    EXPECT_EQ(fetch().outcome, WebOutcome::TransportFailed);

    manager.SetCertificateAuthorities(certificates.authorityPem);
    WebResult trusted = fetch();
    ASSERT_TRUE(trusted.isSuccess()) << trusted.errorText;
    EXPECT_EQ(trusted.httpStatus, 200);
    EXPECT_EQ(EchoOf(trusted)["method"], "GET");
}

}  // namespace
}  // namespace engine
