/*
 * Asks for and keeps the state of the recruit draws, and sends the draws themselves. Loading
 * requests the box and the free-draw state; the replies and the token push then fill the fields
 * that the getters, getCostItem and hasFreetime read. The box reply and the push write to the same
 * box record. A draw stores its kind before it is sent, because the reply handler decides by that
 * kind whether a free token draw was used.
 */
#include "shops/ZRN_FunctionToy.h"

#include "framework/app/ZRN_SceneMain.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgFieldReader.h"
#include "framework/net/ZRN_OutgoingRequest.h"
#include "items/ZRN_ItemDataCenter.h"
#include "shops/ZRN_ShopBoxInfo.h"
#include "shops/ZRN_ToyLayerMainNew.h"
#include "shops/ZRN_ToyNodeEntrance.h"

ZRN_FunctionToy::ZRN_FunctionToy()
    : m_nCriticTime(0)
    , m_nFreeBoxShopTime(0)
    , m_nItemFreeMaxTime(0)
    , m_nItemFreeCurTime(0)
    , m_pShopBoxInfo(engine::RefPtr<ZRN_ShopBoxInfo>::adopt(new ZRN_ShopBoxInfo()))
    , m_nLastDrawKind(kDrawToken)
{
    // Each number registered here has its case in onMsgDeliver; a new message needs both.
    for (uint16_t number : {kTokenPush, kBoxInfoReply, kFreeTimeReply, kDrawReply})
        msgRegister(number);
}

ZRN_FunctionToy::~ZRN_FunctionToy() = default;

void ZRN_FunctionToy::onLoading()
{
    SendBoxShopInfo();
    SendBoxFreeTime();
}

void ZRN_FunctionToy::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    if (!body)
        return;
    switch (number)
    {
    case kDrawReply:
        recv_box_shop(*body);
        break;
    case kBoxInfoReply:
        RecvBoxShopInfo(*body);
        break;
    case kTokenPush:
        RecvBoxGetSpiritEquipCount(*body);
        break;
    case kFreeTimeReply:
        RecvBoxFreeTime(*body);
        break;
    default:
        break;
    }
}

ZRN_Window* ZRN_FunctionToy::createMainWindow(void*)
{
    return ZRN_ToyLayerMainNew::create(this);
}

engine::Node* ZRN_FunctionToy::createEntrance()
{
    return ZRN_ToyNodeEntrance::create(this);
}

bool ZRN_FunctionToy::enter(engine::Ref*, void* data, ZRN_ResultDetail*, bool)
{
    ZRN_SceneMain* scene = ZRN_SceneMain::getCurrentInstance();
    // The current window is looked up before the new one is built, so no window is created without
    // a parent to hold it.
    ZRN_Window* current = scene ? scene->getCurrentFunctionWindow() : nullptr;
    if (!current)
        return false;
    ZRN_Window* window = createMainWindow(data);
    if (!window)
        return false;
    current->pushWindow(window);
    return true;
}

void ZRN_FunctionToy::SendBoxShop(int8_t kind)
{
    m_nLastDrawKind = kind;
    ZRN_OutgoingRequest request(kDraw, kDrawReply);
    request.buffer().writeU32(kBoxId);
    request.buffer().writeU8(static_cast<uint8_t>(kind));
    request.send(false);
}

void ZRN_FunctionToy::SendBoxShopInfo()
{
    ZRN_OutgoingRequest request(kBoxInfo, kBoxInfoReply);
    request.send(false);
}

void ZRN_FunctionToy::SendBoxFreeTime()
{
    ZRN_OutgoingRequest request(kFreeTime, kFreeTimeReply);
    request.send(false);
}

void ZRN_FunctionToy::recv_box_shop(ZRN_MsgBuffer& body)
{
    // The kind comes from the last request, not from the reply body; other kinds leave the free
    // token draws as they are.
    if (m_nLastDrawKind != kDrawToken)
        return;
    uint8_t code = 0;
    // The test above zero keeps the count from going negative: 2 left becomes 1, while 0 stays 0
    // after a successful draw.
    if (body.readU8(code) && code == kDrawSuccess && m_nItemFreeCurTime > 0)
        --m_nItemFreeCurTime;
}

void ZRN_FunctionToy::RecvBoxShopInfo(ZRN_MsgBuffer& body)
{
    uint16_t n = 0;
    // An empty or unreadable list keeps the box record already held.
    if (!body.readU16(n) || n == 0)
        return;
    // setShopBoxInfo can have put null here, so a new record is made before reading into it.
    if (!m_pShopBoxInfo)
        m_pShopBoxInfo = engine::RefPtr<ZRN_ShopBoxInfo>::adopt(new ZRN_ShopBoxInfo());
    // Only the first box is kept; the rest of the list is not needed.
    m_pShopBoxInfo->readMsgBuffer(body);
}

void ZRN_FunctionToy::RecvBoxGetSpiritEquipCount(ZRN_MsgBuffer& body)
{
    ZRN_MsgFieldReader reader(body);
    const uint32_t needCallTimes = reader.u32();
    // Read and dropped only to move on to the item id behind it.
    reader.u32();
    const uint32_t itemId = reader.u32();
    const uint32_t itemCount = reader.u32();
    // Checked before the first setter, so a push that is too short changes nothing.
    if (!reader.isComplete() || !m_pShopBoxInfo)
        return;
    m_pShopBoxInfo->setNeedCallTimes(static_cast<int32_t>(needCallTimes));
    m_pShopBoxInfo->setItemID(static_cast<int32_t>(itemId));
    m_pShopBoxInfo->setItemCount(static_cast<int32_t>(itemCount));
}

void ZRN_FunctionToy::RecvBoxFreeTime(ZRN_MsgBuffer& body)
{
    ZRN_MsgFieldReader reader(body);
    const uint32_t next = reader.u32();
    const uint8_t left = reader.u8();
    const uint8_t perDay = reader.u8();
    // The three values are stored together or not at all.
    if (!reader.isComplete())
        return;
    m_nFreeBoxShopTime = next;
    m_nItemFreeCurTime = static_cast<int8_t>(left);
    m_nItemFreeMaxTime = static_cast<int8_t>(perDay);
}

uint32_t ZRN_FunctionToy::getCostItem() const
{
    // Without a box record there is no token id to count, so the answer is 0.
    if (!m_pShopBoxInfo || !ZRN_ItemDataCenter::hasInstance())
        return 0;
    return ZRN_ItemDataCenter::getInstance()->getItemCountByTid(
        kTokenContainer, static_cast<uint16_t>(m_pShopBoxInfo->getItemID()));
}

bool ZRN_FunctionToy::hasFreetime() const
{
    const ZRN_ClientSocket* socket = ZRN_ClientSocket::getInstance();
    // Without a socket the clock reads 0, so the draw counts as free only while the stored time is
    // 0 too. With a stored time of 1000, server time 999 gives false and 1000 gives true.
    const uint32_t now = socket ? socket->getServerTime() : 0;
    return now >= m_nFreeBoxShopTime;
}
