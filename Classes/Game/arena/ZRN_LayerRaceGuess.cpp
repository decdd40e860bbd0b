/*
 * Lets the player pick one finalist and one coin amount and sends them as a single bet. The picks
 * are two 1-based indexes, from which role id and coins are looked up when the bet goes out.
 * onControlClicked moves an index and redraws the old and the new toggle. A reply with code 0 sets
 * m_bGuessed, which blocks further picks and bets. To show an existing bet, call setCoinList
 * before setGuessInfo, since the amount is matched against the stored list.
 */
#include "arena/ZRN_LayerRaceGuess.h"

#include "arena/ZRN_NodeSelectCoin.h"
#include "arena/ZRN_NodeSelectControl.h"
#include "arena/ZRN_NodeSelectPlayer.h"
#include "arena/ZRN_PerfectRaceInterface.h"
#include "arena/ZRN_RacePos.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "ui/ControlButton.h"

namespace
{
constexpr int kLoadingSeconds = 15;
const char* const kGuessTexts[] = {"竞猜成功", "金币不足", "不在竞猜时间内", "已竞猜", "选择的选手不正确", "非法金币数量"};
constexpr uint8_t kGuessTextCount = sizeof(kGuessTexts) / sizeof(kGuessTexts[0]);

// "<prefix><n>" for n in 1..count: the index, else -1.
int indexedName(const char* name, const char* prefix, int count)
{
    // Exactly one digit may follow the prefix: with count 8, "m_pNode8" gives 8 and "m_pNode9"
    // gives -1. "m_pNodeCoin1" tested against "m_pNode" also gives -1, because more than one
    // character is left. The end-of-string test comes first so that name[length + 1] is not read
    // past the terminator.
    const size_t length = std::strlen(prefix);
    if (std::strncmp(name, prefix, length) != 0 || name[length] == '\0' || name[length + 1] != '\0')
        return -1;
    const int n = name[length] - '0';
    return n >= 1 && n <= count ? n : -1;
}
} // namespace

ZRN_LayerRaceGuess::ZRN_LayerRaceGuess()
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerFullScreen;
    msgRegister(ZRN_PerfectRaceInterface::kGuessReply);
}

ZRN_LayerRaceGuess::~ZRN_LayerRaceGuess() = default;

bool ZRN_LayerRaceGuess::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    if (int coin = indexedName(name, "m_pNodeCoin", kCoinChoices); coin > 0)
        return assignMember(m_pNodeCoins[coin - 1], node, name, __FILE__, __func__, __LINE__);
    if (int holder = indexedName(name, "m_pNode", kFinalists); holder > 0)
        return assignMember(m_pNodes[holder - 1], node, name, __FILE__, __func__, __LINE__);
    ZRN_ASSIGN_MEMBER(name, node, m_pBtnGuess);
    return false;
}

engine::MenuHandler ZRN_LayerRaceGuess::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_LayerRaceGuess, onCloseClick);
    return nullptr;
}

engine::ControlHandler ZRN_LayerRaceGuess::onResolveCCBCCControlSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_LayerRaceGuess, onBetClick);
    return nullptr;
}

void ZRN_LayerRaceGuess::onFinishedInitialize()
{
    onResetWnd();
}

void ZRN_LayerRaceGuess::onResetWnd()
{
    // Without m_pRace no toggle is built or redrawn here, but the button still follows m_bGuessed.
    if (m_pRace)
    {
        for (int a = 1; a <= kFinalists; ++a)
            refreshPlayer(a);
        for (int i = 1; i <= kCoinChoices; ++i)
            refreshCoin(i);
    }
    if (m_pBtnGuess)
        m_pBtnGuess->setEnabled(!m_bGuessed);
}

void ZRN_LayerRaceGuess::refreshPlayer(int a)
{
    engine::Node* holder = getPlayerHolder(a);
    if (!holder || !m_pRace)
        return;
    // The tag is the finalist's position: it finds a toggle built earlier and later tells
    // onControlClicked which one was hit. A position without an entry stays empty, and the next
    // refresh tries again.
    auto* toggle = dynamic_cast<ZRN_NodeSelectPlayer*>(holder->getChildByTag(a));
    if (toggle)
        toggle->onResetWnd();
    else
    {
        ZRN_RacePos* entry = m_pRace->queryFinalPlayerByPos(a);
        if (!entry)
            return;
        toggle = ZRN_NodeSelectPlayer::create();
        if (!toggle)
            return;
        toggle->setText(entry->getRoleName().c_str());
        toggle->setHeadID(entry->getIsMale() != 0, static_cast<int>(entry->getHead()), entry->getTitle());
        toggle->setTag(a);
        holder->addChild(toggle);
    }
    if (a == m_nSelectedPlayer)
        toggle->select();
    else
        toggle->unselect();
}

void ZRN_LayerRaceGuess::refreshCoin(int i)
{
    engine::Node* holder = getCoinHolder(i);
    if (!holder)
        return;
    auto* toggle = dynamic_cast<ZRN_NodeSelectCoin*>(holder->getChildByTag(kCoinTagBase + i));
    if (toggle)
        toggle->onResetWnd();
    else
    {
        toggle = ZRN_NodeSelectCoin::create();
        if (!toggle)
            return;
        // The amount is written by setCoinList, which finds this toggle by its tag.
        toggle->setText("");
        toggle->setTag(kCoinTagBase + i);
        holder->addChild(toggle);
    }
    if (i == m_nSelectedCoin)
        toggle->select();
    else
        toggle->unselect();
}

