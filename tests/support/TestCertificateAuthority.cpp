// Keys are P-256 so that generation is instant; the server certificate carries the names a client checks.
#include "tests/support/TestCertificateAuthority.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace testsupport {
namespace {

using KeyPointer = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using CertificatePointer = std::unique_ptr<X509, decltype(&X509_free)>;
using BioPointer = std::unique_ptr<BIO, decltype(&BIO_free)>;

// Throwing midway leaks none of the keys, certificates or BIOs, since each is held by a smart
// pointer with its OpenSSL free function. The step text ends the message; for an extension it is
// the value string itself.
void Require(bool ok, const char* step) {
    if (!ok) {
        throw std::runtime_error(std::string("test certificate generation failed at: ") + step);
    }
}

KeyPointer MakeKey() {
    KeyPointer key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    Require(key != nullptr, "key generation");
    return key;
}

// The context supplies what some values are computed from: "hash" digests the public key of the
// certificate, and "keyid:always" copies the subject key identifier of the issuer. Both must
// therefore be in place before the call.
void AddExtension(X509* certificate, X509* issuer, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    Require(extension != nullptr, value);
    // X509_add_ext stores a copy, so the extension is freed here whatever the outcome. The result
    // is kept in a variable so that the free comes before a possible throw.
    bool added = X509_add_ext(certificate, extension, -1) == 1;
    X509_EXTENSION_free(extension);
    Require(added, value);
}

struct Extension {
    int nid;
    const char* value;
};

// A null issuer makes the certificate sign itself.
CertificatePointer MakeCertificate(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey,
                                   std::initializer_list<Extension> extensions) {
    // Shared by all calls in the process, so certificates with the same issuer name get different
    // serials: the first run of MakeTestCertificates uses 1 and 2, the next 3 and 4.
    static long nextSerial = 1;
    CertificatePointer certificate(X509_new(), X509_free);
    X509* raw = certificate.get();
    Require(raw != nullptr, "certificate allocation");
    X509_NAME* subject = X509_get_subject_name(raw);
    // The chain runs in order and stops at the first failure. The issuer name comes last because a
    // self-signed certificate copies its own subject, which must already hold the common name.
    // Validity runs from one hour before now to 24 hours after.
    Require(
        X509_set_version(raw, X509_VERSION_3) == 1 &&
            ASN1_INTEGER_set(X509_get_serialNumber(raw), nextSerial++) == 1 &&
            X509_gmtime_adj(X509_getm_notBefore(raw), -3600) != nullptr &&
            X509_gmtime_adj(X509_getm_notAfter(raw), 24 * 3600) != nullptr &&
            X509_set_pubkey(raw, key) == 1 &&
            X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC,
                                       reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0) == 1 &&
            X509_set_issuer_name(raw, issuer != nullptr ? X509_get_subject_name(issuer) : subject) == 1,
        "certificate fields");
    for (const Extension& extension : extensions) {
        AddExtension(raw, issuer != nullptr ? issuer : raw, extension.nid, extension.value);
    }
    // The signature covers the fields and extensions, so nothing may change after it. X509_sign
    // returns the signature's length, hence the test for more than zero.
    Require(X509_sign(raw, issuerKey, EVP_sha256()) > 0, "signing");
    return certificate;
}

template <typename Write>
std::string ToPem(Write write) {
    BioPointer bio(BIO_new(BIO_s_mem()), BIO_free);
    Require(bio != nullptr && write(bio.get()) == 1, "PEM encoding");
    char* data = nullptr;
    long size = BIO_get_mem_data(bio.get(), &data);
    // The data still belongs to the BIO and has no terminating null, so it is copied by length
    // before the BIO is freed.
    return std::string(data, static_cast<size_t>(size));
}

}  // namespace

TestCertificates MakeTestCertificates() {
    KeyPointer authorityKey = MakeKey();
    CertificatePointer authority =
        MakeCertificate(authorityKey.get(), "Loopback Test Authority", nullptr, authorityKey.get(),
                        {{NID_basic_constraints, "critical,CA:TRUE"},
                         {NID_key_usage, "critical,keyCertSign,cRLSign"},
                         {NID_subject_key_identifier, "hash"}});
    KeyPointer serverKey = MakeKey();
    CertificatePointer server =
        MakeCertificate(serverKey.get(), "localhost", authority.get(), authorityKey.get(),
                        {{NID_basic_constraints, "critical,CA:FALSE"},
                         {NID_key_usage, "critical,digitalSignature"},
                         {NID_ext_key_usage, "serverAuth"},
                         {NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"},
                         {NID_subject_key_identifier, "hash"},
                         {NID_authority_key_identifier, "keyid:always"}});
    TestCertificates certificates;
    certificates.authorityPem = ToPem([&](BIO* bio) { return PEM_write_bio_X509(bio, authority.get()); });
    certificates.serverCertificatePem =
        ToPem([&](BIO* bio) { return PEM_write_bio_X509(bio, server.get()); });
    // With no cipher and no passphrase the key is written unencrypted, so it loads without a
    // prompt.
    certificates.serverKeyPem = ToPem([&](BIO* bio) {
        return PEM_write_bio_PrivateKey(bio, serverKey.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    return certificates;
}

}  // namespace testsupport
