#pragma once

#include "items/ZRN_ItemNodeBasicBlock.h"

// The basic block: the strengthen level against the player's level, then the template's first
// four properties at the item's level and rank (level 1, rank 0 without an item); the
// strengthen button. Refreshes on 10621, 10623, 10645, 10647 that succeeded.
//
// Layout "res/item_node_basic_desc.ccbi": m_pNodeSize, m_pNodeAtt1..5, m_pLabelName1..5,
// m_pLabelValue1..5, m_pNodeMenu (holds the button, handler onStrengthClick), m_pLabelTitle.
class ZRN_ItemNodeBasicDesc : public ZRN_ItemNodeBasicBlock
{
public:
    static constexpr const char* kLayout = "res/item_node_basic_desc.ccbi";

    static ZRN_ItemNodeBasicDesc* create();

    void onResetWnd() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onStrengthClick(engine::Ref* sender);

protected:
    ZRN_ItemNodeBasicDesc();
    engine::Node* buttonNode() const override { return m_pNodeMenu.get(); }

private:
    engine::RefPtr<engine::Node> m_pNodeMenu;
};
