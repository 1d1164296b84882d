// Each Transfer owns one curl easy handle and lives in exactly one list (in flight or refused) until it is
// reported or aborted; results are handed over only after every finished request of a Poll is marked done.
#include "engine/io/WebRequestManager.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

namespace engine {

namespace {

void InitialiseCurlOnce() {
    static const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (code != CURLE_OK) {
        Log::Error(std::string("Web requests unavailable: ") + curl_easy_strerror(code));
    }
}

WebOutcome OutcomeOf(CURLcode code) {
    switch (code) {
        case CURLE_OK:
            return WebOutcome::Success;
        case CURLE_OPERATION_TIMEDOUT:
            return WebOutcome::TimedOut;
        case CURLE_URL_MALFORMAT:
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_BAD_FUNCTION_ARGUMENT:
            return WebOutcome::InvalidRequest;
        default:
            return WebOutcome::TransportFailed;
    }
}

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// URL schemes ignore case.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char fromPrefix, char fromText) {
               return std::tolower(static_cast<unsigned char>(fromPrefix)) ==
                      std::tolower(static_cast<unsigned char>(fromText));
           });
}

// The token characters of HTTP field names, spelled out in ASCII so that no locale can widen them.
bool IsTokenCharacter(char character) {
    constexpr std::string_view symbols = "!#$%&'*+-.^_`|~";
    return (character >= '0' && character <= '9') || (character >= 'A' && character <= 'Z') ||
           (character >= 'a' && character <= 'z') || symbols.find(character) != std::string_view::npos;
}

bool IsHeaderName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), IsTokenCharacter);
}

// Horizontal tab is the one control character a field value may hold.
bool IsControlCharacter(char character) {
    auto byte = static_cast<unsigned char>(character);
    return (byte < 0x20 && byte != '\t') || byte == 0x7F;
}

bool IsHeaderValue(std::string_view value) {
    return std::none_of(value.begin(), value.end(), IsControlCharacter);
}

// Caller text quoted on one line for an error message, each byte outside printable ASCII as \xNN.
std::string QuotedForMessage(std::string_view text) {
    constexpr char hexDigits[] = "0123456789ABCDEF";
    std::string quoted = "\"";
    for (unsigned char byte : text) {
        if (byte >= 0x20 && byte < 0x7F && byte != '"' && byte != '\\') {
            quoted += static_cast<char>(byte);
        } else {
            quoted += "\\x";
            quoted += hexDigits[byte >> 4];
            quoted += hexDigits[byte & 0x0F];
        }
    }
    return quoted + '"';
}

// A letter, then letters, digits, '+', '-' or '.', up to the first colon; empty when the URL has none.
std::string_view SchemeOf(std::string_view url) {
    std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) {
        return {};
    }
    std::string_view scheme = url.substr(0, colon);
    auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    auto isSchemeCharacter = [&](char c) {
        return isLetter(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
    };
    bool isScheme = isLetter(scheme.front()) && std::all_of(scheme.begin(), scheme.end(), isSchemeCharacter);
    return isScheme ? scheme : std::string_view();
}

// The rest of a URL may carry a secret (a token in its query, a password before its host), so a refused
// URL is described by its scheme alone.
std::string SchemeNamed(std::string_view url) {
    std::string_view scheme = SchemeOf(url);
    return scheme.empty() ? "it has no scheme"
                          : "it starts with " + QuotedForMessage(std::string(scheme) + ":");
}

// A value may be a secret, so only the name is ever shown.
std::string ProblemWith(const WebHeader& header) {
    if (!IsHeaderName(header.name)) {
        return "the header name " + QuotedForMessage(header.name) + " is not an HTTP token";
    }
    if (!IsHeaderValue(header.value)) {
        return "the value of the header \"" + header.name + "\" contains a control character";
    }
    return {};
}

