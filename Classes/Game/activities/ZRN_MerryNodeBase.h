#pragma once

#include <cstdint>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class ControlButton;
class Label;
} // namespace engine
class ZRN_FunctionMerryOpenService;
class ZRN_RewardData;

// What the carnival's welfare and task rows share: their layout and members, the row size,
// the reward slots and the progress label placed after the text.
//
// Layout "res/merry_node_openservice.ccbi":
//   m_pNodeSize        node, its content size is the row's
//   m_pNodeFuli        node
//   m_pMutilCollect    label, the entry's text
//   m_pIcon0..2        nodes, the reward slots
//   m_pNodeComplate    node, the done mark
//   m_pCollectBt       control button, handler onClickCollect
//   m_pLabelProgress   label
//   m_pGotoBtn         control button, handler onGotoClick
class ZRN_MerryNodeBase : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/merry_node_openservice.ccbi";
    static constexpr int kItemIconTag = 1111;
    static constexpr int kPartnerIconTag = 2222;
    static constexpr int kSlotCount = 3;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    virtual void onClickCollect(engine::Ref* sender, engine::ControlEvent event) = 0;
    virtual void onGotoClick(engine::Ref* sender, engine::ControlEvent event) = 0;

    // A reward into a slot: an item icon (tag 1111, reused) with its amount unless it is
    // equipment, or a partner icon (tag 2222, reused) without tip. Other kinds, or a missing
    // template, leave the slot alone; false then.
    static bool addItem(ZRN_RewardData* reward, engine::Node* slot);
    // The slot of a position (0-2), or null.
    engine::Node* slotAt(int position) const;

    engine::Label* getTextLabel() const { return m_pMutilCollect.get(); }
    engine::Label* getProgressLabel() const { return m_pLabelProgress.get(); }
    engine::ControlButton* getCollectButton() const { return m_pCollectBt.get(); }
    engine::ControlButton* getGotoButton() const { return m_pGotoBtn.get(); }
    engine::Node* getDoneMark() const { return m_pNodeComplate.get(); }

protected:
    ZRN_MerryNodeBase();
    ~ZRN_MerryNodeBase() override;

    // The row size, measured once on a throw-away row.
    template <class Row>
    static engine::Size measure()
    {
        static engine::Size size(-1, -1);
        if (size.width < 0)
        {
            engine::RefPtr<Row> row = Row::create();
            size = row && row->m_pNodeSize ? row->m_pNodeSize->getContentSize() : engine::Size(0, 0);
        }
        return size;
    }
    // "(num/all)" right after the text.
    void showProgress(uint32_t num, uint32_t all);
    // The carnival's controller, or null.
    static ZRN_FunctionMerryOpenService* carnival();

    engine::RefPtr<engine::Node> m_pNodeSize;
    engine::RefPtr<engine::Node> m_pNodeFuli;
    engine::RefPtr<engine::Label> m_pMutilCollect;
    engine::RefPtr<engine::Node> m_pIcon0;
    engine::RefPtr<engine::Node> m_pIcon1;
    engine::RefPtr<engine::Node> m_pIcon2;
    engine::RefPtr<engine::Node> m_pNodeComplate;
    engine::RefPtr<engine::ControlButton> m_pCollectBt;
    engine::RefPtr<engine::Label> m_pLabelProgress;
    engine::RefPtr<engine::ControlButton> m_pGotoBtn;
};
