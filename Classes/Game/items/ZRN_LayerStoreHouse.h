#pragma once

#include <cstdint>
#include <memory>

#include "base/RefPtr.h"
#include "base/Size.h"
#include "framework/functions/ZRN_FunctionWindow.h"
#include "framework/windows/ZRN_SelectUnitDataSource.h"

class ZRN_ItemData;
struct ZRN_ItemSelector;

namespace engine
{
class Label;
class MenuItem;
class NineSliceSprite;
class ScrollView;
class TableView;
} // namespace engine

// The bag (function 104, item page) and the equipment window (function 106, equipment and
// debris pages) in one window over the inventory store. Rows offer refine, strengthen, use,
// open, combine and where-to-obtain; use, open and combine go to the server through the store,
// whose replies reach the store before this window.
//
// Layout "res/item_layer_debrislist.ccbi" (touch blocker: all but the bottom strip):
//   scale9sprite      nine-slice sprite
//   m_pPageEquipBtn   menu item  handler onEquipPageClicked
//   m_pPageDebrisBtn  menu item  handler onItemDebrisClicked
//   m_pPageItemBtn    menu item  handler onItemPageClicked
//   m_pNodeDebrisNum  node       red dot on the debris tab
//   m_pScrollsize     node       area and parent of the table
//   m_pNodePageEquip  node       holds the equipment and debris tabs
//   m_pNodePageItem   node       holds the item tab
//   m_pLabelCount     label      rows of the current page
//   m_pNodeCount      node       holder of the row count
//   m_pDebrisSize     node       area of the empty debris page (ZRN_DebrisNodeNone, entry 2)
//   a menu item                  handler onCloseClicked
class ZRN_LayerStoreHouse : public ZRN_FunctionWindow
{
public:
    static constexpr const char* kLayout = "res/item_layer_debrislist.ccbi";
    enum Page : int
    {
        kPageEquip = 0,
        kPageDebris = 1,
        kPageItem = 2,
    };
    static constexpr int kUseReply = 10618;
    static constexpr int kBoxReply = 12002;
    static constexpr int kCombineReply = 10632;
    static constexpr int kEquipUpReply = 10612;
    static constexpr int kReinforceReply = 10621;
    static constexpr int kMaxReinforceReply = 10623;
    static constexpr int kRankUpgradeReply = 10626;
    // The template type of boxes.
    static constexpr uint8_t kBoxType = 24;

    ZRN_LayerStoreHouse();
    ~ZRN_LayerStoreHouse() override;

    // A new initialised window bound to the bag's or the equipment's controller, on no page
    // yet; null on failure.
    static ZRN_LayerStoreHouse* createFor(ZRN_Function* function);
    // A new initialised window shown on the page; null on failure.
    static ZRN_LayerStoreHouse* createByPage(int page);

    // Always true; the function is not kept.
    bool setFunctionInterface(ZRN_Function* function) override;
    // False for a page above 2.
    bool setPage(int page);
    int getPage() const { return m_nPage; }
    // Equipment tabs for n < 2, the item tab for n == 2.
    void showNodePageSwitch(int n);

    void onEquipPageClicked(engine::Ref* sender);
    void onItemDebrisClicked(engine::Ref* sender);
    void onItemPageClicked(engine::Ref* sender);
    void onCloseClicked(engine::Ref* sender);

    // Row actions.
    void onEnhanceEquipCallBack(ZRN_ItemData* item);
    void onEquipLevelUpCallBack(ZRN_ItemData* item);
    void onItemUseClicked(ZRN_ItemData* item);
    void onCombineCallBack(ZRN_ItemData* item);
    void onCollectItemCallBack(ZRN_ItemData* item);
    void onBoxOpen(ZRN_ItemData* item, uint16_t count);

    // Refill and sort one page's rows from the store.
    void refreshEquip();
    void refreshDebris();
    void refreshTreasure();
    void refreshAll();

    // The bag's equipment order: ascending sort weight.
    static bool compare_equips(ZRN_ItemData* a, ZRN_ItemData* b);
    // The usage mask of an item-page row by template type.
    static int itemPageUsage(uint8_t templateType);

    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    void onResetWnd() override;
    void onFinishedInitialize() override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

    ZRN_SelectUnitDataSource<ZRN_ItemData>* getDataSource(int page) const;
    engine::TableView* getTableView() const { return m_pTableView.get(); }
    engine::Node* getDebrisEmptyNode() const { return m_pDebrisSize.get(); }
    engine::Node* getScrollNode() const { return m_pScrollsize.get(); }
    engine::Node* getCountNode() const { return m_pNodeCount.get(); }
    engine::Node* getDebrisDot() const { return m_pNodeDebrisNum.get(); }
    engine::Label* getCountLabel() const { return m_pLabelCount.get(); }
    engine::Node* getEquipTabs() const { return m_pNodePageEquip.get(); }
    engine::Node* getItemTabs() const { return m_pNodePageItem.get(); }

private:
    using Source = ZRN_SelectUnitDataSource<ZRN_ItemData>;

    void setUpDataSources();
    // Fills the page's source with the store's rows and sorts them.
    void refill(int page);
    void reloadInPlace();
    void showEmptyDebris();
    engine::Node* createEquipUnit(ZRN_ItemData* item, int index);
    bool resetEquipUnit(engine::Node* unit, ZRN_ItemData* item, int index);
    engine::Node* createDebrisUnit(ZRN_ItemData* item, int index);
    bool resetDebrisUnit(engine::Node* unit, ZRN_ItemData* item, int index);
    engine::Node* createTreasureUnit(ZRN_ItemData* item, int index);
    bool resetTreasureUnit(engine::Node* unit, ZRN_ItemData* item, int index);
    // Opens the upgrade window on a panel when the player's level has unlocked it.
    void openUpgrade(ZRN_ItemData* item, int panel, uint16_t unlockLevel, const char* lockedText);
    void recvUse(ZRN_MsgBuffer& body);
    void recvBoxes(ZRN_MsgBuffer& body);
    void recvCombine(ZRN_MsgBuffer& body);

    std::unique_ptr<ZRN_ItemSelector> m_pSelector;
    std::unique_ptr<Source> m_pSources[3];
    int m_nPage;
    engine::RefPtr<engine::TableView> m_pTableView;
    engine::RefPtr<engine::ScrollView> m_pDebrisScroll;
    engine::Size m_itemSize;
    engine::Size m_debrisSize;
    bool m_bResourceBarAdded;
    int m_nClickIndex;
    engine::RefPtr<engine::NineSliceSprite> scale9sprite;
    engine::RefPtr<engine::MenuItem> m_pPageEquipBtn;
    engine::RefPtr<engine::MenuItem> m_pPageDebrisBtn;
    engine::RefPtr<engine::MenuItem> m_pPageItemBtn;
    engine::RefPtr<engine::Node> m_pNodeDebrisNum;
    engine::RefPtr<engine::Node> m_pScrollsize;
    engine::RefPtr<engine::Node> m_pNodePageEquip;
    engine::RefPtr<engine::Node> m_pNodePageItem;
    engine::RefPtr<engine::Label> m_pLabelCount;
    engine::RefPtr<engine::Node> m_pNodeCount;
    engine::RefPtr<engine::Node> m_pDebrisSize;
};
