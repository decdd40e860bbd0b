#pragma once

#include <cstdint>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Label;
} // namespace engine
class ZRN_AcitivityData;
class ZRN_ActivityCallBackProcess;

// The description header of the welfare detail pane: the activity's text, the player's
// progress for its type and the time left, counted down every frame until the end ("永久"
// for an activity without an end). It keeps its activity retained.
//
// Layout "res/fuli_node_description.ccbi":
//   m_pNodeSize (node, the header size), m_pNodeProgress (node), m_pDiscription,
//   m_pTimeCount, m_pDetail, m_pDetailTotal (labels); control "onReChargeClicked"
class ZRN_ActivityNodeDesc : public ZRN_ResWindow
{
public:
    static constexpr const char* kCountdownKey = "check";

    static ZRN_ActivityNodeDesc* create(ZRN_AcitivityData* activity);
    static engine::Size getUnitSize();

    ~ZRN_ActivityNodeDesc() override;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;

    void setNomCount(uint8_t type, uint32_t value);
    void check(float dt) override;
    void onReChargeClicked(engine::Ref* sender, engine::ControlEvent event);
    void setCallBackProcess(ZRN_ActivityCallBackProcess* callBack);

    engine::Label* getTimeLabel() const { return m_pTimeCount.get(); }
    engine::Label* getDetailLabel() const { return m_pDetail.get(); }
    engine::Label* getDetailTotalLabel() const { return m_pDetailTotal.get(); }
    engine::Node* getProgressNode() const { return m_pNodeProgress.get(); }

protected:
    ZRN_ActivityNodeDesc();

private:
    engine::RefPtr<ZRN_AcitivityData> m_pActivity;
    engine::RefPtr<ZRN_ActivityCallBackProcess> m_pCallBack;
    engine::RefPtr<engine::Node> m_pNodeSize;
    engine::RefPtr<engine::Node> m_pNodeProgress;
    engine::RefPtr<engine::Label> m_pDiscription;
    engine::RefPtr<engine::Label> m_pTimeCount;
    engine::RefPtr<engine::Label> m_pDetail;
    engine::RefPtr<engine::Label> m_pDetailTotal;
};
