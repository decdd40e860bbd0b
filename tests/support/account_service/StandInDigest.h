#pragma once

#include <string>

namespace zrntest {

// MD5 as 32 lowercase hexadecimal characters, by OpenSSL.
std::string md5Hex(const std::string& data);
// md5Hex(password + password salt): what the client sends in place of a password.
std::string passwordDigest(const std::string& password);
// md5Hex(account + credential + time + login-key salt).
std::string loginKey(const std::string& account, const std::string& credential, const std::string& time);
// 2 * bytes random lowercase hexadecimal characters.
std::string randomHex(std::size_t bytes);

} // namespace zrntest
