// Derived keys are kept in a small cache keyed by password and salt; evicted keys are wiped.
#include "engine/io/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <climits>
#include <cstring>
#include <deque>
#include <memory>

namespace engine {
namespace {

// Seals text under a password and opens it again, with both directions sharing one process-wide
// cache of derived keys. Sealing picks a cached key marked for writing or derives one from a new
// salt, builds the header around that salt and a new nonce, then encrypts and appends the tag.
// Opening takes the salt from the header, gets the matching key and returns the text only once the
// tag has checked out. The two meet in the cache: a successful open marks its key, and later saves
// under that password can then reuse it without another derivation.
constexpr std::string_view kMagic = "SLKS";
constexpr unsigned char kVersion = 1;
// Version 1's derivation cost: tens of milliseconds, paid once per salt thanks to the cache. A fuzz
// build meets a new salt in nearly every input, so it alone derives cheaply; what it seals opens
// nowhere else.
#ifdef SELKA_FUZZ_CHEAP_KEY_DERIVATION
constexpr int kKeyDerivationIterations = 1;
#else
// The count is not stored in the header, so changing it under the same version number would leave
// existing sealed texts impossible to open.
constexpr int kKeyDerivationIterations = 100000;
#endif
constexpr std::size_t kSaltSize = 16;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;
constexpr std::size_t kKeySize = 32;
// 4 + 1 + 16 + 12 = 33 bytes: the version sits at offset 4, the salt at 5 and the nonce at 21.
// With the tag, a sealed text is 49 bytes longer than its plain text.
constexpr std::size_t kHeaderSize = kMagic.size() + 1 + kSaltSize + kNonceSize;
constexpr std::size_t kCachedKeyLimit = 4;

using Salt = std::array<unsigned char, kSaltSize>;
using Key = std::array<unsigned char, kKeySize>;

struct DerivedKey {
    std::string password;
    Salt salt;
    Key key;
    // Drawn here or proven by a file that opened; only such salts are reused for writing, so a
    // planted file cannot choose the salt of later saves.
    bool isTrusted = false;
};

// Most recently used first.
std::deque<DerivedKey>& KeyCache() {
    static std::deque<DerivedKey> cache;
    return cache;
}

// Needs a cache that is not empty. The password is wiped along with the key, since either one
// opens the sealed text.
void WipeAndDropOldest() {
    DerivedKey& oldest = KeyCache().back();
    OPENSSL_cleanse(oldest.key.data(), oldest.key.size());
    OPENSSL_cleanse(oldest.password.data(), oldest.password.size());
    KeyCache().pop_back();
}

// Erasing invalidates the iterator and may invalidate pointers into the cache, so the entry is
// moved out first and callers must use only the pointer returned here.
DerivedKey* RememberFront(std::deque<DerivedKey>::iterator entry) {
    DerivedKey moved = std::move(*entry);
    KeyCache().erase(entry);
    KeyCache().push_front(std::move(moved));
    return &KeyCache().front();
}

// The pointer returned refers to a cache entry and holds only until the next call that reorders or
// evicts. A new entry starts unmarked, because at this point the salt may come from a file not yet
// authenticated.
IoResult<DerivedKey*> DeriveKey(const std::string& password, const Salt& salt) {
    for (auto entry = KeyCache().begin(); entry != KeyCache().end(); ++entry) {
        if (entry->salt == salt && entry->password == password) {
            return RememberFront(entry);
        }
    }
    DerivedKey derived{password, salt, {}, false};
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                          static_cast<int>(salt.size()), kKeyDerivationIterations, EVP_sha256(),
                          static_cast<int>(derived.key.size()), derived.key.data()) != 1) {
        return IoStatus::Failure("key derivation failed");
    }
    // Eviction waits until derivation has succeeded, so a failure leaves the cache as it was. With
    // four entries held, the last is dropped and the new one brings the count back to four.
    if (KeyCache().size() >= kCachedKeyLimit) {
        WipeAndDropOldest();
    }
    KeyCache().push_front(std::move(derived));
    return &KeyCache().front();
}

// The search runs from the front, so of several marked salts for one password the most recently
// used wins.
IoResult<DerivedKey*> KeyForWriting(const std::string& password) {
    for (auto entry = KeyCache().begin(); entry != KeyCache().end(); ++entry) {
        if (entry->isTrusted && entry->password == password) {
            return RememberFront(entry);
        }
    }
    Salt salt;
    if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1) {
        return IoStatus::Failure("no random salt available");
    }
    IoResult<DerivedKey*> derived = DeriveKey(password, salt);
    if (derived) {
        derived.Value()->isTrusted = true;
    }
    return derived;
}

struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// Sets up an AES-256-GCM context and feeds it the header as additional authenticated data.
CipherContext StartGcm(bool isEncrypt, const Key& key, std::string_view header) {
    CipherContext context(EVP_CIPHER_CTX_new());
    // The nonce is read from the header itself, at offset 33 - 12 = 21, so the header must be
    // complete before this call.
    const unsigned char* nonce = Bytes(header) + kHeaderSize - kNonceSize;
    int length = 0;
    // The order matters: the cipher is chosen before the nonce length is set, and the length
    // before key and nonce are loaded. The update without an output buffer authenticates the
    // header without encrypting it. Any failed step yields a null context.
    bool isReady =
        context != nullptr &&
        EVP_CipherInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr, isEncrypt) == 1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1 &&
        EVP_CipherInit_ex(context.get(), nullptr, nullptr, key.data(), nonce, isEncrypt) == 1 &&
        EVP_CipherUpdate(context.get(), nullptr, &length, Bytes(header), static_cast<int>(header.size())) ==
            1;
    return isReady ? std::move(context) : CipherContext();
}

