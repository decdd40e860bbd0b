/*
 * Runs the compose window, where the player fills the slots with equipment or partners and sends
 * their uids to be combined. A pick comes from a chooser list or from auto-pick; both store it
 * with setSource, draw it with resetSource and let its star decide the rate and cost that
 * resetCost shows. The answer comes back through onMsgDeliver, as a result code or as a list of
 * products. Products set the busy flag and start the furnace animation; its callback shows the
 * reward or the losing effect, empties the slots and lifts the flag, and the returned materials
 * follow.
 */
#include "items/ZRN_ComposeLayerMain.h"

#include "base/RefArray.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/functions/ZRN_LayerFunctionRule.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgFieldReader.h"
#include "framework/tables/ZRN_RewardData.h"
#include "framework/tables/ZRN_RewardInfo.h"
#include "framework/windows/ZRN_LayerDialogMessage.h"
#include "framework/windows/ZRN_IconNodeBase.h"
#include "framework/windows/ZRN_LayerIconRewardMore.h"
#include "framework/windows/ZRN_NodeIconUnit.h"
#include "framework/windows/ZRN_PushDetailWindow.h"
#include "items/ZRN_ComposeExplore.h"
#include "items/ZRN_ComposeLayerReward.h"
#include "items/ZRN_FunctionCompose.h"
#include "items/ZRN_ItemData.h"
#include "items/ZRN_ItemDataCenter.h"
#include "items/ZRN_ItemTemplate.h"
#include "items/ZRN_NodeItemUnit.h"
#include "items/ZRN_RewardEquip.h"
#include "items/ZRN_RewardPet.h"
#include "items/ZRN_StrengthEquipDone.h"
#include "partners/ZRN_PartnerData.h"
#include "partners/ZRN_PartnerDataCenter.h"
#include "partners/ZRN_PartnerNodeMain.h"
#include "partners/ZRN_PartnerTemplate.h"
#include "player/ZRN_RoleLayerDetail4.h"
#include "player/ZRN_SystemAudio.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"
#include "ui/MenuItem.h"

#include <algorithm>
#include <cstdio>

namespace
{
constexpr int kHomeFunction = 101;
// The equipment cell's choose button.
constexpr int kUsageChoose = 8;
constexpr int kLoadingSeconds = 15;
// Exclusive limit for a first pick: with no star fixed yet, a star 4 record is offered and a star
// 5 one is not.
constexpr uint8_t kMaxMaterialStar = 5;
// One try for each star from 1 to 4, so auto-pick goes round the whole cycle wherever it starts.
constexpr int kAutoPickTries = 4;

// A record without a template gives 0, the same value m_nStar uses for "no star chosen".
uint8_t starOf(engine::Ref* material)
{
    if (auto* item = dynamic_cast<ZRN_ItemData*>(material))
        return item->getItemTemplate() ? item->getItemTemplate()->getItemStar() : 0;
    if (auto* partner = dynamic_cast<ZRN_PartnerData*>(material))
        return partner->getPartnerTemplate() ? partner->getPartnerTemplate()->getStar() : 0;
    return 0;
}

uint64_t uidOf(engine::Ref* material)
{
    if (auto* item = dynamic_cast<ZRN_ItemData*>(material))
        return item->getUid();
    if (auto* partner = dynamic_cast<ZRN_PartnerData*>(material))
        return partner->getUid();
    return 0;
}

// Accepts null, so callers can pass layout members without testing each one.
void show(engine::Node* node, bool visible)
{
    if (node)
        node->setVisible(visible);
}

// By sort weight, largest first.
template <class T> void sortByWeight(std::vector<T*>& records)
{
    // Records of equal weight keep the order they came in. The comparison dereferences both
    // pointers, so the vector must hold no nulls.
    std::stable_sort(records.begin(), records.end(),
                     [](T* a, T* b) { return a->getWeightValue() > b->getWeightValue(); });
}

void playSound(int id)
{
    ZRN_Singleton<ZRN_SystemAudio>::getInstance()->playSound(id, false);
}
} // namespace

ZRN_ComposeLayerMain::ZRN_ComposeLayerMain()
    : m_pCompose(nullptr)
    , m_pSources{}
    , m_nKind(0)
    , m_nStar(0)
    , m_nSlotIndex(0)
    , m_bBusy(false)
    , m_nPage(0)
    , m_pExplore(nullptr)
    , m_pEquipList(nullptr)
    , m_pPartnerList(nullptr)
    , m_fCglX(0.f)
    , m_nUids{}
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerFullScreen;
    // These are the three messages onMsgDeliver handles; a new number has to be added in both
    // places.
    for (int number : {ZRN_FunctionCompose::kComposeReply, ZRN_FunctionCompose::kPartnerProducts,
                       ZRN_FunctionCompose::kEquipProducts})
        msgRegister(number);
}

