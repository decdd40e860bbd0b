/*
 * Draws the tournament's main screen: the final bracket with its players and connecting lines, the
 * count-down, the player's own group and the buttons that lead to records, live matches and
 * guessing. Everything is derived from the controller m_pRace, and onResetWnd redraws it all, both
 * at the start and when a push reports a new state. Positions 1 to 8 are the group places, and
 * from 9 on a position belongs to the winner of an earlier pairing, which ties the record buttons,
 * the lines and the heads together. Clicks go to the controller or send a request whose reply
 * comes back through onMsgDeliver.
 */
#include "arena/ZRN_LayerPerfectRaceMain.h"

#include <vector>

#include "arena/ZRN_LayerRaceGuess.h"
#include "arena/ZRN_NodePerfectRacePlayerHead.h"
#include "arena/ZRN_PerfectRaceInterface.h"
#include "arena/ZRN_RacePos.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/windows/NSGameHelper.h"
#include "partners/ZRN_TeamLayerCompare.h"
#include "sprites/Sprite.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"

namespace
{
constexpr int kLoadingSeconds = 15;
constexpr int kDaySeconds = 86400;
constexpr int kGroupPositions = 8;

void show(engine::Node* node, bool visible)
{
    if (node)
        node->setVisible(visible);
}

// The holder's only child, in its middle.
void placeIn(engine::Node* holder, engine::Node* head)
{
    if (!holder)
        return;
    // Clears the head of the previous redraw; without this each onResetWnd would stack another one
    // on top. The head must not be null, as it is used unchecked.
    holder->removeAllChildren();
    const engine::Size& size = holder->getContentSize();
    head->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    holder->addChild(head);
}

// "<prefix><n>" for n in 1..count: the index, else -1.
int indexedName(const char* name, const char* prefix, int count)
{
    const size_t length = std::strlen(prefix);
    // A bare prefix is refused here, since there would be no digits to parse.
    if (std::strncmp(name, prefix, length) != 0 || name[length] == '\0')
        return -1;
    char* end = nullptr;
    const long n = std::strtol(name + length, &end, 10);
    // The number has to run to the end of the name. With the prefix "btn", "btn3" gives 3, while
    // "btn_live" stops at the underscore and gives -1, as does "btn0" or a number above count.
    return *end == '\0' && n >= 1 && n <= count ? static_cast<int>(n) : -1;
}
} // namespace

ZRN_LayerPerfectRaceMain::ZRN_LayerPerfectRaceMain()
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerAllButBottom;
    for (int number : {ZRN_PerfectRaceInterface::kInfoReply, ZRN_PerfectRaceInterface::kNewFirst,
                       ZRN_PerfectRaceInterface::kNewStatus, ZRN_PerfectRaceInterface::kGuessInfoReply,
                       ZRN_PerfectRaceInterface::kTeamViewReply})
        msgRegister(number);
}

ZRN_LayerPerfectRaceMain::~ZRN_LayerPerfectRaceMain()
{
    // Clears the mark set in onFinishedInitialize, if a controller is still registered.
    if (ZRN_PerfectRaceInterface* race = registeredRace())
        race->setOpenRaceMainOrRaceApply(false);
}

bool ZRN_LayerPerfectRaceMain::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    // Numbered nodes go into arrays, with "line_1" at index 0. Names that share a prefix but carry
    // no plain number, such as "m_pNodeSelfInfo" or "btn_live", give -1 here and are matched by
    // the macros below.
    if (int line = indexedName(name, "line_", kLines); line > 0)
        return assignMember(m_pLines[line - 1], node, name, __FILE__, __func__, __LINE__);
    if (int holder = indexedName(name, "m_pNode", kHolders); holder > 0)
        return assignMember(m_pHolders[holder - 1], node, name, __FILE__, __func__, __LINE__);
    if (int button = indexedName(name, "btn", kRecordButtons); button > 0)
        return assignMember(m_pRecordButtons[button - 1], node, name, __FILE__, __func__, __LINE__);
    ZRN_ASSIGN_MEMBER(name, node, node_directview);
    ZRN_ASSIGN_MEMBER(name, node, ttf_kingname);
    ZRN_ASSIGN_MEMBER(name, node, sp_namebg);
    ZRN_ASSIGN_MEMBER(name, node, ttf_timeTitle);
    ZRN_ASSIGN_MEMBER(name, node, ttf_time);
    ZRN_ASSIGN_MEMBER(name, node, ttf_owen_group);
    ZRN_ASSIGN_MEMBER(name, node, btn_live);
    ZRN_ASSIGN_MEMBER(name, node, btn_guess);
    ZRN_ASSIGN_MEMBER(name, node, m_pBtnViewSelfRecord);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeSelfInfo);
    return false;
}

