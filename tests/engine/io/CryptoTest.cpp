#include "engine/io/Crypto.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Crypto, SealedTextOpensToTheSameTextUnderTheSamePasswordOnly) {
    for (const std::string& text : {std::string(), std::string("{\"a\":1}"), std::string(5000, 'x')}) {
        IoResult<std::string> sealed = SealText(text, "pw");
        ASSERT_TRUE(sealed);
        IoResult<std::string> opened = OpenSealedText(sealed.Value(), "pw");
        ASSERT_TRUE(opened);
        EXPECT_EQ(opened.Value(), text);
        EXPECT_FALSE(OpenSealedText(sealed.Value(), "other"));
    }
}

TEST(Crypto, EveryChangedByteIsDetected) {
    IoResult<std::string> sealed = SealText("{\"coins\":100}", "pw");
    ASSERT_TRUE(sealed);
    for (std::size_t position = 0; position < sealed.Value().size(); ++position) {
        std::string altered = sealed.Value();
        altered[position] ^= 0x20;
        EXPECT_FALSE(OpenSealedText(altered, "pw")) << "byte " << position;
    }
    EXPECT_FALSE(OpenSealedText(sealed.Value().substr(0, sealed.Value().size() - 1), "pw"));
    EXPECT_FALSE(OpenSealedText(sealed.Value() + "x", "pw"));
}

TEST(Crypto, EachSealDrawsAFreshNonce) {
    IoResult<std::string> first = SealText("same", "pw");
    IoResult<std::string> second = SealText("same", "pw");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.Value(), second.Value());
}

}  // namespace
}  // namespace engine
