#ifndef ZRN_FRAMEWORK_ZRN_RENDERLAYER_H
#define ZRN_FRAMEWORK_ZRN_RENDERLAYER_H

namespace engine
{
class Sprite;
class SpriteFrame;
struct Vec2;
} // namespace engine

// The dark screen-sized cover with a sprite-shaped hole that the battle lays before a skill.
class ZRN_RenderLayer
{
public:
    // Draws the cover (black at alpha 0.7, the frame's shape cut out at `position` and
    // `scale`) into a render texture of the window's size and shows it on `target`. Nothing
    // for a null target.
    static void setFileAndPos(engine::Sprite* target, engine::SpriteFrame* frame, const engine::Vec2& position,
                              float scale);
};

#endif
