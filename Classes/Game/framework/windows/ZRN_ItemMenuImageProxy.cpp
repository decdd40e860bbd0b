/*
 * A menu item made of two stacked sprites, of which the normal one or the selected one is shown.
 * initWithImage() creates both sprites, and the other methods use them without a check, so it has
 * to succeed first; createWithImage() takes care of that. An effect node, if there is one, is
 * hidden while the item is selected.
 */
#include "framework/windows/ZRN_ItemMenuImageProxy.h"

#include "sprites/Sprite.h"

ZRN_ItemMenuImageProxy* ZRN_ItemMenuImageProxy::createWithImage(engine::SpriteFrame* show, engine::SpriteFrame* select)
{
    auto* item = new (std::nothrow) ZRN_ItemMenuImageProxy();
    if (!item || !item->initWithImage(show, select))
    {
        // The item is not in the autorelease pool yet, so a plain delete ends it.
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool ZRN_ItemMenuImageProxy::initWithImage(engine::SpriteFrame* show, engine::SpriteFrame* select)
{
    if (!initWithCallback(nullptr))
        return false;
    m_pShowSprite = engine::Sprite::create();
    m_pSelectSprite = engine::Sprite::create();
    if (!m_pShowSprite || !m_pSelectSprite)
        return false;
    for (engine::Sprite* sprite : {m_pShowSprite.get(), m_pSelectSprite.get()})
    {
        sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        addChild(sprite);
    }
    setShowSpriteFrame(show);
    setSelectSpriteFrame(select);
    // Sets the starting visibility; without it both sprites would show on top of each other.
    unselected();
    return true;
}

void ZRN_ItemMenuImageProxy::selected()
{
    engine::MenuItem::selected();
    m_pSelectSprite->setVisible(true);
    m_pShowSprite->setVisible(false);
    if (m_pEffectNode)
        m_pEffectNode->setVisible(false);
}

void ZRN_ItemMenuImageProxy::unselected()
{
    engine::MenuItem::unselected();
    m_pSelectSprite->setVisible(false);
    // Follows the flag instead of plain true, so a normal image that was switched off stays off
    // after a press.
    m_pShowSprite->setVisible(m_bShowNormalImage);
    if (m_pEffectNode)
        m_pEffectNode->setVisible(true);
}

// The sprites do not follow the size by themselves and are centred again on each change.
void ZRN_ItemMenuImageProxy::setContentSize(const engine::Size& size)
{
    engine::MenuItem::setContentSize(size);
    centreSprites();
}

void ZRN_ItemMenuImageProxy::setShowSpriteFrame(engine::SpriteFrame* frame)
{
    if (frame)
        m_pShowSprite->setSpriteFrame(frame);
}

void ZRN_ItemMenuImageProxy::setSelectSpriteFrame(engine::SpriteFrame* frame)
{
    if (frame)
        m_pSelectSprite->setSpriteFrame(frame);
}

void ZRN_ItemMenuImageProxy::setSpriteFrame(engine::SpriteFrame* frame)
{
    setShowSpriteFrame(frame);
    setSelectSpriteFrame(frame);
}

// While the item is selected only the flag changes, and the next unselected() applies it.
void ZRN_ItemMenuImageProxy::setShowNormalImage(bool show)
{
    m_bShowNormalImage = show;
    if (!isSelected())
        m_pShowSprite->setVisible(show);
}

void ZRN_ItemMenuImageProxy::centreSprites()
{
    const engine::Size& size = getContentSize();
    // With the anchor in the sprite's middle, a size of 100 by 60 centres both at (50, 30).
    const engine::Vec2 centre(size.width / 2, size.height / 2);
    m_pShowSprite->setPosition(centre);
    m_pSelectSprite->setPosition(centre);
}
