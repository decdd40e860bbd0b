#pragma once

#include <string>

// The outcome of an attempt: code 0 is success; the text is what the player is shown.
class ZRN_ResultDetail
{
public:
    ZRN_ResultDetail() = default;
    ZRN_ResultDetail(int code, const std::string& text) : m_nCode(code), m_strText(text) {}

    int getCode() const { return m_nCode; }
    const std::string& getText() const { return m_strText; }
    void setDetail(int code, const std::string& text);

private:
    int m_nCode = 0;
    std::string m_strText;
};
