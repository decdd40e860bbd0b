#pragma once

#include <functional>

#include "base/RefPtr.h"
#include "base/RefVector.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class ControlButton;
class Label;
class Sprite;
} // namespace engine
class ZRN_RewardData;

// The gift row of the daily gift panes: a number as description (level digits), the reward
// icons, the claim button and the claimed and not-yet-claimed marks. The level, online and
// login rows build on it; a subclass names its own layout before loading.
//
// Layout "res/activity_node_login.ccbi" by default:
//   m_pNodeSize        node, its content size is the row size
//   m_pNodeDes         node, holds the description label
//   m_pNodePos         node, holds the reward icons
//   m_pNodeComplate    node, the claimed mark
//   m_pNodeImcomplate  node, the not-yet-claimed mark
//   m_pNodeClicked     node, holds the claim button
//   m_pBtnClicked      control button, handler "onClick"
//   m_pNodeDouble, m_pSpVipDouble   bound, not used by these rows
class ZRN_ActivityNode : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/activity_node_login.ccbi";
    // The icon row's tag in m_pNodePos; icon i has tag kFirstIconTag + i.
    static constexpr int kIconContainerTag = 99;
    static constexpr int kFirstIconTag = 1000;
    static constexpr float kIconScale = 1.3f;
    using ClickCallback = std::function<void(void*)>;

    static ZRN_ActivityNode* create();
    // The row size of the default layout, measured once; (-1, -1) while no row could be built.
    static engine::Size getNodeSize();
    // Item icons of the rewards (every reward by template id, with its amount) in the icon row
    // of the holder, made on first use: icons of earlier rewards are reused by their tags,
    // icons beyond the list removed. The row is icon width x count wide, scaled 1.3 and
    // lowered by half its height.
    static void showRewardIcons(engine::Node* holder, const engine::RefVector<ZRN_RewardData>& rewards);

    ~ZRN_ActivityNode() override;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;

    virtual void setDesc(const char* text);
    virtual void setRewardData(const engine::RefVector<ZRN_RewardData>& rewards);
    // The claimed mark when set, the not-yet-claimed mark otherwise.
    virtual void setComplate(bool claimed);
    virtual void hideStatus();
    // Calls the click callback with this row, when one is set.
    virtual void onClick(engine::Ref* sender, engine::ControlEvent event);

    void setClickVisable(bool visible);
    void setClickCallBack(const ClickCallback& callback) { m_clickCallBack = callback; }

    engine::Label* getDescLabel() const { return m_pLabelDes.get(); }
    engine::Node* getNodePos() const { return m_pNodePos.get(); }
    engine::Node* getNodeComplate() const { return m_pNodeComplate.get(); }
    engine::Node* getNodeImcomplate() const { return m_pNodeImcomplate.get(); }
    engine::Node* getNodeClicked() const { return m_pNodeClicked.get(); }
    engine::ControlButton* getBtnClicked() const { return m_pBtnClicked.get(); }

protected:
    ZRN_ActivityNode();
    // The click callback, for rows that hand it something else than themselves.
    const ClickCallback& clickCallBack() const { return m_clickCallBack; }

    engine::RefPtr<engine::Node> m_pNodeSize;
    engine::RefPtr<engine::Node> m_pNodeDes;
    engine::RefPtr<engine::Node> m_pNodePos;
    engine::RefPtr<engine::Node> m_pNodeComplate;
    engine::RefPtr<engine::Node> m_pNodeImcomplate;
    engine::RefPtr<engine::Node> m_pNodeClicked;
    engine::RefPtr<engine::ControlButton> m_pBtnClicked;
    engine::RefPtr<engine::Node> m_pNodeDouble;
    engine::RefPtr<engine::Sprite> m_pSpVipDouble;
    engine::RefPtr<engine::Label> m_pLabelDes;

private:
    ClickCallback m_clickCallBack;
};
