/*
 * Builds small scenes from engine nodes, draws them into a canvas in memory and compares pixels
 * with colours worked out by hand. Scene positions and at() count y upwards from the bottom, while
 * canvas rows count from the top, so tests reading the canvas directly turn y over. A tree is
 * completed, then drawn, then read, since the next drawing overwrites the canvas. Later tests
 * compare whole pictures made in two ways, and the sink's counters show which way was taken. The
 * tests outside the fixture make their own SDL renderer and feed the sink directly.
 */
#include "SdlFixture.h"

#include "base/RefPtr.h"
#include "scene/Director.h"
#include "scene/LayerColor.h"
#include "scene/LayerGradient.h"
#include "scene/Scene.h"
#include "sdl/SdlLibraries.h"
#include "sdl/RenderSink.h"
#include "sdl/SdlRenderer.h"
#include "sdl/SdlTexture.h"
#include "sdl/SdlWindow.h"
#include "sprites/NineSliceSprite.h"
#include "sprites/Sprite.h"
#include "textures/Texture.h"
#include "ui/ClippingNode.h"
#include "ui/DrawNode.h"
#include "ui/EditBox.h"
#include "ui/Label.h"
#include "ui/PixelEffect.h"
#include "ui/ProgramState.h"
#include "ui/ShaderProgram.h"
#include "ui/ProgressTimer.h"
#include "ui/ScrollView.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <cstring>

using namespace engine;

namespace {

const Color4B kRed(255, 0, 0, 255);
const Color4B kGreen(0, 255, 0, 255);
const Color4B kBlue(0, 0, 255, 255);
const Color4B kBlack(0, 0, 0, 255);
const Color4B kWhite(255, 255, 255, 255);

// Placed by its lower left corner. The far edges are exclusive: box(color, 10, 10, 20, 10) covers
// x 10 to 29 and y 10 to 19, which is what the checks just inside and outside an edge rely on.
LayerColor* box(const Color4B& color, float x, float y, float w, float h)
{
    LayerColor* layer = LayerColor::create(color, w, h);
    layer->setPosition(x, y);
    return layer;
}

} // namespace

using SdlRendering = SdlFixture;

TEST_F(SdlRendering, ColourLayersFillTheirRectangleWithTheirOpacity)
{
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(kBlue));
    scene->addChild(box(kRed, 10, 10, 20, 10));
    // White at opacity 128 over solid blue gives 128 in red and green (255 * 128 / 255 + 0), while
    // blue stays at 255.
    LayerColor* half = box(kWhite, 40, 10, 20, 20);
    half->setOpacity(128);
    scene->addChild(half);
    // A parent with cascading opacity halves its child.
    Node* parent = Node::create();
    // The child itself is fully opaque, so the expected mix with blue can only come from the
    // parent's 128 reaching it. It is the same colour as for the layer with its own opacity.
    parent->setCascadeOpacityEnabled(true);
    parent->setOpacity(128);
    parent->addChild(box(kWhite, 0, 40, 10, 10));
    scene->addChild(parent);
    draw(scene);

    // The first and last covered pixels, then the nearest pixels outside: a rectangle shifted or
    // widened by one pixel would fail here.
    EXPECT_TRUE(ColorNear(at(10, 10), kRed));
    EXPECT_TRUE(ColorNear(at(29, 19), kRed));
    EXPECT_TRUE(ColorNear(at(30, 15), kBlue));
    EXPECT_TRUE(ColorNear(at(9, 15), kBlue));
    EXPECT_TRUE(ColorNear(at(50, 20), Color4B(128, 128, 255, 255)));
    EXPECT_TRUE(ColorNear(at(5, 45), Color4B(128, 128, 255, 255)));
}

TEST_F(SdlRendering, GradientShadesFromStartToEndAlongItsVector)
{
    Scene* scene = Scene::create();
    LayerGradient* down = LayerGradient::create(kRed, kBlue); // vector (0, -1): start at the top
    down->setContentSize(Size(40, 60));
    scene->addChild(down);
    LayerGradient* across = LayerGradient::create(kRed, kBlue, Vec2(1, 0));
    across->setContentSize(Size(40, 60));
    across->setPosition(40, 0);
    scene->addChild(across);
    draw(scene);

    // Colours are taken at pixel centres, so the end rows are not quite pure: row 59 lies half a
    // pixel into 60, about 2 of 255 away from red. The tolerance of 6 covers this and the middle
    // row.
    EXPECT_TRUE(ColorNear(at(20, 59), kRed, 6));
    EXPECT_TRUE(ColorNear(at(20, 0), kBlue, 6));
    EXPECT_TRUE(ColorNear(at(20, 30), Color4B(128, 0, 128, 255), 6));
    // Only 40 pixels span this gradient, so one pixel is a step of about 6.4 and the first centre
    // is already about 3 away from red, hence the wider tolerance.
    EXPECT_TRUE(ColorNear(at(40, 30), kRed, 8));
    EXPECT_TRUE(ColorNear(at(79, 30), kBlue, 8));
}

TEST_F(SdlRendering, SpritesShowTheirImageScaledFlippedAndTinted)
{
    // Left half red, right half blue.
    const std::string split = writeImage("split.png", 4, 4, [](int x, int) { return x < 2 ? kRed : kBlue; });
    // A white image shows tint and opacity unmixed, since white multiplied by a colour is that
    // colour.
    const std::string white = writeImage("white.png", 4, 4, [](int, int) { return kWhite; });
    Scene* scene = Scene::create();
    Sprite* big = Sprite::create(split);
    big->setScale(4); // 16 x 16 around (20, 30)
    big->setPosition(20, 30);
    scene->addChild(big);
    Sprite* flipped = Sprite::create(split);
    // 16 pixels around 60 cover x 52 to 67. The checks at 53 and 66 mirror those at 13 and 26 on
    // the unflipped sprite, so the colours have to swap sides.
    flipped->setScale(4);
    flipped->setPosition(60, 30);
    flipped->setFlippedX(true);
    scene->addChild(flipped);
    Sprite* tinted = Sprite::create(white);
    tinted->setPosition(10, 10);
    tinted->setColor(Color3B(0, 255, 0));
    scene->addChild(tinted);
    Sprite* faded = Sprite::create(white);
    faded->setPosition(70, 10);
    faded->setOpacity(128);
    scene->addChild(faded);
    draw(scene);

    EXPECT_TRUE(ColorNear(at(13, 30), kRed));
    EXPECT_TRUE(ColorNear(at(26, 30), kBlue));
    EXPECT_TRUE(ColorNear(at(11, 30), kBlack)); // outside
    EXPECT_TRUE(ColorNear(at(53, 30), kBlue));
    EXPECT_TRUE(ColorNear(at(66, 30), kRed));
    EXPECT_TRUE(ColorNear(at(10, 10), kGreen));
    EXPECT_TRUE(ColorNear(at(70, 10), Color4B(128, 128, 128, 255)));
}

// A sprite of the image that draws with the pixel effect.
Sprite* withEffect(const std::string& image, const PixelEffect& effect)
{
    // Each call makes its own program state, so two sprites of the same image can carry different
    // effects in one scene.
    Sprite* sprite = Sprite::create(image);
    ProgramState* state = ProgramState::create(ShaderProgram::getDefault());
    state->setPixelEffect(effect);
    sprite->setProgramState(state);
    return sprite;
}

TEST_F(SdlRendering, ColourMatrixEffectsDrawGreyAndIdentityKeepsTheImage)
{
    const std::string split = writeImage("green_red.png", 4, 4, [](int x, int) { return x < 2 ? kGreen : kRed; });
    Scene* scene = Scene::create();
    Sprite* grey = withEffect(split, PixelEffect::colorMatrix(PixelEffect::greyMatrix()));
    grey->setScale(4);
    grey->setPosition(20, 30);
    scene->addChild(grey);
    // The identity matrix goes through the same effect path as the grey one but must leave the
    // colours alone, which separates a fault in the path from one in the grey weights.
    Sprite* plain = withEffect(split, PixelEffect::colorMatrix(Mat4::identity()));
    plain->setScale(4);
    plain->setPosition(60, 30);
    scene->addChild(plain);
    draw(scene);

    EXPECT_TRUE(ColorNear(at(13, 30), Color4B(150, 150, 150, 255))); // 0.59 of green
    EXPECT_TRUE(ColorNear(at(26, 30), Color4B(77, 77, 77, 255)));    // 0.3 of red
    EXPECT_TRUE(ColorNear(at(53, 30), kGreen));
    EXPECT_TRUE(ColorNear(at(66, 30), kRed));
}

