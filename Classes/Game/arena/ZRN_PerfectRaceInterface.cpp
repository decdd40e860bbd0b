/*
 * Holds the tournament's state on the client, opens its windows and exchanges its messages.
 * Incoming messages pass through onMsgDeliver() to a recv_ method, which reads the body into
 * members that the query methods hand out. m_nStep decides which window opens and what counts as
 * live. Some taps are finished by a reply: onEntryClicked() leaves its intent in m_nDirection and
 * m_bOpenNewWnd for recv_race_info(), and onFinalRecordClicked() leaves m_nPendingFinalPos for
 * recv_race_pos_history(). Groups count from 1 and are stored at group - 1.
 */
#include "arena/ZRN_PerfectRaceInterface.h"

#include "arena/ZRN_LayerFinalHistoryRecord.h"
#include "arena/ZRN_LayerFinalRecordLive.h"
#include "arena/ZRN_LayerGroupHistoryRecord.h"
#include "arena/ZRN_LayerGroupPlayerList.h"
#include "arena/ZRN_LayerGroupRecordLive.h"
#include "arena/ZRN_LayerPerfectRaceApply.h"
#include "arena/ZRN_LayerPerfectRaceMain.h"
#include "arena/ZRN_LayerPerfectRaceRule.h"
#include "arena/ZRN_LayerRaceGuess.h"
#include "arena/ZRN_LayerSelfRaceRecord.h"
#include "arena/ZRN_PerfectRaceEntrance.h"
#include "arena/ZRN_RaceFighter.h"
#include "arena/ZRN_RacePos.h"
#include "arena/ZRN_RaceRecord.h"
#include "arena/ZRN_RaceRecordWithPos.h"
#include "framework/functions/ZRN_FunctionConfigure.h"
#include "framework/functions/ZRN_FunctionItem.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/functions/ZRN_LayerFunctionRule.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_OutgoingRequest.h"
#include "player/ZRN_FunctionsLayerMain.h"
#include "player/ZRN_RoleData.h"

namespace
{
constexpr int kLoadingSeconds = 15;
// The lowest position whose record can be opened; onFinalRecordClicked() ignores smaller ones.
constexpr uint8_t kFirstFinalPos = 9;

// Indexed by m_nStep. After the countdown (0) and sign-up (1), even steps wait and odd steps are
// live: 2 and 3 belong to the first group match, 16 and 17 to the eighth, and 18 to 23 to the
// three final rounds in pairs. getIsLiving() and getGroupRaceStatus() rely on this numbering.
const char* const kStatusTexts[ZRN_PerfectRaceInterface::kSteps] = {
    "下次报名倒计时:",     "火热报名中...",       "等待预选赛第一场:",   "预选赛第一场直播中:", "等待预选赛第二场:",
    "预选赛第二场直播中:", "等待预选赛第三场:",   "预选赛第三场直播中:", "等待预选赛第四场:",   "预选赛第四场直播中:",
    "等待预选赛第五场:",   "预选赛第五场直播中:", "等待预选赛第六场:",   "预选赛第六场直播中:", "等待预选赛第七场:",
    "预选赛第七场直播中:", "等待预选赛第八场:",   "预选赛第八场直播中:", "四强赛准备:",         "四强赛直播中:",
    "半决赛准备:",         "半决赛直播中:",       "决赛准备:",           "决赛场直播中:"};

// For requests without fields; those with a body build their own ZRN_OutgoingRequest.
bool sendEmpty(int number, int reply)
{
    return ZRN_OutgoingRequest(static_cast<uint16_t>(number), static_cast<uint16_t>(reply)).send(false);
}

bool validGroup(int group)
{
    // Has to pass before group - 1 is used as an index, as 0 would give -1.
    return group >= 1 && group <= ZRN_PerfectRaceInterface::kGroups;
}

// The sender, or a node holding it, is a window of that class.
template <class W>
bool comesFrom(engine::Ref* sender)
{
    // The sender itself is tested first, then its parents up to the top. A null sender, or one
    // that is no node, gives false.
    for (auto* node = dynamic_cast<engine::Node*>(sender); node; node = node->getParent())
        if (dynamic_cast<W*>(node))
            return true;
    return false;
}
} // namespace

