#pragma once

#include <memory>

#include "base/RefPtr.h"
#include "framework/functions/ZRN_FunctionWindow.h"

class ZRN_CardDebrisDataSource;
class ZRN_ItemData;
class ZRN_PartnerData;
class ZRN_PartnerDataSource;

namespace engine
{
class Label;
class MenuItem;
class ScrollView;
class TableView;
} // namespace engine

// The partner storehouse, main window of the partner function: a page of the player's partners
// (the best at the top) with shortcuts to level-up, rank-up and fate, and a page of partner
// debris, each row composing its debris into a partner or telling where more can be obtained.
// An empty debris page shows the obtain shortcuts of ZRN_DebrisNodeNone. The count tells the
// rows of the open page; a mark on the debris tab shows that some debris can be composed.
//
// Layout "res/card_layer_store.ccbi" (full-screen blocker):
//   m_pMenuCard, m_pMenuDebris  menu items  the page tabs, handlers onCardClicked, onDebrisClicked
//   m_pNodeFlag2                node        mark on the debris tab
//   m_pLabelCount               label       rows of the open page
//   m_pNodeCount                node        group around the count
//   m_pNodeContainer            node        area of the partner page
//   m_pNodeDebris               node        area of the debris page
//   a menu item                             handler onCloseClicked
class ZRN_CardLayerStore : public ZRN_FunctionWindow
{
public:
    static constexpr int kHomeFunction = 101;
    static constexpr int kPageNone = 0;
    static constexpr int kPagePartners = 1;
    static constexpr int kPageDebris = 2;
    static constexpr int kComposeReply = 10632;
    static constexpr int kLevelUpReply = 10423;
    static constexpr int kRankUpReply = 10425;
    static constexpr int kPutOnReply = 10408;
    // The debris-list entry of the empty page's shortcuts.
    static constexpr int kEmptyPageEntry = 1;

    ENGINE_CREATE_FUNC(ZRN_CardLayerStore)
    ~ZRN_CardLayerStore() override;

    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    // The partner shortcuts: the culture window on the partner's rank-up, level-up or fate
    // panel, past the panel's level gate.
    virtual void onEnhanceClicked(engine::Node* sender, ZRN_PartnerData* partner);
    virtual void onUpdateClicked(engine::Node* sender, ZRN_PartnerData* partner);
    virtual void onPolishClicked(engine::Node* sender, ZRN_PartnerData* partner);
    // The where-to-obtain window of the debris.
    virtual void onGetClicked(ZRN_ItemData* debris);

    // Nothing for the page already open; else shows page 1 or 2 and redraws.
    void switch2Page(int page);
    // True: the debris page with the where-to-obtain window of the item the collection's memo
    // remembers; false forgets the memo.
    void setAutoOpen(bool open);

    void onCardClicked(engine::Ref* sender);
    void onDebrisClicked(engine::Ref* sender);
    void onCloseClicked(engine::Ref* sender);

    void onFinishedInitialize() override;
    void onResetWnd() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

    int getPage() const { return m_nPage; }
    engine::TableView* getPartnerTable() const { return m_pPartnerTable.get(); }
    engine::TableView* getDebrisTable() const { return m_pDebrisTable.get(); }
    engine::ScrollView* getEmptyView() const { return m_pEmptyView.get(); }
    ZRN_PartnerDataSource* getPartnerSource() const { return m_pPartnerSource.get(); }
    ZRN_CardDebrisDataSource* getDebrisSource() const { return m_pDebrisSource.get(); }
    engine::Label* getCountLabel() const { return m_pLabelCount.get(); }
    engine::Node* getCountNode() const { return m_pNodeCount.get(); }
    engine::Node* getComposeMark() const { return m_pNodeFlag2.get(); }
    engine::Node* getPartnerArea() const { return m_pNodeContainer.get(); }
    engine::Node* getDebrisArea() const { return m_pNodeDebris.get(); }
    engine::MenuItem* getCardTab() const { return m_pMenuCard.get(); }
    engine::MenuItem* getDebrisTab() const { return m_pMenuDebris.get(); }

protected:
    ZRN_CardLayerStore();

private:
    void openCulture(ZRN_PartnerData* partner, int panel);
    void compose(ZRN_ItemData* debris);
    void recvCompose(ZRN_MsgBuffer& body);
    void showComposeMark();
    void showCount(std::size_t rows);
    void resetPartnerPage();
    void resetDebrisPage();

    int m_nPage;
    engine::RefPtr<engine::TableView> m_pPartnerTable;
    engine::RefPtr<engine::TableView> m_pDebrisTable;
    std::unique_ptr<ZRN_PartnerDataSource> m_pPartnerSource;
    std::unique_ptr<ZRN_CardDebrisDataSource> m_pDebrisSource;
    engine::RefPtr<engine::Node> m_pNodeFlag2;
    engine::RefPtr<engine::MenuItem> m_pMenuCard;
    engine::RefPtr<engine::MenuItem> m_pMenuDebris;
    engine::RefPtr<engine::Label> m_pLabelCount;
    engine::RefPtr<engine::Node> m_pNodeContainer;
    engine::RefPtr<engine::Node> m_pNodeCount;
    engine::RefPtr<engine::Node> m_pNodeDebris;
    engine::RefPtr<engine::ScrollView> m_pEmptyView;
};
