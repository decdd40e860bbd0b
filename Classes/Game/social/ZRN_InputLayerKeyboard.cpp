/*
 * Turns raw touches on a layer into taps on its one text field. init creates the field and the
 * listener; onTouchBegan stores the start point and onTouchEnded compares it with the end point,
 * then hands a hit or a miss to the virtual onClickTrackNode, which a subclass overrides to react.
 * Both the hit test and the keyboard shift use the field's rectangle in world space.
 */
#include "social/ZRN_InputLayerKeyboard.h"

#include <cmath>

#include "events/EventDispatcher.h"
#include "events/EventListenerTouchOneByOne.h"
#include "events/Touch.h"
#include "scene/Director.h"
#include "ui/TextField.h"

bool ZRN_InputLayerKeyboard::init()
{
    if (!engine::Layer::init())
        return false;
    m_pTextField = engine::TextField::create("点击输入内容", "", kFontSize);
    if (!m_pTextField)
        return false;
    m_pTextField->setAnchorPoint(engine::Vec2(0.f, 0.f));
    addChild(m_pTextField.get());
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

void ZRN_InputLayerKeyboard::setContentSize(const engine::Size& size)
{
    engine::Layer::setContentSize(size);
    // A size may be set before init has created the field; then only the layer takes it.
    if (m_pTextField)
    {
        m_pTextField->ignoreContentAdaptWithSize(false);
        m_pTextField->setTextAreaSize(size);
        m_pTextField->setContentSize(size);
    }
}

const std::string& ZRN_InputLayerKeyboard::getContentText() const
{
    static const std::string kNone;
    return m_pTextField ? m_pTextField->getString() : kNone;
}

void ZRN_InputLayerKeyboard::onClickTrackNode(bool) {}

bool ZRN_InputLayerKeyboard::onTouchBegan(engine::Touch* touch, engine::Event*)
{
    m_vBeginPoint = touch->getLocation();
    m_bTouching = true;
    return true;
}

void ZRN_InputLayerKeyboard::onTouchEnded(engine::Touch* touch, engine::Event*)
{
    if (!m_bTouching)
        return;
    m_bTouching = false;
    const engine::Vec2 end = touch->getLocation();
    // Each axis is tested alone: a move of 5 along both is still a tap, 6 along one is not.
    if (std::fabs(end.x - m_vBeginPoint.x) > kTapSlop || std::fabs(end.y - m_vBeginPoint.y) > kTapSlop)
        return;
    onClickTrackNode(m_pTextField && fieldRect().containsPoint(end));
}

void ZRN_InputLayerKeyboard::keyboardWillShow(engine::ImeKeyboardNotificationInfo& info)
{
    if (!m_pTextField)
        return;
    const engine::Rect field = fieldRect();
    if (!field.intersectsRect(info.end))
        return;
    // A keyboard top at 300 and a field bottom at 40 give a lift of 260, so the field's lower edge
    // lands on the keyboard's upper edge.
    const float lift = info.end.getMaxY() - field.getMinY();
    for (engine::Node* child : getChildren())
        child->setPositionY(child->getPositionY() + lift);
}

engine::Rect ZRN_InputLayerKeyboard::fieldRect() const
{
    const engine::Rect box = m_pTextField->getBoundingBox();
    const engine::Vec2 origin = convertToWorldSpace(box.origin);
    return engine::Rect(origin, box.size);
}
