// Encoding of a captured frame as PNG bytes in memory, through libpng.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/io/IoStatus.h"
#include "engine/platform/ScreenCapture.h"

namespace engine {

// Eight-bit red, green, blue and alpha per pixel, rows from the top.
struct RgbaPixels {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> bytes;  // width x height x 4
};

// Fails with the reason for an empty image, a size that does not match the bytes, or a libpng error.
IoResult<ImageBytes> EncodePng(const RgbaPixels& image);

}  // namespace engine
