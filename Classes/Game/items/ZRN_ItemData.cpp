/*
 * Holds one owned item, decoded from either wire record by readRecord, and derives its display
 * values from the shared template. Each decoding drops the cached template and recomputes the
 * weight, because both follow from the fields just read. The weight is a stored snapshot: a change
 * of level or count leaves it as it was until updateWeightValue runs, while setTargetPartnerID
 * refreshes it at once. Text and attribute getters give empty or zero results when the id has no
 * template.
 */
#include "items/ZRN_ItemData.h"

#include <cstdio>
#include <cstdlib>

#include "framework/net/ZRN_MsgFieldReader.h"
#include "framework/tables/ZRN_Attribute.h"
#include "items/ZRN_ItemTemplateData.h"

namespace
{
bool isDebrisType(int type)
{
    return type >= 11 && type <= 17;
}
} // namespace

ZRN_ItemData::ZRN_ItemData()
    : m_nUid(0)
    , m_nTypeId(0)
    , m_nLevel(1)
    , m_nRank(0)
    , m_nCount(0)
    , m_nTargetPartnerId(0)
    , m_nEquipPos(0)
    , m_nExp(0)
    , m_nWeightValue(0)
    , m_pAttributes(engine::RefArray::create())
    , m_pPendingAttributes(engine::RefArray::create())
    , m_pTemplate(nullptr)
{
}

ZRN_ItemData::~ZRN_ItemData() = default;

ZRN_ItemData* ZRN_ItemData::create(uint16_t templateId, uint16_t level, uint8_t rank)
{
    ZRN_ItemTemplate* item = ZRN_ItemTemplateData::getInstance()->getItemTemplate(templateId);
    if (!item)
        return nullptr;
    auto* data = new ZRN_ItemData();
    data->m_nTypeId = templateId;
    data->m_nLevel = static_cast<uint8_t>(level);
    data->m_nRank = rank;
    // Uid, count and weight stay 0 here; call updateWeightValue before ordering such an item by
    // weight.
    data->m_pTemplate = item;
    data->autorelease();
    return data;
}

bool ZRN_ItemData::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    return readRecord(buffer, false);
}

bool ZRN_ItemData::readEquipMsg(ZRN_MsgBuffer& buffer)
{
    return readRecord(buffer, true);
}

bool ZRN_ItemData::readRecord(ZRN_MsgBuffer& buffer, bool worn)
{
    ZRN_MsgFieldReader reader(buffer);
    m_pAttributes->removeAllObjects();
    reader.into(m_nUid);
    reader.into(m_nTypeId);
    reader.into(m_nLevel);
    reader.into(m_nRank);
    if (worn)
    {
        reader.into(m_nTargetPartnerId);
        reader.into(m_nEquipPos);
    }
    else
        reader.into(m_nCount);
    // The four unused bytes must be passed over, or exp and the attribute list would be read from
    // the wrong place.
    reader.skip(4);
    reader.into(m_nExp);
    readRepeatedAttribute(reader, m_pAttributes.get());
    // The id may have changed, so the cached template is dropped before updateWeightValue looks it
    // up again.
    m_pTemplate = nullptr;
    updateWeightValue();
    return reader.isComplete();
}

void ZRN_ItemData::readRepeatedAttribute(ZRN_MsgFieldReader& reader, engine::RefArray* list)
{
    list->removeAllObjects();
    reader.readList([&reader, list] {
        const uint8_t type = reader.u8();
        const auto value = static_cast<int32_t>(reader.u32());
        auto attribute = engine::RefPtr<ZRN_Attribute>::adopt(new ZRN_Attribute(type, static_cast<float>(value), false));
        list->addObject(attribute.get());
    });
    // Objects are appended in wire order and then turned round, so values sent as A, B, C are kept
    // as C, B, A.
    list->reverseObjects();
}

bool ZRN_ItemData::getCanCombine() const
{
    const ZRN_ItemTemplate* item = getItemTemplate();
    return item && isDebrisType(item->getType()) && m_nCount >= item->getComposeNeedCount();
}

ZRN_ItemTemplate* ZRN_ItemData::getItemTemplate() const
{
    // A failed lookup is not remembered, so it is tried again on the next call.
    if (!m_pTemplate)
        m_pTemplate = ZRN_ItemTemplateData::getInstance()->getItemTemplate(m_nTypeId);
    return m_pTemplate;
}

void ZRN_ItemData::setTargetPartnerID(const uint64_t& uid)
{
    m_nTargetPartnerId = uid;
    updateWeightValue();
}

void ZRN_ItemData::updateWeightValue()
{
    const ZRN_ItemTemplate* item = getItemTemplate();
    if (!item)
        return;
    char text[64];
    // For a worn star 4 item of level 25 in a suit, with type 1 and template 1001, the digits are
    // 1 1 0 4 025 1 98 64534, giving 110402519864534. Type and template id are subtracted, so
    // lower ones give larger keys.
    std::snprintf(text, sizeof text, "1%1d%1d%1d%03d%1d%02d%05d", m_nTargetPartnerId != 0 ? 1 : 0,
                  getCanCombine() ? 1 : 0, item->getItemStar(), m_nLevel, item->getSuitID() != 0 ? 1 : 0,
                  99 - item->getType(), 65535 - item->getTypeId());
    m_nWeightValue = std::strtoull(text, nullptr, 10);
}

std::string ZRN_ItemData::getName() const
{
    const ZRN_ItemTemplate* item = getItemTemplate();
    return item ? item->getName() : std::string();
}

std::string ZRN_ItemData::getName(const std::string& name, uint8_t) const
{
    return name;
}

void ZRN_ItemData::getAttributeString(std::vector<std::string>& out) const
{
    out.clear();
    if (const ZRN_ItemTemplate* item = getItemTemplate())
        item->getAttributeString(out, m_nLevel, m_nRank);
}

void ZRN_ItemData::getAttributeStringNameAndValue(std::vector<std::string>& names,
                                                  std::vector<std::string>& values) const
{
    names.clear();
    values.clear();
    if (const ZRN_ItemTemplate* item = getItemTemplate())
        item->getAttributeStringNameAndValue(names, values, m_nLevel, m_nRank);
}

float ZRN_ItemData::getAttributeValueByType(int type) const
{
    const ZRN_ItemTemplate* item = getItemTemplate();
    return item ? item->calcAttribute(type, m_nLevel, m_nRank) : 0.f;
}

bool ZRN_ItemData::getIsSuitPart(uint16_t suitId) const
{
    const ZRN_ItemTemplate* item = getItemTemplate();
    return item && item->getSuitID() == suitId;
}