// GCM is a stream mode: the output has the input's length.
bool RunCipher(EVP_CIPHER_CTX* context, std::string_view input, std::string& output) {
    output.assign(input.size(), '\0');
    int length = 0;
    // Empty input needs no update; the tag then covers the header alone.
    return input.empty() || EVP_CipherUpdate(context, Bytes(output), &length, Bytes(input),
                                             static_cast<int>(input.size())) == 1;
}

// GCM's final step emits no bytes; it only completes or checks the tag.
bool FinishCipher(EVP_CIPHER_CTX* context) {
    unsigned char noOutput[EVP_MAX_BLOCK_LENGTH];
    int length = 0;
    return EVP_CipherFinal_ex(context, noOutput, &length) == 1;
}

// The tag can be fetched only after the final step has completed it.
bool Encrypt(const Key& key, std::string_view header, std::string_view plainText, std::string& cipherText,
             unsigned char* tag) {
    CipherContext context = StartGcm(true, key, header);
    return context != nullptr && RunCipher(context.get(), plainText, cipherText) &&
           FinishCipher(context.get()) &&
           EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag) == 1;
}

// The expected tag must be set before the final step, which compares it. plainText is already
// filled by then, so on false the caller must discard it.
bool Decrypt(const Key& key, std::string_view header, std::string_view cipherText, unsigned char* tag,
             std::string& plainText) {
    CipherContext context = StartGcm(false, key, header);
    return context != nullptr && RunCipher(context.get(), cipherText, plainText) &&
           EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag) == 1 &&
           FinishCipher(context.get());
}

std::string MakeHeader(const Salt& salt) {
    std::string header(kMagic);
    header.push_back(static_cast<char>(kVersion));
    header.append(reinterpret_cast<const char*>(salt.data()), salt.size());
    // Zeros hold the nonce's place until SealText draws it.
    header.append(kNonceSize, '\0');
    return header;
}

}  // namespace

IoResult<std::string> SealText(std::string_view plainText, const std::string& password) {
    // The limit is 2147483647 - 49 = 2147483598 bytes, which keeps lengths within the int that
    // OpenSSL takes and the sealed result within what OpenSealedText accepts.
    if (plainText.size() > static_cast<std::size_t>(INT_MAX) - kHeaderSize - kTagSize) {
        return IoStatus::Failure("text too large to seal");
    }
    IoResult<DerivedKey*> key = KeyForWriting(password);
    if (!key) {
        return key.Status();
    }
    std::string header = MakeHeader(key.Value()->salt);
    // Drawn straight into the header, so the nonce used, authenticated and stored are the same
    // bytes. Repeating a nonce under one key would break GCM, and the key is reused across saves.
    unsigned char* nonce = Bytes(header) + kHeaderSize - kNonceSize;
    if (RAND_bytes(nonce, static_cast<int>(kNonceSize)) != 1) {
        return IoStatus::Failure("no random nonce available");
    }
    std::string cipherText;
    unsigned char tag[kTagSize];
    if (!Encrypt(key.Value()->key, header, plainText, cipherText, tag)) {
        return IoStatus::Failure("encryption failed");
    }
    return header + cipherText + std::string(reinterpret_cast<const char*>(tag), kTagSize);
}

IoResult<std::string> OpenSealedText(std::string_view sealedText, const std::string& password) {
    // The shortest sealed text, that of an empty string, is 49 bytes. Checking this first keeps
    // the fixed offsets and the length subtraction below in range.
    if (sealedText.size() < kHeaderSize + kTagSize || sealedText.substr(0, kMagic.size()) != kMagic) {
        return IoStatus::Failure("not a sealed file");
    }
    if (static_cast<unsigned char>(sealedText[kMagic.size()]) != kVersion) {
        return IoStatus::Failure("unknown sealed file version");
    }
    if (sealedText.size() > static_cast<std::size_t>(INT_MAX)) {
        return IoStatus::Failure("sealed file too large");
    }
    std::string_view header = sealedText.substr(0, kHeaderSize);
    // For a sealed text of 100 bytes this is the 51 bytes from offset 33, with the tag in the last
    // 16.
    std::string_view cipherText = sealedText.substr(kHeaderSize, sealedText.size() - kHeaderSize - kTagSize);
    unsigned char tag[kTagSize];
    std::memcpy(tag, sealedText.data() + sealedText.size() - kTagSize, kTagSize);
    Salt salt;
    std::memcpy(salt.data(), header.data() + kMagic.size() + 1, kSaltSize);
    IoResult<DerivedKey*> key = DeriveKey(password, salt);
    if (!key) {
        return key.Status();
    }
    std::string plainText;
    if (!Decrypt(key.Value()->key, header, cipherText, tag, plainText)) {
        return IoStatus::Failure("authentication failed (wrong password or altered file)");
    }
    // Reached only after the tag matched, which shows that the salt belongs to a text sealed under
    // this password. A failed open leaves its key cached but unmarked, so KeyForWriting passes
    // over it.
    key.Value()->isTrusted = true;
    return plainText;
}

}  // namespace engine