engine::MenuHandler ZRN_LayerPerfectRaceMain::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_LayerPerfectRaceMain, onCloseClick);
    ZRN_RESOLVE_MENU(name, ZRN_LayerPerfectRaceMain, onGroupClicked);
    return nullptr;
}

engine::ControlHandler ZRN_LayerPerfectRaceMain::onResolveCCBCCControlSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_LayerPerfectRaceMain, onPreRecordClicked);
    ZRN_RESOLVE_CONTROL(name, ZRN_LayerPerfectRaceMain, onRuleClicked);
    ZRN_RESOLVE_CONTROL(name, ZRN_LayerPerfectRaceMain, onGroupRecordClicked);
    ZRN_RESOLVE_CONTROL(name, ZRN_LayerPerfectRaceMain, onLiveClicked);
    ZRN_RESOLVE_CONTROL(name, ZRN_LayerPerfectRaceMain, onRecordClicked);
    ZRN_RESOLVE_CONTROL(name, ZRN_LayerPerfectRaceMain, onViewSelfRecordClicked);
    ZRN_RESOLVE_CONTROL(name, ZRN_LayerPerfectRaceMain, onGuessClicked);
    return nullptr;
}

// Takes the layout's numbering from 1 and returns null outside it, which show and placeIn accept;
// getHolder and getRecordButton work the same way.
engine::Node* ZRN_LayerPerfectRaceMain::getLine(int line) const
{
    return line >= 1 && line <= kLines ? m_pLines[line - 1].get() : nullptr;
}

engine::Node* ZRN_LayerPerfectRaceMain::getHolder(int holder) const
{
    return holder >= 1 && holder <= kHolders ? m_pHolders[holder - 1].get() : nullptr;
}

engine::ControlButton* ZRN_LayerPerfectRaceMain::getRecordButton(int k) const
{
    return k >= 1 && k <= kRecordButtons ? m_pRecordButtons[k - 1].get() : nullptr;
}

std::string ZRN_LayerPerfectRaceMain::remainingText(int seconds)
{
    if (seconds <= 0)
        return "00:00:00";
    // Days are used only above a full day: 86401 seconds gives "1天", while exactly 86400 still
    // goes to the formatter.
    if (seconds > kDaySeconds)
        return std::to_string(seconds / kDaySeconds) + "天";
    return NSGameHelper::formatTimeStringHMS_colon(seconds);
}

void ZRN_LayerPerfectRaceMain::onFinishedInitialize()
{
    show(ttf_kingname.get(), false);
    schedule([this](float dt) { updateTime(dt); }, 1.0f, "updateTime");
    if (m_pRace)
        m_pRace->setOpenRaceMainOrRaceApply(true);
    onResetWnd();
}

void ZRN_LayerPerfectRaceMain::onResetWnd()
{
    if (!m_pRace)
        return;
    // These helpers, apart from updateTime, use m_pRace without testing it and rely on the check
    // above; call them from here or test it first.
    updateTime(0);
    updateSelfDetail();
    updateAllPlayer();
    updaetRecordButton();
    updateLine();
}

void ZRN_LayerPerfectRaceMain::updateTime(float)
{
    if (!m_pRace)
        return;
    // Without a time stamp there is nothing to count down to, so all of this node's scheduled
    // callbacks end and the labels keep their last text.
    if (m_pRace->getTimeStap() == 0)
    {
        unscheduleAllCallbacks();
        return;
    }
    if (ttf_timeTitle)
        ttf_timeTitle->setString(ZRN_PerfectRaceInterface::getStatusString(m_pRace->getStep()));
    ZRN_ClientSocket* socket = ZRN_ClientSocket::getInstance();
    const int64_t now = socket ? socket->getServerTime() : 0;
    // The end minus the server's time, or minus 0 without a socket. A negative rest is shown as
    // zero.
    const int64_t left = static_cast<int64_t>(m_pRace->getTimeStap()) - now;
    if (ttf_time)
        ttf_time->setString(remainingText(left < 0 ? 0 : static_cast<int>(left)));
}

void ZRN_LayerPerfectRaceMain::updateSelfDetail()
{
    const int group = m_pRace->getGroupId();
    if (ttf_owen_group)
    {
        ttf_owen_group->setVisible(true);
        // Group 0 means the player takes no part, which also hides the self info node and the own
        // record button below.
        ttf_owen_group->setString(group == 0 ? std::string("您没有参加本届武术大会")
                                             : "您被分到第" + std::to_string(group) + "组");
    }
    show(m_pNodeSelfInfo.get(), group != 0);
    show(m_pBtnViewSelfRecord.get(), group != 0);
}