// Empty when the description can be sent; otherwise why not. Control characters would let outside text add
// headers or cut them short.
std::string ProblemWith(const WebRequestDef& def) {
    if (!StartsWithIgnoringCase(def.url, "http://") && !StartsWithIgnoringCase(def.url, "https://")) {
        return "the URL must start with http:// or https://; " + SchemeNamed(def.url);
    }
    if (HasLineBreak(def.url)) {
        return "the URL must not contain line breaks";
    }
    if (!IsHeaderValue(def.contentType)) {
        return "the content type contains a control character";
    }
    for (const WebHeader& header : def.headers) {
        if (std::string problem = ProblemWith(header); !problem.empty()) {
            return problem;
        }
    }
    if (!std::isfinite(def.timeoutSeconds) || def.timeoutSeconds < 0) {
        return "the time-out must be zero or a positive number of seconds";
    }
    if (def.method == WebMethod::Get && !def.body.empty()) {
        return "a GET request carries no body";
    }
    return {};
}

std::string_view TrimmedHeaderText(std::string_view text) {
    constexpr std::string_view blank = " \t\r\n";
    size_t first = text.find_first_not_of(blank);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blank) - first + 1);
}

// Collects the first failing option so that set-up reads as a plain list.
class EasyOptions {
public:
    explicit EasyOptions(CURL* easy) : easy(easy) {}
    template <typename Value>
    void Set(CURLoption option, Value value) {
        if (status == CURLE_OK) {
            status = curl_easy_setopt(easy, option, value);
        }
    }
    CURLcode Status() const { return status; }

private:
    CURL* easy;
    CURLcode status = CURLE_OK;
};

curl_slist* BuildHeaderList(const WebRequestDef& def) {
    // An empty "Expect:" stops curl from waiting for a 100 answer before larger bodies.
    std::vector<std::string> lines{"Expect:"};
    if (def.method == WebMethod::Post) {
        lines.push_back(def.contentType.empty() ? "Content-Type:" : "Content-Type: " + def.contentType);
    }
    for (const WebHeader& header : def.headers) {
        lines.push_back(header.name + (header.value.empty() ? ";" : ": " + header.value));
    }
    curl_slist* list = nullptr;
    for (const std::string& line : lines) {
        curl_slist* longer = curl_slist_append(list, line.c_str());
        if (longer == nullptr) {
            curl_slist_free_all(list);
            return nullptr;
        }
        list = longer;
    }
    return list;
}

WebResult Failure(WebOutcome outcome, std::string errorText) {
    WebResult result;
    result.outcome = outcome;
    result.errorText = std::move(errorText);
    return result;
}

template <typename List, typename Matches>
auto TakeFirst(List& list, Matches matches) -> typename List::value_type {
    auto found = std::find_if(list.begin(), list.end(), matches);
    if (found == list.end()) {
        return nullptr;
    }
    auto taken = std::move(*found);
    list.erase(found);
    return taken;
}

}  // namespace

struct WebRequestManager::Transfer {
    std::shared_ptr<WebRequest> request;
    WebCallback onComplete;
    Limits limits;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    WebResult result;
    std::string overLimit;  // why the answer was cut off; empty while it keeps within the limits
    char errorBuffer[CURL_ERROR_SIZE] = {};

    Transfer(std::shared_ptr<WebRequest> request, WebCallback onComplete, Limits limits)
        : request(std::move(request)), onComplete(std::move(onComplete)), limits(limits) {}
    ~Transfer() {
        curl_slist_free_all(headerList);
        if (easy != nullptr) {
            curl_easy_cleanup(easy);
        }
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURLcode Configure(const std::string& certificateAuthorities);
    void Complete(CURLcode code);

    // curl callbacks: a count short of what was handed over makes curl stop the transfer at once.
    static size_t ReceiveHeaderLine(char* data, size_t size, size_t count, void* self);
    static size_t ReceiveBody(char* data, size_t size, size_t count, void* self);
};

size_t WebRequestManager::Transfer::ReceiveHeaderLine(char* data, size_t size, size_t count, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    std::vector<WebHeader>& headers = transfer.result.headers;
    std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
        headers.clear();  // a new answer begins; interim 1xx answers come before the final one
    } else if (size_t colon = line.find(':'); colon != std::string_view::npos) {
        if (headers.size() >= transfer.limits.maxHeaderCount) {
            transfer.overLimit =
                "response has more than " + std::to_string(transfer.limits.maxHeaderCount) + " headers";
            return 0;
        }
        headers.push_back({std::string(TrimmedHeaderText(line.substr(0, colon))),
                           std::string(TrimmedHeaderText(line.substr(colon + 1)))});
    }
    return size * count;
}

