#pragma once

#include "BodyWriter.h"
#include "SessionFixture.h"

#include <cstdint>
#include <utility>
#include <vector>

class ZRN_ItemData;
class ZRN_ItemDataCenter;

// The inventory over the shipped item tables, fed with byte fixtures.
class StoreFixture : public SessionFixture
{
protected:
    using Attributes = std::vector<std::pair<uint8_t, int32_t>>;

    void SetUp() override;

    static ZRN_ItemDataCenter* store();
    static ZRN_ItemData* item(uint64_t uid);

    // One bag record / one worn record written into a body.
    static void bagRecord(zrntest::BodyWriter& body, uint64_t uid, uint16_t templateId, uint8_t level, uint16_t count,
                          const Attributes& attributes = {});
    static void wornRecord(zrntest::BodyWriter& body, uint64_t uid, uint16_t templateId, uint8_t level,
                           uint64_t wearer, uint8_t position);
    // 10602 holding bag records of (uid, template id, count), level 1.
    void deliverBag(const std::vector<std::tuple<uint64_t, uint16_t, uint16_t>>& records);
    void deliverStore(uint16_t number, const zrntest::BodyWriter& body);
};
