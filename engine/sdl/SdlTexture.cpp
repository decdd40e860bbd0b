#include "sdl/SdlTexture.h"

#include "sdl/SdlImage.h"

#include <SDL.h>

namespace engine {

bool SdlTexture::isSoftware(SDL_Renderer* renderer)
{
    SDL_RendererInfo info;
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

std::unique_ptr<SdlTexture> SdlTexture::create(SDL_Renderer* renderer, const SdlImage& image, std::string& error)
{
    if (!renderer) {
        error = "no renderer";
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, image.surface());
    if (!texture) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, isSoftware(renderer) ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    bool opaque = true;
    for (int y = 0; y < image.height() && opaque; ++y) {
        const uint32_t* row = image.row(y);
        for (int x = 0; x < image.width() && opaque; ++x)
            opaque = (row[x] >> 24) == 0xff;
    }
    return std::unique_ptr<SdlTexture>(new SdlTexture(texture, image.width(), image.height(), opaque));
}

SdlTexture::SdlTexture(SDL_Texture* texture, int width, int height, bool opaque)
    : m_texture(texture), m_width(width), m_height(height), m_opaque(opaque)
{
}

SdlTexture::~SdlTexture()
{
    SDL_DestroyTexture(m_texture);
}

} // namespace engine
