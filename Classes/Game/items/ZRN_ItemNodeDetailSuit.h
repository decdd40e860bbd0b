#pragma once

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

class ZRN_ItemData;
class ZRN_SuitTemplate;

namespace engine
{
class Label;
}

// The suit block of the equipment detail window: the suit's parts as icons, up to three
// bonuses by worn count, and, for a piece a team member wears, the parts that member wears and
// the bonuses they reach lit.
//
// Layout "res/item_node_detail_suit.ccbi": m_pNodeSuitAttribute, m_pNodeSize, m_pLabelSuitTitle1..3,
// m_pLabelSuitAttribute1..3, m_pNodeDes1..3 (bonus rows), m_pNodeSuit1..4 (part slots),
// m_pLabelTitle.
class ZRN_ItemNodeDetailSuit : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/item_node_detail_suit.ccbi";
    static constexpr int kRows = 3;
    static constexpr int kSlots = 4;

    ~ZRN_ItemNodeDetailSuit() override;

    static ZRN_ItemNodeDetailSuit* create();

    // False, showing nothing, for a suit the table does not hold.
    virtual bool setSuitID(int id);
    // Lights the parts the item's wearer wears and the bonuses they reach.
    virtual void try2ActivateSuitProperties(ZRN_ItemData* item);
    virtual std::string getSuitName() const;
    // Centres the part slots for a suit of 2 or 3 parts between the positions the layout gave
    // them; other counts keep those positions.
    void resetPos(int parts);

    void onResetWnd() override;
    void onFinishedInitialize() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;

    engine::Node* getSlot(int slot) const { return slot >= 0 && slot < kSlots ? m_pNodeSuit[slot].get() : nullptr; }
    engine::Node* getRow(int row) const { return row >= 0 && row < kRows ? m_pNodeDes[row].get() : nullptr; }
    engine::Label* getRowText(int row) const;
    // How many parts the last lighting found worn.
    unsigned getWornParts() const { return m_nWornParts; }

protected:
    ZRN_ItemNodeDetailSuit();

private:
    const ZRN_SuitTemplate* m_pSuit;
    unsigned m_nWornParts;
    engine::RefPtr<engine::Node> m_pNodeSuitAttribute;
    engine::RefPtr<engine::Node> m_pNodeSize;
    engine::RefPtr<engine::Label> m_pLabelSuitTitle[kRows];
    engine::RefPtr<engine::Label> m_pLabelSuitAttribute[kRows];
    engine::RefPtr<engine::Node> m_pNodeDes[kRows];
    engine::RefPtr<engine::Node> m_pNodeSuit[kSlots];
    engine::RefPtr<engine::Label> m_pLabelTitle;
    // As loaded: the part slots' positions and the bonus area's size.
    engine::Vec2 m_slotPositions[kSlots];
    engine::Size m_attributeSize;
};
