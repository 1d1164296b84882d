// Capture of the frame on screen as encoded image bytes. Only a renderer can capture, so a renderer
// installs its capturer; without one (headless) every capture fails with a message saying why.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/io/IoStatus.h"

namespace engine {

enum class ImageFormat { Png, Jpeg };

using ImageBytes = std::vector<uint8_t>;

class FrameCapturer {
public:
    virtual ~FrameCapturer() = default;
    // jpegQuality is 1..100 and only read for Jpeg.
    virtual IoResult<ImageBytes> Capture(ImageFormat format, int jpegQuality) = 0;
};

class ScreenCapture {
public:
    static constexpr int kDefaultJpegQuality = 75;

    static IoResult<ImageBytes> CaptureFrame(ImageFormat format, int jpegQuality = kDefaultJpegQuality);
    // Null removes the capturer, as when the renderer closes.
    static void SetCapturer(std::unique_ptr<FrameCapturer> capturer);
};

}  // namespace engine