ZRN_ComposeLayerMain::~ZRN_ComposeLayerMain()
{
    // m_pSources holds raw pointers, each with one reference taken by setSource; that reference is
    // given back here.
    for (engine::Ref*& source : m_pSources)
        if (source)
        {
            source->release();
            source = nullptr;
        }
}

bool ZRN_ComposeLayerMain::setFunctionInterface(ZRN_Function* function)
{
    ZRN_FunctionWindow::setFunctionInterface(function);
    // A function of another type leaves m_pCompose null and the answer is false. The flags, the
    // cost and two of the rule buttons test for that null.
    m_pCompose = dynamic_cast<ZRN_FunctionCompose*>(function);
    return m_pCompose != nullptr;
}

bool ZRN_ComposeLayerMain::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    for (int i = 0; i < kSlots; ++i)
    {
        char name[32];
        // Layout names count from 1 and the arrays from 0, so "m_pNodeSource1" lands in
        // m_pNodeSource[0]. Slot numbers elsewhere in the class also count from 1.
        std::snprintf(name, sizeof name, "m_pNodeSource%d", i + 1);
        if (std::strcmp(memberName, name) == 0)
            return assignMember(m_pNodeSource[i], node, memberName, __FILE__, __func__, __LINE__);
        std::snprintf(name, sizeof name, "m_pNodePlus%d", i + 1);
        if (std::strcmp(memberName, name) == 0)
            return assignMember(m_pNodePlus[i], node, memberName, __FILE__, __func__, __LINE__);
    }
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSpriteFrame);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelTarget);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeNormalCompose);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelCost);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeFlag1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeFlag2);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeAnimation);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeCoposeCost);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeCostGold);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnPartner);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnEquip);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodePartnerDes);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeEquipDes);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuSelect);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuTouched);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnAutoEquip);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnAutoPartner);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelProb);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeDesPartner);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeDesEquip);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeExplore);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeCGL);
    return false;
}

engine::MenuHandler ZRN_ComposeLayerMain::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(selectorName, ZRN_ComposeLayerMain, onSourceClicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_ComposeLayerMain, onProductClicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_ComposeLayerMain, onCloseClicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_ComposeLayerMain, onPartnerRuleClicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_ComposeLayerMain, onEquipRuleClicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_ComposeLayerMain, onGoldComposeSelectClicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_ComposeLayerMain, onPartnerComposeClicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_ComposeLayerMain, onEquipComposeClicked);
    return nullptr;
}

engine::ControlHandler ZRN_ComposeLayerMain::onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_ComposeLayerMain, onRuleClicked);
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_ComposeLayerMain, onComposeClicked);
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_ComposeLayerMain, onEquipAutopickClicked);
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_ComposeLayerMain, onPetAutopickClicked);
    return nullptr;
}

void ZRN_ComposeLayerMain::onFinishedInitialize()
{
    if (ZRN_RoleLayerDetail4* strip = ZRN_RoleLayerDetail4::create())
        pushWindow(strip);
    m_pExplore = ZRN_ComposeExplore::create(this);
    // The pointer is kept only when the furnace was really added to its holder. A null one makes
    // runReward skip the animation and go straight to the result.
    if (m_pExplore && m_pNodeAnimation)
        m_pNodeAnimation->addChild(m_pExplore);
    else
        m_pExplore = nullptr;
    // Equipment units get the address of m_itemSelector in createEquipNode; a choice made in the
    // list comes back to onSelectEquip through this function.
    m_itemSelector.choose = [this](ZRN_ItemData* item) { onSelectEquip(item); };
    // m_nPage starts at 0, which matches neither page, so this first call passes the equality test
    // in switch2Page and sets up the partner page.
    switch2Page(1);
    m_pRebackMetrail = ZRN_RewardInfo::create();
    for (engine::MenuItem* tab : {m_pBtnPartner.get(), m_pBtnEquip.get()})
        if (tab)
            tab->setActivationStyle(0);
    // Keeps the x position given by the layout, because resetCost moves the node to 0 for a sure
    // compose and needs this value to put it back. The calls above have not moved it, as no star
    // is chosen yet.
    if (m_pNodeCGL)
        m_fCglX = m_pNodeCGL->getPositionX();
    show(m_pNodeCGL.get(), false);
    show(m_pNodeCostGold.get(), false);
    show(m_pNodeCoposeCost.get(), false);
    onResetWnd();
}

void ZRN_ComposeLayerMain::onResetWnd()
{
    if (!m_pCompose)
        return;
    show(m_pNodeFlag2.get(), m_pCompose->hasEquipMetrail());
    show(m_pNodeFlag1.get(), m_pCompose->hasCardMetrail());
}

bool ZRN_ComposeLayerMain::isGoldOn() const
{
    // The enabled state of the select item is the option's only storage, and it is inverted:
    // disabled means gold is on, enabled means off. Without the item the option counts as off.
    return m_pMenuSelect && !m_pMenuSelect->isEnabled();
}

