/*
 * Requests a one-key explore and parses its reply into a result byte and a list of rounds. Each
 * read starts from an empty object, so it can be reused for several replies.
 */
#include "adventure/ZRN_OnekeyFishingData.h"

#include "base/RefPtr.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_OutgoingRequest.h"

ZRN_OnekeyFishingData::ZRN_OnekeyFishingData() = default;

ZRN_OnekeyFishingData::~ZRN_OnekeyFishingData() = default;

bool ZRN_OnekeyFishingData::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    cleanUp();
    uint16_t count = 0;
    if (!buffer.readU8(m_nResult) || !buffer.readU16(count))
        return false;
    for (uint16_t i = 0; i < count; ++i)
    {
        // A round joins the list only once it has been read whole: if the third of five is cut,
        // two remain and the read returns false.
        auto update = engine::RefPtr<ZRN_FishingUpdate>::adopt(new ZRN_FishingUpdate());
        if (!update->readMsgBuffer(buffer))
            return false;
        m_vUpdates.pushBack(update.get());
    }
    return true;
}

void ZRN_OnekeyFishingData::cleanUp()
{
    m_nResult = 0;
    m_vUpdates.clear();
}

bool ZRN_OnekeyFishingData::send_onekey_fishing()
{
    return ZRN_OutgoingRequest(kRequest, kReply).send(false);
}
