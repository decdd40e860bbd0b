/*
 * Reads the reward blocks of several messages into a list of ZRN_RewardData. Each block reader
 * passes one field reader through its whole layout, and that reader's isComplete() becomes the
 * result. The two full block readers empty the list first, whereas the mail and view readers
 * append. A false result does not undo anything: rewards added before the message ran short stay
 * in the list. The static forms fill containers or a reward supplied by the caller instead.
 */
#include "framework/tables/ZRN_RewardInfo.h"

#include "framework/net/ZRN_MsgFieldReader.h"
#include "framework/tables/ZRN_RewardData.h"

ZRN_RewardInfo::ZRN_RewardInfo()
    : m_pRewardArray(engine::RefArray::create())
{
}

ZRN_RewardInfo::~ZRN_RewardInfo() = default;

ZRN_RewardInfo* ZRN_RewardInfo::create()
{
    // Autorelease comes only after init() succeeds; on failure the object is released directly, so
    // it must not be in the pool as well.
    auto* info = new ZRN_RewardInfo();
    if (!info->init())
    {
        info->release();
        return nullptr;
    }
    info->autorelease();
    return info;
}

bool ZRN_RewardInfo::init()
{
    return true;
}

void ZRN_RewardInfo::add(ZRN_RewardData* reward)
{
    m_pRewardArray->addObject(reward);
}

// The item list must be read before the partner list, as each starts with its own count where the
// previous one ends.
void ZRN_RewardInfo::readViews(ZRN_MsgFieldReader& reader)
{
    reader.readList([this, &reader] { add(ZRN_RewardData::readItemView(reader)); });
    reader.readList([this, &reader] { add(ZRN_RewardData::readPartnerView(reader)); });
}

bool ZRN_RewardInfo::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    m_pRewardArray->removeAllObjects();
    ZRN_MsgFieldReader reader(buffer);
    const uint32_t coins = reader.u32();
    const uint32_t exp = reader.u32();
    reader.skip(4);
    const uint32_t gold = reader.u32();
    const uint32_t reputation = reader.u32();
    // The four fixed rewards always take indexes 0 to 3, so views start at index 4: two items and
    // one partner make seven entries.
    add(ZRN_RewardData::createCoin(coins));
    add(ZRN_RewardData::createExp(exp));
    add(ZRN_RewardData::createGold(gold));
    add(ZRN_RewardData::createBerry(reputation));
    readViews(reader);
    return reader.isComplete();
}

bool ZRN_RewardInfo::readMsgBufferReward(ZRN_MsgBuffer& buffer)
{
    m_pRewardArray->removeAllObjects();
    ZRN_MsgFieldReader reader(buffer);
    add(ZRN_RewardData::createCoin(reader.u32()));
    add(ZRN_RewardData::createExp(reader.u32()));
    // Six bytes are one entry of u8, u32 and u8; skipping them leads to the unused u32 and then
    // the views.
    reader.readList([&reader] { reader.skip(6); });
    reader.skip(4);
    readViews(reader);
    // Reputation follows the views in the message, so it can be read only now. With n items and m
    // partners it lands at index 2 + n + m.
    add(ZRN_RewardData::createBerry(reader.u32()));
    return reader.isComplete();
}

// Shared by the three mail forms, which differ only in where the two callbacks put a reward. The
// callbacks run during the call, so they may capture the caller's locals by reference.
bool ZRN_RewardInfo::readMailLists(ZRN_MsgBuffer& buffer, const std::function<void(ZRN_RewardData*)>& addItem,
                                   const std::function<void(ZRN_RewardData*)>& addPartner)
{
    ZRN_MsgFieldReader reader(buffer);
    reader.readList([&] { addItem(ZRN_RewardData::readIdNum(reader, ZRN_RewardData::kKindItem)); });
    reader.readList([&] { addPartner(ZRN_RewardData::readIdNum(reader, ZRN_RewardData::kKindPartner)); });
    return reader.isComplete();
}