ZRN_PerfectRaceInterface::ZRN_PerfectRaceInterface()
{
    for (int number : {kInfoReply, kFightListReply, kPosHistoryReply, kNewFirst, kNewStatus, kIsOpenReply,
                       kAutoSignReply, kAutoUnsignReply, kSelfRecordReply})
        msgRegister(number);
}

ZRN_PerfectRaceInterface::~ZRN_PerfectRaceInterface() = default;

std::string ZRN_PerfectRaceInterface::getStatusString(int step)
{
    return step >= 0 && step < kSteps ? kStatusTexts[step] : "未知状态";
}

std::string ZRN_PerfectRaceInterface::getMatchRound(int step)
{
    // Only the live steps of the final stage have a name; the preparing steps between them (18,
    // 20, 22) give an empty string.
    switch (step)
    {
    case 19:
        return "四强赛";
    case 21:
        return "半决赛";
    case 23:
        return "决赛";
    default:
        return std::string();
    }
}

// ---------------------------------------------------------------- windows

template <class W>
W* ZRN_PerfectRaceInterface::bound()
{
    auto* window = new W();
    // The controller goes in before the layout is built, so the window can use it while
    // initialising. A window that refuses it has not been passed on to anyone and is deleted here.
    if (!window->setFunctionInterface(this))
    {
        delete window;
        return nullptr;
    }
    return ZRN_ResWindow::initialised(window);
}

ZRN_Window* ZRN_PerfectRaceInterface::createMainWindow(void*)
{
    return bound<ZRN_LayerPerfectRaceMain>();
}

engine::Node* ZRN_PerfectRaceInterface::createEntrance()
{
    return ZRN_PerfectRaceEntrance::create(this);
}

ZRN_ResWindow* ZRN_PerfectRaceInterface::createRuleDialog()
{
    return ZRN_LayerFunctionRule::create(kFunctionType);
}

ZRN_ResWindow* ZRN_PerfectRaceInterface::createGroupPlayerDialog(int group)
{
    ZRN_LayerGroupPlayerList* window = bound<ZRN_LayerGroupPlayerList>();
    // bound() may return null, so the group is set only on a window that was built.
    if (window)
        window->setGroup(group);
    return window;
}

ZRN_ResWindow* ZRN_PerfectRaceInterface::createApplyDialog()
{
    return bound<ZRN_LayerPerfectRaceApply>();
}

ZRN_ResWindow* ZRN_PerfectRaceInterface::createGroupRecordDialog()
{
    // Without a chosen group the history opens on the first.
    return createGroupRecordDialogByGroupID(1);
}

ZRN_ResWindow* ZRN_PerfectRaceInterface::createGroupRecordDialogByGroupID(int group)
{
    ZRN_LayerGroupHistoryRecord* window = bound<ZRN_LayerGroupHistoryRecord>();
    if (window)
        window->selectGroup(group);
    return window;
}

ZRN_ResWindow* ZRN_PerfectRaceInterface::createFinalRecordDialog(ZRN_RaceRecord* record)
{
    ZRN_LayerFinalHistoryRecord* window = bound<ZRN_LayerFinalHistoryRecord>();
    if (window)
        window->setRaceRecord(record);
    return window;
}

ZRN_ResWindow* ZRN_PerfectRaceInterface::createFinalLivingDialog()
{
    return bound<ZRN_LayerFinalRecordLive>();
}

ZRN_ResWindow* ZRN_PerfectRaceInterface::createGroupLivingDialog()
{
    return bound<ZRN_LayerGroupRecordLive>();
}

ZRN_ResWindow* ZRN_PerfectRaceInterface::createSelfRaceRecordDialog()
{
    return bound<ZRN_LayerSelfRaceRecord>();
}

ZRN_ResWindow* ZRN_PerfectRaceInterface::createGuessDialog()
{
    return bound<ZRN_LayerRaceGuess>();
}

