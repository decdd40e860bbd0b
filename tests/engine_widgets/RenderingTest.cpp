/*
 * Checks drawing through recorded state instead of pixels. A frame run through a recording
 * renderer is compared as a list of sorted commands, and raw GL calls as a list of names and
 * arguments. The other tests create one object each, drive it directly and read its state back:
 * uniforms, render texture counters, the visible part of a progress bar, stencil membership and
 * particle flags. Creation failures are covered too, and some give null while others give an
 * object marked as not loaded.
 */
#include <gtest/gtest.h>

#include <memory>

#include "WidgetFixture.h"
#include "base/Log.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "sprites/Sprite.h"
#include "ui/ClippingNode.h"
#include "ui/CustomCommand.h"
#include "ui/DrawNode.h"
#include "ui/GLCalls.h"
#include "ui/ParticleSystem.h"
#include "ui/ProgramState.h"
#include "ui/ProgressTimer.h"
#include "ui/RecordingRenderer.h"
#include "ui/RenderTexture.h"
#include "ui/ShaderProgram.h"

using namespace engine;

namespace {

// A node drawing itself through a custom command that writes to a log.
class Marker : public Node {
public:
    static Marker* create(std::vector<std::string>* log, const char* name, float z) {
        Marker* m = new Marker();
        m->init();
        m->m_log = log;
        m->m_name = name;
        m->setGlobalZOrder(z);
        m->autorelease();
        return m;
    }
    // Only queues work: the name reaches the log when the renderer runs the command, after
    // sorting. With another kind of renderer nothing is queued and the log stays empty.
    void draw(Renderer* renderer, const Mat4&) override {
        if (auto* r = RecordingRenderer::from(renderer)) {
            m_command.init(getGlobalZOrder());
            // The command is a member because its address is handed to the renderer and its
            // function captures this, so both must still exist when the queue runs.
            m_command.func = [this] { m_log->push_back(m_name); };
            r->addCommand(&m_command);
        }
    }

private:
    // Borrowed from the test, whose vector must outlive the frames in which this node draws.
    std::vector<std::string>* m_log = nullptr;
    std::string m_name;
    CustomCommand m_command;
};

}  // namespace

using Rendering = WidgetFixture;

TEST_F(Rendering, CommandsRunInGlobalZOrderAndSpritesAreRecorded) {
    // Must be in place before the frame runs, since Marker::draw adds nothing to a renderer that
    // is not a recording one.
    director()->setRenderer(std::make_unique<RecordingRenderer>());
    Scene* scene = runScene();
    std::vector<std::string> log;
    scene->addChild(Marker::create(&log, "top", 5));
    scene->addChild(Marker::create(&log, "bottom", -1));
    scene->addChild(Sprite::create("images/rgba_64x32.png"));
    runFrames(1);
    // "top" was added first, so child order would give the reverse; z -1 running before z 5 shows
    // the sort at work.
    EXPECT_EQ(log, (std::vector<std::string>{"bottom", "top"}));
    auto* r = RecordingRenderer::from(director()->getRenderer());
    // Only the sprite's quad counts as a batch, with four vertices; the two custom commands add
    // none.
    EXPECT_EQ(r->getDrawnBatches(), 1u);
    EXPECT_EQ(r->getDrawnVertices(), 4u);
    ASSERT_EQ(r->getRecords().size(), 3u);
    // The sprite was given no z of its own and sorts between -1 and 5, which puts its record at
    // index 1.
    EXPECT_EQ(r->getRecords()[1].type, RenderCommand::Type::Triangles);
    EXPECT_EQ(r->getRecords()[1].texture->getPixelsWide(), 64);
}

