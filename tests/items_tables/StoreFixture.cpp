/*
 * Writes inventory messages field by field and hands them to the item store, so tests can fill it
 * without a server. deliverBag puts the record count first and then the records, and deliverStore
 * passes the finished bytes on under a message number.
 */
#include "StoreFixture.h"

#include "items/ZRN_ItemDataCenter.h"
#include "items/ZRN_ItemTemplateData.h"

#include <gtest/gtest.h>

void StoreFixture::SetUp()
{
    SessionFixture::SetUp();
    ASSERT_TRUE(ZRN_ItemTemplateData::getInstance()->load());
}

ZRN_ItemDataCenter* StoreFixture::store()
{
    return ZRN_ItemDataCenter::getInstance();
}

ZRN_ItemData* StoreFixture::item(uint64_t uid)
{
    return store()->queryItemByUid(uid);
}

void StoreFixture::bagRecord(zrntest::BodyWriter& body, uint64_t uid, uint16_t templateId, uint8_t level,
                             uint16_t count, const Attributes& attributes)
{
    body.u64(uid).u16(templateId).u8(level).u8(0).u16(count).u32(0xDEADBEEF).u16(0);
    // The count goes before the pairs and must match the number written after it. A negative value
    // is sent as its 32-bit two's complement.
    body.u16(static_cast<uint16_t>(attributes.size()));
    for (const auto& [type, value] : attributes)
        body.u8(type).u32(static_cast<uint32_t>(value));
}

void StoreFixture::wornRecord(zrntest::BodyWriter& body, uint64_t uid, uint16_t templateId, uint8_t level,
                              uint64_t wearer, uint8_t position)
{
    body.u64(uid).u16(templateId).u8(level).u8(0).u64(wearer).u8(position).u32(0).u16(0).u16(0);
}

void StoreFixture::deliverBag(const std::vector<std::tuple<uint64_t, uint16_t, uint16_t>>& records)
{
    zrntest::BodyWriter body;
    body.u16(static_cast<uint16_t>(records.size()));
    // Each record here has no attributes, so it ends with an attribute count of 0.
    for (const auto& [uid, templateId, count] : records)
        bagRecord(body, uid, templateId, 1, count);
    deliverStore(10602, body);
}

void StoreFixture::deliverStore(uint16_t number, const zrntest::BodyWriter& body)
{
    deliver(store(), number, body.bytes());
}
