/*
 * Darkens the window except for a hole that follows a bound node, and gives a blocker layer the
 * same hole. The two create functions differ in the hole's shape, a sprite frame or a rectangle of
 * a given size, and both finish in build(), which stacks blocker, veil and pointer and starts the
 * regular update. bindPointNode chooses the node; from then on updatePostion moves hole, blocker
 * and pointer together until unBind.
 */
#include "player/ZRN_TutorialMaskPointer.h"

#include "framework/windows/ZRN_LayerTutorialUnTouchable.h"
#include "framework/windows/ZRN_ResWindow.h"

#include "scene/Director.h"
#include "scene/LayerColor.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteFrameCache.h"
#include "ui/ClippingNode.h"
#include "ui/DrawNode.h"

namespace
{
// Puts the pointer above the blocker and the veil, which are added without an order of their own.
constexpr int kPointerZ = 10;
}

ZRN_TutorialMaskPointer* ZRN_TutorialMaskPointer::create()
{
    auto* mask = new ZRN_TutorialMaskPointer();
    if (!mask->init())
    {
        delete mask;
        return nullptr;
    }
    mask->autorelease();
    return mask;
}

ZRN_TutorialMaskPointer* ZRN_TutorialMaskPointer::createWithSize(const engine::Size& size)
{
    auto* mask = new ZRN_TutorialMaskPointer();
    if (!mask->initWithSize(size))
    {
        delete mask;
        return nullptr;
    }
    mask->autorelease();
    return mask;
}

ZRN_TutorialMaskPointer::ZRN_TutorialMaskPointer() = default;

ZRN_TutorialMaskPointer::~ZRN_TutorialMaskPointer() = default;

bool ZRN_TutorialMaskPointer::init()
{
    if (!engine::Layer::init())
        return false;
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    engine::Sprite* hole = engine::Sprite::createWithSpriteFrameName(kHoleFrame);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    ZRN_LayerTutorialUnTouchable* blocker = ZRN_LayerTutorialUnTouchable::create(win.width, win.height);
    // The blocker's hole is a circle as wide as the sprite: a frame 120 wide gives a radius of 60.
    if (blocker && hole)
        blocker->setRadius(hole->getContentSize().width / 2);
    // Without the frame an empty node stands in as the stencil, so no hole is cut. The threshold 0
    // leaves the frame's fully transparent pixels out of the hole.
    return build(hole ? static_cast<engine::Node*>(hole) : engine::Node::create(), 0.f, 100, blocker);
}

bool ZRN_TutorialMaskPointer::initWithSize(const engine::Size& size)
{
    if (!engine::Layer::init())
        return false;
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    engine::DrawNode* hole = engine::DrawNode::create();
    // Drawn around the origin because the stencil is later moved to the target's point: a size of
    // 100 by 40 spans -50 to 50 and -20 to 20.
    hole->drawSolidRect(engine::Vec2(-size.width / 2, -size.height / 2), engine::Vec2(size.width / 2, size.height / 2),
                        engine::Color4F(0.f, 0.f, 0.f, 1.f));
    engine::Node* stencil = engine::Node::create();
    stencil->addChild(hole);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    ZRN_LayerTutorialUnTouchable* blocker = ZRN_LayerTutorialUnTouchable::create(win.width, win.height);
    if (blocker)
    {
        // Switches the blocker to the same rectangle, in place of the radius used by init().
        blocker->setAreaSize(size);
        blocker->setUseAreaSize(true);
    }
    // The threshold 1 turns the alpha test off, so the whole rectangle cuts the hole.
    return build(stencil, 1.f, 100, blocker);
}

bool ZRN_TutorialMaskPointer::build(engine::Node* stencil, float alphaThreshold, unsigned char veilAlpha,
                                    ZRN_LayerTutorialUnTouchable* blocker)
{
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    setContentSize(win);
    m_pBlocker = blocker;
    if (m_pBlocker)
        addChild(m_pBlocker.get());
    m_pStencil = stencil;
    m_pClipping = engine::ClippingNode::create(stencil);
    // Inverted, the veil is drawn everywhere except where the stencil lies.
    m_pClipping->setInverted(true);
    m_pClipping->setAlphaThreshold(alphaThreshold);
    m_pClipping->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, veilAlpha), win.width, win.height));
    addChild(m_pClipping.get());
    m_pPointer = ZRN_ResWindow::loadSingleCcb(kPointerLayout, this);
    // The pointer is optional: if its layout does not load, veil and hole still work.
    if (m_pPointer)
        addChild(m_pPointer.get(), kPointerZ);
    // Repeated every frame, so the hole follows a target that moves or scrolls.
    schedule([this](float dt) { updatePostion(dt); }, "updatePostion");
    return true;
}

void ZRN_TutorialMaskPointer::bindPointNode(engine::Node* node)
{
    m_pBindNode = node;
    // Places the hole at once instead of waiting for the next scheduled update.
    updatePostion(0.f);
}

void ZRN_TutorialMaskPointer::unBind()
{
    // The mask stays visible where it last was; it only stops following.
    m_pBindNode = nullptr;
}

void ZRN_TutorialMaskPointer::updatePostion(float)
{
    engine::Node* target = m_pBindNode.get();
    if (!target || !target->getParent())
        return;
    // A node's position is given in its parent's coordinates, so the parent converts it; a target
    // without one leaves the hole where it is.
    setPointerByWorldPos(target->getParent()->convertToWorldSpace(target->getPosition()));
}

void ZRN_TutorialMaskPointer::setPointerByWorldPos(const engine::Vec2& world)
{
    // Stencil and pointer lie inside this layer and need its local coordinates, unlike the
    // blocker.
    const engine::Vec2 local = convertToNodeSpace(world);
    m_pStencil->setPosition(local);
    // The hole test works in screen coordinates.
    if (m_pBlocker)
        m_pBlocker->setCenter(world);
    if (m_pPointer)
        m_pPointer->setPosition(local);
}
