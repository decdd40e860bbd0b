#pragma once

#include <string>
#include <string_view>

namespace engine {

// Percent-encodes a value for a URL query or a form body: every byte outside the RFC 3986
// unreserved set (A-Z a-z 0-9 - . _ ~) becomes %XX, so '&', '=', '#', '+', spaces and UTF-8
// bytes never change the meaning of the request.
std::string percentEncode(std::string_view value);

} // namespace engine