void ZRN_LayerPerfectRaceMain::updateAllPlayer()
{
    for (int pos = 1; pos <= kGroupPositions; ++pos)
    {
        ZRN_RacePos* entry = m_pRace->queryFinalPlayerByPos(pos);
        // The eight places are taken as filled in order: the first gap ends the whole update, so
        // the champion is not drawn either.
        if (!entry)
            return;
        updatePlayer(entry);
    }
    // Has to come last, because updatePlayer hides the champion's name for every entry it is given
    // and shows it again only for the champion.
    if (ZRN_RacePos* champion = m_pRace->queryFinalPlayerByPos(ZRN_PerfectRaceInterface::kChampionPos))
        updatePlayer(champion);
}

void ZRN_LayerPerfectRaceMain::updatePlayer(ZRN_RacePos* entry)
{
    const int pos = entry->getPos();
    if (pos >= 1 && pos <= kGroupPositions)
        if (ZRN_NodePerfectRacePlayerHead* head = ZRN_NodePerfectRacePlayerHead::create(entry))
        {
            // The heads in the eight group places are shown without their menu.
            show(head->getMenu(), false);
            placeIn(getHolder(pos), head);
        }
    show(ttf_kingname.get(), false);
    show(sp_namebg.get(), false);
    if (pos != ZRN_PerfectRaceInterface::kChampionPos)
        return;
    ZRN_NodePerfectRacePlayerHead* head = ZRN_NodePerfectRacePlayerHead::create(entry);
    if (!head)
        return;
    // The champion's head goes into the last holder.
    placeIn(getHolder(kHolders), head);
    // The name is copied from the head to the larger screen's own label, and the head's label is
    // hidden further down so that the name does not appear twice.
    if (ttf_kingname && head->getRoleName())
        ttf_kingname->setString(head->getRoleName()->getString());
    show(ttf_kingname.get(), true);
    show(sp_namebg.get(), true);
    show(head->getRoleName(), false);
}

void ZRN_LayerPerfectRaceMain::updaetRecordButton()
{
    for (int k = 1; k <= kRecordButtons; ++k)
        show(getRecordButton(k), m_pRace->queryFinalPlayerByPos(k + 8) != nullptr);
    const bool living = m_pRace->getIsLiving();
    show(btn_live.get(), living);
    const int step = m_pRace->getStep();
    show(btn_guess.get(), step == ZRN_PerfectRaceInterface::kFinalStageStep);
    // Overrides the visibility set from living above, so from the final stage on the live button
    // is hidden even while a round is live. Keep this after the first call.
    if (step >= ZRN_PerfectRaceInterface::kFinalStageStep)
        show(btn_live.get(), false);
    // The count-down gives way while a round is being fought.
    show(ttf_time.get(), !living);
}

// Shows the line of the side that won a pairing and hides the loser's. Both are hidden while the
// decided position is empty. If the winner is known but one of the two sides is not, the lines
// stay as they were.
void ZRN_LayerPerfectRaceMain::checkLine(int decided, int firstLine, int firstPos, int secondLine, int secondPos)
{
    engine::Node* first = getLine(firstLine);
    engine::Node* second = getLine(secondLine);
    const ZRN_RacePos* winner = m_pRace->queryFinalPlayerByPos(decided);
    if (!winner)
    {
        show(first, false);
        show(second, false);
        return;
    }
    const ZRN_RacePos* a = m_pRace->queryFinalPlayerByPos(firstPos);
    const ZRN_RacePos* b = m_pRace->queryFinalPlayerByPos(secondPos);
    if (!a || !b)
        return;
    // The winner is found by role id, since the same player holds one entry at the earlier
    // position and another at the decided one.
    show(first, a->getRoleId() == winner->getRoleId());
    show(second, b->getRoleId() == winner->getRoleId());
}

void ZRN_LayerPerfectRaceMain::updateLine()
{
    // Decided position, then each side's line and position.
    static const int kTable[][5] = {{9, 1, 1, 2, 2},    {10, 3, 3, 4, 4},    {11, 5, 5, 6, 6},  {12, 7, 7, 8, 8},
                                    {13, 9, 9, 11, 11}, {14, 10, 10, 12, 12}, {15, 13, 13, 14, 14}};
    for (const auto& row : kTable)
        checkLine(row[0], row[1], row[2], row[3], row[4]);
}