engine::Ref* ZRN_ComposeLayerMain::getSource(int slot) const
{
    return slot >= 1 && slot <= kSlots ? m_pSources[slot - 1] : nullptr;
}

int ZRN_ComposeLayerMain::getSourceCount() const
{
    return static_cast<int>(std::count_if(std::begin(m_pSources), std::end(m_pSources),
                                          [](engine::Ref* source) { return source != nullptr; }));
}

void ZRN_ComposeLayerMain::setSource(int slot, engine::Ref* material)
{
    // Slots run from 1 to kSlots; other numbers are ignored, which covers the 0 that m_nSlotIndex
    // holds before a slot is tapped.
    if (slot < 1 || slot > kSlots)
        return;
    // The slots keep their records alive: a push may drop them from the store meanwhile.
    if (material)
        material->retain();
    // Released only after the new record was retained. When the same record is set into its slot
    // again and the slot holds the last reference, the opposite order would destroy it.
    if (m_pSources[slot - 1])
        m_pSources[slot - 1]->release();
    m_pSources[slot - 1] = material;
}

void ZRN_ComposeLayerMain::switch2Page(int page)
{
    // Choosing the open page again changes nothing, so the filled slots stay.
    if (page == m_nPage)
        return;
    // Enabled means gold is off, so each change of page starts without the paid option.
    if (m_pMenuSelect)
        m_pMenuSelect->setEnabled(true);
    resetCost();
    m_nPage = page;
    // The page number doubles as the material kind, so pages and the kinds in ZRN_FunctionCompose
    // must keep the same numbering.
    m_nKind = static_cast<uint8_t>(page);
    resetStatus();
    reset();
}

void ZRN_ComposeLayerMain::resetStatus()
{
    // The open page's own tab is disabled and the other one enabled. Page 1 shows the partner
    // nodes and page 2 the equipment nodes.
    if (m_pBtnPartner)
        m_pBtnPartner->setEnabled(m_nPage != 1);
    if (m_pBtnEquip)
        m_pBtnEquip->setEnabled(m_nPage != 2);
    // The cast gives the braced list one element type; a mix of button and node pointers could not
    // be deduced.
    for (engine::Node* node : {static_cast<engine::Node*>(m_pBtnAutoPartner.get()), m_pNodePartnerDes.get(),
                               m_pNodeDesPartner.get()})
        show(node, m_nPage == 1);
    for (engine::Node* node :
         {static_cast<engine::Node*>(m_pBtnAutoEquip.get()), m_pNodeEquipDes.get(), m_pNodeDesEquip.get()})
        show(node, m_nPage == 2);
}

void ZRN_ComposeLayerMain::reset()
{
    // Clears the slot index, star and busy flag along with the slots, but keeps the page and the
    // kind, so the player goes on with the same sort of material.
    m_nSlotIndex = 0;
    m_nStar = 0;
    m_bBusy = false;
    // The comma expression empties the slot first and then yields its number, so resetSource
    // already sees an empty slot, removes the icon and shows the plus sign.
    for (int slot = 1; slot <= kSlots; ++slot)
        resetSource((setSource(slot, nullptr), slot));
    if (m_pLabelTarget)
        m_pLabelTarget->setString("");
    show(m_pNodeCostGold.get(), false);
    show(m_pNodeCGL.get(), false);
    show(m_pNodeCoposeCost.get(), false);
}

void ZRN_ComposeLayerMain::clearSource()
{
    // Empties the slots as reset does, but leaves the star, the busy flag and the cost display
    // alone.
    for (int slot = 1; slot <= kSlots; ++slot)
        resetSource((setSource(slot, nullptr), slot));
}

void ZRN_ComposeLayerMain::resetSource(int slot)
{
    if (slot < 1 || slot > kSlots)
        return;
    // Redraws one slot from m_pSources, so setSource has to come first for a change to show.
    engine::Node* holder = m_pNodeSource[slot - 1].get();
    engine::Ref* material = m_pSources[slot - 1];
    if (holder)
    {
        // The old icon goes before a new one is added; otherwise repeated calls would stack icons
        // in the holder.
        holder->removeAllChildren();
        if (material)
            if (ZRN_NodeIconUnit* icon = ZRN_NodeIconUnit::create())
            {
                if (auto* item = dynamic_cast<ZRN_ItemData*>(material))
                {
                    icon->resetByItemData(item);
                    icon->setNameText(item->getName().c_str());
                }
                else if (auto* partner = dynamic_cast<ZRN_PartnerData*>(material))
                {
                    icon->resetByPetData(partner);
                    icon->setNameText(partner->getName().c_str());
                }
                // Touch is switched off on the nested icons, because a filled slot is changed
                // through onSourceClicked and not through its icon.
                if (engine::Node* icons = icon->getIconHolder())
                    for (engine::Node* child : icons->getChildren())
                        if (auto* touchable = dynamic_cast<ZRN_IconNodeBase*>(child))
                            touchable->setTouchEnableEx(false);
                // Centres the icon: a holder of 100 by 80 puts it at (50, 40).
                const engine::Size size = holder->getContentSize();
                icon->setPosition(engine::Vec2(size.width / 2, size.height / 2));
                holder->addChild(icon);
            }
    }
    show(m_pNodePlus[slot - 1].get(), material == nullptr);
}

