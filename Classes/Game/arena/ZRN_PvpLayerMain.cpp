#include "arena/ZRN_PvpLayerMain.h"

#include <algorithm>
#include <memory>

#include "actions/CallFunc.h"
#include "adventure/ZRN_SupplentmentLayerReset.h"
#include "arena/ZRN_FunctionPvp.h"
#include "arena/ZRN_HistData.h"
#include "arena/ZRN_PvpRankNode.h"
#include "arena/ZRN_PvpReportNode.h"
#include "arena/ZRN_RankBoosReward.h"
#include "arena/ZRN_RankPvpData.h"
#include "arena/ZRN_WorldBossLayerRewardView.h"
#include "battle/ZRN_AssetsManager.h"
#include "battle/ZRN_BattleData.h"
#include "battle/ZRN_BattleInfo.h"
#include "battle/ZRN_BattleScene.h"
#include "battle/ZRN_ResultArenaProxy.h"
#include "battle/ZRN_ResultRecordProxy.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgFieldReader.h"
#include "framework/tables/ZRN_DataConfigure.h"
#include "framework/tables/ZRN_RewardData.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_PushDetailWindow.h"
#include "partners/ZRN_FunctionFormation.h"
#include "partners/ZRN_TeamLayerCompare.h"
#include "player/ZRN_RoleData.h"
#include "player/ZRN_RoleLayerDetail1.h"
#include "player/ZRN_TutorialSystem.h"
#include "scene/Director.h"
#include "scene/TransitionSplitRows.h"
#include "scene/TransitionTurnOffTiles.h"
#include "shops/ZRN_FunctionShop.h"
#include "shops/ZRN_RechargeSystem.h"
#include "shops/ZRN_VipConfig.h"
#include "social/ZRN_MailReward.h"
#include "sprites/NineSliceSprite.h"
#include "ui/Label.h"
#include "ui/MenuItemImage.h"
#include "ui/TableView.h"

namespace
{
constexpr int kLoadingSeconds = 15;
constexpr float kFightTransition = 1.5f;
constexpr float kReplayTransition = 0.8f;
constexpr int kFightTexts = 10;
// Fight reply texts by code; 1 plays the battle and 3 opens the reset check instead.
const char* const szPvpFightRecv[kFightTexts] = {"",
                                                 "成功发起挑战",
                                                 "发起挑战失败，对方排位已经变化，请重新选择",
                                                 "发起挑战失败，挑战次数不足",
                                                 "发起挑战失败，点的太快了，上一次战斗还在计算中",
                                                 "发起挑战失败，该主攻正在被别的玩家挑战中",
                                                 "发起挑战失败，不能挑战自己",
                                                 "",
                                                 "",
                                                 ""};
constexpr int kResetTexts = 4;
const char* const szPvpResetRecv[kResetTexts] = {"", "还有剩余挑战次数,不需要重置", "重置次数不足", "元宝不足"};

// A code's text; codes without one, or with an empty one, show nothing.
void showCodeText(const char* const* texts, int count, uint8_t code)
{
    if (code < count && texts[code][0] != '\0')
        ZRN_ResWindow::showMessage(texts[code]);
}

uint16_t arenaResets(const ZRN_VipConfig* row)
{
    // A VIP level the table lacks allows none.
    return row ? row->getArenaTimesMax() : 0;
}

// The battle of a reply, played with the arena's background and the player's name below.
void playBattle(ZRN_BattleData* record, int type, const std::string& top,
                const std::shared_ptr<ZRN_ResultLayerProxy>& filler, engine::TransitionScene* (*transition)(engine::Scene*),
                float delay)
{
    ZRN_BattleInfo* info = ZRN_BattleInfo::create();
    info->setBattleData(record);
    info->setBattleType(type);
    info->setSpeedScale(1.0f);
    info->setCanSkipBattle(true);
    info->setTopText(top);
    info->setButtomText(ZRN_RoleData::getInstance()->getRoleName());
    info->setBattleScene(ZRN_AssetsManager::getInstance()->getWuLingDaHuiBattleBackground());
    ZRN_BattleScene* scene = ZRN_BattleScene::scene(info);
    if (!scene)
        return;
    scene->setResultWinProxy(filler);
    engine::Director::getInstance()->pushScene(transition(scene));
    scene->start(delay);
}

engine::TransitionScene* splitRows(engine::Scene* scene)
{
    return engine::TransitionSplitRows::create(kFightTransition, scene);
}

engine::TransitionScene* turnOffTiles(engine::Scene* scene)
{
    return engine::TransitionTurnOffTiles::create(kReplayTransition, scene);
}
} // namespace

