#pragma once

#include "base/Ref.h"

#include <string>

namespace engine {

// A reference-counted string.
class RefString : public Ref {
public:
    static RefString* create(const std::string& text = std::string());

    const char* getCString() const { return m_text.c_str(); }
    const std::string& getString() const { return m_text; }
    void setString(const std::string& text) { m_text = text; }
    std::size_t length() const { return m_text.size(); }

    int compare(const char* other) const { return m_text.compare(other ? other : ""); }
    bool isEqual(const RefString* other) const { return other && other->m_text == m_text; }

    // Leading number of the text; 0 when there is none.
    int intValue() const;
    unsigned uintValue() const;
    float floatValue() const;
    double doubleValue() const;
    // False for "", "0", "false" (any case) and "no"; true otherwise.
    bool boolValue() const;

    // The same readings of any text.
    static int toInt(const std::string& text);
    static unsigned toUnsigned(const std::string& text);
    static float toFloat(const std::string& text);
    static double toDouble(const std::string& text);
    static bool toBool(const std::string& text);

private:
    explicit RefString(const std::string& text) : m_text(text) {}
    std::string m_text;
};

} // namespace engine
