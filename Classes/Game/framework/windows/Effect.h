#ifndef ZRN_FRAMEWORK_EFFECT_H
#define ZRN_FRAMEWORK_EFFECT_H

#include "base/Ref.h"
#include "base/RefPtr.h"

#include <string>

namespace engine
{
class EventDispatcher;
class EventListenerCustom;
class ProgramState;
} // namespace engine

class EffectSprite;

// A shader effect: a program of the engine's position-texture-colour vertex shader (without
// model-view-projection) and a fragment shader read from a file, rebuilt when the renderer
// recreates its GL context ("event_renderer_recreated"). Sprites draw with its program state.
class Effect : public engine::Ref
{
public:
    static constexpr const char* kRendererRecreatedEvent = "event_renderer_recreated";

    ~Effect() override;

    // Called when a sprite makes this its effect; nothing here.
    virtual void setTarget(EffectSprite* sprite);

    // Reads the fragment shader and makes the program state; false when there is none.
    bool initGLProgramState(const std::string& fragmentFile);
    engine::ProgramState* getGLProgramState() const { return m_pProgramState.get(); }

protected:
    Effect();

private:
    void rebuildProgram();

    engine::RefPtr<engine::ProgramState> m_pProgramState;
    std::string m_strFragSource;
    engine::RefPtr<engine::EventListenerCustom> m_pBackgroundListener;
    engine::RefPtr<engine::EventDispatcher> m_pDispatcher;
};

#endif