ZRN_PvpLayerMain::ZRN_PvpLayerMain()
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerFullScreen;
    for (int number : {ZRN_FunctionPvp::kFightReply, ZRN_FunctionPvp::kReplayReply, ZRN_FunctionPvp::kHistListReply,
                       ZRN_FunctionPvp::kHistPush, ZRN_FunctionPvp::kPvpListReply, ZRN_FunctionPvp::kUnreadPush,
                       ZRN_FunctionPvp::kTimesReply, ZRN_FunctionPvp::kResetReply, kTeamViewReply, kItemUseReply})
        msgRegister(number);
}

ZRN_PvpLayerMain::~ZRN_PvpLayerMain() = default;

ZRN_PvpLayerMain* ZRN_PvpLayerMain::create(ZRN_FunctionPvp* arena)
{
    auto* window = new ZRN_PvpLayerMain();
    if (arena && !window->setFunctionInterface(arena))
    {
        delete window;
        return nullptr;
    }
    return initialised(window);
}

bool ZRN_PvpLayerMain::setFunctionInterface(ZRN_Function* function)
{
    auto* arena = dynamic_cast<ZRN_FunctionPvp*>(function);
    if (!arena)
        return false;
    m_pArena = arena;
    return ZRN_FunctionWindow::setFunctionInterface(function);
}

ZRN_FunctionPvp* ZRN_PvpLayerMain::arena() const
{
    return m_pArena;
}

bool ZRN_PvpLayerMain::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeContainer);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelRepu);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelRestCount);
    ZRN_ASSIGN_MEMBER(name, node, m_pMenuFriend);
    ZRN_ASSIGN_MEMBER(name, node, m_pMenuEnergy);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeMailNum);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelMailNum);
    ZRN_ASSIGN_MEMBER(name, node, m_pSpBackground);
    return false;
}

engine::MenuHandler ZRN_PvpLayerMain::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_PvpLayerMain, onCloseClicked);
    ZRN_RESOLVE_MENU(name, ZRN_PvpLayerMain, OnScrambleClick);
    ZRN_RESOLVE_MENU(name, ZRN_PvpLayerMain, OnReportClick);
    return nullptr;
}

engine::ControlHandler ZRN_PvpLayerMain::onResolveCCBCCControlSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_PvpLayerMain, onRewardViewClick);
    ZRN_RESOLVE_CONTROL(name, ZRN_PvpLayerMain, onIngotShopClick);
    return nullptr;
}

void ZRN_PvpLayerMain::onFinishedInitialize()
{
    if (ZRN_RoleLayerDetail1* strip = ZRN_RoleLayerDetail1::create())
        pushWindow(strip);
    if (m_pMenuEnergy)
        m_pMenuEnergy->setActivationStyle(0);
    if (m_pMenuFriend)
        m_pMenuFriend->setActivationStyle(0);
    engine::RefVector<ZRN_RankPvpData>& ranks = m_pArena ? m_pArena->getRankList() : m_vNoRanks;
    engine::RefVector<ZRN_HistData>& reports = m_pArena ? m_pArena->getHistList() : m_vNoReports;
    m_nTutorialIndex = ZRN_Singleton<ZRN_TutorialSystem>::getInstance()->getClickIndex();
    if (m_nTutorialIndex <= -2)
        m_nTutorialIndex += static_cast<int>(ranks.size());

    m_pRankSource = std::make_unique<ZRN_TableViewDataSource<ZRN_RankPvpData>>(ranks);
    m_pRankSource->setItemTag(ZRN_TableViewDataSource<ZRN_RankPvpData>::kDefaultItemTag);
    m_pRankSource->setReverse(true);
    m_pRankSource->setUnitSize(ZRN_PvpRankNode::getUnitSize());
    m_pRankSource->setUnitProc(nullptr, [this](ZRN_RankPvpData* row, int index) { return createRankNode(row, index); },
                               nullptr);
    m_pReportSource = std::make_unique<ZRN_TableViewDataSource<ZRN_HistData>>(reports);
    m_pReportSource->setItemTag(ZRN_TableViewDataSource<ZRN_HistData>::kDefaultItemTag);
    m_pReportSource->setReverse(true);
    m_pReportSource->setUnitSize(ZRN_PvpReportNode::getUnitSize());
    m_pReportSource->setUnitProc(nullptr, [this](ZRN_HistData* report, int) { return createReportNode(report); },
                                 nullptr);

    NSGameHelper::adjustScrollNode(m_pSpBackground.get(), 1);
    NSGameHelper::adjustScrollNode(m_pNodeContainer.get(), 1);
    if (m_pNodeContainer)
    {
        m_pTableView = engine::TableView::create(m_pRankSource.get(), m_pNodeContainer->getContentSize());
        m_pTableView->setDirection(engine::ScrollView::Direction::Vertical);
        m_pNodeContainer->addChild(m_pTableView.get());
    }
    direct(kShowRanks);
    dirtyWindow();
}

