/*
 * Paints a dark cover off screen and hands its texture to the caller's sprite: the clear fills it
 * with black at alpha 0.7, then the ZRN_RenderSprite takes its own shape out of that alpha.
 */
#include "framework/windows/ZRN_RenderLayer.h"

#include "framework/windows/ZRN_RenderSprite.h"

#include "scene/Director.h"
#include "ui/RenderTexture.h"

using namespace engine;

void ZRN_RenderLayer::setFileAndPos(Sprite* target, SpriteFrame* frame, const Vec2& position, float scale)
{
    if (!target)
        return;
    const Size size = Director::getInstance()->getWinSize();
    ZRN_RenderSprite* cutOut = ZRN_RenderSprite::create();
    if (frame)
        cutOut->setSpriteFrame(frame);
    cutOut->setPosition(position);
    cutOut->setScale(scale);

    RenderTexture* cover = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!cover)
        return;
    cover->beginWithClear(0.f, 0.f, 0.f, 0.7f);
    cover->render(cutOut);
    cover->end();

    target->setTextureRect(Rect(0.f, 0.f, size.width, size.height));
    target->setTexture(cover->getTexture());
    // The rows of a render texture run bottom up, so the sprite is flipped to show it upright.
    target->setFlippedY(true);
}
