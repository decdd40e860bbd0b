/*
 * Checks the shader effects and the layers that filter touches. The effect tests read an effect's
 * GL uniform and the PixelEffect value kept beside it on the same program state, because both have
 * to agree. The touch tests put a layer and a TouchCounter on one scene, send taps or swipes
 * through the fixture, and learn from the counter whether a touch was claimed or passed on. Both
 * suites are aliases of IconsFixture.
 */
#include "IconsFixture.h"
#include "TouchCounter.h"

#include "framework/windows/EffectOutline.h"
#include "framework/windows/EffectSprite.h"
#include "framework/windows/FilterSprite.h"
#include "framework/windows/ZRN_FlipWindow.h"
#include "framework/windows/ZRN_LayerTutorialUnTouchable.h"
#include "framework/windows/ZRN_RenderLayer.h"
#include "framework/windows/ZRN_TouchLayer.h"

#include "platform/FileUtils.h"
#include "sprites/SpriteFrameCache.h"
#include "ui/PixelEffect.h"
#include "ui/ProgramState.h"
#include "ui/RenderTexture.h"
#include "ui/ShaderProgram.h"

#include <gtest/gtest.h>

using namespace engine;

namespace
{
// An effect that counts the sprites it is given to.
class CountingEffect : public Effect
{
public:
    // The program state is set up here because a sprite takes over the state of its effect. The
    // result is autoreleased, so the caller holds no reference of its own.
    static CountingEffect* make()
    {
        auto* effect = new CountingEffect();
        effect->initGLProgramState(EffectOutline::kShaderFile);
        effect->autorelease();
        return effect;
    }
    void setTarget(EffectSprite*) override { ++targets; }
    int targets = 0;
};

SpriteFrame* iconFrame()
{
    // The sheet has to be in the cache before the lookup, which goes by frame name alone.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/icons.plist");
    return SpriteFrameCache::getInstance()->getSpriteFrameByName("icon_back_2.png");
}
} // namespace

using EffectsTest = IconsFixture;

TEST_F(EffectsTest, TheGreyMatrixTurnsATexelGreyAndTheIdentityRestoresIt)
{
    const Color4F green(0.f, 1.f, 0.f, 1.f);
    // Pure green leaves only the green weight: 0.59 * 1 in each colour channel, while alpha passes
    // through as 1.
    const Color4F grey = PixelEffect::applyColorMatrix(PixelEffect::greyMatrix(), green);
    EXPECT_FLOAT_EQ(grey.r, 0.59f);
    EXPECT_FLOAT_EQ(grey.g, 0.59f);
    EXPECT_FLOAT_EQ(grey.b, 0.59f);
    EXPECT_FLOAT_EQ(grey.a, 1.f);
    const Color4F texel(0.2f, 0.4f, 0.6f, 0.5f);
    const Color4F same = PixelEffect::applyColorMatrix(Mat4::identity(), texel);
    // Exact comparison is possible because the identity only multiplies by one and adds zeros.
    EXPECT_EQ(same.r, texel.r);
    EXPECT_EQ(same.g, texel.g);
    EXPECT_EQ(same.b, texel.b);
    EXPECT_EQ(same.a, texel.a);
    // Columns are input channels: red adds 0.3 to each output colour.
    const Mat4 m = PixelEffect::greyMatrix();
    // With four entries to a column, index 3 is red's share of alpha, index 4 starts green's
    // column and index 15 carries alpha to alpha.
    EXPECT_FLOAT_EQ(m.m[0], 0.3f);
    EXPECT_FLOAT_EQ(m.m[3], 0.f);
    EXPECT_FLOAT_EQ(m.m[4], 0.59f);
    EXPECT_FLOAT_EQ(m.m[15], 1.f);
}

