#pragma once

#include <cstddef>
#include <string>

#include "base/Ref.h"
#include "base/Types.h"
#include "textures/PixelFormat.h"

namespace engine {

// An image as the engine keeps it: pixel size and pixel format (headless: no pixels).
// Images are read from their PNG header; an image that cannot be read becomes a placeholder of
// kPlaceholderSize x kPlaceholderSize pixels in RGBA8888.
class Texture : public Ref {
public:
    static constexpr int kPlaceholderSize = 16;

    // Reads the image at a full path. Never null: unreadable images give a placeholder.
    static Texture* createWithImageFile(const std::string& fullPath);
    static Texture* createPlaceholder(const std::string& name);
    // An empty texture of a chosen size, as render textures use.
    static Texture* createBlank(int pixelsWide, int pixelsHigh, PixelFormat format);

    // The pixel format images with alpha are created in; `Auto` keeps each image's own format.
    // Images without alpha keep their own format unless the setting is a 16-bit one, which
    // makes them RGB565.
    static void setDefaultAlphaPixelFormat(PixelFormat format);
    static PixelFormat getDefaultAlphaPixelFormat();

    int getPixelsWide() const { return m_pixelsWide; }
    int getPixelsHigh() const { return m_pixelsHigh; }
    // In points; the engine draws one point per pixel.
    Size getContentSize() const { return Size(static_cast<float>(m_pixelsWide), static_cast<float>(m_pixelsHigh)); }
    PixelFormat getPixelFormat() const { return m_format; }
    int getBitsPerPixel() const { return bitsPerPixel(m_format); }
    size_t getMemoryBytes() const;
    bool hasAlpha() const { return m_hasAlpha; }
    bool hasPremultipliedAlpha() const { return m_hasAlpha; }
    bool isPlaceholder() const { return m_placeholder; }
    // The full path it was read from (the name asked for, for placeholders).
    const std::string& getPath() const { return m_path; }

private:
    Texture() = default;

    int m_pixelsWide = 0;
    int m_pixelsHigh = 0;
    PixelFormat m_format = PixelFormat::RGBA8888;
    bool m_hasAlpha = true;
    bool m_placeholder = false;
    std::string m_path;
};

}  // namespace engine