void ZRN_ComposeLayerMain::resetCost()
{
    // Star 0 means that no material is chosen, so there is no rate to ask for and the whole cost
    // area is hidden.
    if (m_nStar == 0 || !m_pCompose)
    {
        show(m_pNodeCostGold.get(), false);
        show(m_pNodeCGL.get(), false);
        show(m_pNodeCoposeCost.get(), false);
        return;
    }
    const uint8_t rate = m_pCompose->getComposeProb(m_nStar, m_nKind);
    // Three cases follow. A rate of 100 or more shows "100%" and hides the gold option; a rate of
    // 60 shows "60%" with gold off, or "100%" plus the price with gold on.
    const bool sure = rate >= 100;
    if (m_pNodeCGL)
    {
        m_pNodeCGL->setVisible(true);
        m_pNodeCGL->setPositionX(sure ? 0.f : m_fCglX);
    }
    show(m_pNodeCoposeCost.get(), !sure);
    // onComposeClicked reads this node's visibility to decide between a paid and a normal compose,
    // so it must be visible exactly when gold is to be spent.
    show(m_pNodeCostGold.get(), !sure && isGoldOn());
    if (!m_pLabelProb)
        return;
    if (sure)
        m_pLabelProb->setString("100%");
    else if (!isGoldOn())
        m_pLabelProb->setString(formatString("%d%%", static_cast<int>(rate)));
    else
    {
        // This text is more than display: onComposeClicked reads it back for the confirmation
        // question.
        if (m_pLabelCost)
            m_pLabelCost->setString(formatString(
                "%llu", static_cast<unsigned long long>(m_pCompose->getComposeCost(m_nStar, m_nKind))));
        m_pLabelProb->setString("100%");
    }
}

void ZRN_ComposeLayerMain::onGoldComposeSelectClicked(engine::Ref*)
{
    // Flips the inverted flag that isGoldOn reads; resetCost must follow so that the rate and the
    // price match the new state.
    if (m_pMenuSelect)
        m_pMenuSelect->setEnabled(!m_pMenuSelect->isEnabled());
    resetCost();
}

void ZRN_ComposeLayerMain::onSourceClicked(engine::Ref* sender)
{
    if (m_bBusy)
        return;
    auto* node = dynamic_cast<engine::Node*>(sender);
    // The slot buttons carry their slot number as tag; a sender with another tag is ignored.
    if (!node || node->getTag() < 1 || node->getTag() > kSlots)
        return;
    // Remembered until the list reports a choice, as onSelectEquip and onSelectPartner are not
    // told which slot was meant.
    m_nSlotIndex = node->getTag();
    if (m_nKind == ZRN_FunctionCompose::kKindEquip)
        goSelectEquip();
    else if (m_nKind == ZRN_FunctionCompose::kKindPartner)
        goSelectPartner();
}

std::vector<ZRN_ItemData*> ZRN_ComposeLayerMain::getUsableEquips(uint8_t star)
{
    engine::RefArray* found = engine::RefArray::create();
    // Items in use or without a template are left out. A nonzero star must match exactly, while
    // star 0 accepts everything below kMaxMaterialStar.
    ZRN_ItemDataCenter::getInstance()->getEquipDataByCondition(found, [star](ZRN_ItemData* item) {
        const ZRN_ItemTemplate* kind = item->getItemTemplate();
        if (!kind || item->getIsUsed())
            return false;
        return star != 0 ? kind->getItemStar() == star : kind->getItemStar() < kMaxMaterialStar;
    });
    // These are plain pointers without a reference of their own; a record is held by this window
    // only once setSource stores it.
    std::vector<ZRN_ItemData*> items;
    for (std::size_t i = 0; i < found->count(); ++i)
        if (auto* item = dynamic_cast<ZRN_ItemData*>(found->objectAtIndex(i)))
            items.push_back(item);
    return items;
}

std::vector<ZRN_PartnerData*> ZRN_ComposeLayerMain::getUsablePartners(uint8_t star)
{
    std::vector<ZRN_PartnerData*> partners;
    for (ZRN_PartnerData* partner : ZRN_PartnerDataCenter::getInstance()->getPartnerArray())
    {
        // Null entries are dropped here, which sortByWeight depends on. Partners in the team are
        // not offered as material.
        const ZRN_PartnerTemplate* kind = partner ? partner->getPartnerTemplate() : nullptr;
        if (!kind || partner->getIsInTeam())
            continue;
        if (star != 0 ? kind->getStar() == star : kind->getStar() < kMaxMaterialStar)
            partners.push_back(partner);
    }
    return partners;
}

void ZRN_ComposeLayerMain::sortEquips(std::vector<ZRN_ItemData*>& items)
{
    sortByWeight(items);
}

