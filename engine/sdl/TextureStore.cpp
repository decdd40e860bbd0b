#include "sdl/TextureStore.h"

#include "base/Log.h"
#include "platform/FileUtils.h"
#include "textures/Texture.h"

namespace engine {

const SdlImage* TextureStore::imageFor(const Texture* texture)
{
    if (!texture || texture->isPlaceholder() || texture->getPath().empty())
        return nullptr;
    const std::string& path = texture->getPath();
    SdlImage* image = nullptr;
    if (m_images.lookup(path, image))
        return image;
    std::string error;
    std::unique_ptr<SdlImage> decoded = SdlImage::decode(FileUtils::getInstance()->getDataFromFile(path), error);
    if (!decoded)
        log(LogLevel::Warning, "sdl renderer: cannot decode \"" + path + "\": " + error);
    return m_images.insert(path, std::move(decoded));
}

const SdlImage* TextureStore::imageFor(const Texture* texture, const PixelEffect& effect)
{
    const SdlImage* image = imageFor(texture);
    return image ? m_effects.filtered(*image, texture->getPath(), effect) : nullptr;
}

} // namespace engine
