/*
 * Checks how images become textures, frames and sprites, and when the caches let them go. Textures
 * are cached by file name and frames by frame name, and both caches are singletons that can drop
 * entries nothing else holds. Sprites then take size, offset and texture coordinates from a frame,
 * nine-slice sprites cut it into parts, and an animation swaps frames over time. Missing files are
 * covered as well, giving placeholder textures but null sprites for unknown frame names.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "base/Log.h"
#include "actions/Animate.h"
#include "actions/Animation.h"
#include "base/RefPtr.h"
#include "scene/Scene.h"
#include "sprites/NineSliceSprite.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteFrameCache.h"
#include "textures/TextureCache.h"

using namespace engine;

using Textures = WidgetFixture;

TEST_F(Textures, CacheReadsHeadersOnceAndEnumeratesSizes) {
    TextureCache* cache = TextureCache::getInstance();
    Texture* rgba = cache->addImage("images/rgba_64x32.png");
    EXPECT_EQ(rgba->getPixelsWide(), 64);
    EXPECT_EQ(rgba->getPixelsHigh(), 32);
    EXPECT_EQ(rgba->getBitsPerPixel(), 32);
    // The same pointer comes back, so the second request made no new texture.
    EXPECT_EQ(cache->addImage("images/rgba_64x32.png"), rgba);
    Texture* rgb = cache->addImage("images/rgb_20x10.png");
    EXPECT_EQ(rgb->getBitsPerPixel(), 24);

    const auto info = cache->getCachedTextureInfo();
    ASSERT_EQ(info.size(), 2u);
    // Width times height times bytes per pixel: 8192 for the 32-bit image plus 600 for the 24-bit
    // one.
    EXPECT_EQ(cache->getTotalTextureBytes(), 64u * 32 * 4 + 20u * 10 * 3);
    EXPECT_EQ(cache->getTextureForKey("images/rgb_20x10.png"), rgb);

    cache->removeTextureForKey("images/rgb_20x10.png");
    EXPECT_EQ(cache->getTextureForKey("images/rgb_20x10.png"), nullptr);
    EXPECT_EQ(cache->getTextureCount(), 1u);
}

TEST_F(Textures, RemoveUnusedKeepsTexturesSomethingHolds) {
    TextureCache* cache = TextureCache::getInstance();
    // The sprite holds its texture and the RefPtr holds the sprite, which keeps that one texture
    // in use after the frame; the other is held by the cache alone.
    RefPtr<Sprite> held = Sprite::create("images/rgba_64x32.png");
    cache->addImage("images/rgb_20x10.png");
    runFrames(1);  // the autorelease pool lets go of both
    cache->removeUnusedTextures();
    EXPECT_NE(cache->getTextureForKey("images/rgba_64x32.png"), nullptr);
    EXPECT_EQ(cache->getTextureForKey("images/rgb_20x10.png"), nullptr);
}

TEST_F(Textures, MissingAndBrokenImagesGivePlaceholdersThatAreNotCached) {
    std::vector<std::string> warnings;
    // Writes into a local vector by reference, so the sink has to be reset before the vector goes
    // away.
    Log::setSink([&](LogLevel level, const std::string& m) {
        if (level == LogLevel::Warning) warnings.push_back(m);
    });
    TextureCache* cache = TextureCache::getInstance();
    for (const char* name : {"images/nope.png", "images/broken.png", "images/not_an_image.png", ""}) {
        Texture* t = cache->addImage(name);
        ASSERT_NE(t, nullptr) << name;
        EXPECT_TRUE(t->isPlaceholder()) << name;
        EXPECT_EQ(t->getPixelsWide(), Texture::kPlaceholderSize);
    }
    // A placeholder is handed out but not stored under its name.
    EXPECT_EQ(cache->getTextureCount(), 0u);
    Log::resetSink();
    // Four names fail, but only three warnings are required.
    EXPECT_GE(warnings.size(), 3u);

    Sprite* s = Sprite::create("images/nope.png");
    ASSERT_NE(s, nullptr);
    // The sprite takes the size of the placeholder, so a missing image still yields a visible node
    // instead of null.
    EXPECT_EQ(s->getContentSize(), Size(16, 16));
}

TEST_F(Textures, DefaultAlphaPixelFormatDecidesTheFormatOfNewTextures) {
    struct Case {
        PixelFormat setting;
        const char* file;
        int bpp;
    };
    // An explicit setting applies even to a file without alpha, as the 24-bit image becomes
    // 16-bit. Auto follows the file: 24 for colour, 8 for gray, 32 for a palette with
    // transparency.
    const Case cases[] = {
        {PixelFormat::RGBA8888, "images/rgba_64x32.png", 32}, {PixelFormat::RGBA4444, "images/rgba_64x32.png", 16},
        {PixelFormat::RGBA4444, "images/rgb_20x10.png", 16},  {PixelFormat::Auto, "images/rgb_20x10.png", 24},
        {PixelFormat::Auto, "images/gray_4x4.png", 8},        {PixelFormat::Auto, "images/palette_trns_8x8.png", 32},
    };
    for (const Case& c : cases) {
        // Cached textures keep the format they were made with. Without this the second case would
        // get the 32-bit texture of the first back for the same file.
        TextureCache::getInstance()->removeAllTextures();
        Texture::setDefaultAlphaPixelFormat(c.setting);
        EXPECT_EQ(TextureCache::getInstance()->addImage(c.file)->getBitsPerPixel(), c.bpp)
            << c.file << " with " << pixelFormatName(c.setting);
    }
}

TEST_F(Textures, SheetsLoadOnceAndTheirFramesCanBeRemovedBySheet) {
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    ASSERT_TRUE(frames->addSpriteFramesWithFile("sheets/ui.plist"));
    EXPECT_TRUE(frames->isSpriteFramesWithFileLoaded("sheets/ui.plist"));
    EXPECT_EQ(frames->getSpriteFrameCount(), 5u);
    SpriteFrame* ok = frames->getSpriteFrameByName("btn_ok.png");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->getTexture()->getPixelsWide(), 128);  // the sheet's "ui.png" beside it
    EXPECT_EQ(ok->getRect(), Rect(0, 0, 60, 40));

    SpriteFrame* code = SpriteFrame::create("images/rgba_64x32.png", Rect(0, 0, 8, 8));
    // A frame added from code belongs to no sheet, so it must survive the removal of the sheet
    // below.
    frames->addSpriteFrame(code, "code.png");
    EXPECT_TRUE(frames->addSpriteFramesWithFile("sheets/ui.plist"));  // second load: nothing new
    // Five from the sheet plus the one from code; loading the sheet again succeeds without adding
    // or replacing.
    EXPECT_EQ(frames->getSpriteFrameCount(), 6u);

    frames->removeSpriteFramesFromFile("sheets/ui.plist");
    EXPECT_EQ(frames->getSpriteFrameByName("btn_ok.png"), nullptr);
    EXPECT_EQ(frames->getSpriteFrameByName("code.png"), code);
    EXPECT_FALSE(frames->isSpriteFramesWithFileLoaded("sheets/ui.plist"));
    EXPECT_FALSE(frames->addSpriteFramesWithFile("sheets/missing.plist"));
}

TEST_F(Textures, RemoveUnusedFramesKeepsFramesASpriteHolds) {
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("sheets/ui.plist");
    RefPtr<NineSliceSprite> panel = NineSliceSprite::createWithSpriteFrameName("panel.png");
    ASSERT_TRUE(panel);
    // Frames fresh from the sheet may still be held by the autorelease pool; once a frame has run,
    // only real users keep them.
    runFrames(1);
    frames->removeUnusedSpriteFrames();
    EXPECT_EQ(frames->getSpriteFrameNames(), std::vector<std::string>{"panel.png"});
}

TEST_F(Textures, SpritesFromFramesKeepTrimmingAndNamesAndRefuseUnknownFrames) {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheets/ui.plist");
    EXPECT_EQ(Sprite::createWithSpriteFrameName("nope.png"), nullptr);
    Sprite* s = Sprite::createWithSpriteFrameName("trimmed.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(30, 20));
    // Along x the centred margin is 5 and 5 + 2 = 7; along y it is also 5 and 5 - 1 = 4.
    EXPECT_EQ(s->getOffsetPosition(), Vec2(7, 4));  // centred, then moved by the offset (2,-1)
    EXPECT_EQ(s->getSpriteFrameName(), "trimmed.png");

    EXPECT_TRUE(s->setSpriteFrame("btn_ok.png"));
    EXPECT_EQ(s->getContentSize(), Size(60, 40));
    // An unknown name changes nothing: the sprite goes on showing the frame it had.
    EXPECT_FALSE(s->setSpriteFrame("nope.png"));
    EXPECT_EQ(s->getSpriteFrameName(), "btn_ok.png");
    const auto& q = s->getQuad();
    // Coordinates are the frame's pixels divided by the 128-pixel texture. v grows downwards, so
    // the top edge is 0 and the bottom edge 40/128.
    EXPECT_FLOAT_EQ(q.tr.u, 60.f / 128.f);
    EXPECT_FLOAT_EQ(q.tl.v, 0.f);
    EXPECT_FLOAT_EQ(q.bl.v, 40.f / 128.f);

    Sprite* part = Sprite::create("images/rgba_64x32.png", Rect(0, 0, 32, 16));
    EXPECT_EQ(part->getContentSize(), Size(32, 16));
}

TEST_F(Textures, NineSliceKeepsCornersAndStretchesTheMiddle) {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheets/ui.plist");
    NineSliceSprite* s = NineSliceSprite::createWithSpriteFrameName("panel.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(30, 30));
    // The order is left, top, right, bottom, as the corner sizes below show.
    s->setInsets({4, 5, 6, 7});
    s->setPreferredSize(Size(100, 50));
    const auto r = s->getSliceRects();
    EXPECT_EQ(r[0], Rect(0, 0, 4, 7));       // bottom-left corner
    // What the insets leave: 100 - 4 - 6 = 90 wide and 50 - 5 - 7 = 38 high. Parts are numbered
    // from the bottom row up, left to right.
    EXPECT_EQ(r[4], Rect(4, 7, 90, 38));     // centre
    EXPECT_EQ(r[8], Rect(94, 45, 6, 5));     // top-right corner
}

TEST_F(Textures, FrameAnimationsShowSpriteFramesAndRestoreTheFirst) {
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("sheets/ui.plist");
    Scene* scene = runScene();
    Sprite* s = Sprite::createWithSpriteFrameName("panel.png");
    scene->addChild(s);
    Animation* a = Animation::createWithFrames(
        {frames->getSpriteFrameByName("btn_ok.png"), frames->getSpriteFrameByName("bar.png")}, 0.1f);
    // Puts back the frame shown before the action started, not the first frame of the animation.
    a->setRestoreOriginalFrame(true);
    s->runAction(Animate::create(a));
    // Each check falls in the middle of a 0.1 second slot, at 0.05 and 0.15, so small timing
    // errors cannot change the frame seen. The last, at 0.25, is past the end at 0.2.
    runFor(0.05f);
    EXPECT_EQ(s->getSpriteFrameName(), "btn_ok.png");
    runFor(0.1f);
    EXPECT_EQ(s->getSpriteFrameName(), "bar.png");
    // The content size follows the frame on show, so layout that depends on it shifts during an
    // animation.
    EXPECT_EQ(s->getContentSize(), Size(100, 10));
    runFor(0.1f);
    EXPECT_EQ(s->getSpriteFrameName(), "panel.png");
}
