// A sealed file comes from disk and may hold anything: opening must refuse it without a fault. Every
// text must come back unchanged from a seal and an open, and a sealed text with one byte changed
// must no longer open.
#include <functional>
#include <string>

#include "engine/io/Crypto.h"
#include "engine/io/SaveSettings.h"
#include "fuzz/FuzzTargets.h"

namespace fuzz {
namespace {

// The nonce and the tag of a sealed text's layout; with the cipher text they follow the salt.
constexpr std::size_t kNonceAndTagSize = 12 + 16;

// A byte of the nonce, the cipher text or the tag, picked by the input. Counted from the end, so that
// the change never lands in the salt at the front: a new salt would cost a fresh key derivation.
std::size_t AlteredPosition(const std::string& sealed, std::string_view plainText) {
    std::size_t pick = std::hash<std::string_view>{}(plainText) % (plainText.size() + kNonceAndTagSize);
    return sealed.size() - 1 - pick;
}

}  // namespace

bool FuzzSealedFile(std::string_view input) {
    const std::string& password = engine::SaveSettings::Password();
    (void)engine::OpenSealedText(input, password);

    engine::IoResult<std::string> sealed = engine::SealText(input, password);
    if (!sealed) {
        return ReportBrokenInvariant("sealing failed: " + sealed.Error());
    }
    engine::IoResult<std::string> opened = engine::OpenSealedText(sealed.Value(), password);
    if (!opened || opened.Value() != input) {
        return ReportBrokenInvariant("a sealed text did not open to itself");
    }
    std::string altered = sealed.Value();
    altered[AlteredPosition(altered, input)] ^= 0x01;
    if (engine::OpenSealedText(altered, password)) {
        return ReportBrokenInvariant("a sealed text with a changed byte still opened");
    }
    return true;
}

}  // namespace fuzz
