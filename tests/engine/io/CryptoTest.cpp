/*
 * Checks that text sealed under a password opens again only under that password, that altered
 * sealed text is refused, and when the salt of an opened file carries over into later seals. Two
 * helpers make this observable: one builds a sealed text around a chosen salt with OpenSSL
 * directly, the other reads the salt back out of a sealed text. The salt tests rest on state the
 * sealing code keeps between calls, since SealText is given only text and password. They therefore
 * use passwords that no other test here uses. A fixed sealed sample pins the format itself.
 */
#include "engine/io/Crypto.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace engine {
namespace {

using Salt = std::array<unsigned char, 16>;

// Seals text under a chosen salt the way the sealed format lays it out (magic, version, salt, nonce,
// cipher text, tag; the header authenticated), written from the format rather than from Crypto.cpp.
std::string SealWithSalt(const std::string& text, const std::string& password, const Salt& salt) {
    // 32 bytes is the key size of AES-256. The round count and digest must equal those of the
    // production code, or the tests that expect such a text to open would fail on the tag.
    unsigned char key[32];
    EXPECT_EQ(PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                                static_cast<int>(salt.size()), 100000, EVP_sha256(), sizeof key, key),
              1);
    // The header grows to 4 bytes of magic, 1 of version, 16 of salt and 12 of nonce, 33 in all.
    std::string header = "SLKS";
    header.push_back('\x01');
    header.append(reinterpret_cast<const char*>(salt.data()), salt.size());
    // Twelve bytes is the default nonce length of GCM in OpenSSL, so no call to set a length is
    // needed below.
    header.append("nonce-twelve", 12);
    // 4 + 1 + 16 = 21 is where the nonce starts. The pointer looks into the header's own buffer,
    // so the header must not be changed again before encryption ends.
    const auto* nonce = reinterpret_cast<const unsigned char*>(header.data()) + 21;

    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    std::string cipherText(text.size(), '\0');
    unsigned char tag[16];
    int length = 0;
    // The order matters to GCM: the header goes in first with a null output, which authenticates
    // it without encrypting it, then the text, and the tag can be fetched only after the final
    // call. The chain stops at the first call that fails.
    bool isSealed =
        EVP_EncryptInit_ex(context, EVP_aes_256_gcm(), nullptr, key, nonce) == 1 &&
        EVP_EncryptUpdate(context, nullptr, &length, reinterpret_cast<const unsigned char*>(header.data()),
                          static_cast<int>(header.size())) == 1 &&
        EVP_EncryptUpdate(context, reinterpret_cast<unsigned char*>(cipherText.data()), &length,
                          reinterpret_cast<const unsigned char*>(text.data()),
                          static_cast<int>(text.size())) == 1 &&
        EVP_EncryptFinal_ex(context, tag, &length) == 1 &&
        EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_GET_TAG, sizeof tag, tag) == 1;
    EVP_CIPHER_CTX_free(context);
    EXPECT_TRUE(isSealed);
    // An empty text still yields 33 + 16 = 49 bytes, header and tag with nothing between them.
    return header + cipherText + std::string(reinterpret_cast<const char*>(tag), sizeof tag);
}

// The salt starts after 4 bytes of magic and 1 of version. The text must hold at least 21 bytes,
// as the length is not checked here.
Salt SaltOf(const std::string& sealedText) {
    Salt salt;
    std::copy_n(reinterpret_cast<const unsigned char*>(sealedText.data()) + 5, salt.size(), salt.begin());
    return salt;
}

TEST(Crypto, SealedTextOpensToTheSameTextUnderTheSamePasswordOnly) {
    // The empty text has no cipher text at all, and 5000 bytes span many 16-byte cipher blocks.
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
        // Flipping one bit guarantees a different byte. Each round starts from a fresh copy, so
        // exactly one byte is wrong at a time, from the magic through the salt and nonce to the
        // tag.
        altered[position] ^= 0x20;
        EXPECT_FALSE(OpenSealedText(altered, "pw")) << "byte " << position;
    }
    // A byte less or more means that the last 16 bytes are no longer the tag that was written.
    EXPECT_FALSE(OpenSealedText(sealed.Value().substr(0, sealed.Value().size() - 1), "pw"));
    EXPECT_FALSE(OpenSealedText(sealed.Value() + "x", "pw"));
}