void ZRN_LayerPerfectRaceMain::onGroupClicked(engine::Ref* sender)
{
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node || !m_pRace)
        return;
    // The tag set on the button is the group number, and the controller's status for that group
    // picks the screen: 1 opens the group, 2 goes to the live matches, and any other value shows
    // the group's records.
    const int group = node->getTag();
    switch (m_pRace->getGroupRaceStatus(group))
    {
    case 1:
        m_pRace->onOpenGroup(group);
        break;
    case 2:
        m_pRace->onLiveingClicked(sender);
        break;
    default:
        m_pRace->goGroupRecordLayer(group);
        break;
    }
}

void ZRN_LayerPerfectRaceMain::onRecordClicked(engine::Ref* sender, engine::ControlEvent)
{
    auto* node = dynamic_cast<engine::Node*>(sender);
    // Tags count from 1 like the record buttons, so tag 1 asks for the match that decided position
    // 9.
    if (node && m_pRace)
        m_pRace->onFinalRecordClicked(node->getTag() + 8);
}

void ZRN_LayerPerfectRaceMain::onLiveClicked(engine::Ref* sender, engine::ControlEvent)
{
    if (m_pRace)
        m_pRace->goLiving(sender);
}

void ZRN_LayerPerfectRaceMain::onGroupRecordClicked(engine::Ref* sender, engine::ControlEvent)
{
    if (m_pRace)
        m_pRace->onGroupRecordClicked(sender);
}

void ZRN_LayerPerfectRaceMain::onPreRecordClicked(engine::Ref* sender, engine::ControlEvent)
{
    if (m_pRace)
        m_pRace->onPreRecordClicked(sender);
}

void ZRN_LayerPerfectRaceMain::onRuleClicked(engine::Ref*, engine::ControlEvent)
{
    if (ZRN_ResWindow* rule = m_pRace ? m_pRace->createRuleDialog() : nullptr)
        pushWindow(rule);
}

void ZRN_LayerPerfectRaceMain::onViewSelfRecordClicked(engine::Ref*, engine::ControlEvent)
{
    if (ZRN_ResWindow* records = m_pRace ? m_pRace->createSelfRaceRecordDialog() : nullptr)
        pushWindow(records);
}

void ZRN_LayerPerfectRaceMain::onGuessClicked(engine::Ref*, engine::ControlEvent)
{
    if (!m_pRace)
        return;
    // The guess window is not opened here but when the reply arrives in onMsgDeliver, which also
    // removes this loading display.
    showLoading(kLoadingSeconds, nullptr);
    ZRN_PerfectRaceInterface::send_race_guess_info();
}

void ZRN_LayerPerfectRaceMain::onCloseClick(engine::Ref* sender)
{
    ZRN_FunctionManager::getInstance()->enterFunction(kHallType, sender, nullptr, nullptr, true);
}

void ZRN_LayerPerfectRaceMain::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    if (!body || !m_pRace)
        return;
    switch (number)
    {
    case ZRN_PerfectRaceInterface::kInfoReply:
        // Back in the sign-up step this screen no longer fits, so the controller picks the window;
        // in any other step a redraw is enough.
        if (m_pRace->getStep() == 1)
            m_pRace->goNormalLayer();
        else
            onResetWnd();
        break;
    case ZRN_PerfectRaceInterface::kNewFirst:
    case ZRN_PerfectRaceInterface::kNewStatus:
        onResetWnd();
        break;
    case ZRN_PerfectRaceInterface::kGuessInfoReply:
    {
        removeLoading();
        uint32_t coins = 0;
        uint32_t roleId = 0;
        uint16_t n = 0;
        // The reads follow the order of the message: coins, role id, count, then that many
        // choices. A value is tested only inside the loop; one missing from the head keeps its
        // starting 0.
        body->readU32(coins);
        body->readU32(roleId);
        body->readU16(n);
        std::vector<uint32_t> choices;
        for (uint16_t i = 0; i < n; ++i)
        {
            uint32_t value = 0;
            // The count is not relied on: if it says 5 but only three values follow, the loop
            // stops and three choices are kept.
            if (!body->readU32(value))
                break;
            choices.push_back(value);
        }
        auto* guess = dynamic_cast<ZRN_LayerRaceGuess*>(m_pRace->createGuessDialog());
        // Nothing is opened if the controller returns no window or one of another type.
        if (!guess)
            break;
        // The choices and the current guess are handed over before the window is pushed.
        guess->setCoinList(choices.data(), static_cast<int>(choices.size()));
        guess->setGuessInfo(roleId, coins);
        pushWindow(guess);
        break;
    }
    case ZRN_PerfectRaceInterface::kTeamViewReply:
        removeLoading();
        ZRN_TeamLayerCompare::recv_team_view(*body, 1, this);
        break;
    default:
        break;
    }
}