size_t WebRequestManager::Transfer::ReceiveBody(char* data, size_t size, size_t count, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    std::string& body = transfer.result.body;
    size_t length = size * count;
    // The body never exceeds the bound, so the subtraction cannot wrap.
    if (length > transfer.limits.maxBodyBytes - body.size()) {
        transfer.overLimit =
            "response body exceeds " + std::to_string(transfer.limits.maxBodyBytes) + " bytes";
        return 0;
    }
    body.append(data, length);
    return length;
}

CURLcode WebRequestManager::Transfer::Configure(const std::string& certificateAuthorities) {
    const WebRequestDef& def = request->def();
    EasyOptions options(easy);
    options.Set(CURLOPT_URL, def.url.c_str());
    options.Set(CURLOPT_PROTOCOLS_STR, "http,https");
    options.Set(CURLOPT_SSL_VERIFYPEER, 1L);
    options.Set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!certificateAuthorities.empty()) {
        curl_blob blob{const_cast<char*>(certificateAuthorities.data()), certificateAuthorities.size(),
                       CURL_BLOB_COPY};
        options.Set(CURLOPT_CAINFO_BLOB, &blob);
    }
    options.Set(CURLOPT_NOSIGNAL, 1L);
    options.Set(CURLOPT_ERRORBUFFER, errorBuffer);
    options.Set(CURLOPT_HEADERFUNCTION, ReceiveHeaderLine);
    options.Set(CURLOPT_HEADERDATA, this);
    options.Set(CURLOPT_WRITEFUNCTION, ReceiveBody);
    options.Set(CURLOPT_WRITEDATA, this);
    options.Set(CURLOPT_HTTPHEADER, headerList);
    // A time-out of a year or more is as good as none, and keeps the cast to long defined.
    constexpr double kLongestTimeoutSeconds = 365.0 * 24.0 * 3600.0;
    options.Set(CURLOPT_TIMEOUT_MS,
                static_cast<long>(std::ceil(std::min(def.timeoutSeconds, kLongestTimeoutSeconds) * 1000.0)));
    if (def.method == WebMethod::Post) {
        options.Set(CURLOPT_POST, 1L);
        options.Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(def.body.size()));
        options.Set(CURLOPT_POSTFIELDS, def.body.data());
    }
    options.Set(CURLOPT_PRIVATE, this);
    return options.Status();
}

void WebRequestManager::Transfer::Complete(CURLcode code) {
    result.outcome = OutcomeOf(code);
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &result.httpStatus);
    if (!overLimit.empty()) {
        result.outcome = WebOutcome::TransportFailed;
        result.errorText = overLimit;
    } else if (code != CURLE_OK) {
        result.errorText = errorBuffer[0] != '\0' ? errorBuffer : curl_easy_strerror(code);
    }
}

WebRequestManager::WebRequestManager() {
    InitialiseCurlOnce();
    multi = curl_multi_init();
    if (multi == nullptr) {
        Log::Error("Web requests unavailable: the transfer queue could not be created");
    }
}

WebRequestManager::~WebRequestManager() {
    for (auto* list : {&transfers, &refused}) {
        for (const std::unique_ptr<Transfer>& transfer : *list) {
            if (list == &transfers) {
                curl_multi_remove_handle(multi, transfer->easy);
            }
            transfer->request->Finish(Failure(WebOutcome::Aborted, "aborted"));
        }
        list->clear();
    }
    if (multi != nullptr) {
        curl_multi_cleanup(multi);
    }
}

