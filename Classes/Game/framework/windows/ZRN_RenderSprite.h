#ifndef ZRN_FRAMEWORK_ZRN_RENDERSPRITE_H
#define ZRN_FRAMEWORK_ZRN_RENDERSPRITE_H

#include "sprites/Sprite.h"

// A sprite that, drawn into a render texture, also cuts its shape out of the texture's alpha:
// after the plain draw its quad is drawn again writing alpha only, destination alpha x
// (1 - sprite alpha).
class ZRN_RenderSprite : public engine::Sprite
{
public:
    ENGINE_CREATE_FUNC(ZRN_RenderSprite)
    void draw(engine::Renderer* renderer, const engine::Mat4& transform) override;

protected:
    ZRN_RenderSprite() = default;
};

#endif
