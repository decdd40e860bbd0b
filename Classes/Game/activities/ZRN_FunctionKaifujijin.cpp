/*
 * Holds the player's claimed flags for two lists of tiers, welfare and fund, and matches them by
 * position to the tiers of the fund table. Loading asks for the flags and the buyer count; later a
 * buy or claim reply updates the held state in place, without fetching it again. The claim reply
 * names no tier, so sending a claim stores its page and tier id for the reply to use.
 */
#include "activities/ZRN_FunctionKaifujijin.h"

#include "activities/ZRN_KaifujijinEntry.h"
#include "activities/ZRN_KaifujijinMain.h"
#include "activities/ZRN_OpenService.h"
#include "activities/ZRN_OpenServiceFuli.h"
#include "activities/ZRN_OpenServiceGold.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_OutgoingRequest.h"
#include "framework/tables/ZRN_Singleton.h"

namespace
{
// The table position of the tier of that id; -1 when the table lacks it.
template <class Tiers>
int positionOf(const Tiers& tiers, int tierId)
{
    // A null entry never matches but still takes up a position, so the tiers after it keep their
    // indexes. With ids 3, 5 and 8, id 5 gives 1.
    for (std::size_t i = 0; i < tiers.size(); ++i)
        if (tiers[i] && tiers[i]->getID() == tierId)
            return static_cast<int>(i);
    return -1;
}

bool flagAt(const std::vector<bool>& flags, int position)
{
    // Covers both the -1 of positionOf() and a table longer than the server's list; either reads
    // as unclaimed.
    return position >= 0 && static_cast<std::size_t>(position) < flags.size() && flags[position];
}

// Sets the flag at that position when the list has one.
void markAt(std::vector<bool>& flags, int position)
{
    if (position >= 0 && static_cast<std::size_t>(position) < flags.size())
        flags[position] = true;
}

// u16 n, then n u8 flags (non-zero = claimed); false when cut short.
bool readFlags(ZRN_MsgBuffer& body, std::vector<bool>& flags)
{
    flags.clear();
    uint16_t count = 0;
    if (!body.readU16(count))
        return false;
    for (uint16_t i = 0; i < count; ++i)
    {
        uint8_t flag = 0;
        // The flags read before the cut stay in the list.
        if (!body.readU8(flag))
            return false;
        flags.push_back(flag != 0);
    }
    return true;
}

const ZRN_OpenService& fund()
{
    return *ZRN_Singleton<ZRN_OpenService>::getInstance();
}
} // namespace

ZRN_FunctionKaifujijin::ZRN_FunctionKaifujijin()
{
    msgRegister(kBuyReply);
    msgRegister(kInfoReply);
    msgRegister(kClaimReply);
    msgRegister(kBuyNumReply);
}

ZRN_FunctionKaifujijin::~ZRN_FunctionKaifujijin() = default;

void ZRN_FunctionKaifujijin::onLoading()
{
    sendGetKaifujijinInfo();
    sendNewBuyNum();
}

void ZRN_FunctionKaifujijin::onDestroy()
{
    // The bought flag and the buyer count are left as they are.
    m_vFuli.clear();
    m_vJijin.clear();
}

ZRN_Window* ZRN_FunctionKaifujijin::createMainWindow(void*)
{
    return ZRN_KaifujijinMain::create(this);
}

engine::Node* ZRN_FunctionKaifujijin::createEntrance()
{
    return ZRN_KaifujijinEntry::create(this);
}

// 10172 (empty)
bool ZRN_FunctionKaifujijin::sendbuyKaifujijin()
{
    ZRN_OutgoingRequest request(kBuyRequest, kBuyReply);
    return request.send(false);
}

// 10174 (empty)
bool ZRN_FunctionKaifujijin::sendGetKaifujijinInfo()
{
    ZRN_OutgoingRequest request(kInfoRequest, kInfoReply);
    return request.send(false);
}

