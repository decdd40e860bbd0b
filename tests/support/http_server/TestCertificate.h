#pragma once

#include <string>

namespace zrntest {

// A self-signed certificate for 127.0.0.1 and its private key, written as PEM files into a
// directory. The certificate doubles as the trust anchor a client is given for the test.
struct TestCertificate {
    std::string certificatePath;
    std::string privateKeyPath;

    // Throws std::runtime_error when the files cannot be made.
    static TestCertificate create(const std::string& directory);
};

} // namespace zrntest
