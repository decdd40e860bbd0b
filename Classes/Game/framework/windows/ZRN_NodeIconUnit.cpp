/*
 * Shows an item or partner icon with its name, bound by unique id, template id or data object.
 * setUid and setTid store the id and kind, then onResetWnd looks the object up in the installed
 * sources and passes it to a resetBy method; setPetData and setItemData call theirs directly. Each
 * resetBy method stores the template, puts a new icon into m_pNodeIcon through holdIcon and writes
 * the name last, because setName reads that template.
 */
#include "framework/windows/ZRN_NodeIconUnit.h"

#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_IconItemSource.h"
#include "framework/windows/ZRN_IconOwnedPartnerSource.h"
#include "framework/windows/ZRN_IconPartnerSource.h"
#include "framework/windows/ZRN_ItemNodeIcon.h"
#include "framework/windows/ZRN_MeasuredSize.h"
#include "framework/windows/ZRN_PartnerNodeIcon.h"

#include "ui/Label.h"

#include <string>

using namespace engine;

ZRN_NodeIconUnit::ZRN_NodeIconUnit()
    : m_nUid(0)
    , m_nTid(0)
    , m_nKind(0)
    , m_nLevel(0)
    , m_nRank(0)
    , m_nCount(0)
    , m_pItemTemplate(nullptr)
    , m_pPartnerTemplate(nullptr)
    , m_pPartnerData(nullptr)
    , m_pItemData(nullptr)
    , m_nNameColorType(1)
{
}

ZRN_NodeIconUnit::~ZRN_NodeIconUnit() = default;

ZRN_NodeIconUnit* ZRN_NodeIconUnit::createByUid(uint64_t uid, uint8_t kind)
{
    ZRN_NodeIconUnit* unit = create();
    if (unit)
        unit->setUid(uid, kind);
    return unit;
}

ZRN_NodeIconUnit* ZRN_NodeIconUnit::createByTid(uint16_t templateId, uint8_t kind)
{
    ZRN_NodeIconUnit* unit = create();
    if (unit)
        unit->setTid(templateId, kind);
    return unit;
}

void ZRN_NodeIconUnit::onFinishedInitialize()
{
    // The unit takes over the size of the layout's sizing node, so code that measures the unit
    // gets that size.
    if (m_pNodeSize)
        setContentSize(m_pNodeSize->getContentSize());
}

void ZRN_NodeIconUnit::clearBinding()
{
    if (m_pNodeIcon)
        m_pNodeIcon->removeAllChildren();
    // Both templates go, because setName and boundStar test the partner's first: one left from an
    // earlier binding would hide the name of an item bound next.
    m_pItemTemplate = nullptr;
    m_pPartnerTemplate = nullptr;
}

void ZRN_NodeIconUnit::onResetWnd()
{
    // Clearing comes before the lookup, so an unknown kind, two zero ids, an absent source or an
    // object that is not found all leave the holder without an icon.
    clearBinding();
    if (m_nKind == kKindItem)
    {
        const ZRN_IconItemSource* items = ZRN_IconItemSource::installed();
        if (!items)
            return;
        if (m_nUid != 0)
        {
            if (ZRN_ItemData* item = items->queryItemByUid(m_nUid))
                resetByItemData(item);
        }
        else if (m_nTid != 0)
        {
            if (ZRN_ItemTemplate* itemTemplate = items->getItemTemplate(m_nTid))
                resetByItemTemplate(itemTemplate);
        }
    }
    else if (m_nKind == kKindPartner)
    {
        if (m_nUid != 0)
        {
            const ZRN_IconOwnedPartnerSource* owned = ZRN_IconOwnedPartnerSource::installed();
            if (ZRN_PartnerData* partner = owned ? owned->getPartnerDataByUid(m_nUid) : nullptr)
                resetByPetData(partner);
        }
        else if (m_nTid != 0)
        {
            const ZRN_IconPartnerSource* partners = ZRN_IconPartnerSource::installed();
            // The 0 is the rank for the icon only; the name is built with m_nRank, which setDetail
            // stores.
            if (ZRN_PartnerTemplate* partnerTemplate = partners ? partners->getPartnerTemplate(m_nTid) : nullptr)
                resetByPetTemplate(partnerTemplate, 0);
        }
    }
}

void ZRN_NodeIconUnit::holdIcon(ZRN_IconNodeBase* icon, int tag)
{
    if (!m_pNodeIcon)
        return;
    // The old icon goes even when the new one is null, so a failed creation does not leave the
    // previous object's picture behind.
    m_pNodeIcon->removeAllChildren();
    if (icon)
        m_pNodeIcon->addChild(icon, 0, tag);
}

