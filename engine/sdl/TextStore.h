#pragma once

#include "sdl/FrameCache.h"
#include "sdl/SdlImage.h"

#include <map>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Lines of text rasterised with SDL_ttf, white on transparent (painters tint them). A label's
// font file is looked up through FileUtils; system font names, missing files and fonts that
// fail to open use the default font, which must hold CJK glyphs.
class TextStore {
public:
    explicit TextStore(std::string defaultFont);
    ~TextStore();
    TextStore(const TextStore&) = delete;
    TextStore& operator=(const TextStore&) = delete;

    // One line at a pixel size, with its glyphs grown by `outline` pixels when above 0 (the
    // image is then 2 * outline wider and higher). Null for an empty line or when no font opens.
    const SdlImage* line(const std::string& fontFile, int pixelSize, int outline, const std::string& text);
    void endFrame() { m_lines.endFrame(); }

private:
    TTF_Font* font(const std::string& path, int pixelSize, int outline);
    std::string fontPath(const std::string& fontFile);

    std::string m_defaultFont;
    std::map<std::tuple<std::string, int, int>, TTF_Font*> m_fonts; // null: cannot open
    std::map<std::string, std::string> m_paths;                     // font file -> path to open
    FrameCache<SdlImage> m_lines;
};

} // namespace engine
