#pragma once

#include "sdl/FrameCache.h"
#include "sdl/SdlTexture.h"

#include <map>
#include <string>
#include <string_view>
#include <tuple>

struct SDL_Renderer;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// Lines of text rasterised with SDL_ttf, white on transparent (painters tint them), kept as
// textures of the renderer while frames show them. A label's font file is looked up through
// FileUtils; system font names, missing files and fonts that fail to open use the default
// font, which must hold CJK glyphs.
class TextStore {
public:
    explicit TextStore(std::string defaultFont);
    ~TextStore();
    TextStore(const TextStore&) = delete;
    TextStore& operator=(const TextStore&) = delete;

    // The renderer the lines are made for; a change drops the lines made so far.
    void setRenderer(SDL_Renderer* renderer);

    // One line at a pixel size, with its glyphs grown by `outline` pixels when above 0 (the
    // texture is then 2 * outline wider and higher). Null for an empty line or when no font opens.
    const SdlTexture* line(const std::string& fontFile, int pixelSize, int outline, std::string_view text);
    void endFrame() { m_lines.endFrame(); }
    void clear() { m_lines.clear(); }

private:
    struct LineKey {
        std::string path;
        int size;
        int outline;
        std::string text;
    };
    struct LineKeyView {
        std::string_view path;
        int size;
        int outline;
        std::string_view text;
    };
    using KeyTuple = std::tuple<std::string_view, int, int, std::string_view>;
    static KeyTuple tie(const LineKey& k) { return KeyTuple(k.path, k.size, k.outline, k.text); }
    static KeyTuple tie(const LineKeyView& k) { return KeyTuple(k.path, k.size, k.outline, k.text); }
    friend bool operator<(const LineKey& a, const LineKey& b) { return tie(a) < tie(b); }
    friend bool operator<(const LineKey& a, const LineKeyView& b) { return tie(a) < tie(b); }
    friend bool operator<(const LineKeyView& a, const LineKey& b) { return tie(a) < tie(b); }

    TTF_Font* font(const std::string& path, int pixelSize, int outline);
    const std::string& fontPath(const std::string& fontFile);

    std::string m_defaultFont;
    SDL_Renderer* m_renderer = nullptr;
    std::map<std::tuple<std::string, int, int>, TTF_Font*> m_fonts; // null: cannot open
    std::map<std::string, std::string, std::less<>> m_paths;        // font file -> path to open
    FrameCache<SdlTexture, LineKey> m_lines;
    std::string m_text; // the line being rasterised, with its terminating zero
};

} // namespace engine
