#include "items/ZRN_DebrisLayerCollect.h"

#include "framework/windows/ZRN_NodeIconUnit.h"
#include "items/ZRN_ItemData.h"
#include "items/ZRN_ItemDataCenter.h"
#include "items/ZRN_ItemTemplate.h"
#include "items/ZRN_ItemTemplateData.h"
#include "ui/Label.h"

ZRN_DebrisLayerCollect::ZRN_DebrisLayerCollect() : m_nFlag(0), m_nTid(0), m_nNeeded(0)
{
    m_szResPath = "res/debris_layer_collect.ccbi";
    m_nTouchBlockerMode = kBlockerFullScreen;
}

ZRN_DebrisLayerCollect::~ZRN_DebrisLayerCollect() = default;

bool ZRN_DebrisLayerCollect::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeIcon);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelName);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelCount);
    return false;
}

engine::MenuHandler ZRN_DebrisLayerCollect::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_DebrisLayerCollect, onCloseClicked);
    return nullptr;
}

void ZRN_DebrisLayerCollect::setTidAndCost(uint16_t templateId, uint32_t needed)
{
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
    show(item->getTypeID(), item->getCount(), itemTemplate ? itemTemplate->getComposeNeedCount() : 0);
}

void ZRN_DebrisLayerCollect::show(uint16_t templateId, uint32_t owned, uint32_t needed)
{
    m_nTid = templateId;
    m_nNeeded = needed;
    if (m_pNodeIcon)
    {
        m_pNodeIcon->removeAllChildren();
        if (ZRN_NodeIconUnit* unit = ZRN_NodeIconUnit::createByTid(templateId, ZRN_NodeIconUnit::kKindItem))
            m_pNodeIcon->addChild(unit);
    }
    const ZRN_ItemTemplate* itemTemplate = ZRN_ItemTemplateData::getInstance()->getItemTemplate(templateId);
    if (m_pLabelName)
        m_pLabelName->setString(itemTemplate ? itemTemplate->getName() : "");
    if (m_pLabelCount)
        m_pLabelCount->setString(formatString("%u/%u", owned, needed));
}

void ZRN_DebrisLayerCollect::onCloseClicked(engine::Ref*)
{
    popWindow();
}
