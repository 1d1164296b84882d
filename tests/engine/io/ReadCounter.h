// A system-call layer that forwards every call and counts the bytes read, so that a test can see
// what a reader never read.
#pragma once

#include <cstddef>

#include "engine/io/SystemCalls.h"

namespace engine {

class ReadCounter : public SystemCalls {
public:
    ssize_t Read(int fd, void* buffer, std::size_t size) override {
        ssize_t count = SystemCalls::Read(fd, buffer, size);
        bytesRead += count > 0 ? static_cast<std::size_t>(count) : 0;
        return count;
    }

    std::size_t bytesRead = 0;
};

}  // namespace engine