TEST_F(Rendering, ProgramsReadTheirUniformsAndStatesKeepValues) {
    const std::string frag =
        "uniform vec3 u_outlineColor;\nuniform float u_radius;\nuniform mediump float u_threshold;\nvoid main() {}\n";
    ShaderProgram* p = ShaderProgram::createWithByteArrays(ShaderProgram::kPositionTextureColorNoMvpVert, frag);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->link());
    EXPECT_EQ(p->getUniforms().at("u_outlineColor"), "vec3");
    // The declaration says "mediump float": the precision qualifier is skipped and only the type
    // is kept.
    EXPECT_EQ(p->getUniforms().at("u_threshold"), "float");
    ProgramState* s = ProgramState::getOrCreateWithProgram(p);
    // One program has one shared state here, so a value set through either pointer is seen through
    // both.
    EXPECT_EQ(ProgramState::getOrCreateWithProgram(p), s);
    s->setUniformVec3("u_outlineColor", 1.0f, 0.2f, 0.3f);
    s->setUniformFloat("u_radius", 0.001f);
    EXPECT_EQ(s->getUniform("u_outlineColor")->values, (std::vector<float>{1.0f, 0.2f, 0.3f}));
    EXPECT_EQ(s->getUniform("nope"), nullptr);
    s->apply(Mat4::translation(1, 2));
    EXPECT_EQ(s->getApplyCount(), 1u);

    // Swallows what the two failing creations log; the default sink must come back afterwards, as
    // the sink is shared by the whole process.
    Log::setSink([](LogLevel, const std::string&) {});
    EXPECT_EQ(ShaderProgram::createWithByteArrays("", frag), nullptr);
    EXPECT_EQ(ShaderProgram::createWithFilenames("shaders/none.vsh", "shaders/none.fsh"), nullptr);
    Log::resetSink();

    // The call list is static and may hold earlier calls, so it is emptied to make the count of
    // two exact.
    GLCalls::clear();
    GLCalls::colorMask(false, false, false, true);
    GLCalls::drawArrays(5, 0, 4);
    ASSERT_EQ(GLCalls::getCalls().size(), 2u);
    // Integer arguments are kept as floats, so calls of different signatures fit one list type.
    EXPECT_EQ(GLCalls::getCalls()[1].args, (std::vector<float>{5, 0, 4}));
}

TEST_F(Rendering, RenderTexturesCountWhatIsDrawnIntoThem) {
    RenderTexture* rt = RenderTexture::create(640, 1136);
    ASSERT_NE(rt, nullptr);
    EXPECT_TRUE(rt->getSprite()->isFlippedY());
    EXPECT_EQ(rt->getSprite()->getTexture(), rt->getTexture());
    EXPECT_EQ(rt->getTexture()->getPixelsHigh(), 1136);
    Sprite* cut = Sprite::create("images/rgba_64x32.png");
    // Drawing has to sit between begin and end. The node is counted by the texture, while its
    // batch lands in the texture's own renderer, not the director's.
    rt->beginWithClear(0, 0, 0, 0.7f);
    rt->render(cut);
    rt->end();
    EXPECT_EQ(rt->getClearCount(), 1u);
    EXPECT_FLOAT_EQ(rt->getClearColor().a, 0.7f);
    EXPECT_EQ(rt->getDrawnNodeCount(), 1u);
    EXPECT_EQ(rt->getRenderer()->getDrawnBatches(), 1u);
    // A zero width is refused with null.
    EXPECT_EQ(RenderTexture::create(0, 10), nullptr);
}

