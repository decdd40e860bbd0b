/*
 * Decodes one sub-event of the draw: the id and type come from the caller, the fixed fields and
 * the counted tiers from the buffer. The field reader and the tiers consume the same buffer in
 * turn, so the order of the reads is the wire format.
 */
#include "activities/ZRN_QixiaInfo.h"

#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgFieldReader.h"

ZRN_QixiaInfo::ZRN_QixiaInfo()
    : m_nActivityID(0), m_nType(0), m_nStartTime(0), m_nEndTime(0), m_nIntegrateType(0), m_nFreeTime(0),
      m_nOneCost(0), m_nTenCost(0), m_nFullCardID(0), m_nRelativeActID(0), m_nRank(0)
{
}

ZRN_QixiaInfo::~ZRN_QixiaInfo() = default;

bool ZRN_QixiaInfo::readXmlData(uint32_t activityId, uint8_t type, ZRN_MsgBuffer& buffer)
{
    m_nActivityID = activityId;
    m_nType = type;
    m_vRewards.clear();
    ZRN_MsgFieldReader in(buffer);
    in.into(m_nStartTime);
    in.into(m_nEndTime);
    in.into(m_nIntegrateType);
    // The rank follows the points type on the wire, although the class declares it last.
    in.into(m_nRank);
    in.into(m_nFreeTime);
    in.into(m_nOneCost);
    in.into(m_nTenCost);
    std::string describe;
    in.into(describe);
    m_strDescribe = describe;
    in.into(m_nFullCardID);
    in.into(m_nRelativeActID);
    uint16_t tiers = 0;
    if (!in.into(tiers))
        return false;
    for (uint16_t i = 0; i < tiers; ++i)
    {
        engine::RefPtr<ZRN_ActivityQixiaProtocol> tier =
            engine::RefPtr<ZRN_ActivityQixiaProtocol>::adopt(new ZRN_ActivityQixiaProtocol());
        // A failed tier is not added, but the tiers read before it and the new field values stay.
        if (!tier->readMsgBuffer(buffer))
            return false;
        m_vRewards.pushBack(tier.get());
    }
    return true;
}
