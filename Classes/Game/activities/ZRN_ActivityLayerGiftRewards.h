#pragma once

#include <cstdint>

#include "activities/ZRN_DailyRewrd.h"
#include "base/RefPtr.h"
#include "framework/windows/ZRN_MsgWindow.h"
#include "framework/windows/ZRN_TableViewSmartPointDataSource.h"

namespace engine
{
class NineSliceSprite;
class TableView;
} // namespace engine
class ZRN_ActivityNodeGiftRewards;
class ZRN_FunctionGift;

// The pane of a gift group in the activity centre: one gift row per tier, the first tier on
// top, opened at the first unclaimed tier. Its tiers are those of the group when it opened,
// held by the pane, so a new gift list shows only when the pane opens again. A claim shows the
// loading overlay and sends 11011; its reply (11012, which the centre's window has applied
// first) removes the overlay and redraws the rows in place.
//
// Layouts: "scale9sprite" (nine-slice, kept), m_pNodeContainer (node, the table's holder).
class ZRN_ActivityLayerGiftRewards : public ZRN_MsgWindow
{
public:
    static constexpr int kCellTag = 1024;
    using Tier = engine::RefPtr<ZRN_DailyRewrd>;

    ~ZRN_ActivityLayerGiftRewards() override;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onFinishedInitialize() override;
    // Scrolls to the first unclaimed tier.
    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    engine::Node* createNode(Tier& tier, int index);
    void resetNode(engine::Node* node, Tier& tier);
    void onDrawClciked(ZRN_DailyRewrd* tier);

    uint8_t getGiftType() const { return m_nGiftType; }
    engine::TableView* getTableView() const { return m_pTableView.get(); }

protected:
    ZRN_ActivityLayerGiftRewards(uint8_t giftType, const char* layout);
    // A new row of the pane's class (autoreleased), or null.
    virtual ZRN_ActivityNodeGiftRewards* createRow() = 0;

private:
    uint8_t m_nGiftType;
    ZRN_FunctionGift* m_pGift = nullptr;
    engine::RefPtr<engine::NineSliceSprite> scale9sprite;
    engine::RefPtr<engine::Node> m_pNodeContainer;
    engine::RefPtr<engine::TableView> m_pTableView;
    ZRN_TableViewSmartPointDataSource<Tier> m_dataSource;
    engine::Size m_rowSize;
};