void ZRN_LayerRaceGuess::setCoinList(const uint32_t* values, int n)
{
    // A list shorter than three leaves the remaining choices as they were, and null changes
    // nothing. A value is stored even when its toggle is not built yet, but its label is written
    // only on an existing toggle.
    for (int i = 1; values && i <= n && i <= kCoinChoices; ++i)
    {
        m_nCoins[i - 1] = values[i - 1];
        engine::Node* holder = getCoinHolder(i);
        if (auto* toggle = holder ? dynamic_cast<ZRN_NodeSelectCoin*>(holder->getChildByTag(kCoinTagBase + i)) : nullptr)
            toggle->setText(std::to_string(values[i - 1]).c_str());
    }
}

void ZRN_LayerRaceGuess::setGuessInfo(uint32_t roleId, uint32_t coins)
{
    // Without a bet the defaults stay: an empty coin choice is never picked for the player.
    if (roleId != 0)
    {
        setGuessedRole(roleId);
        setGuessedCoin(coins);
    }
    m_bGuessed = roleId != 0;
    if (m_pBtnGuess)
        m_pBtnGuess->setEnabled(roleId == 0);
}

void ZRN_LayerRaceGuess::setGuessedRole(uint32_t roleId)
{
    ZRN_RacePos* entry = m_pRace ? m_pRace->queryFinalPlayerByRoleID(roleId, kFinalists) : nullptr;
    if (!entry)
        return;
    const int old = m_nSelectedPlayer;
    // The index has to move before the redraws, because refreshPlayer compares against it to
    // select or unselect.
    m_nSelectedPlayer = entry->getPos();
    refreshPlayer(old);
    refreshPlayer(m_nSelectedPlayer);
}

void ZRN_LayerRaceGuess::setGuessedCoin(uint32_t coins)
{
    if (coins == 0)
        return;
    const int old = m_nSelectedCoin;
    // Without a match the selection stays put. Among equal amounts the last wins: {100, 500, 500}
    // with 500 selects choice 3.
    for (int i = 1; i <= kCoinChoices; ++i)
        if (m_nCoins[i - 1] == coins)
            m_nSelectedCoin = i;
    refreshCoin(old);
    refreshCoin(m_nSelectedCoin);
}

uint32_t ZRN_LayerRaceGuess::getSelectRoleID() const
{
    const ZRN_RacePos* entry = m_pRace ? m_pRace->queryFinalPlayerByPos(m_nSelectedPlayer) : nullptr;
    return entry ? entry->getRoleId() : 0;
}

uint32_t ZRN_LayerRaceGuess::getSelectMoney() const
{
    return getCoinValue(m_nSelectedCoin);
}

// Without race data both outputs keep the caller's values, so initialise them first, as onBetClick
// does with zeros.
void ZRN_LayerRaceGuess::getSelectInfo(uint32_t& roleId, uint32_t& coins) const
{
    if (!m_pRace)
    {
        showMessage("数据异常");
        return;
    }
    roleId = getSelectRoleID();
    coins = getSelectMoney();
}

void ZRN_LayerRaceGuess::onNewPlayerSelect(int a)
{
    if (a == m_nSelectedPlayer)
        return;
    const int old = m_nSelectedPlayer;
    m_nSelectedPlayer = a;
    refreshPlayer(old);
    refreshPlayer(a);
}

void ZRN_LayerRaceGuess::onNewMoneySelect(int i)
{
    if (i == m_nSelectedCoin || i < 1 || i > kCoinChoices)
        return;
    const int old = m_nSelectedCoin;
    m_nSelectedCoin = i;
    refreshCoin(old);
    refreshCoin(i);
}

void ZRN_LayerRaceGuess::onControlClicked(engine::Ref* control)
{
    if (m_bGuessed)
    {
        showMessage("已竞猜, 不可再选择");
        return;
    }
    auto* node = dynamic_cast<engine::Node*>(control);
    if (!node)
        return;
    // Both kinds of toggle share one range of tags: 4 is finalist 4, while 12 is coin choice 12 -
    // 10 = 2.
    if (node->getTag() > 9)
        onNewMoneySelect(node->getTag() - kCoinTagBase);
    else
        onNewPlayerSelect(node->getTag());
}

void ZRN_LayerRaceGuess::onBetClick(engine::Ref*, engine::ControlEvent)
{
    if (m_bGuessed || !m_pRace)
        return;
    uint32_t roleId = 0;
    uint32_t coins = 0;
    getSelectInfo(roleId, coins);
    if (roleId == 0)
    {
        showMessage("不能竞猜该玩家");
        return;
    }
    // A choice without coins is no bet.
    if (coins == 0)
    {
        showMessage(kGuessTexts[5]);
        return;
    }
    // m_bGuessed stays false until a reply with code 0, so a refused bet can be tried again with
    // another choice.
    showLoading(kLoadingSeconds, nullptr);
    ZRN_PerfectRaceInterface::send_race_guess(roleId, coins);
}

void ZRN_LayerRaceGuess::onCloseClick(engine::Ref*)
{
    popWindow();
}

void ZRN_LayerRaceGuess::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    // The loading cover goes before the reply is checked, so a null or short body cannot leave it
    // up.
    removeLoading();
    uint8_t code = 0;
    if (number != ZRN_PerfectRaceInterface::kGuessReply || !body || !body->readU8(code))
        return;
    // Codes 0 to 5 have a text; a higher one shows no message.
    if (code < kGuessTextCount)
        showMessage(kGuessTexts[code]);
    if (code == 0)
    {
        m_bGuessed = true;
        if (m_pBtnGuess)
            m_pBtnGuess->setEnabled(false);
    }
}
