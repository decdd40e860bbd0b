/*
 * Separates a function icon's look from its touch handling. The base class initialises first, then
 * the icon is disabled and a touch item is added to the same menu, passing clicks to the inherited
 * onEntranceClicked().
 */
#include "player/ZRN_NodeFunctionArchitecture.h"

#include "player/ZRN_DelegateMenuItem.h"
#include "scene/Layer.h"
#include "sprites/Sprite.h"
#include "ui/Menu.h"
#include "ui/MenuItemImage.h"

ZRN_NodeFunctionArchitecture* ZRN_NodeFunctionArchitecture::create(ZRN_Function* function)
{
    auto* entrance = new (std::nothrow) ZRN_NodeFunctionArchitecture();
    if (entrance)
        entrance->setFunctionInterface(function);
    return initialised(entrance);
}

void ZRN_NodeFunctionArchitecture::onFinishedInitialize()
{
    ZRN_FunctionEntrance::onFinishedInitialize();
    if (m_pMenuIcon)
    {
        m_pMenuIcon->setEnabled(false);
        m_pMenuIcon->setActivationStyle(2);
    }
    if (m_pSpriteName)
        m_pSpriteName->setVisible(true);
    // Without a menu there is nothing to hold the touch item, and getTouchItem() stays null.
    if (!m_pNodeMenu)
        return;
    // Two separate empty layers, since the item takes two nodes; they only give it its size.
    engine::Node* areas[2] = {};
    for (engine::Node*& area : areas)
    {
        area = engine::Layer::create();
        area->setContentSize(engine::Size(kTouchSide, kTouchSide));
        area->setAnchorPoint(engine::Vec2(0.5f, 1.f));
    }
    m_pTouchItem = ZRN_DelegateMenuItem::create(areas[0], areas[1],
                                                [this](engine::Ref* sender) { onEntranceClicked(sender); });
    if (!m_pTouchItem)
        return;
    m_pTouchItem->setPosition(engine::Vec2(0, 0));
    m_pTouchItem->setDelegateMenuItem(m_pMenuIcon.get());
    m_pNodeMenu->addChild(m_pTouchItem);
}
