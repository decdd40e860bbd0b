#pragma once

#include "base/RefPtr.h"
#include "framework/functions/ZRN_FunctionEntranceBase.h"

namespace engine
{
class Label;
class Menu;
class MenuItemImage;
class Sprite;
} // namespace engine
class ZRN_ResultDetail;

// A hanging icon at the top of the home screen. It shows the function's open or closed picture
// and stays clickable in both; a click explains a closed function or enters it.
//
// Layout "res/main_node_hangicon.ccbi":
//   m_pNodeEvent      node, timeline "new"
//   scroller          menu
//   m_pMenuItemImage  image menu item, handler "onEntranceClicked"
//   m_pNameLabel      sprite
//   m_pNodeFlag1, m_pNodeFlag2  nodes with the labels m_pTxtFlag1, m_pTxtFlag2
class ZRN_NodeHoverEntry : public ZRN_FunctionEntranceBase
{
public:
    static ZRN_NodeHoverEntry* create(ZRN_Function* function);

    ~ZRN_NodeHoverEntry() override;

    bool doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;

    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    virtual void onEntranceClicked(engine::Ref* sender);
    // Enters the function with the replace flag.
    virtual void onEnterFunction(ZRN_ResultDetail* detail);

    // The open or the closed picture, clickable in both.
    void enable() override;
    void disable() override;
    void showEffect();
    void hideEffect();

    void setReplace(bool replace) { m_bReplace = replace; }
    engine::MenuItemImage* getMenuItem() const { return m_pMenuItemImage.get(); }

protected:
    ZRN_NodeHoverEntry();

    engine::RefPtr<engine::Node> m_pNodeEvent;
    engine::RefPtr<engine::Menu> scroller;
    engine::RefPtr<engine::MenuItemImage> m_pMenuItemImage;
    engine::RefPtr<engine::Sprite> m_pNameLabel;
    engine::RefPtr<engine::Node> m_pNodeFlag1;
    engine::RefPtr<engine::Label> m_pTxtFlag1;
    engine::RefPtr<engine::Node> m_pNodeFlag2;
    engine::RefPtr<engine::Label> m_pTxtFlag2;
    bool m_bReplace;
};
