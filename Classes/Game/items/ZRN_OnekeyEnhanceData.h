#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Ref.h"
#include "items/ZRN_OnekeyEnhanceUpdateStep.h"

class ZRN_MsgBuffer;

// The reply of a one-key refine (10649) replayed from the refine attributes the item had when
// it was sent. Changes pair with the attributes by type; a step without its kept flag counts as
// not kept, and only the first four attributes take part.
class ZRN_OnekeyEnhanceData : public engine::Ref
{
public:
    using Step = std::shared_ptr<ZRN_OnekeyEnhanceUpdateStep>;
    static constexpr size_t kReplayedAttributes = 4;

    // 10648, awaits 10649: u64 item uid, u64 wearer uid, u8 mode, u16 count, u8 mask.
    static void send_onekey_enhance(uint64_t itemUid, uint64_t wearerUid, uint8_t mode, uint16_t count, uint8_t mask);

    // 10649: u8 result, u64 item uid, u64 (not used), attribute list (the final values, applied
    // by the inventory), u16 f, f x u8 kept flag, u16 s, s x (u64 not used, u16 m,
    // m x (u8 type, s32 change)). No steps when the inventory does not hold the item. True
    // when there is a step.
    virtual bool readMsgBuffer(ZRN_MsgBuffer* buffer, const ZRN_OnekeyEnhanceUpdateStep::Values& start);
    virtual uint8_t getResult() const { return m_nResult; }
    bool isSuccess() const { return !m_vSteps.empty(); }
    void getData(std::vector<Step>& out) const { out = m_vSteps; }
    void cleanUp() { m_vSteps.clear(); }

private:
    uint8_t m_nResult = 0;
    std::vector<Step> m_vSteps;
};
