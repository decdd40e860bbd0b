/*
 * Keeps one gift group per type and merges each list reply into the groups already held, so a
 * group that a later list leaves out stays. The other methods send the requests and query the held
 * groups, and the window is borrowed from the activity centre. The login time is static, reset by
 * the constructor and stamped after each list.
 */
#include "activities/ZRN_FunctionGift.h"

#include "activities/ZRN_DailyRewrdInfo.h"
#include "activities/ZRN_FunctionAllActivity.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_OutgoingRequest.h"

uint32_t ZRN_FunctionGift::m_LoginTime = 0;

ZRN_FunctionGift::ZRN_FunctionGift()
{
    m_LoginTime = 0;
    // Only the list reply is registered here; the claim reply 11012 is handled by the activity
    // centre's window.
    msgRegister(kListReply);
}

ZRN_FunctionGift::~ZRN_FunctionGift() = default;

ZRN_Window* ZRN_FunctionGift::createMainWindow(void* data)
{
    ZRN_Function* centre = ZRN_FunctionManager::getInstance()->queryFunctionByType(ZRN_FunctionAllActivity::kFunctionType);
    return centre ? centre->createMainWindow(data) : nullptr;
}

engine::Node* ZRN_FunctionGift::createEntrance()
{
    return nullptr;
}

void ZRN_FunctionGift::onLoading()
{
    SendDailyRewardList();
}

void ZRN_FunctionGift::SendDailyRewardList()
{
    ZRN_OutgoingRequest request(kListRequest, kListReply);
    request.send(false);
}

void ZRN_FunctionGift::SendDailyRewardGet(uint8_t type, uint32_t need)
{
    ZRN_OutgoingRequest request(kClaimRequest, kClaimReply);
    request.buffer().writeU8(type);
    request.buffer().writeU32(need);
    request.send(false);
}

void ZRN_FunctionGift::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    if (number == kListReply)
        RecvDailyRewardList(body);
}

void ZRN_FunctionGift::RecvDailyRewardList(ZRN_MsgBuffer* body)
{
    uint16_t count = 0;
    if (!body || !body->readU16(count))
        return;
    for (uint16_t i = 0; i < count; ++i)
    {
        engine::RefPtr<ZRN_DailyRewrdInfo> group = engine::RefPtr<ZRN_DailyRewrdInfo>::adopt(new ZRN_DailyRewrdInfo());
        // A group cut short ends the loop before it is merged, so the groups read earlier stay
        // updated and the held group of its type is untouched.
        if (!group->readMsgBuffer(*body))
            break;
        // Updating the held object in place means a pointer from getInfoByType() still refers to
        // the current group after a new list.
        if (ZRN_DailyRewrdInfo* held = getInfoByType(group->getType()))
            held->takeFrom(*group);
        else
            m_vGroups.pushBack(group.get());
    }
    // The online counts are the server's as of now, whatever list came before.
    const ZRN_ClientSocket* socket = ZRN_ClientSocket::getInstance();
    // Set even when the loop stopped early, but not when the count itself was missing; 0 without a
    // socket.
    m_LoginTime = socket ? socket->getServerTime() : 0;
}

ZRN_DailyRewrdInfo* ZRN_FunctionGift::getInfoByType(uint8_t type) const
{
    for (ZRN_DailyRewrdInfo* group : m_vGroups)
        if (group->getType() == type)
            return group;
    return nullptr;
}

bool ZRN_FunctionGift::hasRewardByType(uint8_t type) const
{
    const ZRN_DailyRewrdInfo* group = getInfoByType(type);
    return group && group->getUnGetCount() > 0;
}

int ZRN_FunctionGift::getVisibleIndex(uint8_t type) const
{
    const ZRN_DailyRewrdInfo* group = getInfoByType(type);
    if (!group || group->getRewards().empty())
        return 0;
    const engine::RefVector<ZRN_DailyRewrd>& tiers = group->getRewards();
    // With three tiers, claimed, claimed and unclaimed give index 2, and so do three claimed ones.
    for (size_t i = 0; i < tiers.size(); ++i)
        if (!tiers.at(i)->getIsGet())
            return static_cast<int>(i);
    return static_cast<int>(tiers.size()) - 1;
}
