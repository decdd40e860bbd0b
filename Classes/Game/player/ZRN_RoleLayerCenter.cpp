/*
 * Fills the role window from the player record and keeps it current in two ways. A timer calls
 * updateDetail to redraw the counters and their count-downs, while onMsgDeliver handles the
 * replies for gift codes, head changes and renames. Button handlers open further windows or send
 * the typed gift code, whose answer comes back through recv_gift_code. The static helpers hold the
 * arithmetic and texts and touch no window state.
 */
#include "player/ZRN_RoleLayerCenter.h"

#include "account/ZRN_FunctionRechargeShop.h"
#include "account/ZRN_PayLayerVipDescription.h"

#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_OutgoingRequest.h"
#include "framework/tables/ZRN_LocalConfig.h"
#include "framework/tables/ZRN_RewardData.h"
#include "framework/tables/ZRN_RewardInfo.h"
#include "framework/tables/ZRN_RoleLevelExp.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_LayerIconRewardMore.h"
#include "partners/ZRN_FunctionHandBook.h"
#include "player/ZRN_LayerChangeHead.h"
#include "player/ZRN_LayerChangeName.h"
#include "player/ZRN_RoleData.h"
#include "player/ZRN_RoleLayerDetailBase.h"
#include "sprites/Sprite.h"
#include "ui/EditBox.h"
#include "ui/Label.h"

namespace
{
constexpr float kDetailInterval = 1.0f;
const char* const kDetailKey = "role_centre_detail";
} // namespace

ZRN_RoleLayerCenter::ZRN_RoleLayerCenter()
{
    m_szResPath = "res/role_layer_info.ccbi";
    m_nTouchBlockerMode = kBlockerAllButBottom;
    // Each number registered here has its own case in onMsgDeliver; a new message needs both.
    msgRegister(kGiftCodeReply);
    msgRegister(10158);
    msgRegister(ZRN_LayerChangeName::kRenameReply);
}

ZRN_RoleLayerCenter::~ZRN_RoleLayerCenter() = default;

ZRN_RoleLayerCenter* ZRN_RoleLayerCenter::create()
{
    return initialised(new ZRN_RoleLayerCenter());
}

bool ZRN_RoleLayerCenter::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pRoleCard);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeVip);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelRoleName);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pRoleExp);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pRoleMaxExp);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pRoleLevel);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelDiscoveryTimes);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelDiscoveryTimesMax);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelPower);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelPowerMax);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelTickTimePower);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelTickTimeJL);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pEditBox);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeGift);
    return false;
}

engine::MenuHandler ZRN_RoleLayerCenter::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_RoleLayerCenter, onChangeHeadClicked);
    return nullptr;
}

engine::ControlHandler ZRN_RoleLayerCenter::onResolveCCBCCControlSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_RoleLayerCenter, onCloseClick);
    ZRN_RESOLVE_CONTROL(name, ZRN_RoleLayerCenter, onVipClick);
    // The handler's spelling is the one the layout uses, so renaming the method alone would leave
    // the button without its handler.
    ZRN_RESOLVE_CONTROL(name, ZRN_RoleLayerCenter, onChangeNameClikced);
    ZRN_RESOLVE_CONTROL(name, ZRN_RoleLayerCenter, onCodeRewardClick);
    return nullptr;
}

// Sums the rows of levels 1 to level - 1 and takes them off the total. If rows 1 and 2 hold 100
// and 200, level 3 with 350 experience gives 50, and with 250 gives 0. At level 1 nothing is
// subtracted.
uint64_t ZRN_RoleLayerCenter::expWithinLevel(uint64_t exp, uint16_t level)
{
    const ZRN_LocalConfig* table = ZRN_Singleton<ZRN_LocalConfig>::getInstance();
    uint64_t below = 0;
    for (int row = 1; row < level; ++row)
        if (const ZRN_RoleLevelExp* rowExp = table->queryConfigItemByKey<ZRN_RoleLevelExp>(row, ZRN_LocalConfig::kRoleLevelUp))
            below += rowExp->getExp();
    // Compared before subtracting because the values are unsigned: a total smaller than the sum
    // would wrap to a huge number.
    return exp > below ? exp - below : 0;
}

// With value 3, max 10, nextTime 1000 and now 940, the remaining 60 seconds are formatted. With
// value 10 the counter is full and the dashes are returned. Testing now < nextTime first also
// keeps the unsigned difference from wrapping.
std::string ZRN_RoleLayerCenter::countDown(uint32_t value, uint32_t max, uint32_t nextTime, uint32_t now)
{
    // No heartbeat reply yet (clock 0): a count-down from the epoch would be meaningless.
    if (value < max && now != 0 && now < nextTime)
        return NSGameHelper::formatTimeStringHMS_colon(static_cast<int>(nextTime - now));
    return "--:--:--";
}

