#pragma once

#include <memory>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

class ZRN_CollectionInfo;
struct ZRN_AbsolvedEntry;

namespace engine
{
class ControlButton;
class Label;
class Sprite;
} // namespace engine

// One way of obtaining an item: its picture, name and description, and a go button that enters
// the way's function (the campaign opens the way's chapter and dungeon). The button shows once
// the way is open to the player; the limit label tells the level that opens it.
//
// Layouts: enter type 0 "res/debris_node_collect.ccbi" (item and debris sources), any other
// "res/activity_festival_node.ccbi". Members m_pNodeSize (row size), m_pLabelDes, m_pLabelName,
// m_pLabelLimit, m_pSprIcon, m_pBtnGoto (control button, handler onEnterClicked).
class ZRN_ItemNodeCollect : public ZRN_ResWindow
{
public:
    static constexpr int kCampaignFunction = 103;
    static constexpr int kActivityFunction = 308;

    ~ZRN_ItemNodeCollect() override;

    static ZRN_ItemNodeCollect* create(int enterType);
    // The row size of that enter type, measured from a row made for it.
    static engine::Size getNodeSize(int enterType);

    void setTargetCollectPlace(std::shared_ptr<ZRN_CollectionInfo> way);
    const ZRN_CollectionInfo* getWay() const { return m_pWay.get(); }
    int getEnterType() const { return m_nEnterType; }

    // The go button's and the limit label's state for a way (shared with other way views).
    static void showGate(const ZRN_CollectionInfo& way, engine::Node* goButton, engine::Label* limit);
    // A whole way view: the function's picture, the way's name and description, then its gate.
    static void showWay(const ZRN_CollectionInfo& way, engine::Sprite* icon, engine::Label* name, engine::Label* des,
                        engine::Node* goButton, engine::Label* limit);
    // The campaign's entry record of a campaign way.
    static ZRN_AbsolvedEntry campaignEntry(const ZRN_CollectionInfo& way);
    // The campaign entry of a dungeon id: above 1 its chapter and mode; 0 and 1 are modes.
    static ZRN_AbsolvedEntry campaignEntryOfDungeon(uint32_t dungeon);

    void onEnterClicked(engine::Ref* sender, engine::ControlEvent event);
    void onResetWnd() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    engine::Node* getGoButton() const;
    engine::Label* getLimitLabel() const { return m_pLabelLimit.get(); }

protected:
    explicit ZRN_ItemNodeCollect(int enterType);

private:
    int m_nEnterType;
    std::shared_ptr<ZRN_CollectionInfo> m_pWay;
    engine::RefPtr<engine::Node> m_pNodeSize;
    engine::RefPtr<engine::Label> m_pLabelDes;
    engine::RefPtr<engine::Label> m_pLabelName;
    engine::RefPtr<engine::Label> m_pLabelLimit;
    engine::RefPtr<engine::Sprite> m_pSprIcon;
    engine::RefPtr<engine::ControlButton> m_pBtnGoto;
};
