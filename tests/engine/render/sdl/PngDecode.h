// Reads PNG bytes back with libpng's own reader, apart from the encoder under test.
#pragma once

#include <gtest/gtest.h>
#include <png.h>

#include <cstring>

#include "engine/render/sdl/PngEncoder.h"

namespace engine {

// Problems are reported as test failures, not thrown: if the header cannot be read the result is
// empty, 0 by 0.
inline RgbaPixels DecodePng(const ImageBytes& encoded) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    RgbaPixels decoded;
    if (png_image_begin_read_from_memory(&image, encoded.data(), encoded.size()) == 0) {
        ADD_FAILURE() << "libpng cannot read it: " << image.message;
        return decoded;
    }
    // Must be set before the size is taken: it makes libpng convert to four bytes per pixel, and
    // PNG_IMAGE_SIZE depends on it, giving 24 for 3x2.
    image.format = PNG_FORMAT_RGBA;
    decoded.width = static_cast<int>(image.width);
    decoded.height = static_cast<int>(image.height);
    decoded.bytes.resize(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, decoded.bytes.data(), 0, nullptr) == 0) {
        ADD_FAILURE() << "libpng cannot finish reading it: " << image.message;
    }
    return decoded;
}

}  // namespace engine