TEST_F(SdlRendering, OutlineEffectRingsTheOpaqueShape)
{
    // An opaque 4 x 4 square in the middle of a transparent 8 x 8 image.
    const std::string square = writeImage("square.png", 8, 8, [](int x, int y) {
        // The colour outside the square is fully transparent, so any red found there must have
        // been put there by the effect.
        return (x >= 2 && x < 6 && y >= 2 && y < 6) ? kBlue : Color4B(0, 0, 0, 0);
    });
    Scene* scene = Scene::create();
    // 0.125 is one texel of an image 8 texels wide.
    Sprite* outlined = withEffect(square, PixelEffect::outline(Color4F(1.f, 0.f, 0.f, 1.f), 0.125f, 1.75f));
    // At 4 pixels per texel the image starts at x = 24 and the square at x = 32. The texel left of
    // the square covers 28 to 31, where x = 30 is read, and the outermost one covers 24 to 27,
    // where x = 25 is read.
    outlined->setScale(4); // 32 x 32 around (40, 30)
    outlined->setPosition(40, 30);
    scene->addChild(outlined);
    draw(scene);

    EXPECT_TRUE(ColorNear(at(40, 30), kBlue));
    // The texel left of the square is red (sampling blends in a little of its neighbours).
    EXPECT_TRUE(ColorNear(at(40 - 10, 30), kRed, 40));
    EXPECT_TRUE(ColorNear(at(40 - 15, 30), kBlack, 8)); // two texels away: nothing
}

TEST_F(SdlRendering, RotatedSpriteTurnsClockwise)
{
    // Top row red, the rest blue: turned a quarter clockwise the red edge is on the right.
    const std::string image = writeImage("top.png", 8, 8, [](int, int y) { return y < 2 ? kRed : kBlue; });
    Scene* scene = Scene::create();
    Sprite* sprite = Sprite::create(image);
    // The sprite covers x 24 to 55 and its two red rows are 8 pixels thick. After the turn they
    // take x 48 to 55, so 54 is red, while 26 and the old top edge at y = 44 are blue.
    sprite->setScale(4);
    sprite->setPosition(40, 30);
    sprite->setRotation(90);
    scene->addChild(sprite);
    draw(scene);

    EXPECT_TRUE(ColorNear(at(40 + 14, 30), kRed));
    EXPECT_TRUE(ColorNear(at(40 - 14, 30), kBlue));
    EXPECT_TRUE(ColorNear(at(40, 30 + 14), kBlue));
}

TEST_F(SdlRendering, MissingImageShowsANamedBox)
{
    Scene* scene = Scene::create();
    Sprite* sprite = Sprite::createWithTexture(Texture::createPlaceholder("hero_frame"));
    sprite->setScale(3); // 48 x 48 around (40, 30)
    sprite->setPosition(40, 30);
    scene->addChild(sprite);
    draw(scene);

    EXPECT_TRUE(ColorNear(at(16, 10), Color4B(255, 0, 255, 255))); // border
    EXPECT_TRUE(ColorNear(at(20, 10), Color4B(96, 0, 96, 255)));  // tinted inside
    EXPECT_TRUE(ColorNear(at(12, 30), kBlack));
    // The name is written across the middle in white.
    int bright = 0;
    // Neither the border (255, 0, 255) nor the inside (96, 0, 96) has any green, so a strong green
    // value can only come from the white letters. Counting pixels avoids tying the test to glyph
    // shapes.
    for (int x = 16; x < 64; ++x) {
        for (int y = 24; y < 36; ++y)
            bright += at(static_cast<float>(x), static_cast<float>(y)).g > 150 ? 1 : 0;
    }
    EXPECT_GT(bright, 10);
}

TEST_F(SdlRendering, TheRendererCountsThePlaceholdersOfTheLastFrame)
{
    const std::string white = writeImage("white.png", 4, 4, [](int, int) { return kWhite; });
    Scene* scene = Scene::create();
    scene->addChild(Sprite::create(white));
    Sprite* missing = Sprite::createWithTexture(Texture::createPlaceholder("hero_frame"));
    scene->addChild(missing);
    Sprite* hidden = Sprite::createWithTexture(Texture::createPlaceholder("hidden_frame"));
    hidden->setVisible(false);
    scene->addChild(hidden);
    // Creating a panel from a file that does not exist still returns a node, and that node counts
    // as a placeholder when it is drawn.
    NineSliceSprite* panel = NineSliceSprite::create("no_such_panel.png");
    ASSERT_NE(panel, nullptr);
    panel->setContentSize(Size(20, 20));
    scene->addChild(panel);
    draw(scene);
    EXPECT_EQ(renderer()->getPlaceholdersInLastFrame(), 2u) << "the sprite and the panel, not the hidden one";

    // With both gone the next frame must report 0, so the number belongs to a single frame and
    // does not add up over frames.
    missing->removeFromParent();
    panel->removeFromParent();
    draw(scene);
    EXPECT_EQ(renderer()->getPlaceholdersInLastFrame(), 0u);
}

TEST_F(SdlRendering, NineSliceKeepsCornersAndStretchesEdgesAndMiddle)
{
    // Corners red, edges green, middle blue.
    const std::string image = writeImage("panel.png", 3, 3, [](int x, int y) {
        // Index 1 is the middle of three, so a texel on two edges is a corner, on one edge a side,
        // and on none the centre.
        const bool edgeX = x != 1, edgeY = y != 1;
        return edgeX && edgeY ? kRed : (edgeX || edgeY ? kGreen : kBlue);
    });
    Scene* scene = Scene::create();
    NineSliceSprite* panel = NineSliceSprite::create(image);
    ASSERT_NE(panel, nullptr);
    // One texel on each side stays unscaled, so the single middle texel has to stretch over 30 - 2
    // = 28 pixels. That is why green begins at x = 26 and blue already at (26, 16).
    panel->setInsets(NineSliceSprite::Insets{1, 1, 1, 1});
    panel->setPreferredSize(Size(30, 30)); // 25..55 x 15..45
    panel->setPosition(40, 30);
    scene->addChild(panel);
    draw(scene);

    EXPECT_TRUE(ColorNear(at(25, 15), kRed));
    EXPECT_TRUE(ColorNear(at(54, 44), kRed));
    EXPECT_TRUE(ColorNear(at(26, 15), kGreen));
    EXPECT_TRUE(ColorNear(at(53, 15), kGreen));
    EXPECT_TRUE(ColorNear(at(25, 30), kGreen));
    EXPECT_TRUE(ColorNear(at(40, 30), kBlue));
    EXPECT_TRUE(ColorNear(at(26, 16), kBlue));
    EXPECT_TRUE(ColorNear(at(24, 30), kBlack));
}

TEST_F(SdlRendering, LabelsDrawChineseTextInTheirColourInsideTheirBox)
{
    Scene* scene = Scene::create();
    Label* label = Label::createWithSystemFont("游客登录", "", 16);
    label->setPosition(40, 30);
    label->setTextColor(Color4B(255, 0, 0, 255));
    scene->addChild(label);
    draw(scene);

    // The label is a direct child of the scene, so its box can be compared with scene positions.
    const Rect box = label->getBoundingBox();
    int lit = 0, litOutside = 0;
    for (int x = 0; x < kWidth; ++x) {
        for (int y = 0; y < kHeight; ++y) {
            const Color4B c = at(static_cast<float>(x), static_cast<float>(y));
            // Tests the centre of the pixel, so pixels cut by the edge of the box are sorted by
            // where their larger part lies.
            const bool inside = box.containsPoint(Vec2(x + 0.5f, y + 0.5f));
            // Text in another colour, such as white, would bring green along with red and fail the
            // check on g below.
            if (c.r > 100) {
                ++(inside ? lit : litOutside);
                EXPECT_LT(c.g, 10);
            }
        }
    }
    // Limits instead of exact counts, because the number of lit pixels depends on the font in use.
    // A few pixels may spill over the edge of the box.
    EXPECT_GT(lit, 40);
    EXPECT_LT(litOutside, 10);
}

