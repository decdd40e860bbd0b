#pragma once

#include <string>

// The digests that prove an account to the account service. The credential of an account
// with a password is the MD5 of the password and the password salt; a guest's credential is
// the password the service issued. A login key is the MD5 of account, credential, time and
// the login-key salt. Digests are 32 lowercase hexadecimal characters.
class ZRN_AccountDigest
{
public:
    static std::string md5Hex(const std::string& data);
    static std::string passwordCredential(const std::string& password);
    static std::string loginKey(const std::string& account, const std::string& credential, const std::string& time);
    // The current time in whole seconds since 1970, in decimal.
    static std::string currentTime();
    // True for 32 lowercase hexadecimal characters, the form of a password credential.
    static bool isCredential(const std::string& text);
};
