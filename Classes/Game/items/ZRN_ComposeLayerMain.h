#pragma once

#include <cstdint>
#include <vector>

#include "base/RefPtr.h"
#include "base/RefVector.h"
#include "framework/functions/ZRN_FunctionWindow.h"
#include "framework/functions/ZRN_SelectLayerList.h"
#include "items/ZRN_ItemSelector.h"

class ZRN_ComposeExplore;
class ZRN_FunctionCompose;
class ZRN_ItemData;
class ZRN_PartnerData;
class ZRN_RewardEquip;
class ZRN_RewardInfo;
class ZRN_RewardPet;

namespace engine
{
class ControlButton;
class Label;
class MenuItem;
class Sprite;
} // namespace engine

// The compose window (function 201): a partner page and an equipment page, five material
// slots of one star filled from a selection list or by auto-pick, the success rate of the star
// with an optional guaranteed compose paid in gold, and the compose with its furnace, product
// pop-up or failure effect, and the materials the server gave back.
//
// Layout "res/compose_layer_item.ccbi" (full-screen touch blocker):
//   m_pNodeSource1..5     nodes        slot holders (the slot menu items carry tags 1..5,
//                                      handler onSourceClicked)
//   m_pNodePlus1..5       nodes        empty-slot marks
//   m_pLabelTarget, m_pLabelCost, m_pLabelProb   labels
//   m_pNodeFlag1/2        nodes        partner / equipment tab red dots
//   m_pNodeAnimation      node         the furnace holder
//   m_pNodeCoposeCost, m_pNodeCostGold, m_pNodeCGL   the cost, gold and rate blocks
//   m_pBtnPartner, m_pBtnEquip          menu items, the page tabs
//   m_pMenuSelect         menu item    the gold toggle (disabled = on)
//   m_pBtnAutoEquip, m_pBtnAutoPartner  control buttons (auto-pick)
//   m_pNodePartnerDes, m_pNodeEquipDes, m_pNodeDesPartner, m_pNodeDesEquip   page texts
//   m_pNodeExplore        node         the failure effect holder
//   m_pSpriteFrame, m_pNodeNormalCompose, m_pMenuTouched   bound, not used
// Menu items: onSourceClicked, onProductClicked, onCloseClicked, onPartnerRuleClicked,
// onEquipRuleClicked, onGoldComposeSelectClicked, onPartnerComposeClicked,
// onEquipComposeClicked. Control buttons: onRuleClicked, onComposeClicked,
// onEquipAutopickClicked, onPetAutopickClicked.
//
// Messages: 13202 result, 13203 partner products, 13204 equipment products.
class ZRN_ComposeLayerMain : public ZRN_FunctionWindow
{
public:
    static constexpr const char* kLayout = "res/compose_layer_item.ccbi";
    static constexpr int kSlots = 5;
    static constexpr int kSuccessSound = 16;
    static constexpr int kFailureSound = 17;
    static constexpr int kPartnerListTag = 1;

    ZRN_ComposeLayerMain();
    ~ZRN_ComposeLayerMain() override;

    bool setFunctionInterface(ZRN_Function* function) override;
    void onFinishedInitialize() override;
    // The tab red dots.
    void onResetWnd() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName) override;

    void onSourceClicked(engine::Ref* sender);
    void onProductClicked(engine::Ref*) {}
    void onCloseClicked(engine::Ref* sender);
    void onPartnerRuleClicked(engine::Ref* sender);
    void onEquipRuleClicked(engine::Ref* sender);
    void onGoldComposeSelectClicked(engine::Ref* sender);
    void onPartnerComposeClicked(engine::Ref*) { switch2Page(1); }
    void onEquipComposeClicked(engine::Ref*) { switch2Page(2); }
    void onRuleClicked(engine::Ref* sender, engine::ControlEvent event);
    void onComposeClicked(engine::Ref* sender, engine::ControlEvent event);
    void onEquipAutopickClicked(engine::Ref* sender, engine::ControlEvent event);
    void onPetAutopickClicked(engine::Ref* sender, engine::ControlEvent event);

    // The equipment selection list's units.
    engine::Node* createEquipNode(ZRN_ItemData* item, int index);
    bool resetEquipNode(engine::Node* node, ZRN_ItemData* item, int index);
    void processEquipNode(engine::Node* node);
    // The partner selection list's units.
    engine::Node* createPartnerNode(ZRN_PartnerData* partner, int index);
    bool resetPartnerNode(engine::Node* node, ZRN_PartnerData* partner, int index);
    void processPartnerNode(engine::Node* node);
    // A choice from a list fills the clicked slot and fixes kind and star.
    void onSelectEquip(ZRN_ItemData* item);
    void onSelectPartner(engine::Node* node, ZRN_PartnerData* partner);

    bool isEmpty() const { return getSourceCount() == 0; }
    bool isFull() const { return getSourceCount() == kSlots; }
    int getSourceCount() const;
    // Page 1 partners, 2 equipment; switching clears the slots and the gold toggle.
    void switch2Page(int page);
    void reset();
    void resetStatus();
    void resetCost();
    // Redraws the 1-based slot.
    void resetSource(int slot);
    void clearSource();
    void resetTarget() {}

    // Unworn pieces (partners outside the formation) of the star, or of any star below 5 for 0.
    static std::vector<ZRN_ItemData*> getUsableEquips(uint8_t star);
    static std::vector<ZRN_PartnerData*> getUsablePartners(uint8_t star);
    // By sort weight, largest first.
    static void sortEquips(std::vector<ZRN_ItemData*>& items);
    static void sortPartners(std::vector<ZRN_PartnerData*>& partners);

    void runReward();
    void ExploreOverCallback() {}
    void rewardAnimationCallBack();
    void showRebackMetrail();

    // The 13202 text of a result code.
    static const char* resultText(uint8_t code);

    uint8_t getKind() const { return m_nKind; }
    uint8_t getStar() const { return m_nStar; }
    int getPage() const { return m_nPage; }
    bool isBusy() const { return m_bBusy; }
    bool isGoldOn() const;
    // The 1-based slot's material; null when empty.
    engine::Ref* getSource(int slot) const;
    const uint64_t* getLastUids() const { return m_nUids; }
    ZRN_SelectLayerList<ZRN_ItemData>* getEquipList() const { return m_pEquipList; }
    ZRN_SelectLayerList<ZRN_PartnerData>* getPartnerList() const { return m_pPartnerList; }
    ZRN_RewardInfo* getRebackMetrail() const { return m_pRebackMetrail.get(); }
    ZRN_ComposeExplore* getExplore() const { return m_pExplore; }