// Result 1 means success and is handled by recv_gift_code before it gets here. Result 3 is also
// used by onCodeRewardClick for a code that is too long. Numbers without a case, such as 5, get
// the default text.
const char* ZRN_RoleLayerCenter::giftCodeText(int result)
{
    switch (result)
    {
    case 2:
        return "此礼包激活码已经被使用！";
    case 3:
        return "礼包激活码无效";
    case 4:
        return "您已领取过对应礼包";
    case 6:
        return "请求超时";
    case 7:
        return "当前服务器不可使用";
    case 8:
        return "已使用与此类型互斥的礼包激活码";
    case 9:
        return "不在可使用期限内";
    default:
        return "无此激活码";
    }
}

void ZRN_RoleLayerCenter::onFinishedInitialize()
{
    ZRN_RoleData* role = ZRN_RoleData::getInstance();
    drawHead();
    ZRN_RoleLayerDetailBase::showVipLevel(m_pNodeVip.get(), engine::Vec2(0.f, 0.f));
    drawExp();
    if (m_pRoleLevel)
        m_pRoleLevel->setString(std::to_string(role->getLevel()));
    if (m_pLabelRoleName)
        m_pLabelRoleName->setString(role->getRoleName());
    if (m_pEditBox)
        m_pEditBox->setMaxLength(static_cast<int>(kMaxGiftCodeLength));
    schedule([this](float dt) { updateDetail(dt); }, kDetailInterval, kDetailKey);
    // Called once directly, so the counters show values at once instead of waiting for the first
    // tick of the timer.
    updateDetail(0);
}

void ZRN_RoleLayerCenter::drawHead()
{
    const ZRN_RoleData* role = ZRN_RoleData::getInstance();
    NSGameHelper::setRoleIcon(m_pRoleCard.get(), role->getIsMale() != 0, role->getHead(), role->getTitle());
}

void ZRN_RoleLayerCenter::drawExp()
{
    const ZRN_RoleData* role = ZRN_RoleData::getInstance();
    // Both labels are needed, since the maximum is placed relative to the current value.
    if (!m_pRoleExp || !m_pRoleMaxExp)
        return;
    m_pRoleExp->setString(std::to_string(expWithinLevel(role->getExp(), role->getLevel())));
    const ZRN_RoleLevelExp* row = ZRN_Singleton<ZRN_LocalConfig>::getInstance()->queryConfigItemByKey<ZRN_RoleLevelExp>(
        role->getLevel(), ZRN_LocalConfig::kRoleLevelUp);
    // The maximum starts where the current value ends, so the experience text has to be set before
    // its width is read. With the first label at x 100 and 40 wide, the second goes to 140.
    m_pRoleMaxExp->setPositionX(m_pRoleExp->getPositionX() + m_pRoleExp->getContentSize().width);
    // A level without a table row shows "/0".
    m_pRoleMaxExp->setString("/" + std::to_string(row ? row->getExp() : 0));
}

// Reached through updateDetail on every tick, which is why this window registers no message for
// energy or exploration changes.
void ZRN_RoleLayerCenter::drawCounters()
{
    const ZRN_RoleData* role = ZRN_RoleData::getInstance();
    if (m_pLabelPower)
        m_pLabelPower->setString(std::to_string(role->getEnergy()));
    if (m_pLabelPowerMax)
        m_pLabelPowerMax->setString("/" + std::to_string(role->getEnergyMax()));
    if (m_pLabelDiscoveryTimes)
        m_pLabelDiscoveryTimes->setString(std::to_string(role->getDiscoveryTimes()));
    if (m_pLabelDiscoveryTimesMax)
        m_pLabelDiscoveryTimesMax->setString("/" + std::to_string(role->getDiscoveryTimesMax()));
}

// The elapsed time is unused: the count-downs are worked out anew from the server clock, so late
// or missed ticks add no drift and a direct call with 0 is fine.
void ZRN_RoleLayerCenter::updateDetail(float)
{
    const ZRN_RoleData* role = ZRN_RoleData::getInstance();
    // Read once, so both count-downs refer to the same moment.
    const uint32_t now = ZRN_ClientSocket::getInstance()->getServerTime();
    if (m_pLabelTickTimePower)
        m_pLabelTickTimePower->setString(countDown(role->getEnergy(), role->getEnergyMax(), role->getNextEnergyTime(), now));
    if (m_pLabelTickTimeJL)
        m_pLabelTickTimeJL->setString(
            countDown(role->getDiscoveryTimes(), role->getDiscoveryTimesMax(), role->getNextDescoveryTime(), now));
    drawCounters();
}