void ZRN_PvpLayerMain::onEnter()
{
    ZRN_FunctionWindow::onEnter();
    msgRegister(kTeamViewReply);
    if (m_pArena && m_pArena->getRankList().empty())
    {
        showLoading(kLoadingSeconds, nullptr);
        ZRN_FunctionPvp::SendPvpList();
    }
}

void ZRN_PvpLayerMain::onExit()
{
    ZRN_FunctionWindow::onExit();
    msgUnRegister(kTeamViewReply);
}

void ZRN_PvpLayerMain::direct(int type)
{
    if (type == m_nShown)
        return;
    if (m_pTableView)
        m_pTableView->setDataSource(type == kShowReports ? static_cast<engine::TableViewDataSource*>(m_pReportSource.get())
                                                         : m_pRankSource.get());
    m_nShown = type;
    if (type == kShowRanks)
        refreshPvpList();
    else
        refreshReportList();
}

void ZRN_PvpLayerMain::refreshPvpList()
{
    if (m_nShown != kShowRanks || !m_pTableView)
        return;
    m_pTableView->reloadData();
    const float gap = m_pTableView->getViewSize().height - m_pTableView->getContentSize().height;
    m_pTableView->setContentOffset(engine::Vec2(0, std::max(gap, 0.f)));
}

void ZRN_PvpLayerMain::refreshReportList()
{
    if (m_nShown != kShowReports || !m_pTableView)
        return;
    m_pTableView->reloadData();
    m_pTableView->setContentOffset(
        engine::Vec2(0, m_pTableView->getViewSize().height - m_pTableView->getContentSize().height));
}

void ZRN_PvpLayerMain::onResetWnd()
{
    ZRN_FunctionPvp* pvp = arena();
    if (!pvp)
        return;
    if (m_pLabelMailNum)
        m_pLabelMailNum->setString(std::to_string(pvp->getPvpAllUnReadNum()));
    if (m_pNodeMailNum)
        m_pNodeMailNum->setVisible(pvp->getArenaLoseNum() != 0);
    if (m_pLabelRestCount)
        m_pLabelRestCount->setString(std::to_string(pvp->getLeftTimes()) + "/" +
                                     std::to_string(ZRN_DataConfigure::getInstance()->getPvpLimitCount()));
    if (m_pLabelRepu)
        m_pLabelRepu->setString(std::to_string(ZRN_RoleData::getInstance()->getBadge()));
    if (m_pMenuFriend)
        m_pMenuFriend->setEnabled(m_nShown != kShowRanks);
    if (m_pMenuEnergy)
        m_pMenuEnergy->setEnabled(m_nShown != kShowReports);
}

void ZRN_PvpLayerMain::onCloseClicked(engine::Ref*)
{
    ZRN_FunctionManager::getInstance()->enterFunction(kHomeFunction, this, nullptr, nullptr, true);
}

void ZRN_PvpLayerMain::OnScrambleClick(engine::Ref*)
{
    if (m_nShown == kShowRanks)
        return;
    direct(kShowRanks);
    dirtyWindow();
}

void ZRN_PvpLayerMain::OnReportClick(engine::Ref*)
{
    ZRN_FunctionPvp* pvp = arena();
    if (!pvp || m_nShown == kShowReports)
        return;
    if (pvp->getPvpAllUnReadNum() == 0 && !pvp->getHistList().empty())
    {
        direct(kShowReports);
        dirtyWindow();
        return;
    }
    showLoading(kLoadingSeconds, nullptr);
    ZRN_FunctionPvp::SendHistGetList(ZRN_FunctionPvp::kArenaReports);
}