void ZRN_ComposeLayerMain::sortPartners(std::vector<ZRN_PartnerData*>& partners)
{
    sortByWeight(partners);
}

// Builds a chooser list without showing it. Null means that too little material was found, with a
// message shown, or that the list could not be created. The candidates come by value, since they
// are sorted and thinned out here.
template <class T>
ZRN_SelectLayerList<T>* ZRN_ComposeLayerMain::openList(std::vector<T*> candidates, const engine::Size& unitSize,
                                                       const typename ZRN_SelectUnitDataSource<T>::SelectProc& select,
                                                       const typename ZRN_SelectUnitDataSource<T>::CreateProc& create,
                                                       const typename ZRN_SelectUnitDataSource<T>::UpdateProc& update)
{
    // The chosen ones count twice here, as the slots were always counted.
    if (getSourceCount() + static_cast<int>(candidates.size()) <= kSlots - 1)
    {
        showMessage("材料数量不足");
        return nullptr;
    }
    sortByWeight(candidates);
    // Takes out records that already sit in a slot, so that one record cannot fill two. The tapped
    // slot's own record goes too and is handed over separately as the select data.
    candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                    [this](T* record) {
                                        return std::find(std::begin(m_pSources), std::end(m_pSources), record) !=
                                               std::end(m_pSources);
                                    }),
                     candidates.end());
    ZRN_SelectLayerList<T>* list = ZRN_SelectLayerList<T>::create();
    if (!list)
        return nullptr;
    list->m_dataSource.setGroupDataSource(std::list<T*>(candidates.begin(), candidates.end()));
    list->m_dataSource.setUnitSize(unitSize);
    // The cast gives null when the slot is empty or holds a record of the other type.
    list->m_dataSource.setSelectData(dynamic_cast<T*>(getSource(m_nSlotIndex)));
    list->m_dataSource.setUnitProc(select, create, update);
    // Comes last, when the records, unit size, selection and callbacks that the rows draw on are
    // all in place.
    list->reloadData(true);
    return list;
}

template <class T> void ZRN_ComposeLayerMain::closeList(ZRN_SelectLayerList<T>*& list)
{
    if (!list)
        return;
    // A choice arrives from a unit inside this list, and popping may drop the list's last other
    // reference. The extra one keeps it alive until this function ends.
    engine::RefPtr<ZRN_SelectLayerList<T>> keep(list);
    // The parameter is a reference to the member, so the window forgets the list before it is
    // popped and a second call does nothing.
    list = nullptr;
    if (keep->getParent())
        keep->popWindow();
}

void ZRN_ComposeLayerMain::goSelectEquip()
{
    // m_nStar is 0 until the first pick, which may have any star below 5. That pick fixes the
    // star: after a star 3 item, the next list offers star 3 only, until reset.
    ZRN_SelectLayerList<ZRN_ItemData>* list = openList<ZRN_ItemData>(
        getUsableEquips(m_nStar), ZRN_NodeItemUnit::getNodeSize(), [this](engine::Node* node) { processEquipNode(node); },
        [this](ZRN_ItemData* item, int index) { return createEquipNode(item, index); },
        [this](engine::Node* node, ZRN_ItemData* item, int index) { return resetEquipNode(node, item, index); });
    // Kept only if the list was really pushed, so closeList has no list to pop that never opened.
    if (list && pushDetailWindow(list))
        m_pEquipList = list;
}

void ZRN_ComposeLayerMain::goSelectPartner()
{
    ZRN_SelectLayerList<ZRN_PartnerData>* list = openList<ZRN_PartnerData>(
        getUsablePartners(m_nStar), ZRN_PartnerNodeMain::getNodeSize(),
        [this](engine::Node* node) { processPartnerNode(node); },
        [this](ZRN_PartnerData* partner, int index) { return createPartnerNode(partner, index); },
        [this](engine::Node* node, ZRN_PartnerData* partner, int index) { return resetPartnerNode(node, partner, index); });
    if (!list)
        return;
    list->setTag(kPartnerListTag);
    // Stored for onSelectPartner, which closes the list through this pointer.
    if (pushDetailWindow(list))
        m_pPartnerList = list;
}

engine::Node* ZRN_ComposeLayerMain::createPartnerNode(ZRN_PartnerData* partner, int)
{
    ZRN_PartnerNodeMain* unit = partner ? ZRN_PartnerNodeMain::create() : nullptr;
    // A plain node stands in when there is no record or unit, so the row still gets a node;
    // resetPartnerNode later answers false for it.
    if (!unit)
        return engine::Node::create();
    unit->setData(partner);
    unit->setUsage(ZRN_PartnerNodeMain::kUsageSelect);
    unit->setSelectLabelString("选择");
    const engine::Size size = ZRN_PartnerNodeMain::getNodeSize();
    unit->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    unit->setSelectCallBack([this](engine::Node* node, ZRN_PartnerData* chosen) { onSelectPartner(node, chosen); });
    return unit;
}

