// Results of file and storage operations: a failure always carries a message, and [[nodiscard]]
// makes the compiler refuse a caller that drops one, so no failure can pass as success unseen.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace engine {

class [[nodiscard]] IoStatus {
public:
    static IoStatus Ok() { return IoStatus(); }
    static IoStatus Failure(std::string message) { return IoStatus(std::move(message)); }

    bool IsOk() const { return !error.has_value(); }
    explicit operator bool() const { return IsOk(); }
    // Empty for a success.
    const std::string& Error() const { return IsOk() ? kNoError : *error; }

private:
    IoStatus() = default;
    explicit IoStatus(std::string message) : error(std::move(message)) {}

    static inline const std::string kNoError;
    std::optional<std::string> error;
};

// A value or the failure that prevented it.
template <class T>
class [[nodiscard]] IoResult {
public:
    IoResult(T value) : value(std::move(value)), status(IoStatus::Ok()) {}
    IoResult(IoStatus failure)
        : status(failure.IsOk() ? IoStatus::Failure("no value") : std::move(failure)) {}

    bool IsOk() const { return value.has_value(); }
    explicit operator bool() const { return IsOk(); }
    const std::string& Error() const { return status.Error(); }
    const IoStatus& Status() const { return status; }
    // Only for a success.
    T& Value() { return *value; }
    const T& Value() const { return *value; }

private:
    std::optional<T> value;
    IoStatus status;
};

}  // namespace engine