TEST_F(EffectsTest, FilterSpritesCarryTheirMatrixAsUniformAndPixelEffect)
{
    // A null frame or an unknown name yields no sprite at all, so callers must check the result.
    EXPECT_EQ(FilterSprite::createWithSpriteFrame(nullptr), nullptr);
    EXPECT_EQ(FilterSprite::createWithSpriteFrameName("no_such_frame.png"), nullptr);
    FilterSprite* sprite = FilterSprite::createWithSpriteFrame(iconFrame());
    ASSERT_NE(sprite, nullptr);
    ProgramState* state = sprite->getProgramState();
    ASSERT_NE(state, nullptr);
    EXPECT_TRUE(state->getProgram()->hasUniform(FilterSprite::kMatrixUniform));
    EXPECT_EQ(state->getPixelEffect().kind, PixelEffect::Kind::None);

    sprite->setGray(true);
    EXPECT_EQ(state->getPixelEffect(), PixelEffect::colorMatrix(PixelEffect::greyMatrix()));
    const ProgramState::Uniform* uniform = state->getUniform(FilterSprite::kMatrixUniform);
    ASSERT_NE(uniform, nullptr);
    // Entry 4 is green's weight for red, the same position as m[4] in the matrix, so the uniform
    // is uploaded in the matrix's own order.
    EXPECT_FLOAT_EQ(uniform->values.at(4), 0.59f);
    // Switching grey off goes back to no pixel effect, not to a colour matrix that happens to be
    // the identity.
    sprite->setGray(false);
    EXPECT_EQ(state->getPixelEffect().kind, PixelEffect::Kind::None);

    // With a shared program state, greying one icon would grey every other sprite that uses it.
    FilterSprite* other = FilterSprite::createWithSpriteFrame(iconFrame());
    EXPECT_NE(other->getProgramState(), state) << "each sprite its own matrix";
}

TEST_F(EffectsTest, TheSameDefaultEffectTwiceIsNotGivenTheSpriteAgain)
{
    EffectSprite* sprite = EffectSprite::create(iconFrame());
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(EffectSprite::create(nullptr), nullptr);
    CountingEffect* effect = CountingEffect::make();
    // The second call passes the same pointer and must stop before setTarget, so the count stays
    // at 1.
    sprite->setDefaultEffect(effect);
    sprite->setDefaultEffect(effect);
    EXPECT_EQ(effect->targets, 1);
    EXPECT_EQ(sprite->getProgramState(), effect->getGLProgramState());
}

TEST_F(EffectsTest, TheOutlineEffectNeedsItsShader)
{
    EffectOutline* outline = EffectOutline::create();
    ASSERT_NE(outline, nullptr);
    ProgramState* state = outline->getGLProgramState();
    EXPECT_TRUE(state->getProgram()->hasUniform("u_outlineColor"));
    EXPECT_EQ(state->getUniform("u_outlineColor")->values, (std::vector<float>{1.0f, 0.2f, 0.3f}));
    EXPECT_FLOAT_EQ(state->getUniform("u_threshold")->values.at(0), 1.75f);
    EXPECT_EQ(state->getPixelEffect().kind, PixelEffect::Kind::Outline);

    // With the resource root moved to the writable directory and no search paths, the shader file
    // can't be found and create returns null. This has to come last in the test; SetUp sets the
    // root again for the next one.
    FileUtils::getInstance()->setDefaultResourceRootPath(writablePath());
    FileUtils::getInstance()->setSearchPaths({});
    EXPECT_EQ(EffectOutline::create(), nullptr);
}

TEST_F(EffectsTest, TheCoverShowsARenderTextureOfTheWindowsSize)
{
    Sprite* target = Sprite::create();
    ZRN_RenderLayer::setFileAndPos(target, iconFrame(), Vec2(100.f, 200.f), 1.5f);
    ASSERT_NE(target->getTexture(), nullptr);
    // The texture rectangle is the full 640 by 1136 window; neither the position nor the 1.5 scale
    // changes it. The sprite is flipped because GL render textures have their origin at the
    // bottom.
    EXPECT_EQ(target->getTextureRect(), Rect(0.f, 0.f, 640.f, 1136.f));
    EXPECT_TRUE(target->isFlippedY());
    // A null target must simply be ignored; the check is that the call returns.
    ZRN_RenderLayer::setFileAndPos(nullptr, iconFrame(), Vec2(), 1.f);
}

using TouchLayersTest = IconsFixture;

