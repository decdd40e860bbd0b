/*
 * Flattens a parsed property list into a list of frames and a texture name. The layout of each
 * frame entry is recognised by the keys it has, and every layout ends in the same fields, so users
 * of the result need not know which one the sheet used. The rectangle is required, and one bad
 * entry fails the whole sheet, while offset and source size have defaults.
 */
#include "sprites/SpriteSheet.h"

#include <cstdlib>

#include "sprites/PropertyList.h"

namespace engine {
namespace {

bool numberAt(const PropertyList& dict, const char* key, float& out) {
    const PropertyList* v = dict.find(key);
    if (!v) return false;
    if (v->isNumber()) {
        out = static_cast<float>(v->number());
        return true;
    }
    // A number may also be stored as text, and then the whole text must be used up: "12" is
    // accepted, "12px" is not.
    char* end = nullptr;
    out = std::strtof(v->text().c_str(), &end);
    return !v->text().empty() && end && *end == '\0';
}

bool numbersAt(const PropertyList& dict, const char* key, float* out, int count) {
    const PropertyList* v = dict.find(key);
    return v && SpriteSheet::parseNumbers(v->text(), out, count);
}

bool flagAt(const PropertyList& dict, const char* key) {
    const PropertyList* v = dict.find(key);
    return v && v->boolean();
}

bool readFrame(const std::string& name, const PropertyList& f, SpriteSheet::Frame& out) {
    out.name = name;
    float r[4], o[2] = {0, 0}, s[2] = {0, 0};
    // The first matching key decides the layout. If its rectangle cannot be read the frame fails,
    // without trying the other layouts.
    if (f.find("textureRect")) {
        if (!numbersAt(f, "textureRect", r, 4)) return false;
        numbersAt(f, "spriteOffset", o, 2);
        // Without a readable source size the frame counts as untrimmed. Both values are set,
        // because a failed parse may already have written the first.
        if (!numbersAt(f, "spriteSourceSize", s, 2)) { s[0] = r[2]; s[1] = r[3]; }
        out.rotated = flagAt(f, "textureRotated");
    } else if (f.find("frame")) {
        if (!numbersAt(f, "frame", r, 4)) return false;
        numbersAt(f, "offset", o, 2);
        if (!numbersAt(f, "sourceSize", s, 2)) { s[0] = r[2]; s[1] = r[3]; }
        out.rotated = flagAt(f, "rotated");
    } else {
        // This layout has no rotation key, so the flag keeps its default of false.
        if (!numberAt(f, "x", r[0]) || !numberAt(f, "y", r[1]) || !numberAt(f, "width", r[2]) ||
            !numberAt(f, "height", r[3])) {
            return false;
        }
        numberAt(f, "offsetX", o[0]);
        numberAt(f, "offsetY", o[1]);
        if (!numberAt(f, "originalWidth", s[0])) s[0] = r[2];
        if (!numberAt(f, "originalHeight", s[1])) s[1] = r[3];
    }
    out.x = r[0];
    out.y = r[1];
    out.width = r[2];
    out.height = r[3];
    out.offsetX = o[0];
    out.offsetY = o[1];
    out.sourceWidth = s[0];
    out.sourceHeight = s[1];
    // An empty rectangle is accepted, a negative size is not.
    return out.width >= 0 && out.height >= 0;
}

}  // namespace

bool SpriteSheet::parseNumbers(const std::string& text, float* out, int count) {
    int n = 0;
    const char* p = text.c_str();
    while (*p) {
        // Braces and commas are just separators and nesting is not checked: "{{1,2},{3,4}}" and "1
        // 2 3 4" give the same four numbers.
        if (*p == '{' || *p == '}' || *p == ',' || *p == ' ' || *p == '\t') {
            ++p;
            continue;
        }
        char* end = nullptr;
        const float v = std::strtof(p, &end);
        // Stops at text that is not a number, and before writing past the end of the array: with a
        // count of 2, "{1,2,3}" fails at the 3.
        if (end == p || n == count) return false;
        out[n++] = v;
        p = end;
    }
    return n == count;
}

bool SpriteSheet::read(const PropertyList& root, SpriteSheet& out, std::string& error) {
    out = SpriteSheet();
    const PropertyList* frames = root.find("frames");
    if (!frames || !frames->isDictionary()) {
        error = "no \"frames\" dictionary";
        return false;
    }
    for (const auto& kv : frames->entries()) {
        Frame frame;
        if (!kv.second.isDictionary() || !readFrame(kv.first, kv.second, frame)) {
            error = "frame \"" + kv.first + "\" has no readable rectangle";
            return false;
        }
        out.frames.push_back(frame);
    }
    if (const PropertyList* meta = root.find("metadata")) {
        // This name wins; the other key is tried only when it is absent or empty.
        if (const PropertyList* t = meta->find("realTextureFileName")) out.textureFile = t->text();
        if (out.textureFile.empty()) {
            if (const PropertyList* t = meta->find("textureFileName")) out.textureFile = t->text();
        }
    }
    return true;
}

}  // namespace engine