TEST_F(SdlRendering, LabelsWithoutTheirFontFileUseTheDefaultWithShadowAndOutline)
{
    Scene* scene = Scene::create();
    Label* label = Label::createWithTTF("字A", "fonts/missing.ttf", 18);
    label->setPosition(40, 30);
    label->setTextColor(Color4B(255, 0, 0, 255));
    // The shadow is moved 6 to the right and 6 down, farther than the outline of 2, so part of it
    // stays visible.
    label->enableShadow(Color4B(0, 0, 255, 255), Size(6, -6));
    label->enableOutline(Color4B(0, 255, 0, 255), 2);
    scene->addChild(label);
    draw(scene);

    int red = 0, green = 0, blue = 0;
    for (int x = 0; x < kWidth; ++x) {
        for (int y = 0; y < kHeight; ++y) {
            const Color4B c = at(static_cast<float>(x), static_cast<float>(y));
            // Only nearly pure colours count. Smoothed pixels, where glyph, outline and shadow
            // mix, fall into none of the three groups.
            red += c.r > 200 && c.g < 60 && c.b < 60;
            green += c.g > 200 && c.r < 60 && c.b < 60;
            blue += c.b > 200 && c.r < 60 && c.g < 60;
        }
    }
    EXPECT_GT(red, 20);
    EXPECT_GT(green, 20); // the outline around the glyphs
    EXPECT_GT(blue, 5);   // the shadow where neither covers it
}

TEST_F(SdlRendering, ClippingNodeShowsChildrenOnlyWhereTheStencilDraws)
{
    Scene* scene = Scene::create();
    auto makeClip = [&](float x, bool inverted) {
        DrawNode* stencil = DrawNode::create();
        // The stencil lives in the clipping node's own space: with the node at (10, 20) its square
        // covers x 15 to 24 and y 25 to 34. It is white, yet the pixels there must be green, so
        // the stencil itself is not shown.
        stencil->drawSolidRect(Vec2(5, 5), Vec2(15, 15), Color4F(1, 1, 1, 1));
        ClippingNode* clip = ClippingNode::create(stencil);
        clip->setInverted(inverted);
        clip->setPosition(x, 20);
        clip->addChild(box(kGreen, 0, 0, 20, 20));
        scene->addChild(clip);
    };
    makeClip(10, false);
    // The same square now lies at x 55 to 64 and is the only part of the child that stays hidden.
    makeClip(50, true);
    draw(scene);

    EXPECT_TRUE(ColorNear(at(20, 30), kGreen)); // inside the stencil
    EXPECT_TRUE(ColorNear(at(12, 22), kBlack)); // child, outside the stencil
    EXPECT_TRUE(ColorNear(at(60, 30), kBlack)); // inverted: the stencil's square is cut out
    EXPECT_TRUE(ColorNear(at(52, 22), kGreen));
    EXPECT_TRUE(ColorNear(at(40, 50), kBlack)); // not a child
}

TEST_F(SdlRendering, StencilAlphaThresholdAndNestedClippingIntersect)
{
    // A stencil image whose left half is transparent.
    const std::string half = writeImage("half.png", 20, 20, [](int x, int) {
        return x < 10 ? Color4B(255, 255, 255, 0) : kWhite;
    });
    Scene* scene = Scene::create();
    Sprite* stencil = Sprite::create(half);
    stencil->setPosition(20, 30);
    ClippingNode* byAlpha = ClippingNode::create(stencil);
    // The left half of the stencil has alpha 0 and fails the threshold, which leaves x 20 to 29
    // visible although the stencil sprite covers 10 to 29 and the child 0 to 39.
    byAlpha->setAlphaThreshold(0.5f);
    byAlpha->addChild(box(kGreen, 0, 0, 40, 60));
    scene->addChild(byAlpha);

    // Outer clip x 40..70, inner clip y 20..40: only their overlap shows.
    DrawNode* outerStencil = DrawNode::create();
    // The stencils cross like a cross: (55, 50) passes only the outer one and (75, 30) only the
    // inner one, so each black pixel shows that the other clip is still in force.
    outerStencil->drawSolidRect(Vec2(40, 0), Vec2(70, 60), Color4F(1, 1, 1, 1));
    ClippingNode* outer = ClippingNode::create(outerStencil);
    DrawNode* innerStencil = DrawNode::create();
    innerStencil->drawSolidRect(Vec2(0, 20), Vec2(80, 40), Color4F(1, 1, 1, 1));
    ClippingNode* inner = ClippingNode::create(innerStencil);
    inner->addChild(box(kRed, 0, 0, 80, 60));
    outer->addChild(inner);
    scene->addChild(outer);
    draw(scene);

    EXPECT_TRUE(ColorNear(at(25, 30), kGreen));
    EXPECT_TRUE(ColorNear(at(15, 30), kBlack)); // transparent half of the stencil
    EXPECT_TRUE(ColorNear(at(35, 30), kBlack)); // outside the stencil sprite
    EXPECT_TRUE(ColorNear(at(55, 30), kRed));
    EXPECT_TRUE(ColorNear(at(55, 50), kBlack));
    EXPECT_TRUE(ColorNear(at(75, 30), kBlack));
}

TEST_F(SdlRendering, ScrollViewClipsItsContainerToTheView)
{
    Scene* scene = Scene::create();
    ScrollView* view = ScrollView::create(Size(20, 20));
    view->setPosition(30, 20);
    // The child overhangs the view on each side, so clipping alone decides the picture: x 30 to 49
    // and y 20 to 39 remain.
    view->addChild(box(kGreen, -10, -10, 60, 60), 0, 1);
    scene->addChild(view);
    draw(scene);

    EXPECT_TRUE(ColorNear(at(31, 21), kGreen));
    EXPECT_TRUE(ColorNear(at(49, 39), kGreen));
    EXPECT_TRUE(ColorNear(at(29, 30), kBlack));
    EXPECT_TRUE(ColorNear(at(40, 41), kBlack));
}

TEST_F(SdlRendering, ProgressTimersShowTheirShareOfTheSprite)
{
    const std::string white = writeImage("bar.png", 20, 20, [](int, int) { return kWhite; });
    Scene* scene = Scene::create();
    ProgressTimer* bar = ProgressTimer::create(Sprite::create(white));
    bar->setType(ProgressTimer::Type::Bar);
    // The midpoint fixes the left edge and the change rate of (1, 0) lets only the width follow
    // the percentage, so 50 percent of 20 pixels covers x 5 to 14.
    bar->setMidpoint(Vec2(0, 0.5f));
    bar->setBarChangeRate(Vec2(1, 0));
    bar->setPercentage(50);
    bar->setPosition(15, 30); // 5..25; the left half shows
    scene->addChild(bar);
    // No type is set, so this one and the next also show that the radial sweep is the default. A
    // quarter of the circle is the upper right corner here and the upper left one when reversed.
    ProgressTimer* radial = ProgressTimer::create(Sprite::create(white));
    radial->setPercentage(25); // twelve to three o'clock
    radial->setPosition(40, 30);
    scene->addChild(radial);
    ProgressTimer* back = ProgressTimer::create(Sprite::create(white));
    back->setPercentage(25);
    back->setReverseDirection(true); // twelve to nine o'clock
    back->setPosition(65, 30);
    scene->addChild(back);
    draw(scene);

    EXPECT_TRUE(ColorNear(at(6, 30), kWhite));
    EXPECT_TRUE(ColorNear(at(14, 30), kWhite));
    EXPECT_TRUE(ColorNear(at(16, 30), kBlack));
    // Each timer is read inside its own quarter and in the neighbouring one, five pixels from the
    // centre, so a sweep in the wrong direction would swap white and black.
    EXPECT_TRUE(ColorNear(at(45, 35), kWhite));
    EXPECT_TRUE(ColorNear(at(35, 35), kBlack));
    EXPECT_TRUE(ColorNear(at(45, 25), kBlack));
    EXPECT_TRUE(ColorNear(at(60, 35), kWhite));
    EXPECT_TRUE(ColorNear(at(70, 35), kBlack));
}

