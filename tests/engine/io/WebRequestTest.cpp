// Web requests against a loopback server: answers reach the caller from Poll on the main thread, and every
// kind of failure is reported as one.
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/WebRequestManager.h"
#include "tests/support/LoopbackServer.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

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

struct ListeningSocket {
    int id = -1;
    int port = 0;
};

// Listens on 127.0.0.1 at a free port; the kernel completes a few connections before anyone accepts them.
ListeningSocket ListenOnLoopback() {
    ListeningSocket listening{socket(AF_INET, SOCK_STREAM, 0), 0};
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (listening.id < 0 || bind(listening.id, generic, length) != 0 || listen(listening.id, 4) != 0 ||
        getsockname(listening.id, generic, &length) != 0) {
        if (listening.id >= 0) {
            close(listening.id);
        }
        throw std::runtime_error("the test could not listen on 127.0.0.1");
    }
    listening.port = ntohs(address.sin_port);
    return listening;
}

std::string LoopbackUrl(int port) {
    return "http://127.0.0.1:" + std::to_string(port) + "/";
}

// A socket that listens and never accepts: the kernel completes connections, nothing ever answers.
// Closing it leaves a port where connections are refused.
class SilentListener {
public:
    SilentListener() : listening(ListenOnLoopback()) {}
    ~SilentListener() { Close(); }
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    void Close() {
        if (listening.id >= 0) {
            close(listening.id);
            listening.id = -1;
        }
    }
    std::string Url() const { return LoopbackUrl(listening.port); }

private:
    ListeningSocket listening;
};

bool SendAll(int connection, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t sent = send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(sent));
    }
    return true;
}

bool ReadRequestHead(int connection) {
    std::string received;
    char buffer[4096];
    while (received.find("\r\n\r\n") == std::string::npos) {
        ssize_t count = recv(connection, buffer, sizeof(buffer), 0);
        if (count <= 0) {
            return false;
        }
        received.append(buffer, static_cast<size_t>(count));
    }
    return true;
}

// Answers one connection byte for byte: a given head, then a body of 'x' that it counts as the client takes
// it, so that a test controls exactly how many headers and body bytes arrive.
class ScriptedAnswer {
public:
    ScriptedAnswer(std::string head, size_t bodyBytes)
        : listening(ListenOnLoopback()),
          thread([this, head = std::move(head), bodyBytes] { Serve(head, bodyBytes); }) {}
    ~ScriptedAnswer() {
        shutdown(listening.id, SHUT_RDWR);  // wakes an accept that no client came to
        Finish();
        close(listening.id);
    }
    ScriptedAnswer(const ScriptedAnswer&) = delete;
    ScriptedAnswer& operator=(const ScriptedAnswer&) = delete;

    std::string Url() const { return LoopbackUrl(listening.port); }
    // Waits until the whole body is sent or the client has hung up.
    size_t BodyBytesSent() {
        Finish();
        return bodyBytesSent;
    }

private:
    void Finish() {
        if (thread.joinable()) {
            thread.join();
        }
    }

    void Serve(const std::string& head, size_t bodyBytes) {
        int connection = accept(listening.id, nullptr, nullptr);
        if (connection < 0) {
            return;
        }
        timeval patience{5, 0};  // a client that stalls cannot hold the test forever
        setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof(patience));
        setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof(patience));
        if (ReadRequestHead(connection) && SendAll(connection, head)) {
            const std::string chunk(64 * 1024, 'x');
            while (bodyBytesSent < bodyBytes) {
                size_t length = std::min(chunk.size(), bodyBytes - bodyBytesSent);
                if (!SendAll(connection, std::string_view(chunk).substr(0, length))) {
                    break;
                }
                bodyBytesSent += length;
            }
        }
        close(connection);
    }

    ListeningSocket listening;
    size_t bodyBytesSent = 0;  // read only once the thread is joined
    std::thread thread;
};

// A 200 head with exactly headerCount header lines, two of them framing the body.
std::string AnswerHead(size_t headerCount, size_t bodyBytes) {
    std::string head =
        "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(bodyBytes) + "\r\nConnection: close\r\n";
    for (size_t filler = 2; filler < headerCount; ++filler) {
        head += "X-Filler-" + std::to_string(filler) + ": " + std::to_string(filler) + "\r\n";
    }
    return head + "\r\n";
}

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
                                   WebRequestDef::Get("FILE:///etc/passwd"),
                                   WebRequestDef::Get("ftp://127.0.0.1/"),
                                   WebRequestDef::Get("Ftp://127.0.0.1/"),
                                   WebRequestDef::Get("HTTP:/127.0.0.1/"),
                                   WebRequestDef::Post("http://127.0.0.1:1/", "{}", "application/json\x01"),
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

