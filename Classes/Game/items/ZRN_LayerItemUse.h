#pragma once

#include <cstdint>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

class ZRN_ItemData;

namespace engine
{
class Label;
class MenuItem;
} // namespace engine

// How many boxes of a stack to open at once (1 to the stack's count, at most 100); sends
// 12001 and closes. The bag reads the reply.
//
// Layout "res/item_layer_use.ccbi" (full-screen touch blocker):
//   m_pLabelCount                  label
//   m_pMenu1 (minus ten), m_pMenu2 (minus one), m_pMenu3 (plus one), m_pMenu4 (plus ten)
//                                  menu items  handlers onMinus10Clicked, onMinusClicked,
//                                  onPlusClicked, onPlus10Clicked
//   a menu item                    handler onCloseClick
//   a control button               handler onClickedSure
class ZRN_LayerItemUse : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/item_layer_use.ccbi";
    static constexpr int kMostAtOnce = 100;

    ~ZRN_LayerItemUse() override;

    static ZRN_LayerItemUse* create();

    // The stack; the count starts at 1.
    void setItemData(ZRN_ItemData* item);

    void onResetWnd() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    void onCloseClick(engine::Ref* sender);
    void onPlus10Clicked(engine::Ref* sender);
    void onMinus10Clicked(engine::Ref* sender);
    void onPlusClicked(engine::Ref* sender);
    void onMinusClicked(engine::Ref* sender);
    void onClickedSure(engine::Ref* sender, engine::ControlEvent event);

    uint8_t getCount() const { return m_nCount; }

protected:
    ZRN_LayerItemUse();

private:
    uint8_t m_nCount;
    int m_nMax;
    ZRN_ItemData* m_pItem;
    engine::RefPtr<engine::Label> m_pLabelCount;
    engine::RefPtr<engine::MenuItem> m_pMenu1;
    engine::RefPtr<engine::MenuItem> m_pMenu2;
    engine::RefPtr<engine::MenuItem> m_pMenu3;
    engine::RefPtr<engine::MenuItem> m_pMenu4;
};