TEST_F(SdlRendering, DrawNodeShapes)
{
    Scene* scene = Scene::create();
    DrawNode* shapes = DrawNode::create();
    // The pixel (24, 33) has its centre 4.5 and 3.5 away from the middle, a distance of about 5.7,
    // just inside the radius of 6. At x = 28 the distance is 8.5.
    shapes->drawDot(Vec2(20, 30), 6, Color4F(0, 1, 0, 1));
    const Vec2 triangle[3] = {Vec2(40, 10), Vec2(70, 10), Vec2(55, 40)};
    // The border of width 2 lies along the edge y = 10, so (55, 10) is red. At y = 20 the triangle
    // still spans x 45 to 65, which leaves x = 55 well inside the fill.
    shapes->drawPolygon(triangle, 3, Color4F(0, 0, 1, 1), 2, Color4F(1, 0, 0, 1));
    scene->addChild(shapes);
    draw(scene);

    EXPECT_TRUE(ColorNear(at(20, 30), kGreen));
    EXPECT_TRUE(ColorNear(at(24, 33), kGreen));
    EXPECT_TRUE(ColorNear(at(28, 30), kBlack));
    EXPECT_TRUE(ColorNear(at(55, 20), kBlue));
    EXPECT_TRUE(ColorNear(at(55, 10), kRed));
}

TEST_F(SdlRendering, SharedEdgesAreDrawnOnce)
{
    // Translucent strips side by side whose shared edges run through pixel centres, and a
    // square whose two triangles meet on a diagonal through pixel centres: every pixel is
    // blended exactly once.
    const Color4B half(255, 255, 255, 128), grey(128, 128, 128, 255);
    Scene* scene = Scene::create();
    // The strips meet at x = 20.5 and 30.5, exactly the centres of pixels 20 and 30. Blended
    // twice, such a pixel would read about 192 instead of 128, and left out by both strips it
    // would be 0.
    for (int i = 0; i < 3; ++i)
        scene->addChild(box(half, 10.5f + 10.f * i, 10, 10, 20));
    scene->addChild(box(half, 50.5f, 10.5f, 16, 16));
    draw(scene);

    // The ranges leave out the outermost pixels, whose centres lie on an edge with no neighbour,
    // so the test does not settle who owns them.
    for (int x = 11; x < 40; ++x)
        EXPECT_TRUE(ColorNear(at(static_cast<float>(x), 20), grey, 1)) << "x " << x;
    for (int x = 51; x < 66; ++x) {
        for (int y = 11; y < 26; ++y)
            EXPECT_TRUE(ColorNear(at(static_cast<float>(x), static_cast<float>(y)), grey, 1)) << x << ", " << y;
    }
}

TEST_F(SdlRendering, GlobalZOrderDrawsAboveTreeOrder)
{
    Scene* scene = Scene::create();
    LayerColor* first = box(kRed, 10, 10, 20, 20);
    // In tree order the blue box, added later, would cover this one. The higher global order has
    // to win over that.
    first->setGlobalZOrder(1);
    scene->addChild(first);
    scene->addChild(box(kBlue, 10, 10, 20, 20));
    draw(scene);
    EXPECT_TRUE(ColorNear(at(20, 20), kRed));
}

TEST_F(SdlRendering, DesignResolutionScalesIntoTheFrame)
{
    // Twice the frame's size in both directions, so each scene unit becomes half a pixel. The
    // canvas keeps the frame's size, as the last two checks confirm.
    director()->setDesignResolutionSize(160, 120, ResolutionPolicy::ShowAll);
    Scene* scene = Scene::create();
    scene->addChild(box(kRed, 20, 20, 40, 40)); // frame pixels 10..30
    draw(scene);
    EXPECT_TRUE(ColorNear(at(10, 10), kRed));
    EXPECT_TRUE(ColorNear(at(29, 29), kRed));
    EXPECT_TRUE(ColorNear(at(31, 31), kBlack));
    EXPECT_EQ(canvas().width(), kWidth);
    EXPECT_EQ(canvas().height(), kHeight);
}

TEST_F(SdlRendering, DrawingOffKeepsCountingAndDrawTreeCaptures)
{
    renderer()->setDrawingEnabled(false);
    Scene* scene = Scene::create();
    scene->addChild(box(kRed, 0, 0, 10, 10));
    draw(scene);
    EXPECT_EQ(renderer()->getCanvas(), nullptr);
    // The scene and its one layer: nodes are visited and counted even though no canvas exists.
    EXPECT_EQ(renderer()->getDrawnNodeCount(), 2u);

    // An explicit drawTree draws once although drawing is off, and must leave the switch as it
    // was.
    renderer()->drawTree(director()->getRunningScene());
    EXPECT_FALSE(renderer()->isDrawingEnabled());
    EXPECT_TRUE(ColorNear(at(5, 5), kRed));

    // The canvas saved as PNG reads back the same.
    const std::string path = writablePath() + "shot.png";
    std::string error;
    ASSERT_TRUE(canvas().savePng(path, error)) << error;
    std::unique_ptr<SdlImage> back = SdlImage::adopt(IMG_Load(path.c_str()), error);
    ASSERT_NE(back, nullptr) << error;
    EXPECT_EQ(back->width(), kWidth);
    // Rows of the saved picture count from the top, so y = 5 from the bottom is row kHeight - 1 -
    // 5.
    EXPECT_TRUE(ColorNear(back->pixel(5, kHeight - 1 - 5), kRed));
    EXPECT_TRUE(ColorNear(back->pixel(50, 10), kBlack));
}

TEST_F(SdlRendering, EditBoxClipsItsTextToTheBox)
{
    Scene* scene = Scene::create();
    EditBox* field = EditBox::create(Size(20, 20));
    // With the anchor at zero the position is the lower left corner, so the box covers x 30 to 49
    // and y 20 to 39.
    field->setAnchorPoint(Vec2::ZERO);
    field->setPosition(30, 20);
    // A child wider than the box stands for a long text.
    field->addChild(box(kGreen, -10, -10, 60, 60), 3);
    scene->addChild(field);
    draw(scene);

    EXPECT_TRUE(ColorNear(at(31, 21), kGreen));
    EXPECT_TRUE(ColorNear(at(49, 39), kGreen));
    EXPECT_TRUE(ColorNear(at(29, 30), kBlack));
    EXPECT_TRUE(ColorNear(at(40, 41), kBlack));
}

TEST_F(SdlRendering, AdditiveAndTranslucentShadingBlendWithWhatIsBelow)
{
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(kRed));
    LayerColor* added = box(Color4B(0, 0, 255, 128), 0, 0, 40, 60);
    // Additive blending scales the source by its alpha and adds it: blue becomes 128 and the red
    // below stays at 255, where normal blending would have dimmed it to 127.
    added->setBlendFunc(BlendFunc::ADDITIVE);
    scene->addChild(added);
    // Half-transparent green at the top to half-transparent blue at the bottom.
    LayerGradient* shade = LayerGradient::create(Color4B(0, 255, 0, 128), Color4B(0, 0, 255, 128));
    shade->setContentSize(Size(40, 60));
    shade->setPosition(40, 0);
    scene->addChild(shade);
    draw(scene);

    EXPECT_TRUE(ColorNear(at(20, 30), Color4B(255, 0, 128, 255)));
    // Half-transparent shading leaves 255 * 127 / 255 = 127 of the red layer over the whole
    // height. The other 128 is green at the top, blue at the bottom and 64 of each in the middle.
    EXPECT_TRUE(ColorNear(at(60, 59), Color4B(127, 128, 0, 255), 4));
    EXPECT_TRUE(ColorNear(at(60, 30), Color4B(127, 64, 64, 255), 6));
    EXPECT_TRUE(ColorNear(at(60, 0), Color4B(127, 0, 128, 255), 4));
}

TEST_F(SdlRendering, RoundStencilClipsToItsPixels)
{
    Scene* scene = Scene::create();
    DrawNode* stencil = DrawNode::create();
    // Clipping to the disc's bounding square would pass the checks on the axes, so (32, 42)
    // decides: its centre is 12.5 away both ways, about 17.7 in all, beyond the radius of 15 but
    // inside the square.
    stencil->drawDot(Vec2(20, 30), 15, Color4F(1, 1, 1, 1));
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->addChild(box(kGreen, 0, 0, 80, 60));
    scene->addChild(clip);
    // Inverted, the same disc is cut out of a layer.
    DrawNode* hole = DrawNode::create();
    hole->drawDot(Vec2(60, 30), 15, Color4F(1, 1, 1, 1));
    ClippingNode* cut = ClippingNode::create(hole);
    cut->setInverted(true);
    cut->addChild(box(kBlue, 40, 0, 40, 60));
    scene->addChild(cut);
    draw(scene);

    EXPECT_TRUE(ColorNear(at(20, 30), kGreen));
    EXPECT_TRUE(ColorNear(at(32, 30), kGreen));
    EXPECT_TRUE(ColorNear(at(20, 43), kGreen));
    EXPECT_TRUE(ColorNear(at(32, 42), kBlack)); // inside the disc's square, outside the disc
    EXPECT_TRUE(ColorNear(at(37, 30), kBlack));
    EXPECT_TRUE(ColorNear(at(60, 30), kBlack));
    EXPECT_TRUE(ColorNear(at(72, 42), kBlue));
    EXPECT_TRUE(ColorNear(at(77, 30), kBlue));
}