// A token in the query or a password before the host must never reach a log through the error text.
TEST(WebRequest, ARefusedSchemeIsNamedWithoutTheRestOfTheURL) {
    struct Case {
        std::string url;
        std::string error;
    };
    const Case cases[] = {
        {"ftp://user:pa55word@files.example.org/get?token=s3cr3t-t0ken",
         "the URL must start with http:// or https://; it starts with \"ftp:\""},
        {"HTTP:/host.example.org/?token=s3cr3t-t0ken",
         "the URL must start with http:// or https://; it starts with \"HTTP:\""},
        {"svn+ssh.2://host.example.org/?token=s3cr3t-t0ken",
         "the URL must start with http:// or https://; it starts with \"svn+ssh.2:\""},
        {"host.example.org/?token=s3cr3t-t0ken:1",
         "the URL must start with http:// or https://; it has no scheme"},
        {"2ftp://host.example.org/?token=s3cr3t-t0ken",
         "the URL must start with http:// or https://; it has no scheme"},
        {"://host.example.org/?token=s3cr3t-t0ken",
         "the URL must start with http:// or https://; it has no scheme"},
    };
    WebRequestManager manager;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        LogCapture log;
        auto request = manager.Send(WebRequestDef::Get(c.url));
        manager.Poll();
        ASSERT_EQ(request->result().outcome, WebOutcome::InvalidRequest);
        EXPECT_EQ(request->result().errorText, c.error);
        for (const std::string& line : log.Texts()) {
            EXPECT_EQ(line.find("s3cr3t"), std::string::npos) << line;
            EXPECT_EQ(line.find("example.org"), std::string::npos) << line;
        }
    }
}

TEST(WebRequest, SchemesAreAcceptedInAnyCase) {
    TestCertificates certificates = MakeTestCertificates();
    LoopbackServer plain(EchoRoutes);
    LoopbackServer secure(EchoRoutes, certificates);
    WebRequestManager manager;
    manager.SetCertificateAuthorities(certificates.authorityPem);
    const std::string urls[] = {"HTTP://127.0.0.1:" + std::to_string(plain.Port()) + "/echo",
                                "Https://127.0.0.1:" + std::to_string(secure.Port()) + "/echo"};
    for (const std::string& url : urls) {
        SCOPED_TRACE(url);
        auto request = manager.Send(WebRequestDef::Get(url));
        ASSERT_TRUE(PollUntilDone(manager, *request));
        ASSERT_TRUE(request->result().isSuccess()) << request->result().errorText;
        EXPECT_EQ(EchoOf(request->result())["method"], "GET");
    }
}

// Every byte alone in a name and inside a value: refused before sending exactly where HTTP's grammar says.
TEST(WebRequest, HeaderBytesOutsideTheHttpGrammarAreRefusedBeforeSending) {
    constexpr std::string_view tokenCharacters =
        "!#$%&'*+-.^_`|~0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    SilentListener silent;
    WebRequestManager manager;
    // A request that may be sent is still in flight, or at worst failed on the wire, after one poll.
    auto isRefused = [&](WebHeader header) {
        WebRequestDef def = WebRequestDef::Get(silent.Url());
        def.headers.push_back(std::move(header));
        auto request = manager.Send(def);
        manager.Poll();
        bool refused = request->result().outcome == WebOutcome::InvalidRequest;
        request->Abort();
        return refused;
    };
    for (int code = 0; code < 256; ++code) {
        SCOPED_TRACE(code);
        const char byte = static_cast<char>(code);
        EXPECT_EQ(isRefused({std::string("X") + byte, "v"}),
                  tokenCharacters.find(byte) == std::string_view::npos);
        const bool isControl = (code < 0x20 && code != '\t') || code == 0x7F;
        EXPECT_EQ(isRefused({"X-Value", std::string("a") + byte + "b"}), isControl);
    }
    EXPECT_TRUE(isRefused({"", "v"}));
    EXPECT_FALSE(isRefused({"X-Empty", ""}));
}

TEST(WebRequest, HeaderRefusalNamesTheHeaderNeverItsValue) {
    using namespace std::string_literals;
    struct Case {
        std::vector<WebHeader> headers;
        std::string errorText;
    };
    const std::string badValue = R"(the value of the header "X-Session" contains a control character)";
    const Case cases[] = {
        {{{"X-Session", "token\x7Fsecret"}}, badValue},
        {{{"X-Session", "token\0secret"s}}, badValue},
        {{{"X-Fine", "ok"}, {"X-Session", "token\r\nX-Injected: yes"}}, badValue},
        {{{"X Session", "secret"}}, R"(the header name "X Session" is not an HTTP token)"},
        {{{"X-Session\r\nX-Injected", "secret"}},
         R"(the header name "X-Session\x0D\x0AX-Injected" is not an HTTP token)"},
        {{{"X-\"Session\"", "secret"}}, R"(the header name "X-\x22Session\x22" is not an HTTP token)"},
        {{{"", "secret"}}, R"(the header name "" is not an HTTP token)"},
    };
    WebRequestManager manager;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.errorText);
        WebRequestDef def = WebRequestDef::Get("http://127.0.0.1:1/");
        def.headers = each.headers;
        auto request = manager.Send(def);
        manager.Poll();
        EXPECT_EQ(request->result().outcome, WebOutcome::InvalidRequest);
        EXPECT_EQ(request->result().errorText, each.errorText);
    }
}

