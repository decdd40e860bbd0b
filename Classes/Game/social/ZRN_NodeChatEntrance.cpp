/*
 * Drives a floating button that opens the chat, follows a drag and animates while messages are
 * unread. Began claims a touch near the button, moved shifts the button along with it, and ended
 * tells a tap from a drag and pulls the button back inside its parent. The position is also
 * written to the static m_vPos, so an entrance created later starts where the former one was left.
 * Independently of touches, the two registered messages request a redraw, and onResetWnd restarts
 * the animation from the unread marks.
 */
#include "social/ZRN_NodeChatEntrance.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "events/EventDispatcher.h"
#include "events/EventListenerTouchOneByOne.h"
#include "events/Touch.h"
#include "framework/app/ZRN_SceneMain.h"
#include "framework/functions/ZRN_Function.h"
#include "framework/windows/ZRN_Window.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "social/ZRN_ChatFriendDataSource.h"
#include "sprites/Sprite.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"

namespace
{
constexpr uint16_t kTalkPush = 12603;
constexpr uint16_t kOfflineReply = 12613;

float between(const engine::Vec2& a, const engine::Vec2& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

bool anyUnread()
{
    // The values are tested, not the size of the map, so an entry whose mark is false does not
    // count as unread.
    for (const auto& mark : ZRN_ChatFriendDataSource::mapNewMsg)
        if (mark.second)
            return true;
    return false;
}
} // namespace

engine::Vec2 ZRN_NodeChatEntrance::m_vPos(-100.f, -100.f);

ZRN_NodeChatEntrance::ZRN_NodeChatEntrance()
    : m_bDragging(false)
{
    m_szResPath = kLayout;
    msgRegister(kTalkPush);
    msgRegister(kOfflineReply);
}

ZRN_NodeChatEntrance::~ZRN_NodeChatEntrance()
{
    // The completion callback holds a plain this, so it must not outlive the button.
    if (engine::AnimationManager* timelines = getAnimationManager())
        timelines->setAnimationCompletedCallback(nullptr);
}

ZRN_NodeChatEntrance* ZRN_NodeChatEntrance::create(ZRN_Function* function)
{
    ZRN_NodeChatEntrance* entrance = new (std::nothrow) ZRN_NodeChatEntrance();
    if (!entrance)
        return nullptr;
    entrance->setFunctionInterface(function);
    return initialised(entrance);
}

bool ZRN_NodeChatEntrance::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(name, node, m_pSprite);
    ZRN_ASSIGN_MEMBER(name, node, m_pMenu);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeSize);
    return ZRN_FunctionEntrance::doAssignCCBMember(target, name, node);
}

engine::Vec2 ZRN_NodeChatEntrance::defaultPosition()
{
    const float width = engine::Director::getInstance()->getWinSize().width;
    // For a width of 1136 the strip leaves 248 on each side, so x is 1136 - 248 - 52 = 836; for a
    // width of 640 it is 588.
    return engine::Vec2(width - (width - 640.f) / 2.f - 52.f, 380.f);
}

void ZRN_NodeChatEntrance::onFinishedInitialize()
{
    // Both coordinates must be below 99 for the default to apply, so a button left at (50, 300)
    // returns there. In a parent tall enough, onTouchEnded keeps y at 100 or more, so a released
    // button is not mistaken for an unplaced one.
    setPosition(m_vPos.x < 99.f && m_vPos.y < 99.f ? defaultPosition() : m_vPos);
    ZRN_FunctionEntrance::onFinishedInitialize();
}

void ZRN_NodeChatEntrance::onResetWnd()
{
    ZRN_FunctionEntrance::onResetWnd();
    pulse();
}

void ZRN_NodeChatEntrance::pulse()
{
    engine::AnimationManager* timelines = getAnimationManager();
    if (!timelines)
        return;
    if (anyUnread())
    {
        // Each end of "active" tests the marks again, so the pulse stops after the current run
        // once everything is read, even if no message arrives.
        timelines->setAnimationCompletedCallback([this] { pulse(); });
        timelines->runAnimationsForSequenceNamed("active");
    }
    else
    {
        // Cleared first, or the end of "noactive" would call pulse again.
        timelines->setAnimationCompletedCallback(nullptr);
        timelines->runAnimationsForSequenceNamed("noactive");
    }
}