TEST_F(SdlRendering, SteadyFramesKeepTheirPicture)
{
    // Cached textures, shading and clip regions give the second frame the first one's pixels.
    const std::string split = writeImage("steady.png", 4, 4, [](int x, int) { return x < 2 ? kRed : kBlue; });
    Scene* scene = Scene::create();
    LayerGradient* shade = LayerGradient::create(kRed, kBlue);
    shade->setContentSize(Size(80, 60));
    scene->addChild(shade);
    Sprite* sprite = Sprite::create(split);
    sprite->setScale(4);
    sprite->setPosition(20, 30);
    scene->addChild(sprite);
    DrawNode* stencil = DrawNode::create();
    stencil->drawDot(Vec2(60, 30), 10, Color4F(1, 1, 1, 1));
    ClippingNode* clip = ClippingNode::create(stencil);
    Label* label = Label::createWithSystemFont("字", "", 16);
    label->setPosition(60, 30);
    clip->addChild(label);
    scene->addChild(clip);
    draw(scene);
    // A copy is needed, because the next drawTree writes into the canvas.
    std::vector<uint32_t> first;
    for (int y = 0; y < kHeight; ++y)
        first.insert(first.end(), canvas().row(y), canvas().row(y) + kWidth);
    renderer()->drawTree(scene);
    for (int y = 0; y < kHeight; ++y) {
        // Exact equality without tolerance: drawing an unchanged tree again must not shift even
        // rounding.
        for (int x = 0; x < kWidth; ++x)
            ASSERT_EQ(canvas().row(y)[x], first[static_cast<std::size_t>(y) * kWidth + x]) << x << ", " << y;
    }
}

TEST_F(SdlRendering, FramesOfASheetBlendByTheirOwnTexels)
{
    // A sheet of three 70-texel frames: opaque red, half-transparent green, and opaque blue
    // with one transparent texel. Only the opaque frame may replace what lies below.
    const std::string sheet = writeImage("sheet.png", 210, 4, [](int x, int y) {
        if (x < 70)
            return kRed;
        if (x < 140)
            return Color4B(0, 255, 0, 128);
        return x == 175 && y == 1 ? Color4B(0, 0, 0, 0) : kBlue;
    });
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(kWhite));
    // The frames cover x 5 to 74, in rows starting at y = 10, 20 and 30. The transparent texel is
    // column 175 - 140 = 35 of its frame, so x = 40, and second from the top of y 30 to 33, so y =
    // 32.
    for (int i = 0; i < 3; ++i) {
        Sprite* frame = Sprite::create(sheet, Rect(70.f * i, 0, 70, 4));
        frame->setAnchorPoint(Vec2::ZERO);
        frame->setPosition(5, 10.f + 10.f * i);
        scene->addChild(frame);
    }
    draw(scene);

    EXPECT_TRUE(ColorNear(at(40, 11), kRed));
    // Green at alpha 128 over white leaves 127 in red and blue. Had the frame replaced the
    // backdrop, its raw texel would show instead.
    EXPECT_TRUE(ColorNear(at(40, 21), Color4B(127, 255, 127, 255)));
    EXPECT_TRUE(ColorNear(at(40, 31), kBlue));
    EXPECT_TRUE(ColorNear(at(40, 32), kWhite)); // the transparent texel (second row from the top)
}

namespace {

// The canvas's pixels, row by row.
std::vector<uint32_t> pixelsOf(const SdlImage& image)
{
    // Copies the pixels, so a picture kept as a reference is unaffected by later drawing into the
    // same canvas. It goes row by row because the stride of an image need not equal its width.
    std::vector<uint32_t> out;
    for (int y = 0; y < image.height(); ++y)
        out.insert(out.end(), image.row(y), image.row(y) + image.width());
    return out;
}

// Allows each of the four channels to be off by 2. The bytes are subtracted as signed ints, since
// an unsigned difference would wrap to a huge value.
bool near(uint32_t a, uint32_t b)
{
    for (int shift = 0; shift < 32; shift += 8)
        if (std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)) > 2)
            return false;
    return true;
}

// Pixels of a drawing that no pixel of the reference shows at or next to their place: edges
// may lie one pixel apart, nothing else may differ.
int differing(const std::vector<uint32_t>& drawn, const std::vector<uint32_t>& reference, int width)
{
    // The height follows from the pixel count, so both pictures must have the same width and size.
    const int height = static_cast<int>(drawn.size()) / width;
    int n = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Searches the pixel and its eight neighbours, stopping at the first match; neighbours
            // beyond the frame are skipped. The search runs one way: it asks whether what was
            // drawn occurs in the reference, not the reverse.
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy)
                for (int dx = -1; dx <= 1 && !found; ++dx) {
                    const int rx = x + dx, ry = y + dy;
                    found = rx >= 0 && ry >= 0 && rx < width && ry < height
                         && near(drawn[y * width + x], reference[ry * width + rx]);
                }
            n += found ? 0 : 1;
        }
    return n;
}

} // namespace

