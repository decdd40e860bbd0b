#pragma once

#include "ui/MenuItemSprite.h"

// A sprite menu item that can hand its pressed look to another item: while a delegate is set,
// pressing and releasing show on the delegate instead (not owned).
class ZRN_DelegateMenuItem : public engine::MenuItemSprite
{
public:
    static ZRN_DelegateMenuItem* create(engine::Node* normal, engine::Node* selected,
                                        const engine::MenuHandler& callback);

    void selected() override;
    void unselected() override;
    void setDelegateMenuItem(engine::MenuItem* item) { m_pDelegate = item; }

protected:
    ZRN_DelegateMenuItem() = default;

private:
    engine::MenuItem* m_pDelegate = nullptr;
};
