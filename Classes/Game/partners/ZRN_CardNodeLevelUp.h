#pragma once

#include <cstdint>

#include "base/RefPtr.h"
#include "base/RefVector.h"
#include "partners/ZRN_CardNodeCulture.h"
#include "partners/ZRN_ExpItemDetail.h"

namespace engine
{
class ControlButton;
class Label;
class ProgressTimer;
class Sprite;
}

// The level-up panel of the culture window: the partner's level and its attributes one level
// higher, its experience towards the next level, the coin cost, and the experience items the
// player owns. The server spends the items: one level (mode 2) or as many as they allow (1).
//
// Layout "res/card_node_update_detail.ccbi":
//   m_pNodeContainer, m_pNodeSource, m_pNodeMetrail          nodes   layout groups
//   m_pLabelName, m_pLabelLevel                              labels  name; "等级:" line
//   m_pSpriteCard                                            sprite  card picture
//   m_pLabelCurLevel, m_pLabelTargetLv                       labels  level and its preview
//   m_pLabelProperty1..4, m_pLabelTargetProperty1..4         labels  attributes 2, 1, 4, 6 and increases
//   m_pNodeSource1..4                                        nodes   the experience-item slots
//   m_pLabelCost                                             label   coins of the next level
//   m_pSpriteExpProgress                                     sprite  the bar's picture
//   m_pLabelProgress                                         label   experience text
//   m_pBtnOnekeyUpdate, m_pBtnUpdate                         control buttons
// Control handlers "onOnkeyClicked", "onUpdateClicked".
class ZRN_CardNodeLevelUp : public ZRN_CardNodeCulture
{
public:
    static constexpr int kSlots = 4;

    ENGINE_CREATE_FUNC(ZRN_CardNodeLevelUp)
    ~ZRN_CardNodeLevelUp() override;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;


    void updateMetrailCount();
    void resetMetrail();
    void resetProperty();
    void resetBaseDetail();
    void resetProgress();

    // Experience within the level and the percentage of the bar: "have = exp - base" is 0
    // when the experience lies below the base, and a level that needs nothing shows full.
    static uint64_t expWithinLevel(uint64_t exp, uint64_t base) { return exp > base ? exp - base : 0; }
    static float progressPercent(uint64_t have, uint32_t need);

    const engine::RefVector<ZRN_ExpItemDetail>& getExpItems() const { return m_vExpItems; }
    engine::ProgressTimer* getProgressBar() const { return m_pProgress.get(); }

    void onOnkeyClicked(engine::Ref* sender, engine::ControlEvent event);
    void onUpdateClicked(engine::Ref* sender, engine::ControlEvent event);

protected:
    ZRN_CardNodeLevelUp();

private:
    void setButtonsEnabled(bool enabled);
    void recv_partner_levelup(ZRN_MsgBuffer& body);

    engine::RefVector<ZRN_ExpItemDetail> m_vExpItems;
    engine::RefPtr<engine::ProgressTimer> m_pProgress;
    engine::RefPtr<engine::Node> m_pNodeSource;
    engine::RefPtr<engine::Node> m_pNodeMetrail;
    engine::RefPtr<engine::Node> m_pNodeSource1;
    engine::RefPtr<engine::Node> m_pNodeSource2;
    engine::RefPtr<engine::Node> m_pNodeSource3;
    engine::RefPtr<engine::Node> m_pNodeSource4;
    engine::RefPtr<engine::Label> m_pLabelCost;
    engine::RefPtr<engine::Sprite> m_pSpriteExpProgress;
    engine::RefPtr<engine::Label> m_pLabelProgress;
    engine::RefPtr<engine::ControlButton> m_pBtnOnekeyUpdate;
    engine::RefPtr<engine::ControlButton> m_pBtnUpdate;
};
