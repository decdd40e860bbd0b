#pragma once

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

class ZRN_EquipStrengthenData;

namespace engine
{
class Label;
}

// One row of the partner-wide one-key strengthen results: the piece's icon, level before and
// after, coins spent, levels gained beyond the paid ones, and why it stopped.
//
// Layout "res/one_key_strengthen.ccbi":
//   m_pNodeSize      node   its size is the row's
//   m_pNodeIcon      node   holds the piece's icon
//   m_pLabelLastLv, m_pLabelNowLv, m_pLabelMoney, m_pLabelExtraLv, m_pLabelStatus   labels
class ZRN_OnekeyNodeStrengthen : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/one_key_strengthen.ccbi";

    ~ZRN_OnekeyNodeStrengthen() override;

    static ZRN_OnekeyNodeStrengthen* create();
    // Measured once on a first row; (-1, -1) until one could be made.
    static engine::Size getNodeSize();

    // Not retained: the list that owns the record outlives the row.
    void setData(ZRN_EquipStrengthenData* record);

    void onResetWnd() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    ZRN_OnekeyNodeStrengthen();

private:
    ZRN_EquipStrengthenData* m_pRecord;
    engine::RefPtr<engine::Node> m_pNodeSize;
    engine::RefPtr<engine::Node> m_pNodeIcon;
    engine::RefPtr<engine::Label> m_pLabelLastLv;
    engine::RefPtr<engine::Label> m_pLabelNowLv;
    engine::RefPtr<engine::Label> m_pLabelMoney;
    engine::RefPtr<engine::Label> m_pLabelExtraLv;
    engine::RefPtr<engine::Label> m_pLabelStatus;
};