// 10176 u8 page (1 welfare, 2 fund), u8 tier id
bool ZRN_FunctionKaifujijin::sendGetFulijijin(uint8_t page, uint8_t tierId)
{
    // Stored before sending and kept even if the send fails. A later claim overwrites both, so a
    // reply is applied to the latest claim asked for.
    m_nPendingPage = page;
    m_nPendingId = tierId;
    ZRN_OutgoingRequest request(kClaimRequest, kClaimReply);
    request.buffer().writeU8(page);
    request.buffer().writeU8(tierId);
    return request.send(false);
}

// 10178 (empty)
bool ZRN_FunctionKaifujijin::sendNewBuyNum()
{
    ZRN_OutgoingRequest request(kBuyNumRequest, kBuyNumReply);
    return request.send(false);
}

bool ZRN_FunctionKaifujijin::isFuliClaimed(int tierId) const
{
    return flagAt(m_vFuli, positionOf(fund().getOpenServiceFuli(), tierId));
}

bool ZRN_FunctionKaifujijin::isJijinClaimed(int tierId) const
{
    return flagAt(m_vJijin, positionOf(fund().getOpenServiceGold(), tierId));
}

uint32_t ZRN_FunctionKaifujijin::calculateGetGold() const
{
    const std::vector<ZRN_OpenService::Gold>& tiers = fund().getOpenServiceGold();
    uint32_t gold = 0;
    // The loop index is already the table position, so no id lookup is needed. Gold of 0 or less
    // is skipped, since a negative value cast to unsigned would add a huge amount. With gold 100,
    // 200 and 300 and only the first and last claimed, the sum is 400.
    for (std::size_t i = 0; i < tiers.size(); ++i)
        if (tiers[i] && flagAt(m_vJijin, static_cast<int>(i)) && tiers[i]->getGold() > 0)
            gold += static_cast<uint32_t>(tiers[i]->getGold());
    return gold;
}

void ZRN_FunctionKaifujijin::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    if (!body)
        return;
    switch (number)
    {
    case kBuyReply:
        recvBuy(body);
        break;
    case kInfoReply:
        recvKaifujijinInfo(body);
        break;
    case kClaimReply:
        recvClaim(body);
        break;
    case kBuyNumReply:
        recvNewBuyNum(body);
        break;
    default:
        break;
    }
}

// 10173 u8 result (0 bought)
void ZRN_FunctionKaifujijin::recvBuy(ZRN_MsgBuffer* body)
{
    uint8_t result = 0;
    if (body->readU8(result) && result == kBought)
        m_bBought = true;
}

// 10175 u8 bought, u16 n, n u8 welfare flags, u16 m, m u8 fund flags
void ZRN_FunctionKaifujijin::recvKaifujijinInfo(ZRN_MsgBuffer* body)
{
    uint8_t bought = 0;
    if (!body->readU8(bought))
        return;
    m_bBought = bought != 0;
    // The fund flags start where the welfare flags end, so a welfare list cut short leaves no
    // place to read them from; they are then cleared rather than kept from an earlier reply.
    if (readFlags(*body, m_vFuli))
        readFlags(*body, m_vJijin);
    else
        m_vJijin.clear();
}

// 10177 u8 result (1 claimed); the rewards that follow are the window's.
void ZRN_FunctionKaifujijin::recvClaim(ZRN_MsgBuffer* body)
{
    uint8_t result = 0;
    if (!body->readU8(result) || result != kClaimed)
        return;
    // An id missing from the table, or a page other than these two, marks nothing.
    if (m_nPendingPage == kClaimPageFuli)
        markAt(m_vFuli, positionOf(fund().getOpenServiceFuli(), m_nPendingId));
    else if (m_nPendingPage == kClaimPageJijin)
        markAt(m_vJijin, positionOf(fund().getOpenServiceGold(), m_nPendingId));
}

// 10179 u16 buyer count
void ZRN_FunctionKaifujijin::recvNewBuyNum(ZRN_MsgBuffer* body)
{
    uint16_t count = 0;
    if (body->readU16(count))
        m_nBuyNum = count;
}
