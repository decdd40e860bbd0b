/*
 * Draws a sprite through a colour matrix held in m_filterMat. The create functions lead to an
 * initialiser, and initWithTexture gives the sprite its own program state and loads the current
 * matrix into it. draw only queues a custom command; onDraw later sets the uniform, applies the
 * state and draws the quad. setFilterMat keeps the member, the uniform and the pixel effect in
 * step.
 */
#include "framework/windows/FilterSprite.h"

#include "framework/windows/ZRN_QuadDraw.h"
#include "framework/windows/ZRN_SpriteCreation.h"

#include "scene/Director.h"
#include "sprites/SpriteFrame.h"
#include "sprites/SpriteFrameCache.h"
#include "textures/Texture.h"
#include "ui/GLCalls.h"
#include "ui/PixelEffect.h"
#include "ui/ProgramState.h"
#include "ui/RecordingRenderer.h"
#include "ui/ShaderProgram.h"

using namespace engine;

// The uniform name "fiterMat" has to match kMatrixUniform letter for letter, or the matrix never
// reaches the shader.
const char* const FilterSprite::kFragmentSource = R"(#ifdef GL_ES
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_fragmentColor;
uniform mat4 fiterMat;
void main(void)
{
    vec4 value = v_fragmentColor * texture2D(u_texture, v_texCoord);
    gl_FragColor = fiterMat * value;
}
)";

FilterSprite* FilterSprite::create()
{
    return initialisedSprite(new FilterSprite(), [](FilterSprite* s) { return s->init(); });
}

FilterSprite* FilterSprite::create(const std::string& file)
{
    return initialisedSprite(new FilterSprite(), [&file](FilterSprite* s) { return s->initWithFile(file); });
}

FilterSprite* FilterSprite::create(const std::string& file, const Rect& rect)
{
    return initialisedSprite(new FilterSprite(), [&file, &rect](FilterSprite* s) { return s->initWithFile(file, rect); });
}

FilterSprite* FilterSprite::createWithTexture(Texture* texture)
{
    return initialisedSprite(new FilterSprite(), [texture](FilterSprite* s) {
        // A null texture makes the initialiser fail before its size is read.
        return texture &&
               s->initWithTexture(texture, Rect(0.f, 0.f, static_cast<float>(texture->getPixelsWide()),
                                                 static_cast<float>(texture->getPixelsHigh())), false);
    });
}

FilterSprite* FilterSprite::createWithTexture(Texture* texture, const Rect& rect, bool rotated)
{
    return initialisedSprite(new FilterSprite(), 
        [texture, &rect, rotated](FilterSprite* s) { return s->initWithTexture(texture, rect, rotated); });
}

FilterSprite* FilterSprite::createWithSpriteFrame(SpriteFrame* frame)
{
    if (!frame)
        return nullptr;
    return initialisedSprite(new FilterSprite(), [frame](FilterSprite* s) { return s->initWithSpriteFrame(frame); });
}

FilterSprite* FilterSprite::createWithSpriteFrameName(const std::string& name)
{
    // An unknown name that yields a null frame gives a null sprite through the check in
    // createWithSpriteFrame.
    return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

bool FilterSprite::initWithTexture(Texture* texture, const Rect& rect, bool rotated)
{
    if (!Sprite::initWithTexture(texture, rect, rotated))
        return false;
    ShaderProgram* program = ShaderProgram::createWithByteArrays(ShaderProgram::kPositionTextureColorVert, kFragmentSource);
    // A state of its own is needed because the matrix is stored in it: with a shared state,
    // greying one sprite would grey the others. If the program does not build, the initialiser
    // still succeeds.
    if (program && program->link())
        setProgramState(ProgramState::create(program));
    // Run after the state is replaced, so a matrix chosen earlier also reaches the new one.
    setFilterMat(m_filterMat);
    return true;
}

void FilterSprite::draw(Renderer* renderer, const Mat4& transform)
{
    RecordingRenderer* recorder = RecordingRenderer::from(renderer);
    if (!recorder)
        return;
    m_customCommand.init(getGlobalZOrder());
    // The transform is captured by value because the command may run after draw has returned. The
    // sprite itself is captured by pointer and must stay alive until then.
    m_customCommand.func = [this, transform] { onDraw(transform, 0); };
    recorder->addCommand(&m_customCommand);
}

void FilterSprite::onDraw(const Mat4& transform, uint32_t)
{
    ProgramState* state = getProgramState();
    if (!state)
        return;
    // Set before apply, so the quad is drawn with the matrix as it is at this moment, not as it
    // was when the command was queued.
    state->setUniformMat4(kMatrixUniform, m_filterMat);
    state->apply(transform);
    GLCalls::blendFunc(getBlendFunc().src, getBlendFunc().dst);
    drawSpriteQuad(getTexture());
    if (RecordingRenderer* recorder = RecordingRenderer::from(Director::getInstance()->getRenderer()))
    {
        // The quad is drawn directly, so its one batch and four vertices are added to the
        // statistics by hand.
        recorder->addDrawnBatches(1);
        recorder->addDrawnVertices(4);
    }
}

void FilterSprite::setFilterMat(const Mat4& matrix)
{
    m_filterMat = matrix;
    if (ProgramState* state = getProgramState())
    {
        state->setUniformMat4(kMatrixUniform, m_filterMat);
        // The identity changes no colour, so it is passed on as an empty pixel effect.
        state->setPixelEffect(m_filterMat.isIdentity() ? PixelEffect() : PixelEffect::colorMatrix(m_filterMat));
    }
}

void FilterSprite::setGray(bool grey)
{
    // Switching grey off sets the identity; a matrix set earlier through setFilterMat is not
    // restored.
    setFilterMat(grey ? PixelEffect::greyMatrix() : Mat4::identity());
}
