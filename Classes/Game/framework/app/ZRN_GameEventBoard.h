#ifndef ZRN_FRAMEWORK_ZRN_GAMEEVENTBOARD_H
#define ZRN_FRAMEWORK_ZRN_GAMEEVENTBOARD_H

#include "framework/tables/ZRN_Singleton.h"

#include "events/EventKeyboard.h"

namespace engine
{
class Event;
class Scene;
} // namespace engine

// The hardware back key: on the own-account channel every scene gets a key listener, and the
// back key offers to quit the game in an exit box. Made on the first scene change and kept for
// the process; the box's mark lives with it, so a box left open across a scene change still
// keeps a second one from opening. Main thread.
class ZRN_GameEventBoard : public ZRN_Singleton<ZRN_GameEventBoard>
{
public:
    // Adds a key listener to the scene (it ends with the scene); nothing for a null scene or
    // when the SDK object is not the app store's.
    void attachScene(engine::Scene* scene);
    void onKeyPressed(engine::EventKeyboard::KeyCode code, engine::Event* event);
    // The back key opens the exit box unless one is open.
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event);

    bool isExitBoxShown() const { return m_bExitBoxShown; }

private:
    // The box went: the guide hears clicks again.
    void closeExitBox();

    bool m_bExitBoxShown = false;
};

// The engine's scene-change hook: every new scene is attached to the board.
void onNewScene(engine::Scene* scene);

#endif
