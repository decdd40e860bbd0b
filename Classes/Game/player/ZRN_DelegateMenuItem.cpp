/*
 * Creates a sprite menu item and sends its pressed and released looks either to the delegate or to
 * the base class, never to both.
 */
#include "player/ZRN_DelegateMenuItem.h"

ZRN_DelegateMenuItem* ZRN_DelegateMenuItem::create(engine::Node* normal, engine::Node* selected,
                                                   const engine::MenuHandler& callback)
{
    auto* item = new (std::nothrow) ZRN_DelegateMenuItem();
    if (!item || !item->initWithNormalSprite(normal, selected, nullptr, callback))
    {
        // Not yet in the autorelease pool here, so a failed item has to be deleted by hand.
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

void ZRN_DelegateMenuItem::selected()
{
    // The delegate is not retained: it has to live until it is replaced or set to null.
    if (m_pDelegate)
        m_pDelegate->selected();
    else
        engine::MenuItemSprite::selected();
}

void ZRN_DelegateMenuItem::unselected()
{
    if (m_pDelegate)
        m_pDelegate->unselected();
    else
        engine::MenuItemSprite::unselected();
}
