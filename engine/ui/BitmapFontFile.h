#pragma once

#include <map>
#include <string>

namespace engine {

// The metrics of a text ".fnt" bitmap font: its line height and the advance of each character.
class BitmapFontFile {
public:
    // False when the file cannot be read or has no "common lineHeight".
    static bool load(const std::string& file, BitmapFontFile& out);

    float lineHeight = 0.0f;
    float size = 0.0f;
    std::map<char32_t, float> advances;
};

}  // namespace engine
