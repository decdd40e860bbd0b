/*
 * Tears down shared widget-layer state in one fixed sequence, sprite frames before textures, and
 * ends by putting the default alpha pixel format back to RGBA8888.
 */
#include "ui/UiSingletons.h"

#include "sprites/SpriteFrameCache.h"
#include "textures/Texture.h"
#include "textures/TextureCache.h"
#include "ui/GLCalls.h"
#include "ui/ImeDispatcher.h"
#include "ui/ShaderProgram.h"

namespace engine {

void UiSingletons::destroyAll() {
    SpriteFrameCache::destroyInstance();
    TextureCache::destroyInstance();
    ShaderProgram::destroyDefault();
    ImeDispatcher::destroyInstance();
    GLCalls::clear();
    Texture::setDefaultAlphaPixelFormat(PixelFormat::RGBA8888);
}

}  // namespace engine