void ZRN_PerfectRaceInterface::replaceWith(ZRN_ResWindow* window)
{
    // A window that could not be built leaves the present one in place.
    if (window)
        ZRN_FunctionManager::getInstance()->replaceFunctionWindow(window);
}

void ZRN_PerfectRaceInterface::goNormalLayer()
{
    // Step 1 is the sign-up, which has its own window; every other step shows the main one. The
    // cast holds because createMainWindow() builds a ZRN_LayerPerfectRaceMain, and it must be kept
    // in step with that.
    replaceWith(m_nStep == 1 ? createApplyDialog() : static_cast<ZRN_ResWindow*>(createMainWindow(nullptr)));
}

void ZRN_PerfectRaceInterface::onOpenGroup(int group)
{
    replaceWith(createGroupPlayerDialog(group));
}

void ZRN_PerfectRaceInterface::goGroupRecordLayer(int group)
{
    replaceWith(createGroupRecordDialogByGroupID(group));
}

void ZRN_PerfectRaceInterface::onGroupRecordClicked(engine::Ref*)
{
    replaceWith(createGroupRecordDialog());
}

// The latest stage is tested first, because a final-stage step also passes m_nStep >= 2 and would
// otherwise open the group window.
void ZRN_PerfectRaceInterface::goLiving(engine::Ref*)
{
    // The final stage's rounds in the final live window; before the groups are fought there is
    // no round to follow, so the history shows instead.
    if (m_nStep >= kFinalStageStep)
        replaceWith(createFinalLivingDialog());
    else if (m_nStep >= 2)
        replaceWith(createGroupLivingDialog());
    else
        goGroupRecordLayer(1);
}

void ZRN_PerfectRaceInterface::onLiveingClicked(engine::Ref* sender)
{
    goLiving(sender);
}

void ZRN_PerfectRaceInterface::openFinalRecord(ZRN_RaceRecord* record)
{
    replaceWith(createFinalRecordDialog(record));
}

void ZRN_PerfectRaceInterface::onFinalRecordClicked(int pos)
{
    if (pos < kFirstFinalPos || pos > kChampionPos)
        return;
    // A record fetched earlier opens at once, without a request.
    if (ZRN_RaceRecordWithPos* record = queryFinalRecordByPos(pos))
    {
        openFinalRecord(record);
        return;
    }
    // Tells recv_race_pos_history() which reply to open. For position 9 the first tap stores 9 and
    // sends the request; the reply is kept and opened, and the next tap on 9 finds it in
    // m_vFinalRecords. A tap on another position meanwhile overwrites the value, and the earlier
    // reply is then stored without opening.
    m_nPendingFinalPos = pos;
    ZRN_ResWindow::showLoading(kLoadingSeconds, nullptr);
    send_race_pos_history(static_cast<uint8_t>(pos));
}

void ZRN_PerfectRaceInterface::onPreRecordClicked(engine::Ref*)
{
    ZRN_ResWindow::showMessage("本功能暂时未开放");
}

void ZRN_PerfectRaceInterface::goPreRecordLayer()
{
    ZRN_ResWindow::showMessage("未开放的功能");
}

void ZRN_PerfectRaceInterface::onRequestRecord(uint64_t) {}

// ---------------------------------------------------------------- state

int ZRN_PerfectRaceInterface::getGroupRaceStatus(int group) const
{
    // The results are 1 for waiting, 2 for live, 3 for over and 4 for no status, the last also
    // covering steps 0 and 1, when no group match is due yet.
    if (group < 1 || group > 9 || m_nStep <= 1)
        return 4;
    // Step 17 is the last live group match, so beyond it all groups are over.
    if (m_nStep > 17)
        return 3;
    // Group g waits at step 2g and is live at 2g + 1. For group 3 that means 1 up to step 6, 2 at
    // step 7 and 3 from step 8 on.
    if (m_nStep == 2 * group)
        return 1;
    if (m_nStep == 2 * group + 1)
        return 2;
    return m_nStep > 2 * group + 1 ? 3 : 1;
}