// What SDL copies is copied: a nine-slice whose insets meet (its centre has no texels) and
// scaled sprites reaching past the frame send no geometry. The nine-slices look as their
// geometry did; a sprite cut at the frame's edges shows what it shows wholly inside the frame.
TEST_F(SdlRendering, NineSlicesOfMeetingInsetsAndScaledSpritesPastTheFrameAreCopies)
{
    // Left half red, right half green; the top row of each darker.
    const std::string halves = writeImage("halves.png", 4, 4, [](int x, int y) {
        // The darker top row makes a vertical mix-up visible, which two plain halves would hide.
        const uint8_t v = y == 0 ? 128 : 255;
        return x < 2 ? Color4B(v, 0, 0, 255) : Color4B(0, v, 0, 255);
    });
    // Four quadrants of four colours, each of 2 x 2 texels.
    const std::string quadrants = writeImage("quadrants.png", 4, 4, [](int x, int y) {
        return x < 2 ? (y < 2 ? kRed : kGreen) : (y < 2 ? kBlue : kWhite);
    });
    // Draws one node alone in a new scene. The counts are reset just before drawing, so what the
    // sink reports afterwards belongs to this picture only, and the geometry switch is turned off
    // again for the next call.
    auto drawn = [&](Node* node, bool geometry) {
        Scene* scene = Scene::create();
        scene->addChild(node);
        renderer()->sink().setGeometryOnly(geometry);
        renderer()->sink().resetCounts();
        draw(scene);
        renderer()->sink().setGeometryOnly(false);
        return pixelsOf(canvas());
    };
    // Builds a new, equal panel on each call, because drawn() puts the node it gets into a scene
    // of its own.
    auto panel = [&](const NineSliceSprite::Insets& insets, const Size& size, const Vec2& at, uint8_t opacity) {
        NineSliceSprite* sprite = NineSliceSprite::create(halves);
        sprite->setInsets(insets);
        sprite->setPreferredSize(size);
        sprite->setPosition(at);
        sprite->setOpacity(opacity);
        return sprite;
    };
    struct Slices {
        const char* what;
        NineSliceSprite::Insets insets;
        Size size;
        Vec2 at;
        uint8_t opacity;
    };
    // The first case takes 2 + 2 texels from an image of 4, so nothing is left between the insets
    // to stretch over the centre.
    const Slices slices[] = {
        {"insets meeting across and down", {2, 2, 2, 2}, Size(50, 30), Vec2(40, 30), 255},
        {"translucent, insets wider than the image", {3, 3, 1, 1}, Size(41, 27), Vec2(40.3f, 29.6f), 160},
    };
    for (const Slices& c : slices) {
        SCOPED_TRACE(c.what);
        const std::vector<uint32_t> reference = drawn(panel(c.insets, c.size, c.at, c.opacity), true);
        // Makes sure the reference really came from geometry; otherwise the comparison below would
        // set copies against copies.
        EXPECT_GT(renderer()->sink().counts().geometry, 0u);
        const std::vector<uint32_t> copied = drawn(panel(c.insets, c.size, c.at, c.opacity), false);
        EXPECT_EQ(renderer()->sink().counts().geometry, 0u);
        EXPECT_GT(renderer()->sink().counts().copies, 0u);
        EXPECT_GT(renderer()->sink().counts().fills, 0u); // the centre's one texel
        EXPECT_EQ(differing(copied, reference, kWidth), 0);
    }

    struct Scaled {
        const char* what;
        float scaleX, scaleY;
        Vec2 inside, past; // centres wholly inside the frame and past its edges
    };
    // At scale 9 the sprite is 36 pixels wide: around x = 20 it covers 2 to 37, around x = 6 it
    // runs from -12 to 23 and is cut at the left. The last one is 110 x 77 pixels.
    const Scaled scaled[] = {
        {"past the left and bottom edges", 9, 9, Vec2(20, 20), Vec2(6, 8)},
        {"past the right and top edges, unevenly", 13.5f, 11.25f, Vec2(40, 30), Vec2(70, 50)},
        {"past every edge", 27.5f, 19.25f, Vec2(40, 30), Vec2(41, 29)},
    };
    for (const Scaled& c : scaled) {
        SCOPED_TRACE(c.what);
        auto sprite = [&](const Vec2& at) {
            Sprite* s = Sprite::create(quadrants);
            s->setScaleX(c.scaleX);
            s->setScaleY(c.scaleY);
            s->setPosition(at);
            return s;
        };
        // A sprite larger than the frame has no position wholly inside it, so it cannot be
        // compared with a moved drawing and takes the branch below.
        const bool fits = 4 * c.scaleX <= kWidth && 4 * c.scaleY <= kHeight;
        const std::vector<uint32_t> past = drawn(sprite(c.past), false);
        EXPECT_EQ(renderer()->sink().counts().geometry, 0u);
        EXPECT_GT(renderer()->sink().counts().copies, 0u);
        if (!fits) {
            // Its middle shows the four quadrants about the centre.
            const int cx = static_cast<int>(c.past.x), cy = kHeight - static_cast<int>(c.past.y);
            // Canvas rows grow downwards, so cy - 3 lies above the centre and shows the image's
            // top quadrants, red and blue. Three pixels of distance keep the reads off the seams.
            EXPECT_TRUE(ColorNear(canvas().pixel(cx - 3, cy - 3), kRed));
            EXPECT_TRUE(ColorNear(canvas().pixel(cx + 3, cy - 3), kBlue));
            EXPECT_TRUE(ColorNear(canvas().pixel(cx - 3, cy + 3), kGreen));
            EXPECT_TRUE(ColorNear(canvas().pixel(cx + 3, cy + 3), kWhite));
            continue;
        }
        const std::vector<uint32_t> inside = drawn(sprite(c.inside), false);
        // The inside drawing moved by the whole pixels between the centres, where both show.
        const int dx = static_cast<int>(c.past.x - c.inside.x), dy = -static_cast<int>(c.past.y - c.inside.y);
        // The sprite lies wholly inside, so the corner pixel is background, and it fills the
        // places that have no source after the move. From (20, 20) to (6, 8) the move is 14 to the
        // left and 12 rows down. The distances are whole pixels, so no resampling is needed.
        std::vector<uint32_t> moved(inside.size(), inside[0]);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (x - dx >= 0 && x - dx < kWidth && y - dy >= 0 && y - dy < kHeight)
                    moved[y * kWidth + x] = inside[(y - dy) * kWidth + (x - dx)];
        EXPECT_EQ(differing(past, moved, kWidth), 0);
    }
}

// SDL's software renderer scales a frame into its window in place only from the window's own
// pixel format; from another it makes a scratch surface of the window's size for every frame
// shown. The frame drawn for a window has its format, and reads back as drawn. It is drawn in
// memory, as the canvas is (the sink makes its fills there), and shows the canvas's pixels:
// translucent veils over a backdrop, a soft sprite, a clipping node's mask, frame after frame.
TEST_F(SdlRendering, FramesForASoftwareWindowHaveTheWindowsPixelFormat)
{
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    std::string error;
    // SDL picks its video driver when video starts, so the variable has to be set before this
    // call. Its last argument of 0 keeps a driver that the environment already names.
    ASSERT_TRUE(libraries().startVideo(error)) << error;
    std::unique_ptr<SdlWindow> window = SdlWindow::open("frames", kWidth, kHeight, error);
    ASSERT_TRUE(window) << error;
    if (!SdlTexture::isSoftware(window->renderer()))
        GTEST_SKIP() << "the window's renderer is not SDL's software one";
    const std::string soft = writeImage("soft.png", 16, 16, [](int x, int y) {
        return Color4B(200, static_cast<uint8_t>(x * 16), static_cast<uint8_t>(y * 16), static_cast<uint8_t>(60 + x * 10));
    });
    // Makes a new tree on each call, so the canvas and the window renderer each get an equal scene
    // of their own. The veil value moves two translucent layers, so leftovers of the previous
    // frame would show as differences.
    auto veiled = [&](float veil) {
        Scene* s = Scene::create();
        s->addChild(box(Color4B(40, 90, 160, 255), 0, 0, 80, 60));
        s->addChild(box(Color4B(0, 0, 0, 150), veil, 5, 50, 40));
        s->addChild(box(Color4B(230, 200, 20, 77), 20, veil, 40, 30));
        Sprite* sprite = Sprite::create(soft);
        sprite->setPosition(30, 30);
        s->addChild(sprite);
        DrawNode* stencil = DrawNode::create();
        stencil->drawSolidRect(Vec2(5, 5), Vec2(15, 15), Color4F(1, 1, 1, 1));
        ClippingNode* clip = ClippingNode::create(stencil);
        clip->setPosition(55, 10);
        clip->addChild(box(Color4B(10, 220, 90, 200), 0, 0, 20, 20));
        s->addChild(clip);
        return s;
    };
    // Clears the alpha byte on both sides before comparing. The argument is taken by value, so the
    // caller's pixels stay as they are.
    auto rgb = [](std::vector<uint32_t> pixels) { // the window's frame has no alpha
        for (uint32_t& p : pixels)
            p &= 0xffffffu;
        return pixels;
    };
    Scene* scene = Scene::create();
    scene->addChild(box(kRed, 10, 10, 20, 20));
    {
        SdlRenderer drawing; // goes before the window's renderer
        // From here the order is fixed: the renderer is tied to the window, a tree is drawn, the
        // frame texture is presented, and only then are the pixels read back.
        ASSERT_TRUE(drawing.drawWith(window->renderer()));
        drawing.drawTree(scene);
        Uint32 format = 0;
        ASSERT_EQ(SDL_QueryTexture(drawing.getFrameTexture(), &format, nullptr, nullptr, nullptr), 0);
        EXPECT_EQ(format, SDL_GetWindowPixelFormat(window->window()));
        window->present(drawing.getFrameTexture());
        const SdlImage* frame = drawing.getCanvas();
        ASSERT_NE(frame, nullptr);
        // Row kHeight - 15 is y = 14 from the bottom, inside the red box that covers 10 to 29 both
        // ways. Column 40 lies to the right of it.
        EXPECT_TRUE(ColorNear(frame->pixel(15, kHeight - 15), kRed));
        EXPECT_TRUE(ColorNear(frame->pixel(40, 20), kBlack));
        // The second value draws a changed scene over an existing frame, so the first frame alone
        // does not decide the test.
        for (float veil : {10.f, 14.f}) {
            SCOPED_TRACE(veil);
            draw(veiled(veil));
            const std::vector<uint32_t> canvassed = rgb(pixelsOf(canvas()));
            drawing.drawTree(veiled(veil));
            window->present(drawing.getFrameTexture());
            const SdlImage* shown = drawing.getCanvas();
            ASSERT_NE(shown, nullptr);
            // The window's format carries no alpha, yet reading back must report the pixel as
            // opaque.
            EXPECT_EQ(shown->pixel(0, 0).a, 255);
            EXPECT_EQ(rgb(pixelsOf(*shown)), canvassed);
        }
    }
}

