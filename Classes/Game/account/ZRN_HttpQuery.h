#pragma once

#include <string>

// Builds "key=value&key=value" for a URL query or a form body; every value is
// percent-encoded, so no typed text can add or change a parameter.
class ZRN_HttpQuery
{
public:
    ZRN_HttpQuery& add(const char* key, const std::string& value);
    const std::string& str() const { return m_strQuery; }

private:
    std::string m_strQuery;
};
