// Request descriptions, form encoding and the finish-once rule of a request's result.
#include "engine/io/WebRequest.h"

#include "engine/io/WebRequestManager.h"

#include <cctype>

namespace engine {
namespace {

// Takes an unsigned char because isalnum is undefined for negative values other than EOF, which
// bytes above 127 can be as plain char.
bool IsFormUnreserved(unsigned char byte) {
    return std::isalnum(byte) != 0 || byte == '*' || byte == '-' || byte == '.' || byte == '_';
}

void AppendFormEncoded(std::string& out, std::string_view text) {
    constexpr char hexDigits[] = "0123456789ABCDEF";
    for (unsigned char byte : text) {
        if (IsFormUnreserved(byte)) {
            out += static_cast<char>(byte);
        } else if (byte == ' ') {
            out += '+';
        } else {
            out += '%';
            // High four bits first, then the low four: '&' is 0x26 and becomes %26, so it cannot
            // be taken for a separator between fields. Text in UTF-8 is encoded byte by byte.
            out += hexDigits[byte >> 4];
            out += hexDigits[byte & 0x0F];
        }
    }
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Equal sizes also make it valid to index b with a's positions below.
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string EncodeForm(const std::vector<WebFormField>& fields) {
    std::string encoded;
    for (const WebFormField& field : fields) {
        // Empty only before the first field, since each field adds at least its '='. Two fields
        // with empty names and values give "=&=".
        if (!encoded.empty()) {
            encoded += '&';
        }
        AppendFormEncoded(encoded, field.name);
        encoded += '=';
        AppendFormEncoded(encoded, field.value);
    }
    return encoded;
}

// Leaves the method, body and content type at the defaults of WebRequestDef.
WebRequestDef WebRequestDef::Get(std::string url) {
    WebRequestDef def;
    def.url = std::move(url);
    return def;
}

WebRequestDef WebRequestDef::PostForm(std::string url, const std::vector<WebFormField>& fields) {
    return Post(std::move(url), EncodeForm(fields), "application/x-www-form-urlencoded");
}

WebRequestDef WebRequestDef::PostJson(std::string url, std::string json) {
    return Post(std::move(url), std::move(json), "application/json");
}

// Shared by PostForm and PostJson; the body is taken as it is, so any encoding must be done
// before.
WebRequestDef WebRequestDef::Post(std::string url, std::string body, std::string contentType) {
    WebRequestDef def;
    def.method = WebMethod::Post;
    def.url = std::move(url);
    def.body = std::move(body);
    def.contentType = std::move(contentType);
    return def;
}

std::string_view WebOutcomeName(WebOutcome outcome) {
    // There is no default label, so a compiler that checks switches over enums can point out a new
    // outcome without a name. A value outside the cases falls through to "unknown".
    switch (outcome) {
        case WebOutcome::Pending:
            return "pending";
        case WebOutcome::Success:
            return "success";
        case WebOutcome::TransportFailed:
            return "transport failed";
        case WebOutcome::TimedOut:
            return "timed out";
        case WebOutcome::Aborted:
            return "aborted";
        case WebOutcome::InvalidRequest:
            return "invalid request";
    }
    return "unknown";
}

// Header names are compared without regard to case, and the first match wins when a name is
// repeated. A header with an empty value returns an empty string, not nullopt.
std::optional<std::string> WebResult::FindHeader(std::string_view name) const {
    for (const WebHeader& header : headers) {
        if (EqualsIgnoringCase(header.name, name)) {
            return header.value;
        }
    }
    return std::nullopt;
}

void WebRequest::Abort() {
    // Finish clears the pointer, so aborting a finished request does nothing and its result stays.
    if (manager != nullptr) {
        manager->Abort(*this);
    }
}

// Stores the result and drops the link to the manager, so from here on Abort no longer reaches it.
void WebRequest::Finish(WebResult result) {
    finalResult = std::move(result);
    manager = nullptr;
}

}  // namespace engine