bool ZRN_PerfectRaceInterface::getIsLiving() const
{
    // Live steps are the odd ones from 3 to 23. Step 1 is odd too, but it is the sign-up, hence
    // the second test.
    return m_nStep % 2 == 1 && m_nStep > 2;
}

bool ZRN_PerfectRaceInterface::checkEnableFunction() const
{
    const ZRN_FunctionConfigure* table = ZRN_FunctionConfigure::getInstance();
    // A missing table or row skips the level test and leaves the decision to m_nCanEnter. The
    // level comes first, so a player who is too low sees that message even while the tournament is
    // closed.
    if (const ZRN_FunctionItem* row = table ? table->queryFunctionItemByType(kFunctionType) : nullptr)
        if (ZRN_RoleData::getInstance()->getLevel() < row->getNeedLevel())
        {
            ZRN_ResWindow::showMessage(ZRN_ResWindow::formatString("%d级以上才能参加", row->getNeedLevel()));
            return false;
        }
    // Set by recv_race_is_open() from the reply to the request sent in onLoading().
    if (m_nCanEnter == 0)
    {
        ZRN_ResWindow::showMessage("暗黑武术大会还未开始报名");
        return false;
    }
    return true;
}

void ZRN_PerfectRaceInterface::autoTimeCountDown()
{
    ZRN_ClientSocket* socket = ZRN_ClientSocket::getInstance();
    // Without a socket the time is 0, and as no unsigned time stamp is below 0, no request
    // follows.
    const uint32_t now = socket ? socket->getServerTime() : 0;
    // Asks for fresh state once the current step's time has passed. It waits for a first info
    // reply, since the time stamp means nothing before it, and stays quiet during a live step.
    if (m_bInfoReceived && m_nCanEnter != 0 && m_nTimeStap < now && !getIsLiving())
        send_race_info();
}

void ZRN_PerfectRaceInterface::onEntryClicked(engine::Ref* sender)
{
    if (!checkEnableFunction())
        return;
    auto* node = dynamic_cast<engine::Node*>(sender);
    // From these windows the click means going back: the window for the present m_nStep opens at
    // once, with no request. A null node fails all the casts and takes the path below.
    if (dynamic_cast<ZRN_LayerPerfectRaceRule*>(node) || dynamic_cast<ZRN_LayerGroupPlayerList*>(node) ||
        dynamic_cast<ZRN_LayerGroupHistoryRecord*>(node) || dynamic_cast<ZRN_LayerFinalHistoryRecord*>(node) ||
        dynamic_cast<ZRN_LayerGroupRecordLive*>(node) || dynamic_cast<ZRN_LayerPerfectRaceApply*>(node))
    {
        // Cleared so that a later info reply does not take this click for an entry and open a
        // window through the m_nDirection branch.
        m_nDirection = 0;
        goNormalLayer();
        return;
    }
    // The challenge hall's banner: the reply opens the tournament's window.
    if (comesFrom<ZRN_FunctionsLayerMain>(sender))
        m_bOpenNewWnd = true;
    // On its own this opens nothing: recv_race_info() also wants m_bOpenNewWnd, which only a click
    // from the hall sets here. Both are set before the request, ready for its reply.
    m_nDirection = 1;
    ZRN_ResWindow::showLoading(kLoadingSeconds, nullptr);
    send_race_info();
}

ZRN_RacePos* ZRN_PerfectRaceInterface::queryFinalPlayerByPos(int pos) const
{
    // The pointer returned belongs to the list. The next info reply clears that list, so a caller
    // who keeps the entry must retain it.
    for (ZRN_RacePos* entry : m_vFinalPlayers)
        if (entry->getPos() == pos)
            return entry;
    return nullptr;
}

ZRN_RacePos* ZRN_PerfectRaceInterface::queryFinalPlayerByRoleID(uint32_t roleId, int maxPos) const
{
    // One player may stand at several positions, and maxPos limits which of them count: with
    // entries at 12 and 5 and a maxPos of 8, the one at 5 is found. Among several that fit, the
    // first in the list wins.
    for (ZRN_RacePos* entry : m_vFinalPlayers)
        if (entry->getRoleId() == roleId && entry->getPos() <= maxPos)
            return entry;
    return nullptr;
}

