/*
 * Creates textures as records of size, format and path, holding no pixels. Loading an image reads
 * the whole file but uses only its header, and either kind of failure is logged and answered with
 * a placeholder. The process-wide default alpha format is consulted at that moment, so changing it
 * later leaves existing textures as they are.
 */
#include "textures/Texture.h"

#include <new>

#include "base/Log.h"
#include "platform/FileUtils.h"
#include "textures/PngHeader.h"

namespace engine {
namespace {

PixelFormat s_defaultAlphaFormat = PixelFormat::RGBA8888;

// Covers the packed colour formats only; AI88 also takes 16 bits but does not count here.
bool isSixteenBit(PixelFormat f) {
    return f == PixelFormat::RGBA4444 || f == PixelFormat::RGB5A1 || f == PixelFormat::RGB565;
}

}  // namespace

void Texture::setDefaultAlphaPixelFormat(PixelFormat format) { s_defaultAlphaFormat = format; }

PixelFormat Texture::getDefaultAlphaPixelFormat() { return s_defaultAlphaFormat; }

size_t Texture::getMemoryBytes() const {
    // Each factor is widened first so that the product is not computed in int. A 16 x 16 RGBA8888
    // texture gives 16 * 16 * 32 / 8 = 1024 bytes.
    return static_cast<size_t>(m_pixelsWide) * static_cast<size_t>(m_pixelsHigh) *
           static_cast<size_t>(getBitsPerPixel()) / 8;
}

Texture* Texture::createPlaceholder(const std::string& name) {
    Texture* t = new (std::nothrow) Texture();
    t->m_pixelsWide = kPlaceholderSize;
    t->m_pixelsHigh = kPlaceholderSize;
    t->m_placeholder = true;
    t->m_path = name;
    t->autorelease();
    return t;
}

Texture* Texture::createBlank(int pixelsWide, int pixelsHigh, PixelFormat format) {
    Texture* t = new (std::nothrow) Texture();
    t->m_pixelsWide = pixelsWide > 0 ? pixelsWide : 0;
    t->m_pixelsHigh = pixelsHigh > 0 ? pixelsHigh : 0;
    // Auto has no size in bits, so a concrete format must replace it for the memory size to be
    // meaningful.
    t->m_format = format == PixelFormat::Auto ? PixelFormat::RGBA8888 : format;
    t->autorelease();
    return t;
}

Texture* Texture::createWithImageFile(const std::string& fullPath) {
    const std::vector<unsigned char> bytes = FileUtils::getInstance()->getDataFromFile(fullPath);
    PngHeader header;
    std::string error;
    if (bytes.empty()) {
        log(LogLevel::Warning, "texture: cannot read image \"" + fullPath + "\"; using a placeholder");
        return createPlaceholder(fullPath);
    }
    if (!PngHeader::read(bytes.data(), bytes.size(), header, error)) {
        log(LogLevel::Warning, "texture: \"" + fullPath + "\": " + error + "; using a placeholder");
        return createPlaceholder(fullPath);
    }
    Texture* t = new (std::nothrow) Texture();
    t->m_pixelsWide = static_cast<int>(header.width);
    t->m_pixelsHigh = static_cast<int>(header.height);
    t->m_hasAlpha = header.hasAlpha;
    t->m_path = fullPath;
    const PixelFormat def = s_defaultAlphaFormat;
    // With a default of RGBA4444, an image with alpha becomes RGBA4444 and an opaque one RGB565.
    // With RGBA8888, an opaque RGB image stays RGB888.
    if (header.hasAlpha) {
        t->m_format = def == PixelFormat::Auto ? header.nativeFormat : def;
    } else {
        t->m_format = isSixteenBit(def) ? PixelFormat::RGB565 : header.nativeFormat;
    }
    t->autorelease();
    return t;
}

}  // namespace engine
