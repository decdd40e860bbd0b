#pragma once

#include <cstdint>
#include <functional>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Label;
class Sprite;
} // namespace engine

// The kind of a recruit box cell.
enum Toy_show_type : int
{
    kToyShowNone = -1,        // a cell not given its kind yet draws nothing
    kToyShowQixiaLimited = 0, // the partner-draw event's limited draw (activity 10012)
    kToyShowQixiaPoints = 1,  // the partner-draw event's points draw (activity 10013)
    kToyShowToken = 2,
    kToyShowSingle = 3,
    kToyShowTen = 4,
    kToyShowTwenty = 5,
};

// One way of drawing in the recruit window: the background of its kind, the price or the
// token cost, the discount, the free draws and the mark of a draw that is free or ready. The
// window redraws it every second.
//
// Layout "res/toy_node_main.ccbi": m_pNodeSize (size reference), sprite m_pSprBG, labels
// m_pLabelItemFree, m_pLabelCount1, m_pLabelHave1, m_pLabelDisCount, m_pLabelQixiaFree, nodes
// m_pNodeItemHave, m_pNodeCost, m_pNodeFlag1, m_pCostItem1 (token icon), m_pCostItem2 (gold
// icon), m_pNodeDisCount; menu handler onToyClicked1. Its guide anchors are raised by the
// window, for the guide's target cell only.
class ZRN_ToyNodeMainNew : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/toy_node_main.ccbi";
    static constexpr int kPartnerDrawType = 314;

    using ClickCallback = std::function<void(int)>;

    ENGINE_CREATE_FUNC(ZRN_ToyNodeMainNew)
    ~ZRN_ToyNodeMainNew() override;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onResetWnd() override;

    // Keeps the kind, takes its background from the icon table when it names one, redraws.
    void setShowType(int type);
    int getShowType() const { return m_nShowType; }
    void setClickCallback(const ClickCallback& callback) { m_clickCallback = callback; }
    void updateData();
    // The size of m_pNodeSize, measured once on a cell built for it.
    static engine::Size getNodeSize();

    void onToyClicked1(engine::Ref* sender);

    engine::Sprite* getSprBG() const { return m_pSprBG.get(); }
    engine::Label* getLabelItemFree() const { return m_pLabelItemFree.get(); }
    engine::Label* getLabelCount1() const { return m_pLabelCount1.get(); }
    engine::Label* getLabelHave1() const { return m_pLabelHave1.get(); }
    engine::Label* getLabelDisCount() const { return m_pLabelDisCount.get(); }
    engine::Label* getLabelQixiaFree() const { return m_pLabelQixiaFree.get(); }
    engine::Node* getNodeItemHave() const { return m_pNodeItemHave.get(); }
    engine::Node* getNodeCost() const { return m_pNodeCost.get(); }
    engine::Node* getNodeFlag1() const { return m_pNodeFlag1.get(); }
    engine::Node* getCostItem1() const { return m_pCostItem1.get(); }
    engine::Node* getCostItem2() const { return m_pCostItem2.get(); }
    engine::Node* getNodeDisCount() const { return m_pNodeDisCount.get(); }

    // The discount badge's text of a discount in percent: "" outside 1..99, else tenths.
    static std::string discountText(int32_t discount);

protected:
    ZRN_ToyNodeMainNew();

private:
    void drawQixia();
    // False without the recruit controller.
    bool drawToken();
    bool drawGold();
    void showDiscount(int32_t discount);

    int m_nShowType;
    ClickCallback m_clickCallback;
    engine::RefPtr<engine::Node> m_pNodeSize;
    engine::RefPtr<engine::Sprite> m_pSprBG;
    engine::RefPtr<engine::Label> m_pLabelItemFree;
    engine::RefPtr<engine::Node> m_pNodeItemHave;
    engine::RefPtr<engine::Node> m_pNodeCost;
    engine::RefPtr<engine::Node> m_pNodeFlag1;
    engine::RefPtr<engine::Node> m_pCostItem1;
    engine::RefPtr<engine::Node> m_pCostItem2;
    engine::RefPtr<engine::Label> m_pLabelCount1;
    engine::RefPtr<engine::Label> m_pLabelHave1;
    engine::RefPtr<engine::Node> m_pNodeDisCount;
    engine::RefPtr<engine::Label> m_pLabelDisCount;
    engine::RefPtr<engine::Label> m_pLabelQixiaFree;
};
