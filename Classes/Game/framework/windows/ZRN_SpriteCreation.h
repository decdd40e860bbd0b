#ifndef ZRN_FRAMEWORK_ZRN_SPRITECREATION_H
#define ZRN_FRAMEWORK_ZRN_SPRITECREATION_H

// Runs one of a freshly allocated sprite's initialisers and autoreleases it; null (the sprite
// deleted) when the initialiser fails.
template <class S, class Init>
S* initialisedSprite(S* sprite, Init init)
{
    if (!init(sprite))
    {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

#endif
