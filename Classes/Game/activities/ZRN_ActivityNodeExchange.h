#pragma once

#include <cstdint>
#include <functional>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class ControlButton;
class Label;
class Sprite;
} // namespace engine
class ZRN_ActivityDraw;

// One row of the exchange pop-up: its cost, what it gives, the exchanges left (also limited
// by what the player holds) and the exchange button, enabled only while an exchange is both
// left and affordable. It keeps its draw retained.
//
// Layout "res/activity_node_exchange.ccbi":
//   m_pNodeSize (node, the row size), m_pMutilCollect (label, the description),
//   m_pCancollect (label, the count), m_pIcon0..m_pIcon2 (icon holders), m_pCollectBt
//   (control button, "onClickCollect"), m_pNodeCover (sprite over an unaffordable cost)
class ZRN_ActivityNodeExchange : public ZRN_ResWindow
{
public:
    static constexpr int kIconSlots = 3;
    using ClickCallback = std::function<void(ZRN_ActivityDraw*)>;

    static ZRN_ActivityNodeExchange* create();
    // The size of "m_pNodeSize", measured once; zero when no row can be built.
    static engine::Size getUnitSize();

    ~ZRN_ActivityNodeExchange() override;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void onResetWnd() override;

    void setAcitivityDraw(ZRN_ActivityDraw* draw);
    void setCallBack(const ClickCallback& callback) { m_callBack = callback; }
    void onClickCollect(engine::Ref* sender, engine::ControlEvent event);

    ZRN_ActivityDraw* getDraw() const { return m_pDraw.get(); }
    uint32_t getTimesLeft() const { return m_nTimesLeft; }
    engine::ControlButton* getCollectButton() const { return m_pCollectBt.get(); }
    engine::Label* getCountLabel() const { return m_pCancollect.get(); }
    engine::Node* getCover() const;

protected:
    ZRN_ActivityNodeExchange();

private:
    engine::RefPtr<ZRN_ActivityDraw> m_pDraw;
    ClickCallback m_callBack;
    uint32_t m_nTimesLeft = 0;
    // The draw the icons were made for (compared, never reached).
    const ZRN_ActivityDraw* m_pIconsFor = nullptr;

    engine::RefPtr<engine::Node> m_pNodeSize;
    engine::RefPtr<engine::Label> m_pMutilCollect;
    engine::RefPtr<engine::Label> m_pCancollect;
    engine::RefPtr<engine::Node> m_pIcon0;
    engine::RefPtr<engine::Node> m_pIcon1;
    engine::RefPtr<engine::Node> m_pIcon2;
    engine::RefPtr<engine::ControlButton> m_pCollectBt;
    engine::RefPtr<engine::Node> m_pNodeCover;
};