// Takes the name from the record, whereas the rename reply in onMsgDeliver takes it from the last
// request.
void ZRN_RoleLayerCenter::recv_role_change_name()
{
    if (m_pLabelRoleName)
        m_pLabelRoleName->setString(ZRN_RoleData::getInstance()->getRoleName());
}

void ZRN_RoleLayerCenter::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    switch (number)
    {
    case kGiftCodeReply:
        recv_gift_code(body);
        return;
    case 10158:
    {
        uint8_t result = 0;
        // Here 1 is success, while the rename reply below uses 0. The head in the body is not
        // read, because drawHead takes it from the record.
        if (body->readU8(result) && result == 1)
            drawHead();
        return;
    }
    case ZRN_LayerChangeName::kRenameReply:
    {
        uint8_t result = 0;
        // The reply brings only a result, so the new name comes from the text the rename dialog
        // kept.
        if (body->readU8(result) && result == 0 && m_pLabelRoleName)
            m_pLabelRoleName->setString(ZRN_LayerChangeName::ms_unusedName);
        return;
    }
    default:
        return;
    }
}

void ZRN_RoleLayerCenter::recv_gift_code(ZRN_MsgBuffer* body)
{
    uint8_t result = 0;
    if (!body->readU8(result))
        return;
    // A refusal shows its text and ends here; the reward lists are read only for result 1.
    if (result != 1)
    {
        showMessage(giftCodeText(result));
        return;
    }
    uint16_t lists = 0;
    body->readU16(lists);
    // Gathers the rewards of all lists, so lists of 2 and 3 rewards appear as 5 in a single
    // pop-up.
    engine::RefVector<ZRN_RewardData> rewards;
    for (uint16_t i = 0; i < lists; ++i)
    {
        engine::RefPtr<ZRN_RewardInfo> info = ZRN_RewardInfo::create();
        // The result is kept rather than tested at once, so rewards read before a list broke off
        // are still collected. The loop then stops, as the start of the next list is no longer
        // known.
        const bool whole = info->readMsgBuffer(*body);
        for (engine::Ref* reward : *info->getRewardArray())
            if (auto* data = dynamic_cast<ZRN_RewardData*>(reward))
                rewards.pushBack(data);
        if (!whole)
            break;
    }
    if (ZRN_LayerIconRewardMore* popUp = ZRN_LayerIconRewardMore::createWithRewards(rewards))
        addChild(popUp);
}

void ZRN_RoleLayerCenter::onChangeHeadClicked(engine::Ref*)
{
    // The heads of the partners the handbook has collected.
    auto* handBook = dynamic_cast<ZRN_FunctionHandBook*>(
        ZRN_FunctionManager::getInstance()->getFunctionByType(ZRN_FunctionHandBook::kFunctionType));
    // Without the handbook function the picker still opens, with an empty list of partners.
    if (ZRN_LayerChangeHead* window =
            ZRN_LayerChangeHead::create(handBook ? handBook->getCollectedPartnerIds() : std::vector<uint32_t>()))
        pushWindow(window);
}

void ZRN_RoleLayerCenter::onChangeNameClikced(engine::Ref*, engine::ControlEvent)
{
    if (ZRN_LayerChangeName* window = ZRN_LayerChangeName::create())
        pushWindow(window);
}

void ZRN_RoleLayerCenter::onCloseClick(engine::Ref*, engine::ControlEvent)
{
    popWindow();
}

void ZRN_RoleLayerCenter::onVipClick(engine::Ref*, engine::ControlEvent)
{
    auto* recharge = dynamic_cast<ZRN_FunctionRechargeShop*>(
        ZRN_FunctionManager::getInstance()->queryFunctionByType(ZRN_FunctionRechargeShop::kFunctionType));
    // Without the recharge function the click does nothing.
    if (!recharge)
        return;
    if (ZRN_PayLayerVipDescription* window = recharge->createVipDescriptionWnd())
        pushWindow(window);
}

void ZRN_RoleLayerCenter::onCodeRewardClick(engine::Ref*, engine::ControlEvent)
{
    if (!m_pEditBox)
        return;
    const std::string code = m_pEditBox->getText();
    // An empty box is ignored without a message.
    if (code.empty())
        return;
    // size() counts bytes, so a character that takes several bytes uses up more than one of the
    // 32. A longer code gets the invalid-code text locally and no request is sent.
    if (code.size() > kMaxGiftCodeLength)
    {
        showMessage(giftCodeText(3));
        return;
    }
    // The request is tied to the reply number that onMsgDeliver passes to recv_gift_code.
    ZRN_OutgoingRequest request(kGiftCodeRequest, kGiftCodeReply);
    request.buffer().write(code);
    request.send(false);
}
