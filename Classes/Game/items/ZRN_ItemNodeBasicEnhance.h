#pragma once

#include "items/ZRN_ItemNodeBasicBlock.h"

// The refine block: the item's first four refine properties by ascending type; the refine
// button. Nothing without an item. Refreshes on 10621, 10623, 10645, 10647 that succeeded and
// on every 10649.
//
// Layout "res/item_node_basic_enhance.ccbi": m_pNodeSize, m_pNodeAtt1..4, m_pLabelName1..4,
// m_pLabelValue1..4, m_pLabelStr, m_pMenuEnhance (handler onEnhanceClick), m_pLabelTitle.
class ZRN_ItemNodeBasicEnhance : public ZRN_ItemNodeBasicBlock
{
public:
    static constexpr const char* kLayout = "res/item_node_basic_enhance.ccbi";

    static ZRN_ItemNodeBasicEnhance* create();

    void onResetWnd() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onEnhanceClick(engine::Ref* sender);

protected:
    ZRN_ItemNodeBasicEnhance();
    engine::Node* buttonNode() const override;

private:
    engine::RefPtr<engine::Label> m_pLabelStr;
    engine::RefPtr<engine::Node> m_pMenuEnhance;
};