ZRN_RaceRecordWithPos* ZRN_PerfectRaceInterface::queryFinalRecordByPos(int pos) const
{
    for (ZRN_RaceRecordWithPos* record : m_vFinalRecords)
        if (record->getPos() == pos)
            return record;
    return nullptr;
}

bool ZRN_PerfectRaceInterface::queryFightPlayerListByGroupId(int group, engine::RefVector<ZRN_RaceFighter>& out) const
{
    if (!validGroup(group))
        return false;
    // out is overwritten even when the group's list is empty, while an invalid group leaves it
    // untouched. False covers both cases, so it also means that nothing has been loaded yet.
    out = m_vFighters[group - 1];
    return out.size() != 0;
}

bool ZRN_PerfectRaceInterface::queryRecordListByGroupId(int group, engine::RefVector<ZRN_RaceRecord>& out) const
{
    if (!validGroup(group))
        return false;
    // Follows the same rule as the fighter list: false for an invalid group or an empty list.
    out = m_vGroupRecords[group - 1];
    return out.size() != 0;
}

// ---------------------------------------------------------------- loading

void ZRN_PerfectRaceInterface::onLoading()
{
    // Both are needed early: the first reply fills m_nCanEnter, which guards the entry, and the
    // second fills the step and time that the countdown works with.
    send_race_is_open();
    send_race_info();
}

void ZRN_PerfectRaceInterface::onDestroy()
{
    // Drops the lists only; the step, the time stamp and the flags keep their values.
    for (int g = 0; g < kGroups; ++g)
    {
        m_vFighters[g].clear();
        m_vGroupRecords[g].clear();
    }
    m_vSelfRecords.clear();
    m_vFinalRecords.clear();
    m_vFinalPlayers.clear();
}

// ---------------------------------------------------------------- requests

bool ZRN_PerfectRaceInterface::send_race_history(uint8_t zero, uint8_t group, uint16_t start, uint16_t count)
{
    ZRN_OutgoingRequest request(kHistory, kHistoryReply);
    // The writes fix the body's layout of one byte, one byte, two bytes and two bytes, so their
    // order and widths must not change.
    request.buffer().writeU8(zero);
    request.buffer().writeU8(group);
    request.buffer().writeU16(start);
    request.buffer().writeU16(count);
    return request.send(false);
}

bool ZRN_PerfectRaceInterface::send_race_replay(uint64_t uid)
{
    ZRN_OutgoingRequest request(kReplay, kReplayReply);
    request.buffer().writeU64(uid);
    return request.send(false);
}

bool ZRN_PerfectRaceInterface::send_race_fight_list(uint8_t group)
{
    ZRN_OutgoingRequest request(kFightList, kFightListReply);
    request.buffer().writeU8(group);
    return request.send(false);
}

bool ZRN_PerfectRaceInterface::send_race_sign()
{
    return sendEmpty(kSign, kSignReply);
}

bool ZRN_PerfectRaceInterface::send_race_info()
{
    return sendEmpty(kInfo, kInfoReply);
}

bool ZRN_PerfectRaceInterface::send_race_enter()
{
    // The same number serves as request and reply, and likewise for leaving.
    return sendEmpty(kEnter, kEnter);
}

bool ZRN_PerfectRaceInterface::send_race_leave()
{
    return sendEmpty(kLeave, kLeave);
}

bool ZRN_PerfectRaceInterface::send_race_pos_history(uint8_t pos)
{
    ZRN_OutgoingRequest request(kPosHistory, kPosHistoryReply);
    request.buffer().writeU8(pos);
    return request.send(false);
}

bool ZRN_PerfectRaceInterface::send_race_is_open()
{
    return sendEmpty(kIsOpen, kIsOpenReply);
}

bool ZRN_PerfectRaceInterface::send_race_auto_sign()
{
    return false;
}

