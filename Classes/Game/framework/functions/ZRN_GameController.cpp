/*
 * Requests the feature gates from the server, stores them and answers whether the player passes
 * one. onLoading() sends the two requests, and onMsgDeliver() fills the fields from the replies.
 * The checks compare those fields with the current values of ZRN_RoleLevelSource and end in
 * allow() or refuse(), which write the result into the caller's detail. Level and VIP pushes take
 * a separate path that can raise the shared battle speed level.
 */
#include "framework/functions/ZRN_GameController.h"

#include "framework/tables/NSTextFormat.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgFieldReader.h"
#include "framework/net/ZRN_OutgoingRequest.h"
#include "framework/functions/ZRN_ResultDetail.h"
#include "framework/functions/ZRN_RoleLevelSource.h"

#include <utility>

// Static, so it outlives the controller: a controller rebuilt for a new login starts with the
// speed level left by the previous one.
uint8_t ZRN_GameController::s_nBattleSpeedLevel = 1;

ZRN_GameController::ZRN_GameController()
    : m_nFeedbackOpen(0), m_nBattleSpeedUpLv2(0), m_nBattleSpeedUpVipLv2(0), m_nBattleSpeedUpLv3(0),
      m_nBattleSpeedUpVipLv3(0), m_nChatVipLv(0), m_nChatLv(0), m_nSweepVipLv(0), m_nSweepLv(0),
      m_nAbsolvedHardLv(0), m_nAbsolvedGlodLv(0), m_nArenaSkipBattleLevel(0), m_nArenaSkipBattleVipLevel(0),
      m_nAutoFlowerUpVip(0), m_nAutoEquipUpVip(0), m_nAutoCardUpVip(0), m_nAutoExchangeCoinVip(0)
{
    // The replies are registered in the constructor, before onLoading() can send the requests they
    // answer.
    msgRegister(10161);
    msgRegister(10133);
    msgRegister(10113);
    msgRegister(10107);
}

ZRN_GameController::~ZRN_GameController() = default;

void ZRN_GameController::onLoading()
{
    send_role_control();
    send_feedback_open();
}

void ZRN_GameController::onDestroy()
{
    m_nFeedbackOpen = 0;
    m_nBattleSpeedUpLv2 = 0;
    m_nBattleSpeedUpVipLv2 = 0;
    m_nBattleSpeedUpLv3 = 0;
    m_nBattleSpeedUpVipLv3 = 0;
    m_nChatVipLv = 0;
    m_nChatLv = 0;
    m_nSweepVipLv = 0;
    m_nSweepLv = 0;
    m_nAbsolvedHardLv = 0;
    m_nAbsolvedGlodLv = 0;
    m_strMsgText.clear();
}

void ZRN_GameController::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    switch (number)
    {
    case 10161:
        recv_role_control(body);
        break;
    case 10133: // u8 feedback open
        ZRN_MsgFieldReader(*body).into(m_nFeedbackOpen);
        break;
    // The bodies of this push and of 10113 are not read here; the handlers ask ZRN_RoleLevelSource
    // for the values.
    case 10107:
        onRoleLevelChanged();
        break;
    case 10113:
        onRoleVipChanged();
        break;
    default:
        break;
    }
}

// 10160, awaits 10161: empty body.
void ZRN_GameController::send_role_control()
{
    ZRN_OutgoingRequest(10160, 10161).send(false);
}

// 10132, awaits 10133: empty body.
void ZRN_GameController::send_feedback_open()
{
    ZRN_OutgoingRequest(10132, 10133).send(false);
}

// 10134, awaits 10135:
//   text  first text of the form
//   text  second text of the form
void ZRN_GameController::send_feedback(const std::string& first, const std::string& second)
{
    if (first.empty() || second.empty())
        return;
    ZRN_OutgoingRequest request(10134, 10135);
    request.buffer().write(first);
    request.buffer().write(second);
    request.send(false);
}

// 10161, the gate table:
//   u8 speed x2 VIP, u8 speed x3 VIP, u16 speed x2 level, u16 speed x3 level, u8 chat VIP,
//   u16 chat level, u8 sweep VIP, u16 sweep level, u16 (not used), u16 hard-dungeon level,
//   u16 gold-dungeon level, u16 arena battle-skip level, u8 arena battle-skip VIP,
//   u8 automatic flower upgrade VIP, u8 automatic card upgrade VIP,
//   u8 automatic equipment upgrade VIP, u8 automatic coin exchange VIP
void ZRN_GameController::recv_role_control(ZRN_MsgBuffer* body)
{
    // The reads follow the order of the message, which differs from the order of the fields in the
    // class: both VIP gates for speed come first, and the card gate precedes the equipment gate.
    // The layout takes 25 bytes.
    ZRN_MsgFieldReader reader(*body);
    reader.into(m_nBattleSpeedUpVipLv2);
    reader.into(m_nBattleSpeedUpVipLv3);
    reader.into(m_nBattleSpeedUpLv2);
    reader.into(m_nBattleSpeedUpLv3);
    reader.into(m_nChatVipLv);
    reader.into(m_nChatLv);
    reader.into(m_nSweepVipLv);
    reader.into(m_nSweepLv);
    // Steps over the unused u16; without it every later gate would be read two bytes too early.
    reader.skip(2);
    reader.into(m_nAbsolvedHardLv);
    reader.into(m_nAbsolvedGlodLv);
    reader.into(m_nArenaSkipBattleLevel);
    reader.into(m_nArenaSkipBattleVipLevel);
    reader.into(m_nAutoFlowerUpVip);
    reader.into(m_nAutoCardUpVip);
    reader.into(m_nAutoEquipUpVip);
    reader.into(m_nAutoExchangeCoinVip);
}

