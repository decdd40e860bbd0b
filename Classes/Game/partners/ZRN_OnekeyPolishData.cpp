/*
 * Sends the one-key request for a partner uid, parses the reply into a result, uid, value and list
 * of gains, and turns the gains into display entries. readMsgBuffer has to succeed before
 * getUpdateList gives a complete list, since the entries come from the stored gains.
 */
#include "partners/ZRN_OnekeyPolishData.h"

#include "base/RefPtr.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_OutgoingRequest.h"

ZRN_OnekeyPolishData::ZRN_OnekeyPolishData() : m_nResult(0), m_nUid(0), m_nValue(0)
{
}

ZRN_OnekeyPolishData::~ZRN_OnekeyPolishData() = default;

void ZRN_OnekeyPolishData::send_onekey_polish(uint64_t uid)
{
    ZRN_OutgoingRequest request(kRequest, kReply);
    request.buffer().writeU64(uid);
    request.send(false);
}

bool ZRN_OnekeyPolishData::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    cleanUp();
    uint16_t count = 0;
    if (!buffer.readU8(m_nResult) || !buffer.readU64(m_nUid) || !buffer.readU32(m_nValue) || !buffer.readU16(count))
        return false;
    for (uint16_t i = 0; i < count; ++i)
    {
        uint16_t gain = 0;
        if (!buffer.readU16(gain))
            return false;
        m_vSteps.push_back(gain);
    }
    return true;
}

void ZRN_OnekeyPolishData::cleanUp()
{
    m_nResult = 0;
    m_nUid = 0;
    m_nValue = 0;
    m_vSteps.clear();
}

void ZRN_OnekeyPolishData::getUpdateList(engine::RefVector<ZRN_PolishUpdate>& out, uint32_t start, uint8_t costPerStep,
                                         uint32_t levelValue) const
{
    const size_t before = out.size();
    // The total accumulates, so start 100 with gains 10 and 20 gives entries at 110 and 130.
    uint32_t running = start;
    for (uint16_t gain : m_vSteps)
    {
        running += gain;
        auto step = engine::RefPtr<ZRN_PolishUpdate>::adopt(new ZRN_PolishUpdate(costPerStep, running, gain, levelValue));
        out.pushBack(step.get());
    }
    // The size check keeps back() off an empty list and off an entry the caller already had.
    if (out.size() > before && m_nResult == 1)
        out.back()->m_nValueAfter = levelValue;
}