bool ZRN_ComposeLayerMain::resetPartnerNode(engine::Node* node, ZRN_PartnerData* partner, int)
{
    auto* unit = dynamic_cast<ZRN_PartnerNodeMain*>(node);
    if (!unit || !partner)
        return false;
    // Puts another record into an existing unit. The usage, label and callback set in
    // createPartnerNode stay valid, because the callback is given the partner and does not capture
    // it.
    unit->setData(partner);
    return true;
}

void ZRN_ComposeLayerMain::processPartnerNode(engine::Node* node)
{
    if (auto* unit = dynamic_cast<ZRN_PartnerNodeMain*>(node))
        unit->enableSelectButton(false);
}

engine::Node* ZRN_ComposeLayerMain::createEquipNode(ZRN_ItemData* item, int)
{
    resetCost();
    ZRN_NodeItemUnit* unit = item ? ZRN_NodeItemUnit::create(item, 1) : nullptr;
    if (!unit)
        return engine::Node::create();
    unit->setUsage(kUsageChoose);
    const engine::Size size = ZRN_NodeItemUnit::getNodeSize();
    unit->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    // Passes the address of a member of this window, so the window must outlive the units that use
    // it.
    unit->setSelector(&m_itemSelector);
    return unit;
}

bool ZRN_ComposeLayerMain::resetEquipNode(engine::Node* node, ZRN_ItemData* item, int)
{
    resetCost();
    auto* unit = dynamic_cast<ZRN_NodeItemUnit*>(node);
    // False for the plain node that createEquipNode falls back to, for a null item, or when the
    // unit refuses the data.
    return unit && item && unit->setData(item, 1);
}

void ZRN_ComposeLayerMain::processEquipNode(engine::Node* node)
{
    resetCost();
    if (auto* unit = dynamic_cast<ZRN_NodeItemUnit*>(node))
        unit->setSelectMenuEnable(false);
}

void ZRN_ComposeLayerMain::onSelectEquip(ZRN_ItemData* item)
{
    if (!item)
        return;
    closeList(m_pEquipList);
    // Kind and star are set before resetCost, which looks up the rate by both. The slot is the one
    // onSourceClicked remembered.
    m_nKind = ZRN_FunctionCompose::kKindEquip;
    m_nStar = starOf(item);
    setSource(m_nSlotIndex, item);
    resetSource(m_nSlotIndex);
    resetCost();
}

void ZRN_ComposeLayerMain::onSelectPartner(engine::Node*, ZRN_PartnerData* partner)
{
    if (!partner)
        return;
    closeList(m_pPartnerList);
    // Same order as for equipment: the list closes, kind and star change, the slot is stored and
    // drawn, and the rate comes last.
    m_nKind = ZRN_FunctionCompose::kKindPartner;
    m_nStar = starOf(partner);
    setSource(m_nSlotIndex, partner);
    resetSource(m_nSlotIndex);
    resetCost();
}

void ZRN_ComposeLayerMain::onEquipAutopickClicked(engine::Ref*, engine::ControlEvent)
{
    autoPick(ZRN_FunctionCompose::kKindEquip);
}

void ZRN_ComposeLayerMain::onPetAutopickClicked(engine::Ref*, engine::ControlEvent)
{
    autoPick(ZRN_FunctionCompose::kKindPartner);
}

void ZRN_ComposeLayerMain::autoPick(uint8_t kind)
{
    if (m_bBusy)
        return;
    const uint8_t before = m_nStar;
    uint8_t star = 1;
    // Each further press moves on to the next star: after star 2 the search starts at 3, and after
    // 4 it starts again at 1. Another kind or an empty choice starts at 1.
    if (m_nKind == kind && m_nStar != 0)
        star = m_nStar >= 4 ? 1 : static_cast<uint8_t>(m_nStar + 1);
    else
        m_nKind = kind;
    for (int attempt = 0; attempt < kAutoPickTries; ++attempt)
    {
        std::vector<engine::Ref*> picked;
        if (kind == ZRN_FunctionCompose::kKindEquip)
        {
            std::vector<ZRN_ItemData*> items = getUsableEquips(star);
            // Heaviest first, so the slots take the records with the greatest sort weight of this
            // star.
            sortEquips(items);
            picked.assign(items.begin(), items.end());
        }
        else
        {
            std::vector<ZRN_PartnerData*> partners = getUsablePartners(star);
            sortPartners(partners);
            picked.assign(partners.begin(), partners.end());
        }
        // Only a full set of one star is accepted; the slots are not touched while a star falls
        // short.
        if (picked.size() >= static_cast<std::size_t>(kSlots))
        {
            m_nStar = star;
            for (int slot = 1; slot <= kSlots; ++slot)
            {
                // Overwrites every slot, including those filled by hand, so no check for records
                // already chosen is needed.
                setSource(slot, picked[static_cast<std::size_t>(slot - 1)]);
                resetSource(slot);
            }
            resetCost();
            return;
        }
        // Steps through 1 to 4 and skips 0, which would mean any star. Starting at 3 the order is
        // 3, 4, 1, 2, so the star now in the slots is tried last.
        star = static_cast<uint8_t>((star + 1) % 5);
        if (star == 0)
            star = 1;
    }
    m_nStar = before;
    // Reached when no star has a full set. The slots are emptied as well, so an earlier partial
    // choice is gone.
    reset();
    resetCost();
    showMessage("没有更多的材料可合成");
}