void ZRN_PvpLayerMain::onRewardViewClick(engine::Ref*, engine::ControlEvent)
{
    ZRN_FunctionPvp* pvp = arena();
    if (!pvp)
        return;
    // The view hears the current rank itself: it is made before the rank is asked for.
    ZRN_WorldBossLayerRewardView* view = ZRN_WorldBossLayerRewardView::create();
    if (!view)
        return;
    view->setShowType(ZRN_WorldBossLayerRewardView::kShowArena);
    view->setData(nullptr, pvp->getRankRewards(), nullptr);
    pushDetailWindow(view);
    ZRN_FunctionPvp::sendPvpCurRank();
}

void ZRN_PvpLayerMain::onIngotShopClick(engine::Ref*, engine::ControlEvent)
{
    ZRN_FunctionShop::EnterParameter parameter;
    parameter.returnFunction = ZRN_FunctionPvp::kFunctionType;
    parameter.page = kShopPage;
    ZRN_FunctionManager::getInstance()->enterFunction(ZRN_FunctionShop::kFunctionType, this, &parameter, nullptr, true);
}

void ZRN_PvpLayerMain::onRankFightClicked(ZRN_RankPvpData* row)
{
    ZRN_FunctionPvp* pvp = arena();
    if (!pvp || !row)
        return;
    if (pvp->getLeftTimes() == 0 && go4Reset())
        return;
    if (!row->getCanFight())
    {
        showMessage("不能挑战");
        return;
    }
    showLoading(kLoadingSeconds, nullptr);
    m_strOpponentName = row->getRoleName();
    m_nOldRank = pvp->getMyRank();
    ZRN_FunctionPvp::SendPvpFight(row->getRoleID(), row->getRoleRank());
}

void ZRN_PvpLayerMain::onReportClicked(ZRN_HistData* report)
{
    if (!report)
        return;
    showLoading(kLoadingSeconds, nullptr);
    m_strOpponentName = report->getRoleName();
    ZRN_FunctionPvp::SendHistReplay(report->getHistUID(), ZRN_FunctionPvp::kArenaReports);
}

void ZRN_PvpLayerMain::onCompareProcess(uint32_t roleId)
{
    if (roleId == ZRN_RoleData::getInstance()->getRoleID())
        return;
    showLoading(kLoadingSeconds, nullptr);
    ZRN_FunctionFormation::send_partner_view_other_dtl(roleId, 0);
}

bool ZRN_PvpLayerMain::go4Reset()
{
    ZRN_FunctionPvp* pvp = arena();
    if (!pvp || pvp->getLeftTimes() != 0)
        return false;
    if (pvp->getLeftResetTimes() > 0)
    {
        ZRN_SupplentmentLayerReset* popup = ZRN_SupplentmentLayerReset::create();
        if (!popup)
            return false;
        popup->setCanResetData(kResetTitle, "是否花费", false,
                               std::to_string(pvp->getResetCostGold()) + "重置武林大会挑战次数?",
                               pvp->getLeftResetTimes());
        popup->setSureCallback(
            [](engine::Ref*) {
                showLoading(kLoadingSeconds, nullptr);
                ZRN_FunctionPvp::send_pvp_reset();
            },
            "确定");
        pushDetailWindow(popup);
        return true;
    }
    ZRN_RechargeSystem* vip = ZRN_RechargeSystem::getInstance();
    if (arenaResets(vip->getCurrentConfig()) >= arenaResets(vip->getMaxVipConfig()))
    {
        showMessage("次数不足", "您的重置次数已不足明天再来看看吧", "确定", nullptr);
        return true;
    }
    return ZRN_SupplentmentLayerReset::pushRechargeOffer(kResetTitle, this);
}

engine::Node* ZRN_PvpLayerMain::createRankNode(ZRN_RankPvpData* row, int index)
{
    ZRN_PvpRankNode* node = ZRN_PvpRankNode::create(row);
    if (!node)
        return engine::Node::create();
    node->m_fightCallback = [this](ZRN_RankPvpData* fought) { onRankFightClicked(fought); };
    node->setCompareProcess([this](uint32_t roleId) { onCompareProcess(roleId); });
    // A name by its rank, by which a replayed walk finds the opponent wherever the list stands.
    if (row)
        node->setName("rank_" + std::to_string(row->getRoleRank()));
    const engine::Size unit = ZRN_PvpRankNode::getUnitSize();
    node->setPosition(engine::Vec2(unit.width / 2, unit.height / 2));
    if (index == m_nTutorialIndex)
        node->raiseTutroialNodes();
    return node;
}

