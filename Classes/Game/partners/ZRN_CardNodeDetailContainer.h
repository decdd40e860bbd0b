#pragma once

#include <functional>

#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Label;
class Menu;
class NineSliceSprite;
}

// A titled panel of the partner detail window whose body is a list of items that grows to
// fit them; base of the skill, bond, talent and description panels. Drawn below its origin,
// centred: the frame and the item area keep their tops and grow downwards.
//
// Layout "res/card_node_detail_container.ccbi":
//   m_pMenuRule       menu          the rule button ("onRuleClicked")
//   m_pNodeSize       node          the panel's size
//   m_pNodeContainer  node          the item area (anchored at its top); items are its children
//   m_pScaleSprite    nine-slice    the frame (anchored at its top)
//   m_pLabelTitle     label
class ZRN_CardNodeDetailContainer : public ZRN_ResWindow
{
public:
    static constexpr int kRuleId = 10001;
    static constexpr float kFontSize = 20.f;

    ENGINE_CREATE_FUNC(ZRN_CardNodeDetailContainer)
    ~ZRN_CardNodeDetailContainer() override;

    void onFinishedInitialize() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

    virtual float getLineDistance() const { return m_fLineDistance; }
    virtual void setLineDistance(float distance) { m_fLineDistance = distance; }

    void setTitleType(const char* title);
    void pushItem(engine::Node* item);
    std::size_t getItemsCount() const;
    engine::Node* getItemByTag(int tag) const;
    void childrenForeach(const std::function<void(engine::Node*)>& call) const;
    engine::Size getContainerSize() const;
    // The item area takes the size; the frame and the panel grow by the same amount.
    void setContainerSize(const engine::Size& size);
    // Stacks the items from the bottom in child order, line distance apart, and fits the
    // area to them.
    void adjust();
    void reverseNodes();
    // Removes the items and restores the sizes of the layout.
    void clear();
    // Colours every label of the item with that tag as active (colour 4) or not (1).
    void activate(bool active, uint16_t tag);

    engine::Menu* getMenuRule() const { return m_pMenuRule.get(); }
    engine::Label* getLabelTitle() const { return m_pLabelTitle.get(); }

protected:
    ZRN_CardNodeDetailContainer();

    // A system-font label of the text, wrapped to the width, growing in height.
    static engine::Label* createTextLabel(const std::string& text, float width);
    // An item of one label, sized to it, the label in its centre, tagged.
    engine::Node* createTextItem(const std::string& text, int tag);
    float itemAreaWidth() const { return m_itemAreaSize.width; }

private:
    void onRuleClicked(engine::Ref* sender);

    engine::RefPtr<engine::Menu> m_pMenuRule;
    engine::Size m_frameSize;
    engine::Size m_itemAreaSize;
    engine::Size m_panelSize;
    engine::RefPtr<engine::Node> m_pNodeSize;
    engine::RefPtr<engine::Node> m_pNodeContainer;
    engine::RefPtr<engine::NineSliceSprite> m_pScaleSprite;
    engine::RefPtr<engine::Label> m_pLabelTitle;
    float m_fLineDistance;
};