void ZRN_ComposeLayerMain::onComposeClicked(engine::Ref*, engine::ControlEvent)
{
    if (m_bBusy)
        return;
    if (!isFull())
    {
        showMessage("材料不足");
        return;
    }
    // The uids are copied at the press and sent from this copy, perhaps only after the player has
    // answered the question below.
    for (int i = 0; i < kSlots; ++i)
        m_nUids[i] = uidOf(m_pSources[i]);
    // Visible only when gold is on and the rate is below 100, so a sure compose goes out in normal
    // mode without a question.
    if (m_pNodeCostGold && m_pNodeCostGold->isVisible())
    {
        const bool partner = m_nKind == ZRN_FunctionCompose::kKindPartner;
        // Quotes the price as it stands on the label, so a label of "200" asks about 200 元宝.
        const std::string cost = m_pLabelCost ? m_pLabelCost->getString() : std::string("0");
        const std::string text = std::string("您是否需要花费") + cost +
                                 (partner ? "元宝，合成一个高级伙伴?" : "元宝，合成一个高级装备?");
        // The confirm callback holds this reference, so the window still exists if the answer
        // comes after it has left the scene.
        engine::RefPtr<ZRN_ComposeLayerMain> self(this);
        showMessage(partner ? "伙伴合成" : "装备合成", text.c_str(), "取消", "确定", nullptr,
                    [self](ZRN_LayerDialogMessage*) { self->sendCompose(ZRN_FunctionCompose::kModeGold); });
        return;
    }
    sendCompose(ZRN_FunctionCompose::kModeNormal);
}

void ZRN_ComposeLayerMain::sendCompose(uint8_t mode)
{
    // The loading cover goes up before the request and is taken down by onMsgDeliver.
    showLoading(kLoadingSeconds, nullptr);
    ZRN_FunctionCompose::cs_compose_do(mode, m_nKind, m_nUids, kSlots);
}

const char* ZRN_ComposeLayerMain::resultText(uint8_t code)
{
    // Codes without a case of their own, such as 3 and 4, get the general system error text.
    switch (code)
    {
    case 0: return "合成成功";
    case 1: return "合成失败,错误的配方ID";
    case 2: return "合成失败,材料不足";
    case 5: return "合成失败,元宝不足";
    case 6: return "合成失败,合成所需的材料数量不对";
    case 7: return "合成失败,参与合成的材料星等不一致";
    case 8: return "合成失败,参与合成的材料超过最大星等限制";
    default: return "合成失败,系统错误";
    }
}

void ZRN_ComposeLayerMain::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    if (!body)
        return;
    removeLoading();
    if (number == ZRN_FunctionCompose::kComposeReply)
    {
        uint8_t code = 0;
        if (!body->readU8(code))
            return;
        showMessage(resultText(code));
        // Only a failure sounds here; for a success, readProducts plays the sound when the
        // products arrive.
        if (code != 0)
            playSound(kFailureSound);
        return;
    }
    if (number == ZRN_FunctionCompose::kPartnerProducts || number == ZRN_FunctionCompose::kEquipProducts)
        readProducts(number, *body);
}

void ZRN_ComposeLayerMain::readProducts(int number, ZRN_MsgBuffer& body)
{
    // The reader and the records draw on the same buffer in turn: the product list, then a 16-bit
    // number, then the returned materials. Each record must consume exactly its own bytes, or
    // everything after it is misread.
    ZRN_MsgFieldReader reader(body);
    bool any = false;
    if (number == ZRN_FunctionCompose::kPartnerProducts)
    {
        m_vPetResults.clear();
        reader.readList([this, &body] {
            // adopt takes over the reference that new created and the vector adds its own, so the
            // record lives on in the vector after the lambda returns.
            auto record = engine::RefPtr<ZRN_RewardPet>::adopt(new ZRN_RewardPet());
            record->readMsgBuffer(body);
            m_vPetResults.pushBack(record.get());
        });
        any = !m_vPetResults.empty();
    }
    else
    {
        m_vEquipResults.clear();
        reader.readList([this, &body] {
            auto record = engine::RefPtr<ZRN_RewardEquip>::adopt(new ZRN_RewardEquip());
            record->readMsgBuffer(body);
            m_vEquipResults.pushBack(record.get());
        });
        any = !m_vEquipResults.empty();
    }
    const uint16_t returned = reader.u16();
    if (m_pRebackMetrail)
    {
        // Zero means that no returned materials follow. The list is emptied then, or those of the
        // previous compose would be shown again.
        if (returned != 0)
            m_pRebackMetrail->readMsgBuffer(body);
        else
            m_pRebackMetrail->getRewardArray()->removeAllObjects();
    }
    playSound(any ? kSuccessSound : kFailureSound);
    // Set before runReward, which may call the result callback at once. That callback clears the
    // flag through reset; setting it afterwards would leave the slots and buttons blocked.
    m_bBusy = true;
    runReward();
}

