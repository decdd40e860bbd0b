#include "sdl/SdlImage.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

SdlImage::SdlImage(SDL_Surface* surface)
    : m_surface(surface),
      m_pixels(static_cast<uint32_t*>(surface->pixels)),
      m_width(surface->w),
      m_height(surface->h),
      m_stride(surface->pitch / 4)
{
}

SdlImage::~SdlImage()
{
    SDL_FreeSurface(m_surface);
}

std::unique_ptr<SdlImage> SdlImage::create(int width, int height, std::string& error)
{
    if (width <= 0 || height <= 0) {
        error = "image size must be positive";
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        error = SDL_GetError();
        return nullptr;
    }
    return std::unique_ptr<SdlImage>(new SdlImage(surface));
}

std::unique_ptr<SdlImage> SdlImage::decode(const std::vector<unsigned char>& bytes, std::string& error)
{
    if (bytes.empty()) {
        error = "no data";
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!surface) {
        error = IMG_GetError();
        return nullptr;
    }
    return adopt(surface, error);
}

std::unique_ptr<SdlImage> SdlImage::adopt(SDL_Surface* surface, std::string& error)
{
    if (!surface) {
        error = "no surface";
        return nullptr;
    }
    if (surface->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(surface))
        return std::unique_ptr<SdlImage>(new SdlImage(surface));
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    if (!converted) {
        error = SDL_GetError();
        return nullptr;
    }
    return std::unique_ptr<SdlImage>(new SdlImage(converted));
}

Color4B SdlImage::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return Color4B(0, 0, 0, 0);
    return unpack(row(y)[x]);
}

void SdlImage::fill(const Color4B& color)
{
    const uint32_t p = pack(color);
    for (int y = 0; y < m_height; ++y) {
        uint32_t* r = row(y);
        for (int x = 0; x < m_width; ++x)
            r[x] = p;
    }
}

bool SdlImage::savePng(const std::string& path, std::string& error) const
{
    if (IMG_SavePNG(m_surface, path.c_str()) != 0) {
        error = IMG_GetError();
        return false;
    }
    return true;
}

} // namespace engine
