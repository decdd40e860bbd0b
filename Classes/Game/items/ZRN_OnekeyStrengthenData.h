#pragma once

#include <cstdint>

#include "base/RefPtr.h"
#include "base/RefVector.h"
#include "framework/tables/ZRN_ServerData.h"
#include "items/ZRN_EquipStrengthenData.h"

// The reply of a partner-wide one-key strengthen, read by the window that asked for it. The
// inventory has applied each piece's new level before. Results: 1 success (the list may be
// empty: no piece could be raised), 2 the partner was not found, 3 it has no piece to raise.
class ZRN_OnekeyStrengthenData : public ZRN_ServerData
{
public:
    // 10650, awaits 10651: u64 partner uid. Not forced.
    static void send_onekey_strength(uint64_t partnerUid);

    // 10651: u8 result; when 1: u16 n, n ZRN_EquipStrengthenData. True only for result 1.
    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;
    virtual uint8_t getResult() const { return m_nResult; }
    bool isSuccess() const { return !m_vList.empty(); }
    void cleanUp() { m_vList.clear(); }
    // Replaces the caller's list with the records.
    void getUpdateList(engine::RefVector<ZRN_EquipStrengthenData>& list) const { list = m_vList; }

private:
    uint8_t m_nResult = 0;
    engine::RefVector<ZRN_EquipStrengthenData> m_vList;
};