// A layer or sprite wholly transparent changes no pixel: nothing is sent for it (SDL would
// still blend every pixel of it), unless it replaces what is below.
TEST_F(SdlRendering, WhollyTransparentShapesSendNothingUnlessTheyReplace)
{
    const std::string white = writeImage("clear.png", 4, 4, [](int, int) { return kWhite; });
    Scene* scene = Scene::create();
    LayerColor* hidden = box(kRed, 0, 0, 80, 60);
    hidden->setOpacity(0);
    scene->addChild(hidden);
    Sprite* sprite = Sprite::create(white);
    sprite->setPosition(40, 30);
    sprite->setOpacity(0);
    scene->addChild(sprite);
    // Counting starts here, so the zero below covers the whole frame, with both the layer and the
    // sprite at opacity 0.
    renderer()->sink().resetCounts();
    draw(scene);
    const RenderSink::Counts& counts = renderer()->sink().counts();
    EXPECT_EQ(counts.fills + counts.copies + counts.geometry, 0u);
    EXPECT_TRUE(ColorNear(at(40, 30), kBlack));

    // Replacing, a transparent layer clears what is below it.
    LayerColor* clearing = box(Color4B(0, 0, 0, 0), 0, 0, 40, 60);
    // ONE and ZERO take the source as it is and drop what is below, so a transparent source does
    // change pixels and must be sent.
    clearing->setBlendFunc(BlendFunc{blend::ONE, blend::ZERO});
    // Order -1 puts the green layer below the clearing one. The right part, which the clearing
    // layer does not reach, has to stay green.
    scene->addChild(box(kGreen, 0, 0, 80, 60), -1);
    scene->addChild(clearing);
    renderer()->sink().resetCounts();
    draw(scene);
    EXPECT_GT(renderer()->sink().counts().fills, 0u);
    EXPECT_EQ(canvas().pixel(10, 30).a, 0);
    EXPECT_TRUE(ColorNear(at(60, 30), kGreen));
}

// Fills the sink makes itself in a canvas in memory give SDL's software renderer's pixels
// exactly: every value of every channel below, for veils dark and light, faint and nearly
// opaque, opaque fills, fills that replace and fills that add.
TEST(SdlSinkFills, MakeTheSoftwareRenderersPixels)
{
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    std::string error;
    // One column for each of the 256 values of a channel, and four rows for different pairings of
    // the channels.
    std::unique_ptr<SdlImage> canvas = SdlImage::create(256, 4, error);
    ASSERT_TRUE(canvas) << error;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(canvas->surface());
    ASSERT_NE(renderer, nullptr);
    RenderSink sink;
    sink.setRenderer(renderer);
    sink.setTargetSize(256, 4);
    struct Fill {
        Color4B colour;
        BlendMode blend;
    };
    const Fill fills[] = {
        {{0, 0, 0, 150}, BlendMode::Normal},     {{43, 33, 24, 240}, BlendMode::Normal},
        {{255, 255, 255, 1}, BlendMode::Normal}, {{200, 100, 50, 128}, BlendMode::Normal},
        {{13, 200, 77, 254}, BlendMode::Normal}, {{58, 42, 30, 255}, BlendMode::Normal},
        {{90, 10, 200, 77}, BlendMode::Replace}, {{90, 10, 200, 77}, BlendMode::Additive},
    };
    // Lays down the test pattern and one fill over it, then returns a copy of the canvas. With
    // target pixels set the sink writes into memory itself; with null the same calls go through
    // SDL's renderer.
    auto drawn = [&](const Fill& fill, bool byTheSink) {
        sink.setTargetPixels(byTheSink ? canvas->row(0) : nullptr, canvas->stride());
        sink.beginFrame(Color4B(0, 0, 0, 0));
        for (int y = 0; y < 4; ++y) // each channel through 0..255, in four orders
            for (int x = 0; x < 256; ++x) {
                const auto v = static_cast<uint8_t>(x);
                DrawVertex c[4];
                const float x0 = static_cast<float>(x), y0 = static_cast<float>(y);
                const float at[4][2] = {{x0, y0 + 1}, {x0 + 1, y0 + 1}, {x0, y0}, {x0 + 1, y0}};
                for (int k = 0; k < 4; ++k) {
                    c[k].x = at[k][0];
                    c[k].y = at[k][1];
                    // Each row takes every channel through all 256 values: 7 is odd, so x * 7
                    // repeats nothing modulo 256, and the XOR only reorders. For alpha, y * 85
                    // gives the masks 0, 0x55, 0xaa and 0xff.
                    c[k].color = Color4B(v, static_cast<uint8_t>(255 - x), static_cast<uint8_t>(x * 7 + y),
                                         static_cast<uint8_t>(x ^ (y * 85)));
                }
                // Replacing stores the colour with its alpha as it is, so the pattern under the
                // tested fill is known exactly.
                sink.fillUpright(c, BlendMode::Replace);
            }
        DrawVertex all[4];
        const float at[4][2] = {{0, 4}, {256, 4}, {0, 0}, {256, 0}};
        for (int k = 0; k < 4; ++k) {
            all[k].x = at[k][0];
            all[k].y = at[k][1];
            all[k].color = fill.colour;
        }
        sink.fillUpright(all, fill.blend);
        // Both flushes are needed before reading: the first sends what the sink still holds, the
        // second makes SDL carry out what it has queued.
        sink.flush();
        SDL_RenderFlush(renderer);
        return pixelsOf(*canvas);
    };
    for (const Fill& fill : fills) {
        // The channels are turned into ints, since 8-bit values would be printed as characters.
        SCOPED_TRACE(testing::Message() << int(fill.colour.r) << "," << int(fill.colour.g) << "," << int(fill.colour.b)
                                        << "," << int(fill.colour.a) << " blend " << static_cast<int>(fill.blend));
        const std::vector<uint32_t> bySdl = drawn(fill, false);
        EXPECT_EQ(drawn(fill, true), bySdl);
    }
    // The sink is cleared while the renderer it was given still exists.
    sink.clear();
    SDL_DestroyRenderer(renderer);
}

