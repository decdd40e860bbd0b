/*
 * Loads the tables and broadcast templates the tests read, drops those singletons again at
 * teardown, and carries a push both ways: a frame is encoded and handed to a receiver, and the
 * queued result is popped as text.
 */
#include "BroadcastFixture.h"

#include "adventure/ZRN_AdvantureConfigure.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "items/ZRN_ItemTemplateData.h"
#include "partners/ZRN_PartnerTemplateData.h"
#include "social/ZRN_SystemRemoteMsg.h"

void BroadcastFixture::SetUp()
{
    ServerFixture::SetUp();
    ASSERT_TRUE(ZRN_ItemTemplateData::getInstance()->load());
    ASSERT_TRUE(ZRN_PartnerTemplateData::getInstance()->load());
    ASSERT_TRUE(ZRN_AdvantureConfigure::getInstance()->load());
    ASSERT_TRUE(ZRN_SystemRemoteMsg::getInstance()->load());
}

void BroadcastFixture::destroyExtraSingletons()
{
    ServerFixture::destroyExtraSingletons();
    ZRN_SystemRemoteMsg::destroyInstance();
    ZRN_AdvantureConfigure::destroyInstance();
    ZRN_ItemTemplateData::destroyInstance();
    ZRN_PartnerTemplateData::destroyInstance();
}

void BroadcastFixture::deliver(ZRN_MsgDeliver* receiver, const zrntest::GameFrame& frame)
{
    const zrntest::Bytes wire = frame.encode();
    ZRN_MsgBuffer buffer;
    ASSERT_TRUE(buffer.setReceivedFrame(wire.data(), wire.size()));
    // The read position moves past the header, so the receiver starts at the body; the frame
    // number goes to it as an argument.
    buffer.setReadPosition(ZRN_MsgBuffer::kHeaderSize);
    receiver->onMsgDeliver(frame.number, &buffer);
}

std::string BroadcastFixture::popDisplay()
{
    ZRN_SystemRemoteMsgParam* param = ZRN_SystemRemoteMsg::getInstance()->popFront();
    if (!param)
        return "<none>";
    std::string text;
    const bool shown = param->getDisplayString(text);
    // The reference taken from the queue is given back here, after the text has been copied out.
    param->release();
    return shown ? text : "<nothing to show>";
}