bool ZRN_PerfectRaceInterface::send_race_auto_unsign()
{
    return false;
}

bool ZRN_PerfectRaceInterface::send_race_self_record()
{
    return sendEmpty(kSelfRecord, kSelfRecordReply);
}

bool ZRN_PerfectRaceInterface::send_race_guess_info()
{
    return sendEmpty(kGuessInfo, kGuessInfoReply);
}

bool ZRN_PerfectRaceInterface::send_race_guess(uint32_t roleId, uint32_t coins)
{
    ZRN_OutgoingRequest request(kGuess, kGuessReply);
    // The coins go first on the wire, although the role id comes first in the parameters. Both are
    // 32 bits wide, so a swap would still send a well-formed body with the values exchanged.
    request.buffer().writeU32(coins);
    request.buffer().writeU32(roleId);
    return request.send(false);
}

// ---------------------------------------------------------------- replies and pushes

void ZRN_PerfectRaceInterface::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    // The recv_ methods take a reference, so a message without a body is dropped here.
    if (!body)
        return;
    switch (number)
    {
    case kInfoReply:
        recv_race_info(*body);
        break;
    case kNewStatus:
        recv_race_new_status(*body);
        break;
    case kNewFirst:
        recv_race_new_first(*body);
        break;
    case kFightListReply:
        recv_race_fight_list(*body);
        break;
    case kPosHistoryReply:
        recv_race_pos_history(*body);
        break;
    case kIsOpenReply:
        recv_race_is_open(*body);
        break;
    case kAutoSignReply:
        recv_race_auto_sign(*body);
        break;
    case kAutoUnsignReply:
        recv_race_auto_unsign(*body);
        break;
    case kSelfRecordReply:
        recv_race_self_record(*body);
        break;
    case kNewFight:
        recv_race_new_fight(*body);
        break;
    default:
        break;
    }
}

void ZRN_PerfectRaceInterface::recv_race_info(ZRN_MsgBuffer& body)
{
    // The reads follow the order of the fields in the message; each one moves the buffer on, so
    // none can be moved or left out.
    body.readU8(m_nStep);
    body.readU32(m_nTimeStap);
    body.readU16(m_nSessionId);
    body.readU8(m_nIsSign);
    // The reply carries the whole list of finalists, so the old entries go first.
    m_vFinalPlayers.clear();
    uint16_t n = 0;
    body.readU16(n);
    // The count is not enough on its own: with n = 8 and a body that ends after five entries, the
    // loop stops at five.
    for (uint16_t i = 0; i < n && body.getRemaining() > 0; ++i)
    {
        ZRN_RacePos* entry = ZRN_RacePos::create();
        entry->readMsgBuffer(body);
        m_vFinalPlayers.pushBack(entry);
    }
    // A fresh local: an empty name on the wire clears the champion.
    std::string king;
    body.readString(king);
    m_strKingName = king;
    body.readU8(m_nGroupId);
    body.readU8(m_nAutoSign);
    ZRN_ResWindow::removeLoading();
    // Windows open only after all fields are read, because goNormalLayer() picks between sign-up
    // and main window by the new m_nStep.
    if (m_bOpenMainOrApply)
        goNormalLayer();
    else if (m_nDirection == 1 && m_bOpenNewWnd)
    {
        goNormalLayer();
        // Used up by one reply; otherwise the next one, such as that of the countdown's request,
        // would open the window again.
        m_bOpenNewWnd = false;
    }
    // From here on autoTimeCountDown() may send its own requests.
    m_bInfoReceived = true;
}

void ZRN_PerfectRaceInterface::recv_race_new_status(ZRN_MsgBuffer& body)
{
    // If the step cannot be read, the time is not touched either.
    if (!body.readU8(m_nStep))
        return;
    body.readU32(m_nTimeStap);
    // The champion, or the next round's finalists, are new.
    if (m_nStep == 0 || m_nStep == 20 || m_nStep == 22)
        send_race_info();
}

