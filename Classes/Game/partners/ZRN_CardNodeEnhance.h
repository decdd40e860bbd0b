#pragma once

#include <cstdint>
#include <map>

#include "base/RefPtr.h"
#include "partners/ZRN_CardNodeCulture.h"

namespace engine
{
class ControlButton;
class Label;
class Sprite;
}

// The rank-up panel of the culture window: the partner's attributes at its rank and the
// increase of the next, and what the next rank costs (rank-up items, spare partners of the
// kind, coins). Missing items open the where-to-obtain window instead of a request; a success
// shows the values before and after in a result pop-up.
//
// Layout "res/card_node_enhance_detail.ccbi":
//   m_pNodeContainer, m_pNodeSource, m_pNodeMetrail          nodes
//   m_pLabelName, m_pLabelLevel, m_pSpriteCard               name, "等级:" line, card
//   m_pLabelCurLevel, m_pLabelTargetLv                       rank and its preview
//   m_pLabelProperty1..4, m_pLabelTargetProperty1..4         attributes 2, 1, 4, 6 and increases
//   m_pNodeSource1..5                                        cost slots (1 item, 3 partners)
//   m_pLabelCount1, m_pLabelCount3, m_pLabelCost             owned/needed; coins
//   m_pNodeComplate, m_pNodeCost, m_pNodeExplore             at the top rank; costs; pop-up place
//   m_pBtnEnhance                                            control button "onEnhanceClicked"
class ZRN_CardNodeEnhance : public ZRN_CardNodeCulture
{
public:
    using Values = std::map<uint8_t, float>;

    ENGINE_CREATE_FUNC(ZRN_CardNodeEnhance)
    ~ZRN_CardNodeEnhance() override;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;


    void resetMetrail();
    void resetProperty();
    void resetBaseDetail();

    // Partners of the kind outside the formation, the partner itself not counted.
    static int spareCount(const ZRN_PartnerData* partner);

    const Values& getBeforeValues() const { return m_mBefore; }
    const Values& getAfterValues() const { return m_mAfter; }
    bool isBusy() const { return m_bBusy; }

    void onEnhanceClicked(engine::Ref* sender, engine::ControlEvent event);

protected:
    ZRN_CardNodeEnhance();

private:
    void recv_pet_up_rank(ZRN_MsgBuffer& body);

    bool m_bBusy;
    engine::RefPtr<engine::Node> m_pNodeSource;
    engine::RefPtr<engine::Node> m_pNodeMetrail;
    engine::RefPtr<engine::Node> m_pNodeSource1;
    engine::RefPtr<engine::Node> m_pNodeSource2;
    engine::RefPtr<engine::Node> m_pNodeSource3;
    engine::RefPtr<engine::Node> m_pNodeSource4;
    engine::RefPtr<engine::Node> m_pNodeSource5;
    engine::RefPtr<engine::Label> m_pLabelCount1;
    engine::RefPtr<engine::Label> m_pLabelCount3;
    engine::RefPtr<engine::Label> m_pLabelCost;
    engine::RefPtr<engine::Node> m_pNodeComplate;
    engine::RefPtr<engine::ControlButton> m_pBtnEnhance;
    engine::RefPtr<engine::Node> m_pNodeExplore;
    engine::RefPtr<engine::Node> m_pNodeCost;
    Values m_mBefore;
    Values m_mAfter;
    Values m_mSentBefore;
    Values m_mSentAfter;
};
