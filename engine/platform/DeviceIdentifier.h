// The device's unique identifier: 32 lower-case hexadecimal digits drawn at random once and kept in the
// data folder's "device-id" file, so the same installation answers the same id on every run.
#pragma once

#include <string>

#include "engine/io/IoStatus.h"

namespace engine {

class DeviceIdentifier {
public:
    static constexpr const char* kFileName = "device-id";

    // The stored id; a missing or malformed file is replaced by a freshly drawn one.
    static IoResult<std::string> Get();
};

}  // namespace engine