void ZRN_NodeIconUnit::resetByItemData(ZRN_ItemData* item)
{
    const ZRN_IconItemSource* items = ZRN_IconItemSource::installed();
    m_pItemTemplate = (items && item) ? items->getItemTemplate(item) : nullptr;
    ZRN_ItemNodeIcon* icon = ZRN_ItemNodeIcon::create();
    if (icon)
        icon->setItemData(item);
    // enableTip searches by the two template tags, so it does not find an icon bound to a data
    // object.
    holdIcon(icon, Node::INVALID_TAG);
    resetText(kTextNameOnly);
}

void ZRN_NodeIconUnit::resetByItemTemplate(ZRN_ItemTemplate* itemTemplate)
{
    m_pItemTemplate = itemTemplate;
    ZRN_ItemNodeIcon* icon = ZRN_ItemNodeIcon::create();
    if (icon)
        icon->setItemTemplate(itemTemplate, 1, 0);
    holdIcon(icon, kItemTemplateTag);
    resetText(kTextNameOnly);
}

void ZRN_NodeIconUnit::resetByPetData(ZRN_PartnerData* partner)
{
    const ZRN_IconOwnedPartnerSource* owned = ZRN_IconOwnedPartnerSource::installed();
    m_pPartnerTemplate = (owned && partner) ? owned->getPartnerTemplate(partner) : nullptr;
    ZRN_PartnerNodeIcon* icon = ZRN_PartnerNodeIcon::create();
    if (icon)
        icon->setPartnerData(partner);
    holdIcon(icon, Node::INVALID_TAG);
    resetText(kTextNameOnly);
}

void ZRN_NodeIconUnit::resetByPetTemplate(ZRN_PartnerTemplate* partnerTemplate, uint8_t rank)
{
    m_pPartnerTemplate = partnerTemplate;
    ZRN_PartnerNodeIcon* icon = ZRN_PartnerNodeIcon::create();
    if (icon)
        icon->setPartnerTemplate(partnerTemplate, 1, rank);
    holdIcon(icon, kPartnerTemplateTag);
    resetText(kTextNameOnly);
}

uint8_t ZRN_NodeIconUnit::boundStar() const
{
    // Partner before item, the same order as in setName, so that the star belongs to the object
    // whose name is shown. Without a source the star is 0.
    if (m_pPartnerTemplate)
    {
        const ZRN_IconPartnerSource* partners = ZRN_IconPartnerSource::installed();
        return partners ? partners->getStar(m_pPartnerTemplate) : 0;
    }
    if (m_pItemTemplate)
    {
        const ZRN_IconItemSource* items = ZRN_IconItemSource::installed();
        return items ? items->getItemStar(m_pItemTemplate) : 0;
    }
    return 0;
}

void ZRN_NodeIconUnit::resetText(int textFlags)
{
    setName(m_pText.get(), textFlags);
}

void ZRN_NodeIconUnit::setName(Label* label, int textFlags)
{
    if (!label)
        return;
    std::string name;
    if (m_pPartnerTemplate)
    {
        if (const ZRN_IconPartnerSource* partners = ZRN_IconPartnerSource::installed())
            name = partners->getPartnerName(m_pPartnerTemplate, m_nRank);
    }
    else if (m_pItemTemplate)
    {
        if (const ZRN_IconItemSource* items = ZRN_IconItemSource::installed())
            name = items->getName(m_pItemTemplate);
    }

    std::string text;
    // The two special values are compared whole before the rest is read as flags. kTextNone leaves
    // the text empty, which still overwrites the label.
    if (textFlags == kTextNameOnly)
        text = name;
    else if (textFlags != kTextNone)
    {
        if (textFlags & kTextLevel)
            text += formatString("Lv.%d ", m_nLevel);
        text += name;
        // Just the last digit of the rank is shown: 12 gives "+2 ", while 20 gives no suffix. A
        // partner named X with level 5, rank 12, count 3 and all three flags reads "Lv.5 X+2 *3".
        const int rank = m_nRank % 10;
        if ((textFlags & kTextRank) && m_nKind == kKindPartner && rank != 0)
            text += formatString("+%d ", rank);
        if (textFlags & kTextCount)
            text += formatString("*%u", m_nCount);
    }
    label->setString(text);
    // With no template bound there is no star to colour by, so the label keeps its colour.
    if (m_pPartnerTemplate || m_pItemTemplate)
        NSGameHelper::setLabelColor(label, static_cast<NSGameHelper::LabelTextColor>(m_nNameColorType), boundStar());
}

