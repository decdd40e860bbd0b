/*
 * Reads a text font description line by line, taking the size, line height and character advances
 * from "info", "common" and "char" lines and skipping the rest.
 */
#include "ui/BitmapFontFile.h"

#include <cstdlib>
#include <sstream>

#include "platform/FileUtils.h"

namespace engine {
namespace {

// The value of "key=" on a line, or null.
bool valueOf(const std::string& line, const char* key, float& out) {
    // The leading space makes the key match as a whole word, so "id" is not found inside "grid=".
    const std::string k = std::string(" ") + key + "=";
    const size_t p = (" " + line).find(k);
    if (p == std::string::npos) return false;
    // Less one for the space added in front: in "char id=65", p is 5 and the value starts at 5 + 4
    // - 1 = 8.
    const char* start = line.c_str() + p + k.size() - 1;
    char* end = nullptr;
    out = std::strtof(start, &end);
    return end != start;
}

}  // namespace

bool BitmapFontFile::load(const std::string& file, BitmapFontFile& out) {
    const std::string text = FileUtils::getInstance()->getStringFromFile(file);
    if (text.empty()) return false;
    // Cleared only after a successful read, so an empty file leaves the caller's object as it was.
    out = BitmapFontFile();
    std::istringstream in(text);
    std::string line;
    bool haveCommon = false;
    while (std::getline(in, line)) {
        float v = 0, id = 0;
        if (line.rfind("info ", 0) == 0 && valueOf(line, "size", v)) {
            out.size = v < 0 ? -v : v;
        } else if (line.rfind("common ", 0) == 0 && valueOf(line, "lineHeight", v)) {
            out.lineHeight = v;
            haveCommon = true;
        } else if (line.rfind("char ", 0) == 0 && valueOf(line, "id", id) && valueOf(line, "xadvance", v)) {
            out.advances[static_cast<char32_t>(id)] = v;
        }
    }
    return haveCommon;
}

}  // namespace engine
