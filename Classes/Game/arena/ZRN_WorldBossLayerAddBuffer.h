#pragma once

#include <cstdint>
#include <functional>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_MsgWindow.h"
#include "ui/ControlEvent.h"

namespace engine
{
class Label;
class Sprite;
} // namespace engine
class ZRN_WolldBossCfg;

// The world boss's inspire pop-up (layout "res/boss_layer_addbuff.ccbi", full-screen blocker):
// three options from the inspire table, each with its description, its price (currency sprite
// by cost type 1-3) and its reward (sprite by award type 1-3). A gold price asks first. The
// choice goes to the select callback; the inspire reply (12406: u8 kind, u8 result) shows its
// text and, on success, the option's reward, then closes the pop-up.
//
// Layout: per option i = 1..3 m_pLabelDes<i>, m_pLabelCost<i>, m_pLabelReward<i>,
// m_pSprCostType<i><k> and m_pSprRewardType<i><k> for k = 1..3; captions m_pLabel1..6.
// Menu: onCloseClicked. Controls: onBufOneClicked, onBuffTowClicked, onBuffeThreeClicked.
class ZRN_WorldBossLayerAddBuffer : public ZRN_MsgWindow
{
public:
    static constexpr const char* kLayout = "res/boss_layer_addbuff.ccbi";
    static constexpr int kOptions = 3;
    using SelectCallback = std::function<void(uint8_t kind)>;

    ENGINE_CREATE_FUNC(ZRN_WorldBossLayerAddBuffer)
    ZRN_WorldBossLayerAddBuffer();
    ~ZRN_WorldBossLayerAddBuffer() override;

    void onFinishedInitialize() override;
    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    void setSelectCallBack(const SelectCallback& callback) { m_selectCallback = callback; }
    void onCloseClicked(engine::Ref* sender);
    void onBufOneClicked(engine::Ref* sender, engine::ControlEvent event);
    void onBuffTowClicked(engine::Ref* sender, engine::ControlEvent event);
    void onBuffeThreeClicked(engine::Ref* sender, engine::ControlEvent event);
    // Option 1-3: a gold price asks first; nothing without its row.
    void selectOption(int kind);

    engine::Label* getLabelDes(int option) const { return m_pLabelDes[option - 1].get(); }
    engine::Label* getLabelCost(int option) const { return m_pLabelCost[option - 1].get(); }
    engine::Label* getLabelReward(int option) const { return m_pLabelReward[option - 1].get(); }
    engine::Sprite* getSprCostType(int option, int type) const { return m_pSprCostType[option - 1][type - 1].get(); }
    engine::Sprite* getSprRewardType(int option, int type) const
    {
        return m_pSprRewardType[option - 1][type - 1].get();
    }

private:
    void recvBuff(ZRN_MsgBuffer& body);

    SelectCallback m_selectCallback;
    engine::RefPtr<engine::Label> m_pLabelDes[kOptions];
    engine::RefPtr<engine::Label> m_pLabelCost[kOptions];
    engine::RefPtr<engine::Label> m_pLabelReward[kOptions];
    engine::RefPtr<engine::Sprite> m_pSprCostType[kOptions][3];
    engine::RefPtr<engine::Sprite> m_pSprRewardType[kOptions][3];
    engine::RefPtr<engine::Label> m_pLabel[6];
};
