/*
 * Keeps one challenge mode's state in step with the server. Loading and a new day both ask for the
 * state, and recvInfo stores the answer in m_pData; recvFight then updates the same record after a
 * fight. Both controllers receive the same message numbers, so the mode byte at the front decides
 * whose reply it is.
 */
#include "adventure/ZRN_DailyChallengeFunction.h"

#include "battle/ZRN_BattleData.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_OutgoingRequest.h"
#include "framework/tables/ZRN_RewardData.h"

ZRN_DailyChallengeFunction::ZRN_DailyChallengeFunction(uint8_t mode, ZRN_BattleCoinData* data)
    : m_nMode(mode)
    , m_pData(engine::RefPtr<ZRN_BattleCoinData>::adopt(data))
{
    msgRegister(kInfoReply);
    msgRegister(kFightReply);
}

ZRN_DailyChallengeFunction::~ZRN_DailyChallengeFunction() = default;

void ZRN_DailyChallengeFunction::onLoading()
{
    sendInfo();
}

void ZRN_DailyChallengeFunction::onDayPassed()
{
    sendInfo();
}

bool ZRN_DailyChallengeFunction::activated()
{
    return getIsOpened() && m_pData->getTimes() != 0;
}

bool ZRN_DailyChallengeFunction::sendInfo()
{
    ZRN_OutgoingRequest request(kInfoRequest, kInfoReply);
    request.buffer().writeU8(m_nMode);
    return request.send(false);
}

bool ZRN_DailyChallengeFunction::sendFight(uint8_t difficulty)
{
    ZRN_OutgoingRequest request(kFightRequest, kFightReply);
    request.buffer().writeU8(m_nMode);
    request.buffer().writeU8(difficulty);
    return request.send(false);
}

void ZRN_DailyChallengeFunction::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    if (!body)
        return;
    if (number == kInfoReply)
        recvInfo(body);
    else if (number == kFightReply)
        recvFight(body);
}

void ZRN_DailyChallengeFunction::recvInfo(ZRN_MsgBuffer* body)
{
    uint8_t mode = 0;
    if (body->readU8(mode) && mode == m_nMode)
        m_pData->readMsgBuffer(*body);
}

void ZRN_DailyChallengeFunction::recvFight(ZRN_MsgBuffer* body)
{
    uint8_t mode = 0;
    uint8_t result = 0xff;
    // The cool-down is present only after result 0, so a refused fight changes nothing here.
    if (!body->readU8(mode) || mode != m_nMode || !body->readU8(result) || result != 0)
        return;
    uint32_t coolDown = 0;
    if (!body->readU32(coolDown))
        return;
    m_pData->setCoolDown(coolDown);
    // Steps over the unused byte and the coins, which the challenge window reads for itself.
    body->skipU8().skipU32();
    uint16_t rewardFlag = 0;
    body->readU16(rewardFlag);
    // The item is read only to move the buffer on to the battle flag; its value is not kept.
    if (rewardFlag != 0)
        ZRN_RewardData::readItemView(*body);
    uint16_t battleFlag = 0;
    if (!body->readU16(battleFlag) || battleFlag == 0)
        return;
    auto record = engine::RefPtr<ZRN_BattleData>::adopt(new ZRN_BattleData());
    // A lost battle, or a record that cannot be read, costs no fight, though the new cool-down is
    // already stored.
    if (record->readMsgBuffer(*body) && record->getSuccessed())
        m_pData->setTimes(static_cast<uint16_t>(m_pData->getTimes() - 1));
}
