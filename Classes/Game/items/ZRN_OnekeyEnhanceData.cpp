/*
 * Sends the one-key refine request and rebuilds from its reply how the attributes moved step by
 * step. The kept flags come before the steps on the wire, so each step finds its flag by position.
 * A running copy of the attributes, seeded by the caller, carries each kept change into the next
 * step.
 */
#include "items/ZRN_OnekeyEnhanceData.h"

#include "base/RefArray.h"
#include "base/RefPtr.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgFieldReader.h"
#include "framework/net/ZRN_OutgoingRequest.h"
#include "items/ZRN_ItemData.h"
#include "items/ZRN_ItemDataCenter.h"

#include <algorithm>

namespace
{
constexpr uint16_t kRequest = 10648;
constexpr uint16_t kReply = 10649;

uint64_t readU64(ZRN_MsgFieldReader& reader)
{
    uint64_t value = 0;
    reader.into(value);
    return value;
}
} // namespace

void ZRN_OnekeyEnhanceData::send_onekey_enhance(uint64_t itemUid, uint64_t wearerUid, uint8_t mode, uint16_t count,
                                                uint8_t mask)
{
    ZRN_OutgoingRequest request(kRequest, kReply);
    request.buffer().writeU64(itemUid);
    request.buffer().writeU64(wearerUid);
    request.buffer().writeU8(mode);
    request.buffer().writeU16(count);
    request.buffer().writeU8(mask);
    request.send(false);
}

bool ZRN_OnekeyEnhanceData::readMsgBuffer(ZRN_MsgBuffer* buffer, const ZRN_OnekeyEnhanceUpdateStep::Values& start)
{
    // Cleared before the item lookup, so a reply for an unknown item leaves no steps from an
    // earlier one.
    m_vSteps.clear();
    ZRN_MsgFieldReader reader(*buffer);
    m_nResult = reader.u8();
    const uint64_t uid = readU64(reader);
    if (!ZRN_ItemDataCenter::getInstance()->queryItemByUid(uid))
        return false;
    // Read and dropped: the reader must pass these fields to reach the kept flags.
    readU64(reader);
    reader.readList([&reader] {
        reader.u8();
        reader.u32();
    });
    std::vector<bool> kept;
    reader.readList([&reader, &kept] { kept.push_back(reader.u8() != 0); });

    ZRN_OnekeyEnhanceUpdateStep::Values running = start;
    auto changes = engine::RefPtr<engine::RefArray>(engine::RefArray::create());
    reader.readList([&] {
        auto step = std::make_shared<ZRN_OnekeyEnhanceUpdateStep>();
        step->m_nNumber = static_cast<int>(m_vSteps.size()) + 1;
        step->m_vBefore = running;
        readU64(reader);
        ZRN_ItemData::readRepeatedAttribute(reader, changes.get());
        step->m_vChanges = ZRN_OnekeyEnhanceUpdateStep::copyOf(changes.get());
        // Until the push below, the list's size is this step's index. With two flags and three
        // steps, the third tests 2 < 2 and counts as not kept.
        step->m_bAccepted = m_vSteps.size() < kept.size() && kept[m_vSteps.size()];
        if (step->m_bAccepted)
        {
            const size_t n = std::min(running.size(), kReplayedAttributes);
            // A kept change of +3 on 10 makes the next step start from 13; when not kept, it
            // starts from 10 again.
            for (size_t i = 0; i < n; ++i)
                if (const auto* change = ZRN_OnekeyEnhanceUpdateStep::findByType(step->m_vChanges, running[i].type))
                    running[i].value = step->m_vBefore[i].value + change->value;
        }
        m_vSteps.push_back(step);
    });
    return !m_vSteps.empty();
}