void ZRN_ComposeLayerMain::runReward()
{
    if (!m_pExplore)
    {
        // Without a furnace the result is shown directly, so the slots are emptied and the busy
        // flag is lifted in this case too.
        rewardAnimationCallBack();
        return;
    }
    m_pExplore->runComposeAnimation(this, [this] { rewardAnimationCallBack(); });
}

void ZRN_ComposeLayerMain::rewardAnimationCallBack()
{
    engine::RefPtr<ZRN_ComposeLayerMain> self(this);
    // Carries its own reference to the window, as it is called later, when the reward window
    // closes or the losing effect ends.
    const auto showReturned = [self] { self->showRebackMetrail(); };
    if (!m_vEquipResults.empty())
    {
        if (ZRN_ComposeLayerReward* reward = ZRN_ComposeLayerReward::create())
        {
            // Only the first product of the reply is presented.
            reward->setItemTid(m_vEquipResults.at(0)->getTypeId());
            reward->setCloseCallBack(showReturned);
            pushDetailWindow(reward);
        }
        // Equipment results are tested first, so any left here would be shown in place of the next
        // partner reply.
        m_vEquipResults.clear();
    }
    else if (m_vPetResults.empty())
    {
        ZRN_StrengthEquipDone* effect = ZRN_StrengthEquipDone::create();
        if (effect && m_pNodeExplore)
        {
            m_pNodeExplore->addChild(effect);
            // Set before the effect starts, so the returned materials follow its end. If it cannot
            // be played, they are shown at once.
            effect->setAnimationCallBack(showReturned);
            effect->runComposeLose();
        }
        else
            showRebackMetrail();
    }
    else
    {
        if (ZRN_ComposeLayerReward* reward = ZRN_ComposeLayerReward::create())
        {
            reward->setPartnerTid(m_vPetResults.at(0)->getTypeId());
            reward->setCloseCallBack(showReturned);
            pushDetailWindow(reward);
        }
        m_vPetResults.clear();
    }
    if (m_pExplore)
        m_pExplore->reset();
    // Gives up the slots' references to the used materials and lifts the busy flag. With the star
    // back at 0, resetCost then hides the cost area.
    reset();
    resetCost();
    dirtyWindow();
}

void ZRN_ComposeLayerMain::showRebackMetrail()
{
    if (!m_pRebackMetrail)
        return;
    engine::RefVector<ZRN_RewardData> rewards;
    engine::RefArray* all = m_pRebackMetrail->getRewardArray();
    // Entries with a count of 0 are left out; if none remain, no window opens.
    for (std::size_t i = 0; all && i < all->count(); ++i)
        if (auto* reward = dynamic_cast<ZRN_RewardData*>(all->objectAtIndex(i)))
            if (reward->getCount() > 0)
                rewards.pushBack(reward);
    if (rewards.empty())
        return;
    if (ZRN_LayerIconRewardMore* more = ZRN_LayerIconRewardMore::createWithRewards(rewards))
    {
        more->setTitle("资源返还");
        pushWindow(more);
    }
}

void ZRN_ComposeLayerMain::onRuleClicked(engine::Ref*, engine::ControlEvent)
{
    // The general rule is found by a constant and needs no function object, unlike the two page
    // rules below, which ask m_pCompose for theirs.
    if (ZRN_LayerFunctionRule* rule = ZRN_LayerFunctionRule::create(ZRN_FunctionCompose::kFunctionType))
        pushDetailWindow(rule);
}

void ZRN_ComposeLayerMain::onEquipRuleClicked(engine::Ref*)
{
    if (!m_pCompose)
        return;
    if (ZRN_LayerFunctionRule* rule = ZRN_LayerFunctionRule::create(m_pCompose->getEquipRule()))
        pushDetailWindow(rule);
}

void ZRN_ComposeLayerMain::onPartnerRuleClicked(engine::Ref*)
{
    if (!m_pCompose)
        return;
    if (ZRN_LayerFunctionRule* rule = ZRN_LayerFunctionRule::create(m_pCompose->getPartnerRule()))
        pushDetailWindow(rule);
}

void ZRN_ComposeLayerMain::onCloseClicked(engine::Ref*)
{
    // Leaves by entering kHomeFunction through the manager, which is handed this window, and does
    // not pop the window itself.
    ZRN_FunctionManager::getInstance()->enterFunction(kHomeFunction, this, nullptr, nullptr, true);
}
