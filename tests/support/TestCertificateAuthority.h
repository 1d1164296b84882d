// Makes, at test time, a throwaway certificate authority and a server certificate it signed for 127.0.0.1 and
// localhost. Every call makes new keys; nothing is written to disk.
#pragma once

#include <string>

namespace testsupport {

struct TestCertificates {
    std::string authorityPem;  // what a client must trust
    std::string serverCertificatePem;
    std::string serverKeyPem;
};

// Throws std::runtime_error when OpenSSL refuses a step.
TestCertificates MakeTestCertificates();

}  // namespace testsupport
