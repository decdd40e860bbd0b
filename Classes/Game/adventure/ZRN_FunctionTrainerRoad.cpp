/*
 * Mirrors the server's state of the road and changes it only when a reply or push arrives; the
 * send methods leave it untouched. Loading and a new day both ask for the full state, which
 * replaces the fields and the holder list. Between those, a won fight moves the status from open
 * to won, and an opened box moves it on to the next stage or to complete. Opponent pushes append
 * to the same holder list that the full state rebuilds.
 */
#include "adventure/ZRN_FunctionTrainerRoad.h"

#include "adventure/ZRN_TrainerRoadConfigure.h"
#include "adventure/ZRN_TrainerRoadLayerMain.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgFieldReader.h"
#include "framework/net/ZRN_OutgoingRequest.h"
#include "framework/tables/ZRN_RewardInfo.h"

ZRN_FunctionTrainerRoad::ZRN_FunctionTrainerRoad() : m_pFightInfo(ZRN_TrainerRoadFightInfo::create())
{
    // A reply must be listed here as well as in the switch of onMsgDeliver; one missing from
    // either never reaches its reader.
    for (int number : {kInfoReply, kResetReply, kFightReply, kExtFightReply, kBoxReply, kOpponentPush})
        msgRegister(number);
    s_pInstance = this;
}

ZRN_FunctionTrainerRoad::~ZRN_FunctionTrainerRoad()
{
    // If a newer controller has already taken the pointer, destroying this one must not clear it.
    if (s_pInstance == this)
        s_pInstance = nullptr;
}

ZRN_Window* ZRN_FunctionTrainerRoad::createMainWindow(void*)
{
    return ZRN_TrainerRoadLayerMain::create(this);
}

engine::Node* ZRN_FunctionTrainerRoad::createEntrance()
{
    return nullptr;
}

bool ZRN_FunctionTrainerRoad::activated()
{
    // A won status alone is not enough, since it may be held while the function is not open.
    return getIsOpened() && m_nStatus == kStatusWon;
}

void ZRN_FunctionTrainerRoad::onLoading()
{
    send_road_info();
}

void ZRN_FunctionTrainerRoad::onDayPassed()
{
    send_road_info();
}

bool ZRN_FunctionTrainerRoad::send_road_info()
{
    return ZRN_OutgoingRequest(kInfoRequest, kInfoReply).send(false);
}

bool ZRN_FunctionTrainerRoad::send_road_reset()
{
    return ZRN_OutgoingRequest(kResetRequest, kResetReply).send(false);
}

bool ZRN_FunctionTrainerRoad::send_road_fight(const std::string&)
{
    return ZRN_OutgoingRequest(kFightRequest, kFightReply).send(false);
}

bool ZRN_FunctionTrainerRoad::send_road_fight_ext(const std::string&)
{
    return ZRN_OutgoingRequest(kExtFightRequest, kExtFightReply).send(false);
}

bool ZRN_FunctionTrainerRoad::send_road_box()
{
    return ZRN_OutgoingRequest(kBoxRequest, kBoxReply).send(false);
}

void ZRN_FunctionTrainerRoad::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    if (!body)
        return;
    switch (number)
    {
    case kInfoReply:
        recv_road_info(*body);
        break;
    case kResetReply:
        recv_road_reset(*body);
        break;
    case kFightReply:
        recv_road_fight(*body);
        break;
    case kExtFightReply:
        recv_road_fight_ext(*body);
        break;
    case kBoxReply:
        recv_road_box(*body);
        break;
    case kOpponentPush:
        recv_road_fightinfo(*body);
        break;
    default:
        break;
    }
}

