#pragma once

#include <string>
#include <vector>

namespace engine {

class PropertyList;

// The description of a sprite sheet read from its property list: the texture file it names
// and one entry per frame (rectangles in texture pixels).
class SpriteSheet {
public:
    struct Frame {
        std::string name;
        float x = 0, y = 0, width = 0, height = 0;
        bool rotated = false;
        float offsetX = 0, offsetY = 0;
        float sourceWidth = 0, sourceHeight = 0;
    };

    // Reads the "frames" dictionary (the four common layouts of frame entries: numeric keys,
    // "frame"/"offset"/"sourceSize", and "textureRect"/"spriteOffset"/"spriteSourceSize") and
    // the texture name of "metadata". False with `error` for a sheet without frames or with a
    // frame whose rectangle cannot be read.
    static bool read(const PropertyList& root, SpriteSheet& out, std::string& error);

    // "{{1,2},{3,4}}" or "{1,2}" into numbers; false when the count differs.
    static bool parseNumbers(const std::string& text, float* out, int count);

    std::string textureFile;  // as the sheet names it, relative to the sheet's folder
    std::vector<Frame> frames;
};

}  // namespace engine
