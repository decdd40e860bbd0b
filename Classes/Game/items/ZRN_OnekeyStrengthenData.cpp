/*
 * Asks for a partner-wide strengthen and reads the reply into a list of records.
 */
#include "items/ZRN_OnekeyStrengthenData.h"

#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgFieldReader.h"
#include "framework/net/ZRN_OutgoingRequest.h"

void ZRN_OnekeyStrengthenData::send_onekey_strength(uint64_t partnerUid)
{
    ZRN_OutgoingRequest request(10650, 10651);
    request.buffer().writeU64(partnerUid);
    request.send(false);
}

bool ZRN_OnekeyStrengthenData::readMsgBuffer(ZRN_MsgBuffer& buffer)
{
    m_vList.clear();
    ZRN_MsgFieldReader reader(buffer);
    m_nResult = reader.u8();
    // The list was emptied above, so any other result leaves no old records behind.
    if (m_nResult != 1)
        return false;
    reader.readList([this, &reader] {
        // Takes over the reference from new, so none is left over once the list holds its own.
        auto record = engine::RefPtr<ZRN_EquipStrengthenData>::adopt(new ZRN_EquipStrengthenData());
        record->readMsgBuffer(reader);
        m_vList.pushBack(record.get());
    });
    return true;
}
