#pragma once

#include <string>
#include <vector>

namespace engine {

// Two numbers "x,y"; either may be a percentage ("50%") of the parent's extent.
struct LayoutPair {
    float value[2] = {0, 0};
    bool percent[2] = {false, false};

    float resolve(int i, float parentExtent) const {
        return percent[i] ? value[i] * parentExtent : value[i];
    }
};

// Conversions of layout attribute texts. Every one is strict: surrounding spaces are allowed,
// anything else that does not fit makes it return false.
class LayoutValues {
public:
    static bool parseFloat(const std::string& text, float& out);
    static bool parseInt(const std::string& text, int& out);
    static bool parseBool(const std::string& text, bool& out);
    static bool parsePair(const std::string& text, LayoutPair& out, bool allowPercent);
    // "s" (both axes) or "sx,sy".
    static bool parseScale(const std::string& text, float& sx, float& sy);
    // Exactly `count` comma-separated numbers.
    static bool parseList(const std::string& text, float* out, int count);
    // "#rrggbb", or "#rrggbbaa" when alpha is allowed (alpha 255 otherwise).
    static bool parseColor(const std::string& text, unsigned char rgba[4], bool allowAlpha);
    // "x,y x,y ..." with at least `minPoints` points.
    static bool parsePoints(const std::string& text, std::vector<float>& xy, size_t minPoints);
    // Exactly one UTF-8 character.
    static bool parseChar(const std::string& text, char32_t& out);
};

}  // namespace engine