TEST(Crypto, EachSealDrawsAFreshNonce) {
    IoResult<std::string> first = SealText("same", "pw");
    IoResult<std::string> second = SealText("same", "pw");
    ASSERT_TRUE(first && second);
    // Text and password are equal, so only the salt or the nonce can make the results differ.
    EXPECT_NE(first.Value(), second.Value());
}

// Every case has its own password, so no salt trusted by another case can hide a reused planted one.
TEST(Crypto, ASaltFromAFileThatFailedToOpenIsNeverUsedForWriting) {
    constexpr Salt kPlanted = {0x50, 0x4c, 0x41, 0x4e, 0x54, 0x45, 0x44, 0x2d,
                               0x53, 0x41, 0x4c, 0x54, 0x2d, 0x30, 0x30, 0x31};
    struct Case {
        const char* name;
        std::string password;
        std::string planted;
    };
    // Sealed under the very password that is tried later, so the derived key is right and only the
    // flipped last byte of the tag makes the opening fail.
    std::string wrongTag = SealWithSalt("{\"coins\":1}", "pw-wrong-tag", kPlanted);
    wrongTag.back() ^= 0x01;
    const Case cases[] = {
        {"wrong tag", "pw-wrong-tag", wrongTag},
        {"wrong password", "pw-wrong-password", SealWithSalt("{\"coins\":1}", "the planter's", kPlanted)},
    };
    for (const Case& plantedCase : cases) {
        SCOPED_TRACE(plantedCase.name);
        // Proves that the planted salt sits where SaltOf reads it. Without this, the final
        // comparison could pass for the wrong reason.
        ASSERT_EQ(SaltOf(plantedCase.planted), kPlanted);
        EXPECT_FALSE(OpenSealedText(plantedCase.planted, plantedCase.password));
        IoResult<std::string> written = SealText("{\"coins\":2}", plantedCase.password);
        ASSERT_TRUE(written);
        EXPECT_NE(SaltOf(written.Value()), kPlanted);
    }
}

TEST(Crypto, ASaltFromAFileThatOpenedIsReusedForWriting) {
    constexpr Salt kStored = {0x53, 0x54, 0x4f, 0x52, 0x45, 0x44, 0x2d, 0x53,
                              0x41, 0x4c, 0x54, 0x2d, 0x30, 0x30, 0x30, 0x32};
    // The opening has to come before the seal, because it is what ties kStored to this password.
    IoResult<std::string> opened =
        OpenSealedText(SealWithSalt("{\"coins\":3}", "pw-stored", kStored), "pw-stored");
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened.Value(), "{\"coins\":3}");
    IoResult<std::string> written = SealText("{\"coins\":4}", "pw-stored");
    ASSERT_TRUE(written);
    EXPECT_EQ(SaltOf(written.Value()), kStored);
}

// Sealed outside this code base (PBKDF2-HMAC-SHA256 of 100000 rounds, AES-256-GCM) with salt 00..0f and
// nonce "golden-nonce": files that players already hold keep opening, so the derivation never changes.
TEST(Crypto, AFileSealedUnderVersionOnesDerivationOpens) {
    constexpr std::string_view kSealedHex =
        "534c4b5301000102030405060708090a0b0c0d0e0f676f6c64656e2d6e6f6e6365ce5bc9880564959da6146520c2803910"
        "254877f62a4058baf712f1d26bd14d7b97e24c63dd0b83ecd970c766b478a55df7b889e5";
    std::string sealed;
    // Two hex digits make one byte, so "53" becomes 0x53. The length of the hex text must be even.
    for (std::size_t digit = 0; digit < kSealedHex.size(); digit += 2) {
        sealed.push_back(static_cast<char>(std::stoi(std::string(kSealedHex.substr(digit, 2)), nullptr, 16)));
    }
    IoResult<std::string> opened = OpenSealedText(sealed, "golden-password");
    ASSERT_TRUE(opened) << opened.Error();
    EXPECT_EQ(opened.Value(), R"({"TokenStatusData":{"Core_Pure":12}})");
}

}  // namespace
}  // namespace engine
