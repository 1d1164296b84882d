// Capture fails with a reason where no renderer runs, and hands through a renderer's bytes.
#include "engine/platform/ScreenCapture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class FixedCapturer : public FrameCapturer {
public:
    IoResult<ImageBytes> Capture(ImageFormat format, int jpegQuality) override {
        // Returning the two arguments as the bytes shows in the result which format and quality
        // reached the capturer; 90 fits in a uint8_t unchanged.
        return ImageBytes{static_cast<uint8_t>(format), static_cast<uint8_t>(jpegQuality)};
    }
};

TEST(ScreenCapture, HeadlessCaptureFailsWithAReason) {
    for (ImageFormat format : {ImageFormat::Png, ImageFormat::Jpeg}) {
        IoResult<ImageBytes> capture = ScreenCapture::CaptureFrame(format);
        EXPECT_FALSE(capture);
        EXPECT_EQ(capture.Error(), "screen capture needs a renderer, and none is running (headless)");
    }
}

TEST(ScreenCapture, RendererCapturesAndQualityOutsideTheRangeIsRefused) {
    // The headless test above expects no capturer to be set, so in a shared process it has to run
    // before this call.
    ScreenCapture::SetCapturer(std::make_unique<FixedCapturer>());
    IoResult<ImageBytes> jpeg = ScreenCapture::CaptureFrame(ImageFormat::Jpeg, 90);
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg.Value(), (ImageBytes{static_cast<uint8_t>(ImageFormat::Jpeg), 90}));

    // Quality 0 is one below the lowest accepted value. FixedCapturer would return bytes for it,
    // so the error shows that ScreenCapture refuses before its result is used.
    IoResult<ImageBytes> refused = ScreenCapture::CaptureFrame(ImageFormat::Jpeg, 0);
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.Error(), "screen capture: JPEG quality 0 is outside 1..100");
}

}  // namespace
}  // namespace engine
