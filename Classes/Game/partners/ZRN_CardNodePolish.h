#pragma once

#include <cstdint>
#include <memory>

#include "base/RefPtr.h"
#include "base/RefVector.h"
#include "framework/windows/ZRN_TableViewDataSource.h"
#include "partners/ZRN_CardNodeCulture.h"
#include "partners/ZRN_PolishUpdate.h"

namespace engine
{
class ControlButton;
class Label;
class ProgressTimer;
class Sprite;
}
class ZRN_RewardLayerShow;

// The steps of one one-key fate run and the table source over them. The pop-up that plays
// the run back shares it, so a later run or a closed panel never frees what it shows.
class ZRN_PolishStepSource : public ZRN_OwnedTableViewDataSource<ZRN_PolishUpdate>
{
public:
    engine::RefVector<ZRN_PolishUpdate>& steps() { return records(); }
};

// The fate panel of the culture window: the bonuses of the fate level and of the next, the
// fate points, the stones per polish and owned; one polish, or a one-key run played back
// step by step in the reward list pop-up.
//
// Layout "res/card_node_polish_detail.ccbi":
//   m_pNodeContainer, m_pNodeSource, m_pNodeMetrail, m_pNodeSelect   nodes
//   m_pLabelName, m_pLabelLevel, m_pSpriteCard                       name, "等级:" line, card
//   m_pLabelCurLevel, m_pLabelTargetLv                               fate level and the next
//   m_pLabelProperty1..4, m_pLabelTargetProperty1..4                 hp, attack, defence, skill bonuses
//   m_pSpriteExpProgress, m_pLabelProgress                           the bar and the points
//   m_pLabelCost, m_pLabelCount                                      stones per polish; owned
//   m_pBtnPolish, m_pBtnAutoPolish     control buttons "onEnhanceClicked", "onAutoPolishClicked"
class ZRN_CardNodePolish : public ZRN_CardNodeCulture
{
public:
    ENGINE_CREATE_FUNC(ZRN_CardNodePolish)
    ~ZRN_CardNodePolish() override;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;


    void resetProperty();
    void resetBaseDetail();
    void resetProgresBar();
    // The step rows: a new row at the middle of its size, filled with step index + 1.
    static engine::Node* createOnekeyPolishNode(ZRN_PolishUpdate* update, int index);
    static void resetNode(engine::Node* node, ZRN_PolishUpdate* update, int index);
    void on_recv_onekey_polish(ZRN_MsgBuffer* body);
    void onOnekeyPolishComplate(ZRN_RewardLayerShow* popup);
    void updateTime(float dt);

    bool isReady() const { return m_bReady; }
    engine::ProgressTimer* getProgressBar() const { return m_pProgress.get(); }
    const std::shared_ptr<ZRN_PolishStepSource>& getStepSource() const { return m_pStepSource; }

    void onEnhanceClicked(engine::Ref* sender, engine::ControlEvent event);
    void onAutoPolishClicked(engine::Ref* sender, engine::ControlEvent event);

protected:
    ZRN_CardNodePolish();

private:
    // The where-to-obtain window of the stones over the culture window.
    void openCollect(uint32_t cost);
    void startOnekey();
    void setButtonsEnabled(bool enabled);
    void recv_partner_fate(ZRN_MsgBuffer& body);
    uint32_t fateValue() const;

    engine::RefPtr<engine::ProgressTimer> m_pProgress;
    engine::RefPtr<engine::ControlButton> m_pBtnPolish;
    uint16_t m_nSavedFateLevel;
    uint32_t m_nSavedFateValue;
    std::shared_ptr<ZRN_PolishStepSource> m_pStepSource;
    engine::RefPtr<ZRN_RewardLayerShow> m_pPopup;
    engine::RefPtr<engine::Node> m_pNodeSource;
    engine::RefPtr<engine::Sprite> m_pSpriteExpProgress;
    engine::RefPtr<engine::Label> m_pLabelProgress;
    engine::RefPtr<engine::Node> m_pNodeMetrail;
    engine::RefPtr<engine::Label> m_pLabelCost;
    engine::RefPtr<engine::Label> m_pLabelCount;
    engine::RefPtr<engine::ControlButton> m_pBtnAutoPolish;
    engine::RefPtr<engine::Node> m_pNodeSelect;
    bool m_bReady;
};
