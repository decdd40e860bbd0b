/*
 * Builds rewards from amounts or message fields and answers questions about them. Currencies and
 * experience become item rewards whose ids come from ZRN_DataConfigure, so creation and the getIs
 * checks depend on the same constants. The buffer overloads wrap a reader and pass on to the
 * reader overloads, which do the parsing. Names and the equipment test come from the template
 * source installed for the reward's kind.
 */
#include "framework/tables/ZRN_RewardData.h"

#include "framework/tables/ZRN_DataConfigure.h"
#include "framework/net/ZRN_MsgFieldReader.h"
#include "framework/tables/ZRN_RewardTemplateSource.h"

namespace
{
ZRN_DataConfigure* constants()
{
    return ZRN_DataConfigure::getInstance();
}

// Types of the typed view.
enum ViewType : uint8_t
{
    kViewCoin = 1,
    kViewGold = 2,
    kViewReputation = 3,
    kViewExp = 4,
    kViewSkipped = 5,
    kViewItem = 6,
    kViewPartner = 7,
    kViewItemZero = 8,
    kViewPointsFirst = 101
};
} // namespace

ZRN_RewardData::ZRN_RewardData()
    : ZRN_RewardData(kKindNone, 0, 0)
{
}

ZRN_RewardData::ZRN_RewardData(uint8_t kind, uint16_t id, uint32_t amount)
    : m_nType(kind)
    , m_nValue(id)
    , m_nCount(amount)
{
}

ZRN_RewardData::~ZRN_RewardData() = default;

// The result is autoreleased, so a caller that wants to keep it must take its own reference or put
// it in an owning container.
ZRN_RewardData* ZRN_RewardData::create(uint8_t kind, uint16_t id, uint32_t amount)
{
    auto* reward = new ZRN_RewardData(kind, id, amount);
    reward->autorelease();
    return reward;
}

// The id is looked up at creation and stored; a constants table without the name gives id 0.
ZRN_RewardData* ZRN_RewardData::createCoin(uint32_t n)
{
    return create(kKindItem, constants()->getItemCoinID(), n);
}

ZRN_RewardData* ZRN_RewardData::createGold(uint32_t n)
{
    return create(kKindItem, constants()->getItemGoldID(), n);
}

ZRN_RewardData* ZRN_RewardData::createBerry(uint32_t n)
{
    return create(kKindItem, constants()->getItemReputationID(), n);
}

ZRN_RewardData* ZRN_RewardData::createExp(uint32_t n)
{
    return create(kKindItem, constants()->getRoleExpID(), n);
}

// The local reader's completeness is not passed on. A caller that must detect a cut message uses
// the reader overload and asks its own reader.
ZRN_RewardData* ZRN_RewardData::readItemView(ZRN_MsgBuffer& buffer)
{
    ZRN_MsgFieldReader reader(buffer);
    return readItemView(reader);
}

ZRN_RewardData* ZRN_RewardData::readPartnerView(ZRN_MsgBuffer& buffer)
{
    ZRN_MsgFieldReader reader(buffer);
    return readPartnerView(reader);
}

ZRN_RewardData* ZRN_RewardData::readIdNum(ZRN_MsgBuffer& buffer, uint8_t kind)
{
    ZRN_MsgFieldReader reader(buffer);
    return readIdNum(reader, kind);
}

ZRN_RewardData* ZRN_RewardData::readRewardView(ZRN_MsgBuffer& buffer)
{
    ZRN_MsgFieldReader reader(buffer);
    return readRewardView(reader);
}

ZRN_RewardData* ZRN_RewardData::readItemView(ZRN_MsgFieldReader& reader)
{
    // Reading into locals fixes the field order; C++ leaves the evaluation order of function
    // arguments open, so reads placed directly in the create() call could swap.
    const uint16_t id = reader.u16();
    reader.skip(2);
    const uint16_t amount = reader.u16();
    return create(kKindItem, id, amount);
}

ZRN_RewardData* ZRN_RewardData::readPartnerView(ZRN_MsgFieldReader& reader)
{
    reader.skip(4);
    const uint16_t id = reader.u16();
    return create(kKindPartner, id, 1);
}

// The amount has 32 bits here, against 16 in the item view, so the two layouts cannot stand in for
// each other.
ZRN_RewardData* ZRN_RewardData::readIdNum(ZRN_MsgFieldReader& reader, uint8_t kind)
{
    const uint16_t id = reader.u16();
    const uint32_t amount = reader.u32();
    return create(kind, id, amount);
}

ZRN_RewardData* ZRN_RewardData::readRewardView(ZRN_MsgFieldReader& reader)
{
    const uint8_t type = reader.u8();
    switch (type)
    {
    case kViewCoin:
        return createCoin(reader.u32());
    case kViewGold:
        return createGold(reader.u32());
    case kViewReputation:
        return createBerry(reader.u32());
    case kViewExp:
        return createExp(reader.u32());
    case kViewSkipped:
        // The four bytes are consumed though no reward results, which keeps whatever follows in
        // the message aligned.
        reader.skip(4);
        return nullptr;
    case kViewItem:
    case kViewPartner:
    {
        const uint16_t id = reader.u16();
        const uint16_t amount = reader.u16();
        return create(type == kViewItem ? kKindItem : kKindPartner, id, amount);
    }
    case kViewItemZero:
        return create(kKindItem, 0, reader.u32());
    default:
        // Type 101 followed by 50 gives an item reward of 50 points. Types 0 and 9 to 100 consume
        // just the type byte and give null.
        return type >= kViewPointsFirst ? create(kKindItem, constants()->getItemIntegrateID(), reader.u32()) : nullptr;
    }
}

// Like the two checks below, compares with the constant as it is now, not as it was when the
// reward was created.
bool ZRN_RewardData::getIsCoin() const
{
    return m_nValue == constants()->getItemCoinID();
}

bool ZRN_RewardData::getIsExp() const
{
    return m_nValue == constants()->getRoleExpID();
}

bool ZRN_RewardData::getIsRepu() const
{
    return m_nValue == constants()->getItemReputationID();
}

bool ZRN_RewardData::getIsEquipOrPatner() const
{
    // A kind without an installed source gives false.
    const ZRN_RewardTemplateSource* source = ZRN_RewardTemplateSource::installed(m_nType);
    return source != nullptr && source->isEquipOrPartner(m_nValue);
}

std::string ZRN_RewardData::getText() const
{
    const ZRN_RewardTemplateSource* source = ZRN_RewardTemplateSource::installed(m_nType);
    std::string name;
    if (source == nullptr || !source->queryRewardName(m_nValue, name))
        return std::string();
    // For a template named "Gem", amount 5 gives "Gem x 5", while amounts 0 and 1 give just "Gem".
    return m_nCount > 1 ? name + " x " + std::to_string(m_nCount) : name;
}