engine::Node* ZRN_PvpLayerMain::createReportNode(ZRN_HistData* report)
{
    ZRN_PvpReportNode* node = ZRN_PvpReportNode::create(report);
    if (!node)
        return engine::Node::create();
    node->m_replayCallback = [this](ZRN_HistData* replayed) { onReportClicked(replayed); };
    const engine::Size unit = ZRN_PvpReportNode::getUnitSize();
    node->setPosition(engine::Vec2(unit.width / 2, unit.height / 2));
    return node;
}

void ZRN_PvpLayerMain::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    removeLoading();
    if (!body)
        return;
    switch (number)
    {
    case kTeamViewReply:
        ZRN_TeamLayerCompare::recv_team_view(*body, 1, this);
        break;
    case ZRN_FunctionPvp::kPvpListReply:
        refreshPvpList();
        break;
    case ZRN_FunctionPvp::kFightReply:
        RecvPvpFight(*body);
        break;
    case ZRN_FunctionPvp::kResetReply:
        RecvPvpReset(*body);
        break;
    case ZRN_FunctionPvp::kTimesReply:
        showMessage("挑战次数已恢复");
        dirtyWindow();
        break;
    case kItemUseReply:
        dirtyWindow();
        break;
    case ZRN_FunctionPvp::kHistListReply:
        direct(kShowReports);
        refreshReportList();
        dirtyWindow();
        refreshReportList();
        break;
    case ZRN_FunctionPvp::kReplayReply:
        RecvHistReplay(*body);
        break;
    case ZRN_FunctionPvp::kUnreadPush:
        onResetWnd();
        break;
    default:
        break;
    }
}

void ZRN_PvpLayerMain::RecvPvpFight(ZRN_MsgBuffer& body)
{
    ZRN_MsgFieldReader reader(body);
    const uint8_t code = reader.u8();
    if (!reader.isComplete())
        return;
    if (code == ZRN_FunctionPvp::kFightNoTimes)
    {
        go4Reset();
        return;
    }
    if (code != ZRN_FunctionPvp::kFightDone)
    {
        showCodeText(szPvpFightRecv, kFightTexts, code);
        return;
    }
    const uint16_t newRank = reader.u16();
    const uint32_t reputation = reader.u32();
    reader.skip(1);
    const uint16_t battle = reader.u16();
    if (reader.isComplete() && battle != 0)
    {
        auto record = engine::RefPtr<ZRN_BattleData>::adopt(new ZRN_BattleData());
        record->readMsgBuffer(body);
        auto filler = std::make_shared<ZRN_ResultArenaProxy>();
        filler->setRecord(record.get());
        filler->setName(m_strOpponentName);
        filler->setRepu(static_cast<int>(reputation));
        filler->setCurrentRank(m_pArena ? m_pArena->getMyRank() : newRank);
        filler->setUpRank(static_cast<int>(m_nOldRank) - static_cast<int>(newRank));
        playBattle(record.get(), BattleType_Arena, m_strOpponentName, filler, splitRows, kFightTransition);
    }
    dirtyWindow();
}

void ZRN_PvpLayerMain::RecvHistReplay(ZRN_MsgBuffer& body)
{
    ZRN_MsgFieldReader reader(body);
    const uint8_t code = reader.u8();
    if (!reader.isComplete())
        return;
    if (code != 1)
    {
        showMessage("该战报已过期，需要刷新页面");
        return;
    }
    if (reader.u16() == 0 || !reader.isComplete())
        return;
    auto record = engine::RefPtr<ZRN_BattleData>::adopt(new ZRN_BattleData());
    record->readMsgBuffer(body);
    auto filler = std::make_shared<ZRN_ResultRecordProxy>();
    filler->setRecord(record.get());
    playBattle(record.get(), BattleType_Normal, m_strOpponentName, filler, turnOffTiles, kReplayTransition);
}

void ZRN_PvpLayerMain::RecvPvpReset(ZRN_MsgBuffer& body)
{
    ZRN_MsgFieldReader reader(body);
    const uint8_t result = reader.u8();
    if (reader.isComplete())
        showCodeText(szPvpResetRecv, kResetTexts, result);
}
