/*
 * Turns a line of text into a renderer texture: line resolves the font file to a path, opens the
 * font at that size and outline, rasterises in white and caches the result. Failures are cached as
 * null alongside successes, so a missing font or a failed line is not retried while its entry
 * lasts. Lines are tied to the renderer and go when it changes; fonts and paths stay until
 * destruction.
 */
#include "sdl/TextStore.h"

#include "base/Log.h"
#include "platform/FileUtils.h"
#include "sdl/SdlImage.h"

#include <SDL_ttf.h>

namespace engine {

TextStore::TextStore(std::string defaultFont)
    : m_defaultFont(std::move(defaultFont))
{
}

TextStore::~TextStore()
{
    m_lines.clear();
    for (auto& entry : m_fonts) {
        if (entry.second)
            TTF_CloseFont(entry.second);
    }
}

void TextStore::setRenderer(SDL_Renderer* renderer)
{
    if (renderer != m_renderer)
        m_lines.clear();
    m_renderer = renderer;
}

const std::string& TextStore::fontPath(const std::string& fontFile)
{
    if (fontFile.empty())
        return m_defaultFont;
    auto it = m_paths.find(fontFile);
    if (it != m_paths.end())
        return it->second;
    std::string path = FileUtils::getInstance()->fullPathForFilename(fontFile);
    if (path.empty())
        path = m_defaultFont;
    // The fallback is remembered too, so a missing file is looked up once. std::map nodes don't
    // move, so the returned reference stays valid as more paths are added.
    return m_paths[fontFile] = path;
}

TTF_Font* TextStore::font(const std::string& path, int pixelSize, int outline)
{
    const auto key = std::make_tuple(path, pixelSize, outline);
    auto it = m_fonts.find(key);
    if (it != m_fonts.end())
        return it->second;
    TTF_Font* f = TTF_OpenFontIndex(path.c_str(), pixelSize, 0);
    if (!f)
        log(LogLevel::Warning, "sdl renderer: cannot open font \"" + path + "\": " + TTF_GetError());
    else if (outline > 0)
        TTF_SetFontOutline(f, outline);
    m_fonts[key] = f;
    return f;
}

const SdlTexture* TextStore::line(const std::string& fontFile, int pixelSize, int outline, std::string_view text)
{
    if (text.empty() || pixelSize <= 0)
        return nullptr;
    const std::string& path = fontPath(fontFile);
    SdlTexture* texture = nullptr;
    if (m_lines.lookup(LineKeyView{path, pixelSize, outline, text}, texture))
        return texture;
    std::unique_ptr<SdlTexture> made;
    TTF_Font* f = font(path, pixelSize, outline);
    if (!f && path != m_defaultFont)
        f = font(m_defaultFont, pixelSize, outline);
    if (f) {
        // SDL_ttf needs a terminated string, which a string_view doesn't promise.
        m_text.assign(text);
        std::string error;
        std::unique_ptr<SdlImage> image =
            SdlImage::adopt(TTF_RenderUTF8_Blended(f, m_text.c_str(), SDL_Color{255, 255, 255, 255}), error);
        if (image)
            made = SdlTexture::create(m_renderer, *image, error);
    }
    // The key keeps the requested path even when the default font drew the line, since the next
    // lookup asks by that path.
    return m_lines.insert(LineKey{path, pixelSize, outline, std::string(text)}, std::move(made));
}

} // namespace engine
