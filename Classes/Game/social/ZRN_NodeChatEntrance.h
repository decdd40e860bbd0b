#pragma once

#include "base/RefPtr.h"
#include "base/Types.h"
#include "framework/functions/ZRN_FunctionEntrance.h"

namespace engine
{
class Event;
class EventListenerTouchOneByOne;
class Menu;
class Sprite;
class Touch;
} // namespace engine

// The entrance of the chat: a button floating over the home screen that can be dragged
// anywhere, opens the chat window on a tap (a drag of at most 9 points) and pulses while any
// chat message is unread. Where the player left it is kept for the run.
//
// Layout "res/chat_node_btn.ccbi": m_pSprite (the picture; half its width is the touch
// radius), m_pMenu, m_pNodeSize (the size kept on screen). Timelines "active" and "noactive".
// Received: 12603, 12613 (redraws).
class ZRN_NodeChatEntrance : public ZRN_FunctionEntrance
{
public:
    static constexpr const char* kLayout = "res/chat_node_btn.ccbi";
    static constexpr int kTapDistance = 9;
    static constexpr float kBottomMargin = 100.f;
    static constexpr int kOffSceneZOrder = 100;

    static ZRN_NodeChatEntrance* create(ZRN_Function* function);
    ~ZRN_NodeChatEntrance() override;

    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;
    void onEnter() override;
    void onExit() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    // Opens the chat window on the main scene's chat layer, or over the running scene.
    void openChat();
    bool isDragging() const { return m_bDragging; }

    // The last position the player left a button at; both coordinates below 99 until then.
    static engine::Vec2 m_vPos;
    // The first position in a run: the right edge of a centred 640-point strip, 52 in, y 380.
    static engine::Vec2 defaultPosition();

private:
    ZRN_NodeChatEntrance();
    // The unread pulse: "active" again each time it ends while anything is unread, else
    // "noactive". It reads only the unread marks: the function table the gate reads may be
    // gone by the time a timeline ends (at logout).
    void pulse();

    bool m_bDragging;
    engine::Vec2 m_vStart;
    engine::Vec2 m_vLast;
    engine::RefPtr<engine::EventListenerTouchOneByOne> m_pListener;
    engine::RefPtr<engine::Sprite> m_pSprite;
    engine::RefPtr<engine::Menu> m_pMenu;
    engine::RefPtr<engine::Node> m_pNodeSize;
};