TEST_F(TouchLayersTest, TheGuideHoleLetsTouchesThroughOnlyInsideItsCircleOrRectangle)
{
    ZRN_LayerTutorialUnTouchable* fresh = ZRN_LayerTutorialUnTouchable::create(640.f, 1136.f);
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->isInHole(Vec2(0.f, 0.f)));

    ZRN_LayerTutorialUnTouchable* circle = ZRN_LayerTutorialUnTouchable::create(640.f, 1136.f);
    circle->setCenter(Vec2(100.f, 100.f));
    circle->setRadius(40.f);
    // The hole lies outside the layer's own 100 by 100 size, so the hole test does not depend on
    // the layer's bounds. A 200 by 100 area centred on (300, 300) spans x 200 to 400 and y 250 to
    // 350.
    ZRN_LayerTutorialUnTouchable* box = ZRN_LayerTutorialUnTouchable::create(100.f, 100.f);
    box->setCenter(Vec2(300.f, 300.f));
    box->setAreaSize(Size(200.f, 100.f));
    box->setUseAreaSize(true);
    // The circle excludes its rim: a point exactly 40 from the centre is blocked, 39.9 passes. The
    // rectangle includes its edges, so both corners (200, 250) and (400, 350) pass.
    const struct
    {
        ZRN_LayerTutorialUnTouchable* layer;
        Vec2 point;
        bool through;
    } cases[] = {
        {circle, Vec2(139.9f, 100.f), true}, {circle, Vec2(140.f, 100.f), false}, {circle, Vec2(100.f, 100.f), true},
        {box, Vec2(200.f, 250.f), true},     {box, Vec2(400.f, 350.f), true},     {box, Vec2(199.f, 300.f), false},
        {box, Vec2(300.f, 351.f), false},    {box, Vec2(300.f, 300.f), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.layer->isInHole(c.point), c.through) << c.point.x << "," << c.point.y;
}

TEST_F(TouchLayersTest, OnTheSceneTheBlockerPassesOnlyTheHolesTouchesToWhatLiesBelow)
{
    TouchCounter* below = TouchCounter::create();
    scene()->addChild(below);
    ZRN_LayerTutorialUnTouchable* blocker = ZRN_LayerTutorialUnTouchable::create(100.f, 100.f);
    blocker->setCenter(Vec2(320.f, 568.f));
    blocker->setRadius(50.f);
    scene()->addChild(blocker);
    // This point is 32 above the centre, within the radius of 50, so the counter below receives
    // it.
    tap(Vec2(320.f, 600.f));
    EXPECT_EQ(below->touches, 1);
    tap(Vec2(20.f, 20.f)); // far outside the layer itself: still claimed
    EXPECT_EQ(below->touches, 1);
}

TEST_F(TouchLayersTest, ATouchLayerClaimsOnlyItsRectangle)
{
    TouchCounter* below = TouchCounter::create();
    scene()->addChild(below);
    ZRN_TouchLayer* layer = ZRN_TouchLayer::create();
    layer->setContentSize(Size(100.f, 100.f));
    // The layer covers 50 to 150 on both axes. The tap on the corner (150, 150) is still claimed,
    // one at x 151 is not.
    layer->setPosition(Vec2(50.f, 50.f));
    scene()->addChild(layer);
    tap(Vec2(150.f, 150.f));
    EXPECT_EQ(below->touches, 0);
    tap(Vec2(151.f, 100.f));
    EXPECT_EQ(below->touches, 1);
}

TEST_F(TouchLayersTest, SwipesLongerThanTheDeltaCallTheirDirectionsCallback)
{
    ZRN_FlipWindow* flip = ZRN_FlipWindow::create();
    scene()->addChild(flip);
    std::vector<std::string> calls;
    flip->setCallBack([&calls](Ref*) { calls.push_back("right"); }, [&calls](Ref*) { calls.push_back("left"); });
    auto swipe = [this](float from, float to) {
        touchBegan(Vec2(from, 500.f));
        touchMoved(Vec2(to, 500.f));
        touchEnded(Vec2(to, 500.f));
    };
    // Moving 101 to the right fires, exactly 100 does not, and 101 to the left fires the other
    // callback. A finished swipe puts the start back to -1.
    swipe(50.f, 151.f);
    swipe(50.f, 150.f);
    swipe(200.f, 99.f);
    EXPECT_EQ(calls, (std::vector<std::string>{"right", "left"}));
    EXPECT_FLOAT_EQ(flip->getStart().x, -1.f);

    // Ending outside the layer changes nothing: the start stays armed.
    flip->setContentSize(Size(300.f, 1136.f));
    // The touch travels 350 but ends at x 450, beyond the layer's new width of 300, so no callback
    // runs.
    swipe(100.f, 450.f);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_FLOAT_EQ(flip->getStart().x, 100.f);
    TouchCounter* below = TouchCounter::create();
    // The order of -1 puts the counter under the flip window, so it sees the touch only if the
    // window does not swallow it.
    scene()->addChild(below, -1);
    swipe(10.f, 20.f);
    EXPECT_EQ(below->touches, 1) << "the swipe detector lets the touch through";
}