TEST(WebRequest, HeadersAtTheEdgeOfTheGrammarArriveUnchanged) {
    LoopbackServer server(EchoRoutes);
    WebRequestManager manager;
    const std::string name = "X-!#$%&'*+.^_`|~09AZaz";
    const std::string value = "a\tb ~\xC3\xA9";
    WebRequestDef def = WebRequestDef::Get(server.Url("/echo"));
    def.headers.push_back({name, value});
    auto request = manager.Send(def);
    ASSERT_TRUE(PollUntilDone(manager, *request));
    ASSERT_TRUE(request->result().isSuccess()) << request->result().errorText;
    EXPECT_EQ(EchoOf(request->result())["headers"][name], value);
}

TEST(WebRequestLimits, AnswersUpToTheBoundsArriveAndOneMoreFails) {
    using Limits = WebRequestManager::Limits;
    struct Case {
        std::string_view label;
        std::optional<Limits> limits;  // none keeps the manager's defaults
        size_t headerCount;
        size_t bodyBytes;
        std::string_view errorText;  // empty for an answer that arrives whole
    };
    const Case cases[] = {
        {"200 headers by default", std::nullopt, 200, 0, ""},
        {"201 headers by default", std::nullopt, 201, 0, "response has more than 200 headers"},
        {"16 MiB by default", std::nullopt, 2, 16777216, ""},
        {"16 MiB and a byte by default", std::nullopt, 2, 16777217, "response body exceeds 16777216 bytes"},
        {"3 headers of 3", Limits{10, 3}, 3, 10, ""},
        {"4 headers of 3", Limits{10, 3}, 4, 10, "response has more than 3 headers"},
        {"11 bytes of 10", Limits{10, 3}, 3, 11, "response body exceeds 10 bytes"},
        {"no body allowed, none sent", Limits{0, 3}, 3, 0, ""},
        {"no body allowed, one byte sent", Limits{0, 3}, 3, 1, "response body exceeds 0 bytes"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.label);
        ScriptedAnswer answer(AnswerHead(each.headerCount, each.bodyBytes), each.bodyBytes);
        WebRequestManager manager;
        if (each.limits.has_value()) {
            manager.SetLimits(*each.limits);
        }
        auto request = manager.Send(WebRequestDef::Get(answer.Url()));
        ASSERT_TRUE(PollUntilDone(manager, *request));
        const WebResult& result = request->result();
        EXPECT_EQ(result.errorText, each.errorText);
        EXPECT_EQ(result.httpStatus, 200);
        if (each.errorText.empty()) {
            EXPECT_TRUE(result.isSuccess());
            EXPECT_EQ(result.headers.size(), each.headerCount);
            EXPECT_EQ(result.body.size(), each.bodyBytes);
        } else {
            EXPECT_EQ(result.outcome, WebOutcome::TransportFailed);
            Limits applied = each.limits.value_or(Limits{});
            EXPECT_LE(result.headers.size(), applied.maxHeaderCount);
            EXPECT_LE(result.body.size(), applied.maxBodyBytes);
        }
    }
}

TEST(WebRequestLimits, TransferStopsAsSoonAsTheBodyPassesTheBound) {
    constexpr size_t offeredBytes = 64 * 1024 * 1024;
    ScriptedAnswer answer(AnswerHead(2, offeredBytes), offeredBytes);
    WebRequestManager manager;
    manager.SetLimits({64 * 1024, 200});
    auto request = manager.Send(WebRequestDef::Get(answer.Url()));
    ASSERT_TRUE(PollUntilDone(manager, *request));
    EXPECT_EQ(request->result().errorText, "response body exceeds 65536 bytes");
    EXPECT_LE(request->result().body.size(), 65536u);
    // Beyond the bound, only what the sockets' buffers held left the server before the client hung up.
    EXPECT_LT(answer.BodyBytesSent(), offeredBytes);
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

// The requests of a run end with it: what is still unreported goes with the instance, callback unrun.
TEST(WebRequest, ANewRuntimeAbortsWhatTheLastRunLeftUnreported) {
    Recorded recorded;
    std::shared_ptr<WebRequest> request;
    {
        Runtime first;
        request =
            WebRequestManager::Instance().Send(WebRequestDef::Get("ftp://127.0.0.1/"), Record(recorded));
    }
    Runtime second;
    WebRequestManager::Instance().Poll();
    EXPECT_EQ(recorded.calls, 0);
    EXPECT_EQ(request->result().outcome, WebOutcome::Aborted);
}

}  // namespace
}  // namespace engine
