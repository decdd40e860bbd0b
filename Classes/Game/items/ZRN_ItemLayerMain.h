#pragma once

#include "base/RefPtr.h"
#include "base/Size.h"
#include "base/Vec2.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Label;
class NineSliceSprite;
}

// A framed window that stacks child nodes from the top by their heights, growing its frame to
// fit them unless its height is locked. No flow opens it yet; the equipment exchange list
// closes one it finds among its ancestors.
//
// Layout "res/item_layer_main.ccbi" (full-screen touch blocker):
//   m_pScaleSpriteFrame  nine-slice   the frame
//   m_pNodeContainer     node         the stack area
//   m_pLabelTitle        label
//   m_pNodeMenu          node         the button row
//   a menu item                       handler onCloseClicked
class ZRN_ItemLayerMain : public ZRN_ResWindow
{
public:
    static constexpr float kMaxLockedHeight = 920.f;

    ZRN_ItemLayerMain();
    ~ZRN_ItemLayerMain() override;

    static ZRN_ItemLayerMain* create();

    virtual void setContainerHeight(float height);
    virtual void setTitle(const char* title);
    // Removes every child of the stack area.
    virtual void resetContainer();
    // Frame and stack area back to their loaded sizes.
    virtual void resetSize();

    void pushNode(engine::Node* node);
    // Stack area and frame grow by dy over their loaded heights; the button row moves dy / 2.
    void setContainerOffset(float dy);
    void lockHeight(float height);
    // Locks at the window height, at most 920.
    void maxHeight();
    void unLockHeight();
    // Places the children from the top in the order they were added.
    void sortContainer();
    // Stack area height minus the children's heights.
    void getLeftHeight(float& out) const;
    bool isHeightLocked() const { return m_bHeightLocked; }

    void onResetWnd() override;
    void onFinishedInitialize() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

    void onCloseClicked(engine::Ref* sender);

    engine::Node* getContainer() const { return m_pNodeContainer.get(); }
    engine::NineSliceSprite* getFrame() const { return m_pScaleSpriteFrame.get(); }
    engine::Node* getMenuNode() const { return m_pNodeMenu.get(); }

private:
    float childrenHeight() const;

    engine::RefPtr<engine::NineSliceSprite> m_pScaleSpriteFrame;
    engine::RefPtr<engine::Node> m_pNodeContainer;
    engine::RefPtr<engine::Label> m_pLabelTitle;
    engine::RefPtr<engine::Node> m_pNodeMenu;
    engine::Size m_frameSize;
    engine::Size m_containerSize;
    engine::Vec2 m_menuPosition;
    bool m_bHeightLocked;
};
