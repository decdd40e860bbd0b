/*
 * Fills a window that tells where an item can be obtained and how many are owned against how many
 * are needed. The two public fillers, setTidAndCost and setItemData, share one path: they record
 * the return function and item in the ZRN_ItemCollection singleton, build the list of ways through
 * showWays, then write icon, name and counts through show. The scroll view is created in
 * onFinishedInitialize, so filling has to come after it or the list stays out. Closing resets the
 * shared record.
 */
#include "items/ZRN_DebrisLayerCollect.h"

#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_ItemNodeIcon.h"
#include "items/ZRN_ItemCollection.h"
#include "items/ZRN_ItemData.h"
#include "items/ZRN_ItemDataCenter.h"
#include "items/ZRN_ItemTemplate.h"
#include "items/ZRN_ItemTemplateData.h"
#include "player/ZRN_RoleData.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"

namespace
{
// Both ends belong to the range: types 11 to 16 lead back to function 106, type 17 to 401.
constexpr uint8_t kFirstEquipDebris = 11;
constexpr uint8_t kLastEquipDebris = 16;
constexpr uint8_t kPartnerDebris = 17;
constexpr uint16_t kEquipFunction = 106;
constexpr uint16_t kPartnerFunction = 401;
constexpr uint16_t kFormationFunction = 102;
} // namespace

ZRN_DebrisLayerCollect::ZRN_DebrisLayerCollect() : m_nFlag(0), m_nTid(0), m_nNeeded(0)
{
    m_szResPath = "res/debris_layer_collect.ccbi";
    m_nTouchBlockerMode = kBlockerAllButBottom;
}

ZRN_DebrisLayerCollect::~ZRN_DebrisLayerCollect() = default;

bool ZRN_DebrisLayerCollect::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeIcon);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelName);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelHave);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelMax);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeContainer);
    return false;
}

engine::ControlHandler ZRN_DebrisLayerCollect::onResolveCCBCCControlSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_DebrisLayerCollect, onCloseClicked);
    return nullptr;
}

void ZRN_DebrisLayerCollect::onFinishedInitialize()
{
    // Runs before the content size is read below, so a size it changes carries over to the scroll
    // view.
    NSGameHelper::adjustScrollNode(m_pNodeContainer.get(), 1.0f);
    if (!m_pNodeContainer)
        return;
    m_pScrollView = engine::ScrollView::create(m_pNodeContainer->getContentSize());
    m_pScrollView->setDirection(engine::ScrollView::Direction::Vertical);
    m_pNodeContainer->addChild(m_pScrollView.get());
}

void ZRN_DebrisLayerCollect::showWays(uint16_t templateId)
{
    // Leaves only the list out; the callers still go on to fill the icon and labels.
    if (!m_pScrollView || !ZRN_ItemCollection::hasInstance())
        return;
    engine::Node* ways = ZRN_ItemCollection::getInstance()->createCollectionListPanel(
        templateId, ZRN_RoleData::getInstance()->getLevel(), m_bDefaultWays);
    m_pScrollView->setContainer(ways);
    // Lines the top of the list up with the top of the view. A view 400 high with a list of 1000
    // gives y = -600, so the first rows show; a list of 250 gives y = 150 and hangs from the top
    // edge.
    m_pScrollView->setContentOffset(
        engine::Vec2(0, m_pScrollView->getViewSize().height - ways->getContentSize().height), false);
}

void ZRN_DebrisLayerCollect::setTidAndCost(uint16_t templateId, uint32_t needed)
{
    if (ZRN_ItemCollection::hasInstance())
    {
        // m_bDefaultWays is read here and again in showWays, so it must be set before this call.
        // The item is cleared because this filler knows only a template id, and one left from an
        // earlier fill would otherwise stay recorded.
        ZRN_ItemCollection::getInstance()->setfunctionID(m_bDefaultWays ? kFormationFunction : 0);
        ZRN_ItemCollection::getInstance()->setItemData(nullptr);
    }
    showWays(templateId);
    const uint32_t owned = ZRN_ItemDataCenter::hasInstance()
                               ? ZRN_ItemDataCenter::getInstance()->getItemCountByTid(kMaterialContainer, templateId)
                               : 0;
    show(templateId, owned, needed);
}

void ZRN_DebrisLayerCollect::setItemData(ZRN_ItemData* item)
{
    if (!item)
        return;
    const ZRN_ItemTemplate* itemTemplate = item->getItemTemplate();
    if (ZRN_ItemCollection::hasInstance() && itemTemplate)
    {
        ZRN_ItemCollection* memo = ZRN_ItemCollection::getInstance();
        const uint8_t type = itemTemplate->getType();
        // Other types leave the recorded function id as it was; only the item is replaced.
        if (type >= kFirstEquipDebris && type <= kLastEquipDebris)
            memo->setfunctionID(kEquipFunction);
        else if (type == kPartnerDebris)
            memo->setfunctionID(kPartnerFunction);
        memo->setItemData(item);
    }
    showWays(item->getTypeID());
    // An item without a template needs 0, which the label shows as "/0".
    show(item->getTypeID(), item->getCount(), itemTemplate ? itemTemplate->getComposeNeedCount() : 0);
}

void ZRN_DebrisLayerCollect::show(uint16_t templateId, uint32_t owned, uint32_t needed)
{
    m_nTid = templateId;
    m_nNeeded = needed;
    if (m_pNodeIcon)
    {
        // The window can be filled again, so the old icon has to go or the new one would lie on
        // top of it.
        m_pNodeIcon->removeAllChildren();
        if (ZRN_ItemNodeIcon* icon = ZRN_ItemNodeIcon::create())
        {
            icon->setTid(templateId, 1, 0);
            m_pNodeIcon->addChild(icon);
        }
    }
    // An unknown kind leaves the name as it was.
    const ZRN_ItemTemplate* itemTemplate = ZRN_ItemTemplateData::getInstance()->getItemTemplate(templateId);
    if (m_pLabelName && itemTemplate)
    {
        m_pLabelName->setString(itemTemplate->getName());
        NSGameHelper::setLabelColor(m_pLabelName.get(), NSGameHelper::LABEL_COLOR_LIGHTBG_ITEM,
                                    itemTemplate->getItemStar());
    }
    if (m_pLabelHave)
        m_pLabelHave->setString(formatString("%u", owned));
    if (m_pLabelMax)
    {
        m_pLabelMax->setString(formatString("/%u", needed));
        // Uses the width of the owned count, so that label's text must be set first: at x = 100
        // with a width of 24, this label starts at x = 124.
        if (m_pLabelHave)
            m_pLabelMax->setPositionX(m_pLabelHave->getPositionX() + m_pLabelHave->getContentSize().width);
    }
}

void ZRN_DebrisLayerCollect::onCloseClicked(engine::Ref*, engine::ControlEvent)
{
    // Function id and item are both reset, so a later user of the collection does not find this
    // window's values.
    if (ZRN_ItemCollection::hasInstance())
    {
        ZRN_ItemCollection::getInstance()->setfunctionID(0);
        ZRN_ItemCollection::getInstance()->setItemData(nullptr);
    }
    popWindow();
}
