/*
 * Shows one item kind in a window: name, description, icon and, except for four currencies, the
 * amount owned. A caller creates the window and then gives it either an owned item or a bare
 * template; both setters end in dirtyWindow, and onResetWnd fills the nodes from the stored
 * template. The nodes are bound by name from the layout, and each is tested before use, so a
 * layout may leave some out.
 */
#include "items/ZRN_ItemLayerContainer.h"

#include <algorithm>

#include "framework/tables/ZRN_DataConfigure.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_ItemNodeIcon.h"
#include "items/ZRN_ItemData.h"
#include "items/ZRN_ItemDataCenter.h"
#include "items/ZRN_ItemTemplate.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"

using namespace engine;

ZRN_ItemLayerContainer::ZRN_ItemLayerContainer()
    : m_pItemData(nullptr)
    , m_pItemTemplate(nullptr)
    , m_nLevel(1)
    , m_nRank(0)
{
    m_szResPath = "res/item_layer_container.ccbi";
    m_nTouchBlockerMode = kBlockerFullScreen;
}

ZRN_ItemLayerContainer::~ZRN_ItemLayerContainer() = default;

ZRN_ItemLayerContainer* ZRN_ItemLayerContainer::create()
{
    return initialised(new ZRN_ItemLayerContainer());
}

void ZRN_ItemLayerContainer::setItemData(ZRN_ItemData* item)
{
    m_pItemData = item;
    // A null item also clears the template, and onResetWnd then leaves the nodes as they are.
    m_pItemTemplate = item ? item->getItemTemplate() : nullptr;
    dirtyWindow();
}

void ZRN_ItemLayerContainer::setItemTemplate(ZRN_ItemTemplate* itemTemplate, int level, int rank)
{
    // Drops an item set earlier, so that item and template cannot disagree.
    m_pItemData = nullptr;
    m_pItemTemplate = itemTemplate;
    // The cast keeps the low 16 bits: 65536 becomes 0 and -1 becomes 65535.
    m_nLevel = static_cast<uint16_t>(level);
    m_nRank = static_cast<uint16_t>(rank);
    dirtyWindow();
}

void ZRN_ItemLayerContainer::onFinishedInitialize() {}

void ZRN_ItemLayerContainer::onResetWnd()
{
    if (!m_pItemTemplate)
        return;
    const ZRN_DataConfigure* constants = ZRN_DataConfigure::getInstance();
    const uint16_t currencies[] = {constants->getItemGoldID(), constants->getItemCoinID(),
                                   constants->getItemIntegrateID(), constants->getItemReputationID()};
    const uint16_t id = m_pItemTemplate->getTypeId();
    // For the four currency ids the label keeps the text it has. For others the counts of the
    // template's items are summed: two items with counts 30 and 20 show 50, and none owned shows
    // 0.
    if (m_pLabelHave && std::find(std::begin(currencies), std::end(currencies), id) == std::end(currencies))
        m_pLabelHave->setString(
            formatString("拥有:%u", ZRN_Singleton<ZRN_ItemDataCenter>::getInstance()->getItemCountOnlyByTid(id)));
    if (m_pLabelName)
    {
        m_pLabelName->setString(m_pItemTemplate->getName());
        NSGameHelper::setLabelColor(m_pLabelName.get(), NSGameHelper::LABEL_COLOR_LIGHTBG_ITEM,
                                    m_pItemTemplate->getItemStar());
    }
    showIcon();
    if (m_pLabelDescription)
        m_pLabelDescription->setString(m_pItemTemplate->getDesc());
}

void ZRN_ItemLayerContainer::showIcon()
{
    if (!m_pNodeEquip)
        return;
    // Without this, each further reset would stack another icon on the previous one.
    m_pNodeEquip->removeAllChildren();
    ZRN_ItemNodeIcon* icon = ZRN_ItemNodeIcon::create();
    if (!icon)
        return;
    // The kind itself, without tip; the icon of the window's own item opens nothing further.
    icon->setItemTemplate(m_pItemTemplate, 1, 0);
    icon->setTouchEnableEx(false);
    icon->enableTip(false);
    const Size size = m_pNodeEquip->getContentSize();
    // Half the node's size is its middle: a 100 by 80 node puts the icon at (50, 40).
    icon->setPosition(Vec2(size.width / 2, size.height / 2));
    m_pNodeEquip->addChild(icon);
}

bool ZRN_ItemLayerContainer::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeEquip);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelName);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelDescription);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelHave);
    return false;
}

ControlHandler ZRN_ItemLayerContainer::onResolveCCBCCControlSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_ItemLayerContainer, onCloseClicked);
    return nullptr;
}

void ZRN_ItemLayerContainer::onCloseClicked(Ref*, ControlEvent)
{
    popWindow();
}