bool ZRN_RewardInfo::readMsgBufferMailReward(ZRN_MsgBuffer& buffer)
{
    const auto append = [this](ZRN_RewardData* reward) { add(reward); };
    // Both lists go to the same place, items first; the reward's kind still tells them apart.
    return readMailLists(buffer, append, append);
}

bool ZRN_RewardInfo::readMsgBufferMailReward(ZRN_MsgBuffer& buffer, engine::RefArray* items, engine::RefArray* partners)
{
    const auto into = [](engine::RefArray* list) {
        // The inner lambda copies the pointer, because the parameter it comes from is gone once
        // the outer lambda returns.
        return [list](ZRN_RewardData* reward) {
            // The test sits after the read, so a null array still has its rewards consumed and the
            // partner list starts at the right byte.
            if (list)
                list->addObject(reward);
        };
    };
    return readMailLists(buffer, into(items), into(partners));
}

bool ZRN_RewardInfo::readMsgBufferMailReward(ZRN_MsgBuffer& buffer, engine::RefVector<ZRN_RewardData>& items,
                                             engine::RefVector<ZRN_RewardData>& partners)
{
    return readMailLists(
        buffer, [&items](ZRN_RewardData* reward) { items.pushBack(reward); },
        [&partners](ZRN_RewardData* reward) { partners.pushBack(reward); });
}

bool ZRN_RewardInfo::readMsgBufferRewardView(ZRN_MsgBuffer& buffer)
{
    ZRN_MsgFieldReader reader(buffer);
    // A type without a reward adds nothing, yet the result can still be true, since it tells only
    // whether the fields were there.
    if (ZRN_RewardData* reward = ZRN_RewardData::readRewardView(reader))
        add(reward);
    return reader.isComplete();
}

bool ZRN_RewardInfo::readMsgBufferRewardView2(ZRN_MsgBuffer& buffer)
{
    ZRN_RewardData* reward = ZRN_RewardData::create(ZRN_RewardData::kKindNone, 0, 0);
    const bool complete = readMsgBufferRewardView2(buffer, reward);
    // Added even when the message was cut short, with 0 in the fields that were lacking.
    add(reward);
    return complete;
}

bool ZRN_RewardInfo::readMsgBufferRewardView2(ZRN_MsgBuffer& buffer, ZRN_RewardData* reward)
{
    if (!reward)
        return false;
    ZRN_MsgFieldReader reader(buffer);
    // The byte is stored as the kind unchanged, unlike in readRewardView(), which maps its type
    // bytes to kinds.
    reward->setType(reader.u8());
    reward->setValue(reader.u16());
    reward->setCount(reader.u16());
    return reader.isComplete();
}

void ZRN_RewardInfo::readRewardView2List(ZRN_MsgBuffer& buffer, engine::RefVector<ZRN_RewardData>& out)
{
    // The count and each reward use separate readers, so this relies on the buffer itself keeping
    // the read position between them.
    const uint16_t n = ZRN_MsgFieldReader(buffer).u16();
    for (uint16_t i = 0; i < n; ++i)
    {
        ZRN_RewardData* reward = ZRN_RewardData::create(ZRN_RewardData::kKindNone, 0, 0);
        // The reward that was cut short is not appended. With a count of 3 and 12 bytes left, two
        // rewards of 5 bytes each are added and the third ends the loop.
        if (!readMsgBufferRewardView2(buffer, reward))
            break;
        out.pushBack(reward);
    }
}

bool ZRN_RewardInfo::getHasIconReward() const
{
    for (engine::Ref* object : *m_pRewardArray)
    {
        const auto* reward = dynamic_cast<const ZRN_RewardData*>(object);
        if (!reward)
            return false;
        // Gold is not among the exclusions, so a gold reward counts as an icon reward unless its
        // id equals one of the three tested.
        if (!reward->getIsCoin() && !reward->getIsExp() && !reward->getIsRepu())
            return true;
    }
    return false;
}