private:
    void goSelectEquip();
    void goSelectPartner();
    // The list over the candidates without the chosen ones, showing the clicked slot's
    // material on top; null (and the player told) when the slots and candidates together are
    // fewer than five.
    template <class T>
    ZRN_SelectLayerList<T>* openList(std::vector<T*> candidates, const engine::Size& unitSize,
                                     const typename ZRN_SelectUnitDataSource<T>::SelectProc& select,
                                     const typename ZRN_SelectUnitDataSource<T>::CreateProc& create,
                                     const typename ZRN_SelectUnitDataSource<T>::UpdateProc& update);
    // Closes and forgets the open list.
    template <class T> static void closeList(ZRN_SelectLayerList<T>*& list);
    // Fills the slots with five candidates of the button's kind, trying the stars in turn.
    void autoPick(uint8_t kind);
    void sendCompose(uint8_t mode);
    void setSource(int slot, engine::Ref* material);
    void readProducts(int number, ZRN_MsgBuffer& body);

    ZRN_FunctionCompose* m_pCompose;
    engine::RefVector<ZRN_RewardPet> m_vPetResults;
    engine::RefVector<ZRN_RewardEquip> m_vEquipResults;
    // Not owned: the store's records.
    engine::Ref* m_pSources[kSlots];
    uint8_t m_nKind;
    uint8_t m_nStar;
    int m_nSlotIndex;
    bool m_bBusy;
    engine::RefPtr<ZRN_RewardInfo> m_pRebackMetrail;
    int m_nPage;
    ZRN_ItemSelector m_itemSelector;
    ZRN_ComposeExplore* m_pExplore;
    ZRN_SelectLayerList<ZRN_ItemData>* m_pEquipList;
    ZRN_SelectLayerList<ZRN_PartnerData>* m_pPartnerList;
    float m_fCglX;
    uint64_t m_nUids[kSlots];

    engine::RefPtr<engine::Node> m_pNodeSource[kSlots];
    engine::RefPtr<engine::Node> m_pNodePlus[kSlots];
    engine::RefPtr<engine::Node> m_pSpriteFrame;
    engine::RefPtr<engine::Label> m_pLabelTarget;
    engine::RefPtr<engine::Node> m_pNodeNormalCompose;
    engine::RefPtr<engine::Label> m_pLabelCost;
    engine::RefPtr<engine::Node> m_pNodeFlag1;
    engine::RefPtr<engine::Node> m_pNodeFlag2;
    engine::RefPtr<engine::Node> m_pNodeAnimation;
    engine::RefPtr<engine::Node> m_pNodeCoposeCost;
    engine::RefPtr<engine::Node> m_pNodeCostGold;
    engine::RefPtr<engine::MenuItem> m_pBtnPartner;
    engine::RefPtr<engine::MenuItem> m_pBtnEquip;
    engine::RefPtr<engine::Node> m_pNodePartnerDes;
    engine::RefPtr<engine::Node> m_pNodeEquipDes;
    engine::RefPtr<engine::MenuItem> m_pMenuSelect;
    engine::RefPtr<engine::Node> m_pMenuTouched;
    engine::RefPtr<engine::ControlButton> m_pBtnAutoEquip;
    engine::RefPtr<engine::ControlButton> m_pBtnAutoPartner;
    engine::RefPtr<engine::Label> m_pLabelProb;
    engine::RefPtr<engine::Node> m_pNodeDesPartner;
    engine::RefPtr<engine::Node> m_pNodeDesEquip;
    engine::RefPtr<engine::Node> m_pNodeExplore;
    engine::RefPtr<engine::Node> m_pNodeCGL;
};
