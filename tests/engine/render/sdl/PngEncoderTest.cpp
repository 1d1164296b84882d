/*
 * Encodes small images and checks the result from outside: the bytes must open with the PNG
 * signature, and libpng's reader must return the same size and pixels. Images whose dimensions and
 * byte count do not fit together must be refused with an exact message.
 */
#include "engine/render/sdl/PngEncoder.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/engine/render/sdl/PngDecode.h"

namespace engine {
namespace {

TEST(PngEncoderTest, LibpngReadsBackEveryPixelInPlace) {
    // Three by two, every pixel different, one half transparent: a swapped row, column or channel shows.
    const RgbaPixels image{3, 2, {255, 0,  0,  255, 0,  255, 0,  255, 0,   0,   255, 255,
                                  10,  20, 30, 128, 40, 50,  60, 255, 255, 255, 255, 0}};
    IoResult<ImageBytes> encoded = EncodePng(image);
    ASSERT_TRUE(encoded) << encoded.Error();
    const uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Stops the test on a shorter result, which the memcmp below would read past.
    ASSERT_GE(encoded.Value().size(), sizeof signature);
    EXPECT_EQ(std::memcmp(encoded.Value().data(), signature, sizeof signature), 0);

    const RgbaPixels decoded = DecodePng(encoded.Value());
    EXPECT_EQ(decoded.width, 3);
    EXPECT_EQ(decoded.height, 2);
    EXPECT_EQ(decoded.bytes, image.bytes);
}

TEST(PngEncoderTest, ImagesThatCannotBeEncodedAreRefusedWithTheReason) {
    struct Case {
        int width;
        int height;
        size_t byteCount;
        std::string reason;
    };
    // One zero side is enough to be empty. A 2x2 image needs 2 x 2 x 4 = 16 bytes, so 15 and 17
    // miss by one on either side.
    const Case cases[] = {
        {0, 0, 0, "PNG encoding: the image is empty"},
        {2, 0, 0, "PNG encoding: the image is empty"},
        {2, 2, 15, "PNG encoding: 15 bytes for a 2x2 image"},
        {2, 2, 17, "PNG encoding: 17 bytes for a 2x2 image"},
    };
    for (const Case& c : cases) {
        IoResult<ImageBytes> encoded = EncodePng({c.width, c.height, std::vector<uint8_t>(c.byteCount)});
        EXPECT_FALSE(encoded);
        EXPECT_EQ(encoded.Error(), c.reason);
    }
}

}  // namespace
}  // namespace engine
