/*
 * Builds a shader program from a fragment file and keeps it usable when the renderer is recreated.
 * initGLProgramState stores both the program state and the fragment source; the listener
 * registered in the constructor later feeds that source to rebuildProgram, so the file is not read
 * again.
 */
#include "framework/windows/Effect.h"

#include "events/EventDispatcher.h"
#include "events/EventListenerCustom.h"
#include "platform/FileUtils.h"
#include "scene/Director.h"
#include "ui/ProgramState.h"
#include "ui/ShaderProgram.h"

using namespace engine;

Effect::Effect()
{
    m_pDispatcher = Director::getInstance()->getEventDispatcher();
    // The callback captures this, so the destructor has to remove the listener before the effect
    // goes.
    m_pBackgroundListener = EventListenerCustom::create(kRendererRecreatedEvent, [this](EventCustom*) { rebuildProgram(); });
    m_pDispatcher->addEventListenerWithFixedPriority(m_pBackgroundListener.get(), -1);
}

Effect::~Effect()
{
    m_pDispatcher->removeEventListener(m_pBackgroundListener.get());
}

void Effect::setTarget(EffectSprite*) {}

void Effect::rebuildProgram()
{
    // The event can arrive before initGLProgramState has succeeded, and then there is nothing to
    // rebuild.
    if (!m_pProgramState)
        return;
    ShaderProgram* program = m_pProgramState->getProgram();
    // The same program object is refilled, so the program state that sprites hold stays valid.
    // Linking must come after the sources are set and before the uniforms are updated.
    program->reset();
    program->initWithByteArrays(ShaderProgram::kPositionTextureColorNoMvpVert, m_strFragSource);
    program->link();
    program->updateUniforms();
}

bool Effect::initGLProgramState(const std::string& fragmentFile)
{
    FileUtils* files = FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(fragmentFile);
    if (path.empty())
        return false;
    const std::string source = files->getStringFromFile(path);
    ShaderProgram* program = ShaderProgram::createWithByteArrays(ShaderProgram::kPositionTextureColorNoMvpVert, source);
    if (!program || !program->link())
        return false;
    m_strFragSource = source;
    m_pProgramState = ProgramState::getOrCreateWithProgram(program);
    return m_pProgramState != nullptr;
}
