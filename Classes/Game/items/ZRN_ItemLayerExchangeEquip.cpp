/*
 * Shows the pieces that can replace the one at a given position. Position and partner come either
 * from the public fields, set beforehand, or from the item passed to setItemData, which then
 * triggers the refresh. Each refresh builds a new list and puts it in place of the old one. The
 * owner should be set before the item, as the list receives it during that refresh.
 */
#include "items/ZRN_ItemLayerExchangeEquip.h"

#include "framework/windows/NSGameHelper.h"
#include "items/ZRN_ItemData.h"
#include "items/ZRN_ItemDataCenter.h"
#include "items/ZRN_ItemLayerDetailMain.h"
#include "items/ZRN_LayerEquipExchange.h"

using namespace engine;

ZRN_ItemLayerExchangeEquip::ZRN_ItemLayerExchangeEquip()
    : m_nEquipPos(0)
    , m_nTargetPartnerUid(0)
    , m_pItem(nullptr)
    , m_pOwner(nullptr)
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerFullScreen;
}

ZRN_ItemLayerExchangeEquip::~ZRN_ItemLayerExchangeEquip() = default;

ZRN_ItemLayerExchangeEquip* ZRN_ItemLayerExchangeEquip::create()
{
    return initialised(new (std::nothrow) ZRN_ItemLayerExchangeEquip());
}

void ZRN_ItemLayerExchangeEquip::onFinishedInitialize()
{
    NSGameHelper::adjustScrollNode(m_pNodeContainer.get(), 1.0f);
}

void ZRN_ItemLayerExchangeEquip::setItemData(ZRN_ItemData* item)
{
    m_pItem = item;
    // Only a zero is filled in, so values set beforehand win. An empty position depends on this,
    // because a free piece has no partner to offer.
    if (item && m_nTargetPartnerUid == 0)
        m_nTargetPartnerUid = item->getTargetPartnerID();
    if (item && m_nEquipPos == 0)
        m_nEquipPos = item->getEquipPos();
    onResetWnd();
}

void ZRN_ItemLayerExchangeEquip::onResetWnd()
{
    ZRN_LayerEquipExchange* list =
        ZRN_LayerEquipExchange::create(ZRN_ItemDataCenter::getTypeByEquipPos(m_nEquipPos), m_nTargetPartnerUid);
    if (!list)
        return;
    list->setDetailWindow(m_pOwner);
    list->setExchangeWindow(this);
    // The list gets its size before refresh() fills it.
    if (m_pNodeContainer)
        list->setContentSize(m_pNodeContainer->getContentSize());
    list->refresh();
    if (m_pItem && m_pNodeContainer)
    {
        // Removing the old list first keeps repeated refreshes from piling lists on top of each
        // other.
        m_pNodeContainer->removeAllChildren();
        m_pNodeContainer->addChild(list);
    }
}

void ZRN_ItemLayerExchangeEquip::onCloseClicked(Ref*)
{
    popWindow();
}

bool ZRN_ItemLayerExchangeEquip::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeContainer);
    return false;
}

MenuHandler ZRN_ItemLayerExchangeEquip::onResolveCCBCCMenuItemSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(selectorName, ZRN_ItemLayerExchangeEquip, onCloseClicked);
    return nullptr;
}
