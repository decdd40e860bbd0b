#ifndef ZRN_FRAMEWORK_ZRN_ICONNODEBASE_H
#define ZRN_FRAMEWORK_ZRN_ICONNODEBASE_H

#include "framework/windows/ZRN_ResWindow.h"

#include "base/Color.h"

#include <cstdint>
#include <string>

namespace engine
{
class Label;
class Menu;
class Sprite;
} // namespace engine

// Base of the item and partner icons: frame, background, picture, tip and count, drawn around
// the window's origin. Its menu does not swallow touches, so an icon in a list or scroll view
// lets the list scroll; setTouchEnableEx(false) makes it inert.
//
// Layout "res/item_bk_node_icon.ccbi":
//   m_pNodeTip       node     the tip group (bar and label)
//   m_pLabelTip      label    the tip (a level)
//   m_pLabelCount    label    the count
//   m_pNodeSize      node     its content size is the icon's size
//   m_pSpTipbar      sprite   the bar behind the tip
//   m_pSpriteBack    sprite   background
//   m_pSpriteFrame   sprite   quality frame
//   m_pNodeShadow    node     the overlay of debris
//   m_pNodeDetail    node
//   m_pLabelTitle    label
//   m_pMenuRoot      menu     the touch target; its item's handler onIconClicked
//   m_pSpriteEmpty   sprite   shown while nothing is bound
//   m_pSpriteEquip   sprite   the picture of equipment and equipment debris
//   m_pSpriteNoEquip sprite   the picture of other items and of partners
//   m_pNodeEff       node     holder of the suit effect
class ZRN_IconNodeBase : public ZRN_ResWindow
{
public:
    static constexpr int kNameTag = 1001;
    static constexpr int kSuitEffectTag = 10;
    static constexpr const char* kSuitEffectFile = "res/UI_TaoZuang_Tx_001.ccbi";

    ENGINE_CREATE_FUNC(ZRN_IconNodeBase)
    ~ZRN_IconNodeBase() override;

    void onResetWnd() override;
    void onFinishedInitialize() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

    virtual void enableTip(bool enable);
    virtual void setTip(const char* text);
    // The item icon colours its tip bar by star; nothing here.
    virtual void setTipBarByStar(uint8_t star);
    // 0 clears the count; large counts in ten-thousands.
    virtual void setCount(uint32_t count);
    // Item and partner icons show their name under the icon; nothing here.
    virtual void showThisName();
    virtual void onIconClicked(engine::Ref* sender);
    virtual void invokeIconClick();

    // Clicks on or off; a hidden menu takes no touch.
    void setTouchEnableEx(bool enable);
    bool isClickEnabled() const { return m_bClickEnabled; }
    void setTouchesSwall(bool swallow);
    // Off lets the list under the icon scroll.
    void enableScroll(bool swallow);
    void enableShadow(bool enable);
    void setTitle(const std::string& title);
    void setTitleColor(const engine::Color4B& color);
    // The name line under the icon (tag 1001), coloured by the star; made on first use.
    void setShowName(const char* text, uint8_t star);
    void showName(bool show);
    // The suit effect (tag 10) in m_pNodeEff.
    void enableSuitActivaty(bool on);

    // The icon's size, from a first icon built once; (-1, -1) while none can be built.
    static engine::Size getNodeSize();

    engine::Node* getNodeTip() const { return m_pNodeTip.get(); }
    engine::Label* getLabelTip() const { return m_pLabelTip.get(); }
    engine::Label* getLabelCount() const { return m_pLabelCount.get(); }
    engine::Sprite* getSpriteTipbar() const { return m_pSpTipbar.get(); }
    engine::Sprite* getSpriteBack() const { return m_pSpriteBack.get(); }
    engine::Sprite* getSpriteFrame() const { return m_pSpriteFrame.get(); }
    engine::Node* getNodeShadow() const { return m_pNodeShadow.get(); }
    engine::Label* getLabelTitle() const { return m_pLabelTitle.get(); }
    engine::Menu* getMenuRoot() const { return m_pMenuRoot.get(); }
    engine::Sprite* getSpriteEmpty() const { return m_pSpriteEmpty.get(); }
    engine::Sprite* getSpriteEquip() const { return m_pSpriteEquip.get(); }
    engine::Sprite* getSpriteNoEquip() const { return m_pSpriteNoEquip.get(); }
    engine::Node* getNodeEff() const { return m_pNodeEff.get(); }

protected:
    ZRN_IconNodeBase();

    engine::RefPtr<engine::Node> m_pNodeTip;
    engine::RefPtr<engine::Label> m_pLabelTip;
    engine::RefPtr<engine::Label> m_pLabelCount;
    engine::RefPtr<engine::Node> m_pNodeSize;
    engine::RefPtr<engine::Sprite> m_pSpTipbar;
    engine::RefPtr<engine::Sprite> m_pSpriteBack;
    bool m_bClickEnabled;
    engine::RefPtr<engine::Sprite> m_pSpriteFrame;
    engine::RefPtr<engine::Node> m_pNodeShadow;
    engine::RefPtr<engine::Node> m_pNodeDetail;
    engine::RefPtr<engine::Label> m_pLabelTitle;
    engine::RefPtr<engine::Menu> m_pMenuRoot;
    engine::RefPtr<engine::Sprite> m_pSpriteEmpty;
    engine::RefPtr<engine::Sprite> m_pSpriteEquip;
    engine::RefPtr<engine::Sprite> m_pSpriteNoEquip;
    engine::RefPtr<engine::Node> m_pNodeEff;
};

#endif
