/*
 * Turns layout attribute texts into numbers, flags, colours, points and characters. The parsers
 * share helpers: trim drops outer blanks, split cuts at a separator, and parseNumber reads one
 * float and refuses trailing text. Parsers with several outputs write them as they go, so after a
 * false return some may already have changed.
 */
#include "layout/LayoutValues.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "ui/TextMetrics.h"

namespace engine {
namespace {

std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return std::string();
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// Empty pieces are kept: "1,,2" gives three parts and an empty text gives one empty part. Callers
// can therefore reject a wrong count or a missing number.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t p = s.find(sep, start);
        parts.push_back(trim(s.substr(start, p == std::string::npos ? std::string::npos : p - start)));
        if (p == std::string::npos) break;
        start = p + 1;
    }
    return parts;
}

// With allowPercent, "50%" gives 0.5 and sets `percent`, ready for LayoutPair::resolve to multiply
// by the parent's extent. `percent` is written even on failure, `out` only on success.
bool parseNumber(const std::string& text, float& out, bool allowPercent, bool& percent) {
    std::string t = trim(text);
    percent = false;
    if (allowPercent && !t.empty() && t.back() == '%') {
        percent = true;
        t.pop_back();
    }
    if (t.empty()) return false;
    char* end = nullptr;
    // strtof does not clear errno on success, so an old error would otherwise be taken for this
    // call's.
    errno = 0;
    const float v = std::strtof(t.c_str(), &end);
    // strtof accepts "inf" and "nan" without an error, hence the isfinite test.
    if (errno != 0 || *end != '\0' || !std::isfinite(v)) return false;
    out = percent ? v / 100.0f : v;
    return true;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool LayoutValues::parseFloat(const std::string& text, float& out) {
    bool percent = false;
    return parseNumber(text, out, false, percent);
}

bool LayoutValues::parseInt(const std::string& text, int& out) {
    const std::string t = trim(text);
    if (t.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(t.c_str(), &end, 10);
    // Where long has 64 bits, strtol takes values an int cannot hold, so the range is tested
    // before the cast.
    if (errno != 0 || *end != '\0' || v < -2147483647L - 1 || v > 2147483647L) return false;
    out = static_cast<int>(v);
    return true;
}

bool LayoutValues::parseBool(const std::string& text, bool& out) {
    const std::string t = trim(text);
    if (t == "true") { out = true; return true; }
    if (t == "false") { out = false; return true; }
    return false;
}

bool LayoutValues::parsePair(const std::string& text, LayoutPair& out, bool allowPercent) {
    const std::vector<std::string> parts = split(text, ',');
    if (parts.size() != 2) return false;
    for (int i = 0; i < 2; ++i) {
        if (!parseNumber(parts[i], out.value[i], allowPercent, out.percent[i])) return false;
    }
    return true;
}

bool LayoutValues::parseScale(const std::string& text, float& sx, float& sy) {
    const std::vector<std::string> parts = split(text, ',');
    if (parts.size() == 1) {
        if (!parseFloat(parts[0], sx)) return false;
        sy = sx;
        return true;
    }
    return parts.size() == 2 && parseFloat(parts[0], sx) && parseFloat(parts[1], sy);
}

bool LayoutValues::parseList(const std::string& text, float* out, int count) {
    const std::vector<std::string> parts = split(text, ',');
    if (static_cast<int>(parts.size()) != count) return false;
    for (int i = 0; i < count; ++i) {
        if (!parseFloat(parts[i], out[i])) return false;
    }
    return true;
}

bool LayoutValues::parseColor(const std::string& text, unsigned char rgba[4], bool allowAlpha) {
    const std::string t = trim(text);
    // For empty text this wraps to the largest size_t; the next line rejects that case before
    // looking at the digits.
    const size_t digits = t.size() - 1;
    if (t.empty() || t[0] != '#' || !(digits == 6 || (allowAlpha && digits == 8))) return false;
    rgba[3] = 255;
    for (size_t i = 0; i < digits / 2; ++i) {
        // Channel i takes the characters at 1 + 2i and 2 + 2i, behind the '#'. In "#ff8000", i = 1
        // reads "80", which is 8 * 16 + 0 = 128.
        const int hi = hexDigit(t[1 + 2 * i]);
        const int lo = hexDigit(t[2 + 2 * i]);
        if (hi < 0 || lo < 0) return false;
        rgba[i] = static_cast<unsigned char>(hi * 16 + lo);
    }
    return true;
}

bool LayoutValues::parsePoints(const std::string& text, std::vector<float>& xy, size_t minPoints) {
    xy.clear();
    size_t i = 0;
    const std::string t = trim(text);
    while (i < t.size()) {
        size_t e = t.find(' ', i);
        const std::string token = t.substr(i, e == std::string::npos ? std::string::npos : e - i);
        // Repeated spaces give empty tokens, which are skipped. A space inside a point does
        // separate: "1, 2" becomes "1," and "2", and fails.
        if (!token.empty()) {
            LayoutPair p;
            if (!parsePair(token, p, false)) return false;
            xy.push_back(p.value[0]);
            xy.push_back(p.value[1]);
        }
        if (e == std::string::npos) break;
        i = e + 1;
    }
    return xy.size() / 2 >= minPoints;
}

bool LayoutValues::parseChar(const std::string& text, char32_t& out) {
    const std::u32string cps = TextMetrics::decodeUtf8(text);
    // The text is not trimmed, so a single space counts as the character. U+FFFD, the Unicode
    // replacement character, is refused.
    if (cps.size() != 1 || cps[0] == 0xFFFD) return false;
    out = cps[0];
    return true;
}

}  // namespace engine