void ZRN_FunctionTrainerRoad::recv_road_info(ZRN_MsgBuffer& body)
{
    ZRN_MsgFieldReader reader(body);
    m_nResetTimes = reader.u8();
    m_nCurID = reader.u16();
    m_nStatus = reader.u8();
    m_nExtID = reader.u8();
    // The reply carries the whole list, so the old holders go first; otherwise each new request
    // would append them again.
    m_vHeads.clear();
    reader.readList([&] {
        std::string name;
        reader.into(name);
        const uint16_t partner = reader.u16();
        m_vHeads.pushBack(ZRN_Road_HeadList::create(name, partner));
    });
}

void ZRN_FunctionTrainerRoad::recv_road_reset(ZRN_MsgBuffer& body)
{
    ZRN_MsgFieldReader reader(body);
    // A refused reset, or a reply too short to hold the result, leaves the road as it was.
    if (reader.u8() != 0 || !reader.isComplete())
        return;
    m_nStatus = kStatusOpen;
    m_nExtID = 0;
    m_nCurID = ZRN_TrainerRoadConfigure::kFirstStage;
    // The counter is unsigned: without this test a decrement at 0 would wrap to 255 resets.
    if (m_nResetTimes > 0)
        --m_nResetTimes;
    // The old holders belong to the stages of the road before the reset; the server tells the
    // new ones.
    m_vHeads.clear();
    // The values set above serve only until this request is answered, when the server's own values
    // overwrite them.
    send_road_info();
}

void ZRN_FunctionTrainerRoad::recv_road_fight(ZRN_MsgBuffer& body)
{
    ZRN_MsgFieldReader reader(body);
    if (reader.u8() != 0 || !reader.isComplete())
        return;
    const uint8_t won = reader.u8();
    const uint8_t ext = reader.u8();
    // Both bytes are read before either is stored, so a cut reply cannot change half of the state.
    if (!reader.isComplete())
        return;
    // The mysterious stage is taken over after a lost fight too; only the status depends on
    // winning.
    m_nExtID = ext;
    if (won != 0)
        m_nStatus = kStatusWon;
}

void ZRN_FunctionTrainerRoad::recv_road_fight_ext(ZRN_MsgBuffer& body)
{
    ZRN_MsgFieldReader reader(body);
    if (reader.u8() != 0 || !reader.isComplete())
        return;
    const uint8_t won = reader.u8();
    // Winning uses up the mysterious stage. After a loss its id stays, and the road's status is
    // not touched in either case.
    if (reader.isComplete() && won != 0)
        m_nExtID = 0;
}

void ZRN_FunctionTrainerRoad::recv_road_box(ZRN_MsgBuffer& body)
{
    ZRN_MsgFieldReader reader(body);
    if (reader.u8() != 0 || !reader.isComplete())
        return;
    // The rewards are the window's to show.
    if (reader.u16() != 0)
    {
        // Held only for this block: the list is read from the body and then released with nothing
        // kept.
        engine::RefPtr<ZRN_RewardInfo> rewards(ZRN_RewardInfo::create());
        rewards->readMsgBuffer(body);
    }
    // The box is what moves the road on, not the fight. A next id of 0 means no stage follows, so
    // the status becomes complete and the current id stays on the last stage; otherwise the next
    // stage starts as open.
    const uint16_t next = ZRN_TrainerRoadConfigure::getInstance()->getNextDungeonId(m_nCurID);
    if (next == 0)
        m_nStatus = kStatusComplete;
    else
    {
        m_nCurID = next;
        m_nStatus = kStatusOpen;
    }
}

void ZRN_FunctionTrainerRoad::recv_road_fightinfo(ZRN_MsgBuffer& body)
{
    m_pFightInfo->readMsgBuffer(body);
    // Result 1 supplies a real name and partner for the holder. Other results still append an
    // entry, with the placeholder name and partner 0, so the list grows by one with each push.
    if (m_pFightInfo->getResult() == 1)
        m_vHeads.pushBack(ZRN_Road_HeadList::create(m_pFightInfo->getTargetRoleName(), m_pFightInfo->getFirstRoleID()));
    else
        m_vHeads.pushBack(ZRN_Road_HeadList::create(kUnknownHolder, 0));
}
