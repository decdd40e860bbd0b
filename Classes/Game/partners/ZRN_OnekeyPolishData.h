#pragma once

#include <cstdint>
#include <vector>

#include "base/RefVector.h"
#include "framework/tables/ZRN_ServerData.h"
#include "partners/ZRN_PolishUpdate.h"

// A one-key fate run and its steps. 10483: u8 result, u64 partner uid, u32 fate value after
// the run, u16 n, n u16 gains. Results: 1 the fate level rose, 2 wrong partner id, 3 coins
// short, 4 gold short, 5 reputation short, 6 fate stones short, 7 fate level at its maximum.
class ZRN_OnekeyPolishData : public ZRN_ServerData
{
public:
    static constexpr uint16_t kRequest = 10482;
    static constexpr uint16_t kReply = 10483;

    ZRN_OnekeyPolishData();
    ~ZRN_OnekeyPolishData() override;

    // 10482: u64 uid.
    static void send_onekey_polish(uint64_t uid);

    // Replaces the steps; false when the body is cut before the gains.
    bool readMsgBuffer(ZRN_MsgBuffer& buffer) override;
    virtual uint8_t getResult() const { return m_nResult; }
    virtual uint64_t getPartnerUid() const { return m_nUid; }
    uint32_t getFateValue() const { return m_nValue; }
    const std::vector<uint16_t>& getSteps() const { return m_vSteps; }
    bool isSuccess() const { return !m_vSteps.empty(); }
    void cleanUp();

    // One entry per step from the fate value before the run; when the level rose the last
    // entry shows a full bar.
    void getUpdateList(engine::RefVector<ZRN_PolishUpdate>& out, uint32_t start, uint8_t costPerStep,
                       uint32_t levelValue) const;

private:
    uint8_t m_nResult;
    uint64_t m_nUid;
    uint32_t m_nValue;
    std::vector<uint16_t> m_vSteps;
};