// Copies the sink makes itself in a canvas in memory (those SDL's software renderer leaves to
// its generic blitters) give SDL's pixels exactly: texels of every alpha over a target of every
// value, modulated by colour, by alpha and by both, blended, added and replacing, unscaled, cut
// by a clip, scaled down, up and stretched from one texel, with a table of modulations.
TEST(SdlSinkCopies, MakeTheSoftwareRenderersPixels)
{
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    constexpr int kSize = 256;
    std::string error;
    std::unique_ptr<SdlImage> canvas = SdlImage::create(kSize, kSize, error);
    ASSERT_TRUE(canvas) << error;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(canvas->surface());
    ASSERT_NE(renderer, nullptr);
    auto texture = [&](const std::function<uint32_t(int x, int y)>& texel) {
        std::unique_ptr<SdlImage> image = SdlImage::create(kSize, kSize, error);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                image->row(y)[x] = texel(x, y);
        return SdlTexture::create(renderer, *image, error);
    };
    // Each pixel's texel and target pairs a channel value with another and a third alpha.
    auto translucentTexel = [](int x, int y) {
        return SdlImage::pack(Color4B(static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(x * y),
                                      static_cast<uint8_t>(x + y * 17)));
    };
    const std::unique_ptr<SdlTexture> translucent = texture(translucentTexel);
    // The same colours with the alpha byte forced to 0xff, so the opaque case differs from the
    // translucent one in alpha alone.
    const std::unique_ptr<SdlTexture> opaque =
        texture([&](int x, int y) { return translucentTexel(x, y) | 0xff000000u; });
    // Red is y here and x in the texels above, and green the other way round, so the 65536 pixels
    // meet every pair of a source and a target value in those channels.
    const std::unique_ptr<SdlTexture> below = texture([](int x, int y) {
        return SdlImage::pack(Color4B(static_cast<uint8_t>(y), static_cast<uint8_t>(x), static_cast<uint8_t>(x ^ y),
                                      static_cast<uint8_t>(x * 3 + y)));
    });
    ASSERT_TRUE(translucent && opaque && below) << error;
    ASSERT_NE(translucent->texels(), nullptr);
    RenderSink sink;
    sink.setRenderer(renderer);
    sink.setTargetSize(kSize, kSize);
    // Turns pixel rectangles into a quad: k % 2 picks left or right, k / 2 bottom or top. Texture
    // positions are fractions of 256, so a source from x = 3 with width 200 runs from 3/256 to
    // 203/256.
    auto copy = [&](const SdlTexture& t, const SDL_Rect& src, const SDL_Rect& dst, const Color4B& mod,
                    BlendMode blend) {
        DrawVertex c[4]; // bl, br, tl, tr
        const float x[2] = {float(dst.x), float(dst.x + dst.w)}, y[2] = {float(dst.y + dst.h), float(dst.y)};
        const float u[2] = {float(src.x) / kSize, float(src.x + src.w) / kSize};
        const float v[2] = {float(src.y + src.h) / kSize, float(src.y) / kSize};
        for (int k = 0; k < 4; ++k) {
            c[k].x = x[k % 2];
            c[k].y = y[k / 2];
            c[k].u = u[k % 2];
            c[k].v = v[k / 2];
            c[k].color = mod;
        }
        sink.quad(c[0], c[1], c[2], c[3], &t, blend);
    };
    const SDL_Rect whole{0, 0, kSize, kSize};
    // made tells whether the sink may do this copy itself; whether it then does also depends on
    // the modulation, which is worked out below.
    struct Case {
        const char* what;
        bool opaqueTexels;
        SDL_Rect src, dst;
        BlendMode blend;
        bool clipped; // to a rectangle across the copy
        bool made;    // by the sink
    };
    const Case cases[] = {
        {"unscaled", false, whole, whole, BlendMode::Normal, false, true},
        {"unscaled, clipped", false, whole, whole, BlendMode::Normal, true, true},
        {"opaque texels", true, {3, 5, 200, 180}, {40, 50, 200, 180}, BlendMode::Normal, false, true},
        {"added", false, whole, whole, BlendMode::Additive, false, true},
        {"replacing", false, {9, 0, 240, 256}, {0, 0, 240, 256}, BlendMode::Replace, false, true},
        {"scaled down", false, whole, {7, 11, 230, 199}, BlendMode::Normal, false, true},
        {"scaled up", false, {30, 40, 100, 61}, whole, BlendMode::Normal, false, true},
        {"stretched from one texel", false, {100, 9, 24, 1}, {20, 10, 24, 230}, BlendMode::Normal, false, true},
        {"scaled, added", false, {0, 0, 250, 130}, {0, 0, 256, 256}, BlendMode::Additive, false, true},
        {"scaled, replacing", true, {0, 0, 120, 120}, {60, 60, 108, 108}, BlendMode::Replace, false, true},
        {"scaled, clipped", false, whole, {7, 11, 230, 199}, BlendMode::Normal, true, false},
    };
    // The first leaves the texels as they are, the next ones change alpha only, colour only, then
    // both, and the last ones sit close to the ends of the range.
    const Color4B mods[] = {{255, 255, 255, 255}, {255, 255, 255, 187}, {255, 170, 40, 255}, {10, 60, 10, 255},
                            {200, 100, 50, 128},  {0, 0, 0, 1},         {254, 1, 128, 254}};
    auto drawn = [&](const Case& c, const Color4B& mod, bool byTheSink) {
        sink.setTargetPixels(byTheSink ? canvas->row(0) : nullptr, canvas->stride());
        // Reset for each drawing, so copiesMade covers the background copy and the tested copy and
        // nothing else.
        sink.resetCounts();
        sink.beginFrame(Color4B(0, 0, 0, 0));
        // The background replaces the target with its alpha, unmodulated and unscaled. SDL keeps
        // such a copy in both ways of drawing, so it does not add to copiesMade.
        copy(*below, whole, whole, Color4B(255, 255, 255, 255), BlendMode::Replace);
        const SDL_Rect clip{31, 17, 150, 201};
        // The clip is set only after the background has been sent, and is lifted again before the
        // flush.
        sink.setClip(c.clipped ? &clip : nullptr);
        copy(c.opaqueTexels ? *opaque : *translucent, c.src, c.dst, mod, c.blend);
        sink.setClip(nullptr);
        sink.flush();
        SDL_RenderFlush(renderer);
        return pixelsOf(*canvas);
    };
    for (const Case& c : cases)
        for (const Color4B& mod : mods) {
            SCOPED_TRACE(testing::Message() << c.what << ", modulated by " << int(mod.r) << "," << int(mod.g) << ","
                                            << int(mod.b) << "," << int(mod.a));
            const std::vector<uint32_t> bySdl = drawn(c, mod, false);
            EXPECT_EQ(sink.counts().copiesMade, 0u);
            const std::vector<uint32_t> bySink = drawn(c, mod, true);
            // The copies the sink is expected to take over: added ones, modulated ones, and scaled
            // blends of translucent texels. The unscaled case therefore counts 0 with plain white
            // and 1 with alpha 187.
            const bool generic = c.blend == BlendMode::Additive || !(mod == Color4B(255, 255, 255, 255))
                              || ((c.src.w != c.dst.w || c.src.h != c.dst.h) && c.blend == BlendMode::Normal
                                  && !c.opaqueTexels);
            EXPECT_EQ(sink.counts().copiesMade, c.made && generic ? 1u : 0u);
            std::size_t first = 0;
            // Looks for the first difference, so a failure names one pixel instead of printing two
            // lists of 65536 values. If there is none, first equals the size; the message that
            // indexes with it is only built on failure.
            while (first < bySdl.size() && bySdl[first] == bySink[first])
                ++first;
            EXPECT_EQ(first, bySdl.size()) << "first differing pixel " << first % kSize << "," << first / kSize
                                           << ": SDL " << std::hex << bySdl[first] << ", the sink " << bySink[first];
        }
    sink.clear();
    SDL_DestroyRenderer(renderer);
}

// What opaque drawing later covers is left out of the frame, and the picture stays the same
// to the bit: the clear under an opaque backdrop, a picture under an opaque panel, a veil and
// a sprite cut around the panel, a scroll view's clipped content behind it, and what shows
// through translucent layers.
TEST_F(SdlRendering, WhatLaterOpaqueDrawingCoversIsLeftOutAndThePictureStays)
{
    const std::string opaque = writeImage("opaque.png", 16, 16, [](int x, int y) {
        return Color4B(static_cast<uint8_t>(x * 16), static_cast<uint8_t>(y * 16), 90, 255);
    });
    const std::string soft = writeImage("soft.png", 16, 16, [](int x, int y) {
        return Color4B(200, static_cast<uint8_t>(x * 16), static_cast<uint8_t>(y * 16), static_cast<uint8_t>(60 + x * 10));
    });
    // Builds an equal tree on each call, so the frames with and without culling start from the
    // same scene.
    auto scene = [&] {
        Scene* s = Scene::create();
        Sprite* backdrop = Sprite::create(opaque);
        backdrop->setAnchorPoint(Vec2::ZERO);
        // Stretches 16 texels over the whole frame in each direction, so this opaque picture hides
        // the clear completely.
        backdrop->setScale(kWidth / 16.f, kHeight / 16.f);
        s->addChild(backdrop);
        Sprite* icon = Sprite::create(soft);
        icon->setPosition(30, 30);
        s->addChild(icon);
        ScrollView* view = ScrollView::create(Size(30, 20));
        view->setPosition(5, 5);
        view->addChild(box(kRed, 0, 0, 60, 60), 0, 1);
        s->addChild(view);
        // The veil covers the frame but is translucent, so nothing below it may be left out on its
        // account.
        LayerColor* veil = LayerColor::create(Color4B(0, 0, 0, 150));
        s->addChild(veil);
        Sprite* over = Sprite::create(soft);
        over->setPosition(52, 30);
        s->addChild(over);
        s->addChild(box(Color4B(40, 80, 120, 255), 20, 10, 40, 40)); // the opaque panel
        s->addChild(box(Color4B(250, 240, 10, 100), 10, 20, 60, 15)); // translucent, across it
        return s;
    };
    renderer()->sink().setCulling(false);
    draw(scene());
    const std::vector<uint32_t> reference = pixelsOf(canvas());
    // With culling off nothing may be counted, which shows that the reference was drawn in full.
    EXPECT_EQ(renderer()->sink().culled().commands, 0u);
    renderer()->sink().setCulling(true);
    draw(scene());
    EXPECT_EQ(pixelsOf(canvas()), reference);
    EXPECT_GE(renderer()->sink().culled().commands, 2u); // the clear and the scroll view's content
    // The clear alone accounts for exactly one frame of pixels, so a larger number means that
    // covered parts of other drawing were left out too.
    EXPECT_GT(renderer()->sink().culled().pixels, static_cast<uint64_t>(kWidth * kHeight));
}