TEST_F(Rendering, ProgressBarsShowTheirPartFromTheMidpoint) {
    ProgressTimer* bar = ProgressTimer::create(Sprite::create("images/rgba_64x32.png"));
    ASSERT_NE(bar, nullptr);
    bar->setType(ProgressTimer::Type::Bar);
    bar->setMidpoint(Vec2(0, 1));
    // A change rate of (1, 0) lets only the width follow the percentage, so the height stays 32
    // throughout.
    bar->setBarChangeRate(Vec2(1, 0));
    struct Case {
        float percentage;
        Rect visible;
    };
    // The width is 64 times the percentage: 40 gives 25.6. A value of 150 is clamped to 100 and
    // shows the full 64.
    for (const Case& c : {Case{0, Rect(0, 0, 0, 32)}, Case{40, Rect(0, 0, 25.6f, 32)}, Case{100, Rect(0, 0, 64, 32)},
                          Case{150, Rect(0, 0, 64, 32)}}) {
        bar->setPercentage(c.percentage);
        const Rect r = bar->getVisibleRect();
        EXPECT_NEAR(r.size.width, c.visible.size.width, 1e-3) << c.percentage;
        EXPECT_NEAR(r.size.height, c.visible.size.height, 1e-3) << c.percentage;
        // Midpoint x is 0, so the left edge stays fixed while the right one moves.
        EXPECT_FLOAT_EQ(r.origin.x, 0);
    }
    EXPECT_FLOAT_EQ(bar->getPercentage(), 100);
    bar->setMidpoint(Vec2(0.5f, 0.5f));
    bar->setBarChangeRate(Vec2(1, 0));
    bar->setPercentage(50);
    // Half of 64 is 32 wide, and the 32 left over splits evenly, leaving 16 on the left.
    EXPECT_NEAR(bar->getVisibleRect().origin.x, 16, 1e-3);  // grows both ways from the middle
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
}

TEST_F(Rendering, ClippingStencilsFollowTheSceneAndDrawNodesKeepShapes) {
    Scene* scene = runScene();
    DrawNode* mask = DrawNode::create();
    mask->drawSolidRect(Vec2(0, 0), Vec2(50, 50), Color4F(1, 1, 1, 1));
    const Vec2 tri[3] = {Vec2(100, 0), Vec2(200, 0), Vec2(150, 100)};
    mask->drawPolygon(tri, 3, Color4F(1, 0, 0, 0.5f), 1, Color4F(0, 0, 0, 1));
    EXPECT_TRUE(mask->coversPoint(Vec2(25, 25)));
    // At y 50 the triangle spans x 125 to 175, so 150 is inside; x 75 lies in the gap between the
    // rectangle and the triangle.
    EXPECT_TRUE(mask->coversPoint(Vec2(150, 50)));
    EXPECT_FALSE(mask->coversPoint(Vec2(75, 25)));
    ClippingNode* clip = ClippingNode::create(mask);
    clip->setInverted(true);
    clip->setAlphaThreshold(0.5f);
    // The stencil belongs to the clipping node without running by itself; it enters and leaves the
    // running state together with its owner.
    EXPECT_FALSE(mask->isRunning());
    scene->addChild(clip);
    EXPECT_TRUE(mask->isRunning());
    clip->removeFromParent();
    EXPECT_FALSE(mask->isRunning());
    EXPECT_TRUE(clip->isInverted());
}

TEST_F(Rendering, ParticleSystemsReadTheirFileAndRecordResetAndStop) {
    ParticleSystem* fire = ParticleSystem::create("particles/fire.plist");
    EXPECT_TRUE(fire->isLoaded());
    EXPECT_EQ(fire->getTotalParticles(), 40);
    EXPECT_FLOAT_EQ(fire->getDuration(), -1);
    EXPECT_EQ(fire->getTextureFile(), "fire.png");
    fire->stopSystem();
    EXPECT_FALSE(fire->isActive());
    fire->resetSystem();
    EXPECT_TRUE(fire->isActive());
    // Only the explicit reset is counted, not the start at creation.
    EXPECT_EQ(fire->getResetCount(), 1u);
    Log::setSink([](LogLevel, const std::string&) {});
    ParticleSystem* none = ParticleSystem::create("particles/none.plist");
    Log::resetSink();
    // A missing file still gives a usable pointer, so callers must ask isLoaded instead of testing
    // for null.
    ASSERT_NE(none, nullptr);
    EXPECT_FALSE(none->isLoaded());
}