void ZRN_NodeChatEntrance::onEnter()
{
    ZRN_FunctionEntrance::onEnter();
    // A second listener would handle each touch twice.
    if (m_pListener)
        return;
    m_pListener = engine::EventListenerTouchOneByOne::create();
    // A touch accepted by onTouchBegan is not passed on to the listeners behind the button.
    m_pListener->setSwallowTouches(true);
    m_pListener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    m_pListener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
    m_pListener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_pListener.get(), this);
}

void ZRN_NodeChatEntrance::onExit()
{
    if (m_pListener)
        getEventDispatcher()->removeEventListener(m_pListener.get());
    m_pListener = nullptr;
    // A drag cut short by leaving the scene gets no end here; with the flag still set,
    // onTouchBegan would refuse later touches.
    m_bDragging = false;
    ZRN_FunctionEntrance::onExit();
}

void ZRN_NodeChatEntrance::onMsgDeliver(int number, ZRN_MsgBuffer*)
{
    if (number == kTalkPush || number == kOfflineReply)
        dirtyWindow();
}

bool ZRN_NodeChatEntrance::onTouchBegan(engine::Touch* touch, engine::Event*)
{
    if (m_bDragging || !getParent() || !m_pSprite || !isVisible())
        return false;
    const engine::Vec2 point = getParent()->convertToNodeSpace(touch->getLocation());
    // The touch area is a circle: a picture 100 wide at scale 0.8 gives a radius of 40, and a
    // touch exactly 40 away misses.
    const float radius = m_pSprite->getContentSize().width * m_pSprite->getScaleX() / 2.f;
    if (between(point, getPosition()) >= radius)
        return false;
    m_vStart = point;
    m_vLast = point;
    m_bDragging = true;
    return true;
}

void ZRN_NodeChatEntrance::onTouchMoved(engine::Touch* touch, engine::Event*)
{
    if (!m_bDragging || !getParent())
        return;
    const engine::Vec2 point = getParent()->convertToNodeSpace(touch->getLocation());
    // Moving by the step since the last event keeps the finger's offset from the centre, so the
    // button does not jump under it.
    setPosition(getPosition() + (point - m_vLast));
    m_vPos = getPosition();
    m_vLast = point;
}

void ZRN_NodeChatEntrance::onTouchEnded(engine::Touch* touch, engine::Event*)
{
    if (!m_bDragging)
        return;
    m_bDragging = false;
    engine::Node* parent = getParent();
    if (!parent)
        return;
    // Kept alive: opening the chat may change the scene around the button.
    engine::RefPtr<ZRN_NodeChatEntrance> keep(this);
    const engine::Vec2 end = parent->convertToNodeSpace(touch->getLocation());
    // Only the distance between start and end counts, cut to a whole number: 9.9 is still a tap,
    // 10 is not, and a drag that returns to its start opens the chat too.
    if (static_cast<int>(between(end, m_vStart)) <= kTapDistance)
        openChat();
    const engine::Size size = m_pNodeSize ? m_pNodeSize->getContentSize() : engine::Size();
    const engine::Size area = parent->getContentSize();
    const engine::Vec2 at = getPosition();
    // A button of 100 by 100 in a parent of 640 by 960 is held to x 50 to 590 and y 150 to 910.
    // The upper bound is applied last, so it wins where the parent is too small for both.
    const float x = std::min(std::max(at.x, size.width / 2.f), area.width - size.width / 2.f);
    const float y = std::min(std::max(at.y, size.height / 2.f + kBottomMargin), area.height - size.height / 2.f);
    setPosition(engine::Vec2(x, y));
    m_vPos = getPosition();
}

void ZRN_NodeChatEntrance::openChat()
{
    ZRN_Window* window = m_pTargetFunction ? m_pTargetFunction->createMainWindow(nullptr) : nullptr;
    if (!window)
        return;
    if (ZRN_SceneMain* scene = ZRN_SceneMain::getCurrentInstance())
    {
        scene->pushChatNode(window);
        return;
    }
    if (engine::Scene* running = engine::Director::getInstance()->getRunningScene())
        running->addChild(window, kOffSceneZOrder);
}