void ZRN_PerfectRaceInterface::recv_race_new_first(ZRN_MsgBuffer& body)
{
    // Keeps the entry alive through the search, until the list takes it by replace() or
    // pushBack().
    engine::RefPtr<ZRN_RacePos> entry(ZRN_RacePos::create());
    entry->readMsgBuffer(body);
    // A position has one entry: a newer one replaces it.
    for (size_t i = 0; i < m_vFinalPlayers.size(); ++i)
        if (m_vFinalPlayers.at(i)->getPos() == entry->getPos())
        {
            // Replaced in place, so the other entries keep their order and queryFinalPlayerByPos()
            // finds only the new one.
            m_vFinalPlayers.replace(i, entry.get());
            return;
        }
    m_vFinalPlayers.pushBack(entry.get());
}

void ZRN_PerfectRaceInterface::recv_race_fight_list(ZRN_MsgBuffer& body)
{
    uint8_t group = 0;
    // Checked before the list is touched: a reply with a bad group number changes nothing, and the
    // index below stays in range.
    if (!body.readU8(group) || !validGroup(group))
        return;
    engine::RefVector<ZRN_RaceFighter>& list = m_vFighters[group - 1];
    // The reply replaces the group's list and does not add to it.
    list.clear();
    uint16_t n = 0;
    body.readU16(n);
    for (uint16_t i = 0; i < n && body.getRemaining() > 0; ++i)
    {
        ZRN_RaceFighter* fighter = ZRN_RaceFighter::create();
        fighter->readMsgBuffer(body);
        list.pushBack(fighter);
    }
}

void ZRN_PerfectRaceInterface::recv_race_pos_history(ZRN_MsgBuffer& body)
{
    uint8_t pos = 0;
    if (!body.readU8(pos))
        return;
    // The first reply for a position is the one kept, until onDestroy(). For a later one the body
    // is not read and the stored record is used.
    ZRN_RaceRecordWithPos* record = queryFinalRecordByPos(pos);
    if (!record)
    {
        record = ZRN_RaceRecordWithPos::create(pos);
        record->readMsgBuffer(body);
        // Stored before opening, so the next tap on this position needs no request.
        m_vFinalRecords.pushBack(record);
    }
    // Only the position last tapped opens a window and ends the loading state.
    if (pos == m_nPendingFinalPos)
    {
        ZRN_ResWindow::removeLoading();
        openFinalRecord(record);
    }
}

void ZRN_PerfectRaceInterface::recv_race_is_open(ZRN_MsgBuffer& body)
{
    body.readU8(m_nCanEnter);
}

void ZRN_PerfectRaceInterface::recv_race_auto_sign(ZRN_MsgBuffer& body)
{
    uint8_t code = 0;
    // Only code 0 changes the flag; another code or a failed read leaves it as it was.
    if (body.readU8(code) && code == 0)
        m_nAutoSign = 1;
}

void ZRN_PerfectRaceInterface::recv_race_auto_unsign(ZRN_MsgBuffer& body)
{
    uint8_t code = 0;
    if (body.readU8(code) && code == 0)
        m_nAutoSign = 0;
}

void ZRN_PerfectRaceInterface::recv_race_self_record(ZRN_MsgBuffer& body)
{
    // Each reply holds the full list, so a repeated request does not double the records.
    m_vSelfRecords.clear();
    uint16_t n = 0;
    body.readU16(n);
    for (uint16_t i = 0; i < n && body.getRemaining() > 0; ++i)
    {
        ZRN_RaceRecord* record = ZRN_RaceRecord::create();
        record->readMsgBuffer(body);
        m_vSelfRecords.pushBack(record);
    }
}

void ZRN_PerfectRaceInterface::recv_race_new_fight(ZRN_MsgBuffer& body)
{
    ZRN_RaceRecord* record = ZRN_RaceRecord::create();
    record->readMsgBuffer(body);
    // The group comes from the record itself, so it is read first and checked before serving as an
    // index; a record with another group number is not stored. New fights are added to the group's
    // list, with nothing cleared.
    if (validGroup(record->getGroupId()))
        m_vGroupRecords[record->getGroupId() - 1].pushBack(record);
}