void ZRN_NodeIconUnit::setDetail(uint16_t level, uint16_t rank, uint32_t count, int textFlags)
{
    // The values outlast a new binding, but the resetBy methods write the name alone. To show
    // level, rank or count, call this after setUid or setTid.
    m_nLevel = level;
    m_nRank = rank;
    m_nCount = count;
    resetText(textFlags);
}

void ZRN_NodeIconUnit::setUid(uint64_t uid, uint8_t kind)
{
    m_nUid = uid;
    m_nTid = 0;
    m_nKind = kind;
    onResetWnd();
}

void ZRN_NodeIconUnit::setTid(uint16_t templateId, uint8_t kind)
{
    m_nTid = templateId;
    // onResetWnd looks at the unique id first, so an old one left here would win over the new
    // template id.
    m_nUid = 0;
    m_nKind = kind;
    onResetWnd();
}

void ZRN_NodeIconUnit::setPetData(ZRN_PartnerData* partner)
{
    const ZRN_IconOwnedPartnerSource* owned = ZRN_IconOwnedPartnerSource::installed();
    m_pPartnerData = partner;
    m_pPartnerTemplate = (owned && partner) ? owned->getPartnerTemplate(partner) : nullptr;
    // Stored so that a later onResetWnd can look the partner up again. Without a source or a
    // partner it is 0, and such a reset just empties the holder.
    m_nUid = (owned && partner) ? owned->getUid(partner) : 0;
    m_nTid = 0;
    m_nKind = kKindPartner;
    resetByPetData(partner);
}

void ZRN_NodeIconUnit::setItemData(ZRN_ItemData* item)
{
    const ZRN_IconItemSource* items = ZRN_IconItemSource::installed();
    m_pItemData = item;
    m_pItemTemplate = (items && item) ? items->getItemTemplate(item) : nullptr;
    m_nUid = (items && item) ? items->getUid(item) : 0;
    m_nTid = 0;
    m_nKind = kKindItem;
    // The object is drawn directly instead of through onResetWnd, so it need not be one that the
    // source can find by unique id.
    resetByItemData(item);
}

void ZRN_NodeIconUnit::setNameText(const char* text)
{
    // The text lasts until the next resetText, which builds the name from the template again.
    if (m_pText && text)
        m_pText->setString(text);
}

void ZRN_NodeIconUnit::setNameColor(const Color4B& color)
{
    if (m_pText)
        m_pText->setTextColor(color);
}

void ZRN_NodeIconUnit::enableTip(bool enable)
{
    if (!m_pNodeIcon)
        return;
    // The holder has at most one child, since each way of filling it empties it first, so the
    // order of the two tag lookups does not matter.
    Node* icon = m_pNodeIcon->getChildByTag(kPartnerTemplateTag);
    if (!icon)
        icon = m_pNodeIcon->getChildByTag(kItemTemplateTag);
    if (auto* typed = dynamic_cast<ZRN_IconNodeBase*>(icon))
        typed->enableTip(enable);
}

void ZRN_NodeIconUnit::setIconNode(Node* node)
{
    if (!m_pNodeIcon)
        return;
    // Ids, templates and name text stay as they are; the next onResetWnd removes this node and
    // draws the bound object again.
    m_pNodeIcon->removeAllChildren();
    if (node)
        m_pNodeIcon->addChild(node);
}

ZRN_IconNodeBase* ZRN_NodeIconUnit::getNodeIcon() const
{
    if (!m_pNodeIcon)
        return nullptr;
    // setIconNode can put any kind of node here, so the type is checked, and the result is null
    // when no child is an icon.
    for (Node* child : m_pNodeIcon->getChildren())
        if (auto* icon = dynamic_cast<ZRN_IconNodeBase*>(child))
            return icon;
    return nullptr;
}

void ZRN_NodeIconUnit::activateSuitEffective()
{
    if (ZRN_IconNodeBase* icon = getNodeIcon())
        icon->enableSuitActivaty(true);
}

Size ZRN_NodeIconUnit::getNodeSize()
{
    static Size s_size(-1.f, -1.f);
    // A unit without a binding is enough to measure, since the sizing node belongs to the layout
    // and not to the object shown.
    return measureOnce(s_size, [] { return ZRN_NodeIconUnit::create(); },
                       [](ZRN_NodeIconUnit* unit) { return unit->m_pNodeSize.get(); });
}
