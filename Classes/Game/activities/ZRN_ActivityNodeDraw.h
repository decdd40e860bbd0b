#pragma once

#include <cstdint>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class ControlButton;
class Label;
class Sprite;
} // namespace engine
class ZRN_ActivityCallBackProcess;
class ZRN_ActivityDraw;
class ZRN_RewardData;

// What the player holds of a cost's template: coins, gold with bonus gold, reputation, or the
// count of that template among the props (container 19).
uint32_t getSelfNum(uint16_t itemId);

// One row of the welfare detail pane, laid out by its activity type (the draw's type): the
// rewards and a claim button, a plain claim, or an exchange of a cost for a reward. It keeps
// its draw retained. A layout may lack members; what touches a missing one is skipped.
//
// Layouts "res/fuli_node_*.ccbi" by type: 0 des, 1 exchange, 2 totalpay, 3 specificpay,
// 4 paydays, 5 exchangemore, 6 and 16 totalconsume, 7 get, others consumeback (also the
// layout of a row without a draw, which gives the unit size):
//   size (node, the row size), status (label), m_pMutilCollect (label, the description),
//   m_pIcon0..m_pIcon3 (icon holders), m_pNodeCover0..2 (covers of unaffordable costs),
//   m_pCancollect (label, the count), m_pCollectBt (control button, "onClickCollect"),
//   m_pSprPos1, m_pSprPos2 (sprites)
class ZRN_ActivityNodeDraw : public ZRN_ResWindow
{
public:
    static constexpr int kIconSlots = 4;
    static constexpr int kCoverSlots = 3;
    // The times left of an unlimited exchange.
    static constexpr uint32_t kUnlimitedTimes = 100000;

    static ZRN_ActivityNodeDraw* create(ZRN_ActivityDraw* draw);
    // The size of "size" on a row without a draw; every row is laid out with it.
    static engine::Size getUnitSize();
    static const char* layoutOf(uint8_t type);

    // An item icon of the reward's template with its amount (the integral-points item: its
    // low 16 bits) into the node; nothing when either is null.
    static void addItem(ZRN_RewardData* reward, engine::Node* node);
    // "无限" for an unlimited row, else "left/max".
    static void setCountLabel(engine::Label* label, const ZRN_ActivityDraw& draw);
    // Walks the first cost record's entries into the slots (entry k into slot k, at most
    // slotCount; an entry of amount 0 leaves its slot empty), lowering the times left to what
    // the player can afford. The number of slots walked; `firstAffordable` tells whether the
    // first entry can be paid once (true when it costs nothing).
    static int fillExchangeCosts(const ZRN_ActivityDraw& draw, engine::Node* const* slots, int slotCount,
                                 uint32_t& timesLeft, bool& firstAffordable);
    // The first reward that gives something into the slot after the `used` cost slots.
    static void addFirstReward(const ZRN_ActivityDraw& draw, int used, engine::Node* const* slots, int slotCount);

    ~ZRN_ActivityNodeDraw() override;

    bool init() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* name) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;

    void onClickCollect(engine::Ref* sender, engine::ControlEvent event);
    void setCallBackProcess(ZRN_ActivityCallBackProcess* callBack);
    // Shows another draw of the same type (a reused cell's row).
    void setDraw(ZRN_ActivityDraw* draw);

    ZRN_ActivityDraw* getDraw() const { return m_pDraw.get(); }
    uint32_t getTimesLeft() const { return m_nTimesLeft; }
    engine::ControlButton* getCollectButton() const { return m_pCollectBt.get(); }
    engine::Label* getCountLabel() const { return m_pCancollect.get(); }
    engine::Node* getIcon(int slot) const;
    engine::Node* getCover(int slot) const;
    engine::Node* getSprPos(int which) const;

protected:
    ZRN_ActivityNodeDraw();

private:
    // The icon holder of the slot while this reset makes icons, else null.
    engine::Node* iconSlot(int slot) const;
    void fillRewards(int firstSlot);
    void fillExchange();
    void fillExchangeMore();

    engine::RefPtr<ZRN_ActivityDraw> m_pDraw;
    engine::RefPtr<ZRN_ActivityCallBackProcess> m_pCallBack;
    uint32_t m_nTimesLeft = 0;
    // The draw the icons were made for (compared, never reached).
    const ZRN_ActivityDraw* m_pIconsFor = nullptr;
    bool m_bAddIcons = true;

    engine::RefPtr<engine::Node> m_pSize;
    engine::RefPtr<engine::Label> m_pStatus;
    engine::RefPtr<engine::Label> m_pMutilCollect;
    engine::RefPtr<engine::Node> m_pIcon0;
    engine::RefPtr<engine::Node> m_pIcon1;
    engine::RefPtr<engine::Node> m_pIcon2;
    engine::RefPtr<engine::Node> m_pIcon3;
    engine::RefPtr<engine::Node> m_pNodeCover0;
    engine::RefPtr<engine::Node> m_pNodeCover1;
    engine::RefPtr<engine::Node> m_pNodeCover2;
    engine::RefPtr<engine::Label> m_pCancollect;
    engine::RefPtr<engine::ControlButton> m_pCollectBt;
    engine::RefPtr<engine::Sprite> m_pSprPos1;
    engine::RefPtr<engine::Sprite> m_pSprPos2;
};
