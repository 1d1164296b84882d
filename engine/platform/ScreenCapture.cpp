// The one installed capturer and the checks every capture passes first.
#include "engine/platform/ScreenCapture.h"

#include <string>

#include "engine/core/ProcessState.h"

namespace engine {
namespace {

// Keeps the capturer in one owning slot that SetCapturer fills and CaptureFrame reads; replacing
// or removing a capturer destroys the one before it.
std::unique_ptr<FrameCapturer>& InstalledCapturer() {
    static ProcessLocal<std::unique_ptr<FrameCapturer>> capturer(ProcessState::Lifetime::Setting);
    return capturer.Get();
}

}  // namespace

IoResult<ImageBytes> ScreenCapture::CaptureFrame(ImageFormat format, int jpegQuality) {
    // Checked before the slot, so Jpeg at quality 0 reports the range even when headless, while
    // Png passes with any number.
    if (format == ImageFormat::Jpeg && (jpegQuality < 1 || jpegQuality > 100)) {
        return IoStatus::Failure("screen capture: JPEG quality " + std::to_string(jpegQuality) +
                                 " is outside 1..100");
    }
    if (InstalledCapturer() == nullptr) {
        return IoStatus::Failure("screen capture needs a renderer, and none is running (headless)");
    }
    return InstalledCapturer()->Capture(format, jpegQuality);
}

void ScreenCapture::SetCapturer(std::unique_ptr<FrameCapturer> capturer) {
    InstalledCapturer() = std::move(capturer);
}

}  // namespace engine
