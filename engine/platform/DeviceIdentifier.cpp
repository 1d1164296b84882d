// The id is drawn from OpenSSL's generator: a device id is no game roll, and it must not repeat
// between installations the way a seeded sequence would.
#include "engine/platform/DeviceIdentifier.h"

#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/HexText.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataFileRead.h"
#include "engine/io/DataPath.h"

namespace engine {
namespace {

constexpr size_t kIdBytes = 16;
// The file holds the id's hex digits only; anything longer is malformed without being read.
constexpr size_t kMaxFileBytes = 4096;

bool IsWellFormed(const std::string& id) {
    return id.size() == kIdBytes * 2 && std::all_of(id.begin(), id.end(), [](unsigned char c) {
               return std::isxdigit(c) && !std::isupper(c);
           });
}

IoResult<std::string> DrawId() {
    std::array<unsigned char, kIdBytes> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        return IoStatus::Failure("the random generator could not draw a device id");
    }
    return HexText(bytes);
}

}  // namespace

IoResult<std::string> DeviceIdentifier::Get() {
    IoResult<std::filesystem::path> file = DataPath::FileIn(kFileName);
    if (!file) {
        return file.Status();
    }
    IoResult<DataFileBytes> stored = ReadDataFile(file.Value(), kMaxFileBytes, LinkHandling::Refuse);
    if (!stored) {
        return stored.Status();
    }
    if (stored.Value().state != DataFileBytes::State::Missing) {
        if (IsWellFormed(stored.Value().bytes)) {
            return stored.Value().bytes;
        }
        IoStatus setAside = SetAsideUnreadableFile(file.Value(), "the device id is malformed");
        if (!setAside) {
            return setAside;
        }
    }
    IoResult<std::string> id = DrawId();
    if (!id) {
        return id;
    }
    IoStatus written = ReplaceFileAtomically(file.Value(), id.Value());
    if (!written) {
        return written;
    }
    return id;
}

}  // namespace engine
