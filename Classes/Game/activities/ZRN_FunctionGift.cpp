#include "activities/ZRN_FunctionGift.h"

#include "activities/ZRN_DailyRewrdInfo.h"
#include "framework/net/ZRN_MsgBuffer.h"

ZRN_FunctionGift::ZRN_FunctionGift()
{
    msgRegister(kListReply);
}

ZRN_FunctionGift::~ZRN_FunctionGift() = default;

ZRN_Window* ZRN_FunctionGift::createMainWindow(void*)
{
    return nullptr;
}

engine::Node* ZRN_FunctionGift::createEntrance()
{
    return nullptr;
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
        if (!group->readMsgBuffer(*body))
            return;
        if (ZRN_DailyRewrdInfo* held = getInfoByType(group->getType()))
            held->takeFrom(*group);
        else
            m_vGroups.pushBack(group.get());
    }
}

ZRN_DailyRewrdInfo* ZRN_FunctionGift::getInfoByType(uint8_t type) const
{
    for (ZRN_DailyRewrdInfo* group : m_vGroups)
        if (group->getType() == type)
            return group;
    return nullptr;
}
