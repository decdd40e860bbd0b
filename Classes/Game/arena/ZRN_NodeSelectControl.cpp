/*
 * Runs a toggle whose flag image follows m_bSelected. A click on an unselected toggle climbs the
 * parents to the first ZRN_ControlEventDelegate, which is told of it and has to do the selecting.
 * Only when no delegate is found does the toggle select itself.
 */
#include "arena/ZRN_NodeSelectControl.h"

#include "arena/ZRN_ControlEventDelegate.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"
#include "ui/MenuItemImage.h"

ZRN_NodeSelectControl::ZRN_NodeSelectControl()
{
    m_szResPath = kLayout;
}

ZRN_NodeSelectControl::~ZRN_NodeSelectControl() = default;

ZRN_NodeSelectControl* ZRN_NodeSelectControl::create()
{
    return initialised(new ZRN_NodeSelectControl());
}

bool ZRN_NodeSelectControl::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(name, node, m_pSelectFlag);
    ZRN_ASSIGN_MEMBER(name, node, m_pText);
    ZRN_ASSIGN_MEMBER(name, node, m_pSpriteHead);
    return false;
}

engine::MenuHandler ZRN_NodeSelectControl::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_NodeSelectControl, onButtonClicked);
    return nullptr;
}

void ZRN_NodeSelectControl::onFinishedInitialize()
{
    if (m_pSelectFlag)
        m_pSelectFlag->setActivationStyle(0);
    // Starts with the flag hidden, so that what is seen agrees with m_bSelected.
    unselect();
}

void ZRN_NodeSelectControl::select()
{
    m_bSelected = true;
    if (m_pSelectFlag)
        m_pSelectFlag->setVisible(true);
}

void ZRN_NodeSelectControl::unselect()
{
    m_bSelected = false;
    if (m_pSelectFlag)
        m_pSelectFlag->setVisible(false);
}

void ZRN_NodeSelectControl::setText(const char* text)
{
    // Both tests matter: building a string from a null pointer is undefined, and a layout may lack
    // the label.
    if (text && m_pText)
        m_pText->setString(text);
}

void ZRN_NodeSelectControl::onButtonClicked(engine::Ref*)
{
    if (m_bSelected)
    {
        // Applied again so the flag is visible after the click; the delegate is not told.
        select();
        return;
    }
    // The search starts at the toggle itself. A node without a parent is not asked, so a delegate
    // at the very top of the tree is passed over.
    for (engine::Node* node = this; node; node = node->getParent())
        if (node->getParent())
            if (auto* delegate = dynamic_cast<ZRN_ControlEventDelegate*>(node))
            {
                // The nearest delegate ends the search. The toggle stays unselected unless the
                // delegate calls select().
                delegate->onControlClicked(this);
                return;
            }
    select();
}
