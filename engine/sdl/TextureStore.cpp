/*
 * Loads image files as renderer textures on first use and keeps them by path, with filtered
 * variants in a second cache by path and effect. An effect request first goes through the plain
 * texture, which rules out placeholders and undecodable files before any filtering. Both caches
 * are dropped when the renderer changes, because SDL textures only work with the renderer that
 * made them.
 */
#include "sdl/TextureStore.h"

#include "base/Log.h"
#include "platform/FileUtils.h"
#include "sdl/SdlImage.h"
#include "textures/Texture.h"

namespace engine {
namespace {

void warnUndecoded(const std::string& path, const std::string& error)
{
    log(LogLevel::Warning, "sdl renderer: cannot decode \"" + path + "\": " + error);
}

} // namespace

void TextureStore::setRenderer(SDL_Renderer* renderer)
{
    if (renderer != m_renderer)
        clear();
    m_renderer = renderer;
}

std::unique_ptr<SdlImage> TextureStore::decode(const std::string& path)
{
    std::string error;
    std::unique_ptr<SdlImage> decoded = SdlImage::decode(FileUtils::getInstance()->getDataFromFile(path), error);
    if (!decoded)
        warnUndecoded(path, error);
    return decoded;
}

const SdlTexture* TextureStore::textureFor(const Texture* texture)
{
    if (!texture || texture->isPlaceholder() || texture->getPath().empty())
        return nullptr;
    const std::string& path = texture->getPath();
    SdlTexture* found = nullptr;
    if (m_textures.lookup(path, found))
        return found;
    std::string error;
    std::unique_ptr<SdlTexture> made =
        SdlTexture::decode(m_renderer, FileUtils::getInstance()->getDataFromFile(path), error);
    if (!made)
        warnUndecoded(path, error);
    // A failed decode is stored as null, so the lookup above answers later calls without reading
    // the file or warning again.
    return m_textures.insert(path, std::move(made));
}

const SdlTexture* TextureStore::textureFor(const Texture* texture, const PixelEffect& effect)
{
    const SdlTexture* plain = textureFor(texture);
    if (!plain || effect.kind == PixelEffect::Kind::None)
        return plain;
    const SdlTexture* filtered = nullptr;
    if (m_effects.lookup(texture->getPath(), effect, filtered))
        return filtered;
    // The file is decoded again because the filter works on an image, while the first cache holds
    // only the finished texture.
    const std::unique_ptr<SdlImage> image = decode(texture->getPath());
    return m_effects.insert(m_renderer, texture->getPath(), effect, image.get());
}

} // namespace engine