// Requests still in flight belong to the run that sent them: a new runtime aborts them with the old
// instance.
WebRequestManager& WebRequestManager::Instance() {
    static ProcessLocal<std::unique_ptr<WebRequestManager>> instance(
        ProcessState::Lifetime::Runtime, [] { return std::make_unique<WebRequestManager>(); });
    return *instance.Get();
}

std::shared_ptr<WebRequest> WebRequestManager::Send(WebRequestDef def, WebCallback onComplete) {
    std::shared_ptr<WebRequest> request(new WebRequest(std::move(def), this));
    auto transfer = std::make_unique<Transfer>(request, std::move(onComplete), responseLimits);
    const WebRequestDef& sent = request->def();

    std::string problem = ProblemWith(sent);
    if (!problem.empty()) {
        transfer->result = Failure(WebOutcome::InvalidRequest, std::move(problem));
        refused.push_back(std::move(transfer));
        return request;
    }
    transfer->easy = curl_easy_init();
    transfer->headerList = BuildHeaderList(sent);
    if (multi == nullptr || transfer->easy == nullptr || transfer->headerList == nullptr) {
        transfer->result = Failure(WebOutcome::TransportFailed, "the web client could not start a transfer");
        refused.push_back(std::move(transfer));
        return request;
    }
    CURLcode configured = transfer->Configure(certificateAuthorities);
    CURLMcode added = configured == CURLE_OK ? curl_multi_add_handle(multi, transfer->easy) : CURLM_OK;
    if (configured != CURLE_OK || added != CURLM_OK) {
        transfer->result = configured != CURLE_OK
                               ? Failure(OutcomeOf(configured), curl_easy_strerror(configured))
                               : Failure(WebOutcome::TransportFailed, curl_multi_strerror(added));
        refused.push_back(std::move(transfer));
        return request;
    }
    transfers.push_back(std::move(transfer));
    return request;
}

void WebRequestManager::Poll() {
    std::vector<std::unique_ptr<Transfer>> finished = std::move(refused);
    refused.clear();
    if (multi != nullptr && !transfers.empty()) {
        int running = 0;
        CURLMcode performed = curl_multi_perform(multi, &running);
        if (performed != CURLM_OK) {
            Log::Error(std::string("Web requests: ") + curl_multi_strerror(performed));
        }
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            transfer->Complete(message->data.result);
            finished.push_back(Detach(*transfer));
        }
    }
    Report(std::move(finished));
}

int WebRequestManager::pendingCount() const {
    return static_cast<int>(transfers.size() + refused.size());
}

void WebRequestManager::SetCertificateAuthorities(std::string pem) {
    certificateAuthorities = std::move(pem);
}

void WebRequestManager::SetLimits(Limits limits) {
    responseLimits = limits;
}

void WebRequestManager::Abort(WebRequest& request) {
    auto isFor = [&request](const std::unique_ptr<Transfer>& transfer) {
        return transfer->request.get() == &request;
    };
    std::unique_ptr<Transfer> aborted = TakeFirst(refused, isFor);
    if (aborted == nullptr) {
        auto inFlight = std::find_if(transfers.begin(), transfers.end(), isFor);
        if (inFlight == transfers.end()) {
            return;
        }
        aborted = Detach(**inFlight);
    }
    request.Finish(Failure(WebOutcome::Aborted, "aborted"));
}

std::unique_ptr<WebRequestManager::Transfer> WebRequestManager::Detach(Transfer& transfer) {
    curl_multi_remove_handle(multi, transfer.easy);
    return TakeFirst(transfers,
                     [&transfer](const std::unique_ptr<Transfer>& each) { return each.get() == &transfer; });
}

// Static, and working only on what it was handed: a callback may send, abort or even destroy the manager.
void WebRequestManager::Report(std::vector<std::unique_ptr<Transfer>> finished) {
    for (const std::unique_ptr<Transfer>& transfer : finished) {
        transfer->request->Finish(std::move(transfer->result));
    }
    for (const std::unique_ptr<Transfer>& transfer : finished) {
        if (transfer->onComplete) {
            transfer->onComplete(transfer->request->result());
        }
    }
}

}  // namespace engine