// The player record read the push first: its values are the new ones. The speed rises when a
// gate opens through the route the player had not met yet, and never falls.
void ZRN_GameController::onRoleLevelChanged()
{
    // With a speed 3 gate of level 40 or VIP 5, a VIP 2 player arriving at level 40 gets speed
    // level 3. A VIP 5 player does not, having met the gate by VIP before. Speed 3 is tested
    // first, so it wins when both speeds open at the same level.
    if (ZRN_RoleLevelSource::vipLevel() < m_nBattleSpeedUpVipLv3 && ZRN_RoleLevelSource::level() == m_nBattleSpeedUpLv3)
        s_nBattleSpeedLevel = 3;
    else if (ZRN_RoleLevelSource::vipLevel() < m_nBattleSpeedUpVipLv2 && ZRN_RoleLevelSource::level() == m_nBattleSpeedUpLv2)
        s_nBattleSpeedLevel = 2;
}

void ZRN_GameController::onRoleVipChanged()
{
    // The mirror of the level case: with a gate of level 40 or VIP 5, a level 25 player who
    // becomes VIP 5 gets speed level 3, while at level 40 or above the level route was already
    // open and nothing changes.
    if (ZRN_RoleLevelSource::vipLevel() == m_nBattleSpeedUpVipLv3 && ZRN_RoleLevelSource::level() < m_nBattleSpeedUpLv3)
        s_nBattleSpeedLevel = 3;
    else if (ZRN_RoleLevelSource::vipLevel() == m_nBattleSpeedUpVipLv2 && ZRN_RoleLevelSource::level() < m_nBattleSpeedUpLv2)
        s_nBattleSpeedLevel = 2;
}

float ZRN_GameController::getSpeedByLevel(int level)
{
    switch (level)
    {
    case 2:
        return 1.8f;
    case 3:
        return 2.5f;
    default:
        return 1.2f;
    }
}

bool ZRN_GameController::getBattleSpeedUpRestrictDetail(ZRN_ResultDetail& detail, int speed)
{
    switch (speed)
    {
    case 1:
        return allow(detail);
    case 2:
        return compareBattleSeepDetail(m_nBattleSpeedUpVipLv2, m_nBattleSpeedUpLv2, speed, detail);
    case 3:
        return compareBattleSeepDetail(m_nBattleSpeedUpVipLv3, m_nBattleSpeedUpLv3, speed, detail);
    default:
        // Code 2 tells an unknown speed from a gate that is not reached yet, which is code 1.
        return refuse(detail, 2, "没有此加速选项");
    }
}

bool ZRN_GameController::compareBattleSeepDetail(uint8_t vip, uint16_t level, int speed, ZRN_ResultDetail& detail)
{
    // Either route is enough. With a gate of level 20 or VIP 3, a level 10 player passes at VIP 3
    // and is refused at VIP 2.
    if (ZRN_RoleLevelSource::level() < level && ZRN_RoleLevelSource::vipLevel() < vip)
        return refuse(detail, 1,
                      NSTextFormat::formatBounded(kMsgTextBytes, "%d级或VIP%d开启战斗%d倍加速", level, vip, speed));
    return allow(detail);
}

bool ZRN_GameController::compare(uint8_t vip, uint16_t level, ZRN_ResultDetail& detail)
{
    if (ZRN_RoleLevelSource::level() >= level)
        return allow(detail);
    // A VIP gate of 0 means that only the level counts. This has to be tested before the VIP
    // comparison: no VIP level is below 0, so a level 12 player at a level 30 gate would otherwise
    // fall through to allow().
    if (vip == 0)
        return refuse(detail, 1, NSTextFormat::formatBounded(kMsgTextBytes, "需要等级达到%d级可使用该功能", level));
    if (ZRN_RoleLevelSource::vipLevel() < vip)
        return refuse(detail, 1,
                      NSTextFormat::formatBounded(kMsgTextBytes, "需要等级达到%d级或者VIP等级达到%d级才能使用该功能",
                                                  level, vip));
    return allow(detail);
}

bool ZRN_GameController::getChatRestrictDetail(ZRN_ResultDetail& detail)
{
    return compare(m_nChatVipLv, m_nChatLv, detail);
}

bool ZRN_GameController::getSweepRestrictDetail(ZRN_ResultDetail& detail)
{
    return compare(m_nSweepVipLv, m_nSweepLv, detail);
}

bool ZRN_GameController::getAbsolvedRestrictDetail(int mode, ZRN_ResultDetail& detail)
{
    switch (mode)
    {
    case 2:
        // The 0 selects the level-only branch of compare(), so a high VIP level does not open
        // these dungeons.
        return compare(0, m_nAbsolvedHardLv, detail);
    case 3:
        return compare(0, m_nAbsolvedGlodLv, detail);
    default:
        return allow(detail);
    }
}

bool ZRN_GameController::allow(ZRN_ResultDetail& detail)
{
    // Code 0 and an empty text overwrite what an earlier refusal left in a detail that is used
    // again.
    detail.setDetail(0, std::string());
    return true;
}

bool ZRN_GameController::refuse(ZRN_ResultDetail& detail, int code, std::string text)
{
    // After the move the parameter no longer holds the text, so the detail is given the member.
    // The next refusal from any check replaces it.
    m_strMsgText = std::move(text);
    detail.setDetail(code, m_strMsgText);
    return false;
}
