/*
 * Runs the popup of one dungeon from two inputs: the table row, which onResetWnd draws, and the
 * player's record, which updateDungeonInfo lays over it. A sweep click passes the gates in
 * onGotoSweep and leaves through m_sweepCallback; the reply comes back in recvOnkeySweep, which
 * stores the rounds and opens a result popup fed by this object's table methods. When that popup
 * completes, onOnekeySweepComplate offers the next sweep or a reset, so control loops back to
 * onGotoSweep or onGotoReset. The record may be null, which means no sweep, no reset and no stars.
 */
#include "adventure/ZRN_AbsolvedLayerDungeon.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "actions/CallFunc.h"
#include "adventure/ZRN_Dungeon.h"
#include "adventure/ZRN_FunctionAbsolved.h"
#include "adventure/ZRN_OnekeyNodeSaodangReward.h"
#include "adventure/ZRN_OnekeySweepData.h"
#include "adventure/ZRN_SupplentmentLayerReset.h"
#include "base/RefArray.h"
#include "base/RefPtr.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/functions/ZRN_GameController.h"
#include "framework/functions/ZRN_ResultDetail.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgFieldReader.h"
#include "framework/tables/ZRN_RewardData.h"
#include "framework/tables/ZRN_RewardInfo.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_IconNodeBase.h"
#include "framework/windows/ZRN_LayerIconRewardMore.h"
#include "framework/windows/ZRN_NodeIconUnit.h"
#include "framework/windows/ZRN_PushDetailWindow.h"
#include "framework/windows/ZRN_RewardLayerShow.h"
#include "items/ZRN_ItemCollection.h"
#include "partners/ZRN_FunctionFormation.h"
#include "player/ZRN_RoleData.h"
#include "shops/ZRN_RechargeSystem.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"

namespace
{
const char* const kSlots[] = {"m_pNode0", "m_pNode1", "m_pNode2", "m_pNode3", "m_pNode4", "m_pNode5"};
// The layout names count from 1 and the arrays from 0, so m_pNodeReward1 is bound to
// m_pNodeReward[0]; the stars work the same way.
const char* const kRewards[] = {"m_pNodeReward1", "m_pNodeReward2", "m_pNodeReward3", "m_pNodeReward4"};
const char* const kStars[] = {"m_pNodeStar1", "m_pNodeStar2", "m_pNodeStar3"};
// Sweep statuses 0 to 7.
const char* const kSweepTexts[] = {"",           "扫荡成功",     "体力不足",   "扫荡次数不足",
                                   "该关卡没完成3星通关", "该关卡未解锁", "等级不足", "VIP等级不足"};
// Reset results 0 to 5; 6 asks for a recharge.
const char* const kResetTexts[] = {"", "", "重置次数已使用完", "关卡次数还没用完", "关卡未开放", "此类型副本未开启"};

// The VIP row's resets a day; a missing row allows none.
int resetsAllowed(const ZRN_VipConfig* row)
{
    return row ? row->getAdventureResetTimes() : 0;
}

// The gold of the reset after `used` resets today; beyond the price list its last price.
int resetPrice(const ZRN_FunctionAbsolved* campaign, int used)
{
    // An empty price list must leave here, since the last index below would be -1.
    if (!campaign || campaign->getResetCosts().empty())
        return 0;
    const int last = static_cast<int>(campaign->getResetCosts().size()) - 1;
    // With prices for three resets, used 1 gives the second price and used 5 is held at index 2,
    // the third.
    return campaign->getDungeonResetTimesByIndex(std::min(used, last));
}

// Tolerates a label the layout did not bind, so callers need no test of their own.
void show(engine::Label* label, const std::string& text)
{
    if (label)
        label->setString(text);
}
} // namespace

ZRN_AbsolvedLayerDungeon::ZRN_AbsolvedLayerDungeon()
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerFullScreen;
    // The fight reply is not in this list; onFinishedInitialize registers it.
    for (int number : {ZRN_FunctionAbsolved::kSweepReply, ZRN_FunctionAbsolved::kResetReply, kItemUseReply,
                       ZRN_FunctionAbsolved::kChapterReply, kEnergyPush})
        msgRegister(number);
}

// Energy 50, cost 6 and 5 attempts left give 8 affordable rounds, bounded to 5. With 20 attempts
// left the result is 8, and with energy 100 it is 10, because the 16 affordable rounds exceed
// kMaxSweep.
uint16_t ZRN_AbsolvedLayerDungeon::sweepCount(uint32_t energy, uint16_t cost, uint16_t left)
{
    // One more than the attempts left can never be the smallest of the three, so this start value
    // means "no bound from energy". The sum is 32 bits wide, so 65535 attempts do not wrap to 0.
    auto rounds = static_cast<uint32_t>(left) + 1;
    if (cost != 0 && energy / cost != 0)
        rounds = static_cast<uint16_t>(energy / cost);
    return static_cast<uint16_t>(std::min<uint32_t>({rounds, left, kMaxSweep}));
}

ZRN_AbsolvedLayerDungeon* ZRN_AbsolvedLayerDungeon::create()
{
    return initialised(new ZRN_AbsolvedLayerDungeon());
}

bool ZRN_AbsolvedLayerDungeon::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    // Array members are matched through the name tables, because their layout names differ from
    // the member expressions; the single members below are bound by their own names.
    for (int i = 0; i < 6; ++i)
        if (std::strcmp(name, kSlots[i]) == 0)
            return assignMember(m_pNode[i], node, name, __FILE__, __func__, __LINE__);
    for (int i = 0; i < 4; ++i)
        if (std::strcmp(name, kRewards[i]) == 0)
            return assignMember(m_pNodeReward[i], node, name, __FILE__, __func__, __LINE__);
    for (int i = 0; i < 3; ++i)
        if (std::strcmp(name, kStars[i]) == 0)
            return assignMember(m_pNodeStar[i], node, name, __FILE__, __func__, __LINE__);
    ZRN_ASSIGN_MEMBER(name, node, m_pScaleSprite);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelName);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelPower);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelCostEnergy);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelExp);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelCoin);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelTimes);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelMaxTimes);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeDropItems);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeButton);
    ZRN_ASSIGN_MEMBER(name, node, m_pBtnSweep);
    ZRN_ASSIGN_MEMBER(name, node, m_pBtnChallenge);
    return false;
}

engine::MenuHandler ZRN_AbsolvedLayerDungeon::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_AbsolvedLayerDungeon, onCloseClicked);
    ZRN_RESOLVE_MENU(name, ZRN_AbsolvedLayerDungeon, onAdjustFormationClicked);
    return nullptr;
}

engine::ControlHandler ZRN_AbsolvedLayerDungeon::onResolveCCBCCControlSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_AbsolvedLayerDungeon, onSweepClicked);
    ZRN_RESOLVE_CONTROL(name, ZRN_AbsolvedLayerDungeon, onChallengeClicked);
    return nullptr;
}

void ZRN_AbsolvedLayerDungeon::onFinishedInitialize()
{
    // The position and size stored here are the layout's unshifted values. They must be taken
    // before onResetWnd, because showDrops computes every shift from them.
    NSGameHelper::setLabelOutLineColor(m_pLabelName.get(), 1, 2);
    if (m_pNodeButton)
        m_buttonPosition = m_pNodeButton->getPosition();
    if (m_pScaleSprite)
        m_backgroundSize = m_pScaleSprite->getContentSize();
    msgRegister(ZRN_FunctionAbsolved::kFightReply);
    onResetWnd();
}

void ZRN_AbsolvedLayerDungeon::setData(const Row& row)
{
    // Compares the pointers, not the contents: handing over the same row object again causes no
    // redraw.
    if (row == m_pRow)
        return;
    m_pRow = row;
    dirtyWindow();
}

void ZRN_AbsolvedLayerDungeon::setDungeonInfo(ZRN_Dungeon* record)
{
    if (record == m_pRecord)
        return;
    // The record is held as a plain pointer and is not owned. Null is accepted and hides the
    // stars. If the row is not set yet, nothing but the stars is touched here, and onResetWnd
    // applies the record when it runs.
    m_pRecord = record;
    updateDungeonInfo();
}

void ZRN_AbsolvedLayerDungeon::onResetWnd()
{
    if (!m_pRow)
        return;
    show(m_pLabelName.get(), m_pRow->getName());
    show(m_pLabelPower.get(), std::to_string(m_pRow->getPower()));
    showEnemies();
    showDrops();
    show(m_pLabelCostEnergy.get(), std::to_string(m_pRow->getCostEnergy()));
    show(m_pLabelExp.get(), std::to_string(m_pRow->getExp()));
    show(m_pLabelCoin.get(), std::to_string(m_pRow->getCoin()));
    // Without a record the dungeon counts as unused, so the label shows the full number, for
    // example 5/5. The call to updateDungeonInfo at the end replaces it with the attempts really
    // left and therefore has to come last.
    show(m_pLabelTimes.get(), std::to_string(m_pRow->getMaxTimes()));
    show(m_pLabelMaxTimes.get(), "/" + std::to_string(m_pRow->getMaxTimes()));
    NSGameHelper::setLabelColor(m_pLabelTimes.get(), NSGameHelper::LABEL_COLOR_DEEPBG_TEXT, 1);
    updateDungeonInfo();
}

void ZRN_AbsolvedLayerDungeon::updateDungeonInfo()
{
    if (!m_pRow || !m_pRecord)
    {
        // Only the stars are reset here; the attempts keep what onResetWnd wrote.
        for (const auto& star : m_pNodeStar)
            if (star)
                star->setVisible(false);
        return;
    }
    const uint8_t best = m_pRecord->getBestScore();
    for (int i = 0; i < 3; ++i)
        if (m_pNodeStar[i])
            m_pNodeStar[i]->setVisible(best > i);
    const uint16_t left = m_pRecord->getLeftTimes();
    show(m_pLabelTimes.get(), std::to_string(left));
    NSGameHelper::setLabelColor(m_pLabelTimes.get(), NSGameHelper::LABEL_COLOR_DEEPBG_TEXT, left > 0 ? 1 : 4);
    show(m_pLabelMaxTimes.get(), "/" + std::to_string(m_pRow->getMaxTimes()));
    // The title follows the same test as onSweepClicked, attempts left above 0, so the button says
    // what a click will do.
    NSGameHelper::setControlButtonTitleAllState(m_pBtnSweep.get(), left > 0 ? "扫荡" : "重置");
}

void ZRN_AbsolvedLayerDungeon::onChallengeClicked(engine::Ref*, engine::ControlEvent)
{
    // The popup stays open after the request; it closes in onMsgDeliver once the fight reply
    // reports result 1.
    if (m_challengeCallback)
        m_challengeCallback(m_pRow);
}

// Rebuilds the six enemy slots. It reads m_pRow without a test, so it may run only after
// onResetWnd has checked the row.
void ZRN_AbsolvedLayerDungeon::showEnemies()
{
    // Monsters 1 to 3 stand in the front row (slots 3 to 5), 4 to 6 behind them (slots 0 to 2).
    static const int kSlotOfMonster[] = {3, 4, 5, 0, 1, 2};
    for (int i = 0; i < 6; ++i)
    {
        engine::Node* slot = m_pNode[kSlotOfMonster[i]].get();
        if (!slot)
            continue;
        // Emptied before the id is looked at, so a slot without a monster in the new row does not
        // keep the icon of the previous one.
        slot->removeAllChildren();
        const uint16_t id = m_pRow->m_nMonster[i];
        // Id 0 marks an unused monster place.
        ZRN_NodeIconUnit* icon = id != 0 ? ZRN_NodeIconUnit::createByTid(id, ZRN_NodeIconUnit::kKindPartner) : nullptr;
        if (!icon)
            continue;
        // The icons are for display only: no name, no tip and no touch.
        icon->setNameText("");
        icon->enableTip(false);
        if (ZRN_IconNodeBase* inner = icon->getNodeIcon())
            inner->setTouchEnableEx(false);
        slot->addChild(icon);
    }
}

// Shows up to four drops and adjusts the popup's height. Like showEnemies, it relies on the caller
// having checked m_pRow.
void ZRN_AbsolvedLayerDungeon::showDrops()
{
    const std::vector<uint16_t>& drops = m_pRow->m_vDropItems;
    // Without drops the panel goes and the button row and the background close the gap.
    const float gap = drops.empty() && m_pNodeDropItems ? m_pNodeDropItems->getContentSize().height : 0.f;
    if (m_pNodeDropItems)
        m_pNodeDropItems->setVisible(!drops.empty());
    if (m_pNodeButton)
        m_pNodeButton->setPosition(m_buttonPosition.x, m_buttonPosition.y + gap);
    if (m_pScaleSprite)
        m_pScaleSprite->setContentSize(engine::Size(m_backgroundSize.width, m_backgroundSize.height - gap));
    // Drops past the fourth are not shown, and slots past the last drop are left empty.
    for (size_t i = 0; i < 4; ++i)
    {
        engine::Node* slot = m_pNodeReward[i].get();
        if (!slot)
            continue;
        slot->removeAllChildren();
        if (i < drops.size())
            if (ZRN_NodeIconUnit* icon = ZRN_NodeIconUnit::createByTid(drops[i], ZRN_NodeIconUnit::kKindItem))
                slot->addChild(icon);
    }
}

void ZRN_AbsolvedLayerDungeon::onSweepClicked(engine::Ref*, engine::ControlEvent)
{
    // No record means there is nothing to count attempts on, so the click ends in a message.
    // Otherwise the attempts left choose between the sweep, which asks for the number of rounds,
    // and the reset.
    if (!m_pRecord)
        showMessage("该关卡尚未通关");
    else if (m_pRecord->getLeftTimes() > 0)
        onGotoSweep(0);
    else
        onGotoReset();
}

// Checks the conditions in order, record, general sweep restriction, three stars, energy, and
// stops at the first one that fails. Only then is the number of rounds worked out. It is called by
// the sweep button with 0 and by the buttons of the result popup with 1 or kMaxSweep.
void ZRN_AbsolvedLayerDungeon::onGotoSweep(uint16_t requested)
{
    if (!m_pRow || !m_pRecord)
    {
        showMessage("三星通关才能扫荡");
        return;
    }
    ZRN_ResultDetail gate;
    // A false return means refused, and the detail object then supplies the text to show.
    if (!ZRN_GameController::getInstance()->getSweepRestrictDetail(gate))
    {
        showMessage(gate.getText().c_str());
        return;
    }
    if (m_pRecord->getBestScore() <= 2)
    {
        showMessage("三星通关才能扫荡");
        return;
    }
    const uint16_t energy = ZRN_RoleData::getInstance()->getEnergy();
    // This test must precede sweepCount, which ignores energy when it is below the cost and would
    // offer rounds the role cannot pay for.
    if (energy < m_pRow->getCostEnergy())
    {
        ZRN_RechargeSystem::getInstance()->goRecharge(ZRN_RechargeSystem::kRechargeEnergy, this);
        return;
    }
    const uint16_t count = sweepCount(energy, m_pRow->getCostEnergy(), m_pRecord->getLeftTimes());
    // With a single round on offer there is nothing to choose, so the question is skipped.
    if (count <= 1 || requested == 1)
    {
        sweep(1);
        return;
    }
    // The request itself is not sent: asking for 10 with 3 attempts left sweeps 3.
    if (requested > 1)
    {
        sweep(count);
        return;
    }
    // The dialogue's callbacks hold a counted reference, so the popup still exists when one of the
    // buttons is pressed.
    engine::RefPtr<ZRN_AbsolvedLayerDungeon> self(this);
    const std::string text = formatString("今日剩余挑战次数: %d/%d, 请选择扫荡次数", m_pRecord->getLeftTimes(),
                                          m_pRow->getMaxTimes());
    const std::string many = formatString("扫荡%d次", count);
    showMessage("扫荡", text.c_str(), many.c_str(), "扫荡1次",
                [self, count](ZRN_LayerDialogMessage*) { self->sweep(count); },
                [self](ZRN_LayerDialogMessage*) { self->sweep(1); });
}

void ZRN_AbsolvedLayerDungeon::sweep(uint16_t count)
{
    if (m_sweepCallback)
        m_sweepCallback(m_pRow, static_cast<uint8_t>(count));
}

// Chooses between three outcomes: a paid reset while the record has resets left, a plain refusal
// when no higher VIP level would add any, and otherwise the recharge offer. It is reached from the
// sweep button and from the result popup's button.
void ZRN_AbsolvedLayerDungeon::onGotoReset()
{
    if (!m_pRow || !m_pRecord)
        return;
    ZRN_RechargeSystem* vip = ZRN_RechargeSystem::getInstance();
    const int left = m_pRecord->getDungeonResetTimes();
    const int allowed = resetsAllowed(vip->getCurrentConfig());
    if (left > 0)
    {
        // The resets already used are the allowance minus those left: 3 allowed and 2 left means 1
        // used, so the second price applies. The lower bound of 0 covers a record with more resets
        // left than the current VIP row allows.
        const int price = resetPrice(ZRN_FunctionAbsolved::getInstance(), std::max(0, allowed - left));
        ZRN_SupplentmentLayerReset* popup = ZRN_SupplentmentLayerReset::create();
        if (!popup)
            return;
        // The id is copied so that the confirm callback depends on neither this popup nor its
        // record.
        const uint32_t id = m_pRecord->getDungeonID();
        popup->setCanResetData("副本重置", "是否花费", false, formatString("%d重置副本?", price), left);
        popup->setSureCallback(
            [id](engine::Ref*) {
                // The loading display stays until recvDungeonReset removes it.
                showLoading(15, nullptr);
                if (ZRN_FunctionAbsolved* campaign = ZRN_FunctionAbsolved::getInstance())
                    campaign->send_dungeon_reset(id);
            },
            "确定");
        pushDetailWindow(popup);
        return;
    }
    // Compares today's allowance with that of the highest VIP row. At 3 against 3 a recharge would
    // gain nothing, so the player is told to return tomorrow; at 3 against 8 the offer below is
    // shown.
    if (resetsAllowed(vip->getMaxVipConfig()) <= allowed)
    {
        showMessage("次数不足", "您的重置次数已不足明天再来看看吧", "确定", nullptr);
        return;
    }
    ZRN_SupplentmentLayerReset::pushRechargeOffer("副本重置", this);
}

void ZRN_AbsolvedLayerDungeon::onCloseClicked(engine::Ref*)
{
    // Sent here from a where-to-obtain row: go back to the function that sent the player, on
    // the next frame, after the popup has closed.
    const uint16_t back = ZRN_ItemCollection::getInstance()->getfunctionID();
    if (back == 0)
    {
        popWindow();
        return;
    }
    runAction(engine::CallFunc::create([this, back] {
        // popWindow may release the last other reference to this popup while its own action is
        // still running, so this one keeps it until the lambda has finished.
        engine::RefPtr<ZRN_AbsolvedLayerDungeon> keep(this);
        popWindow();
        ZRN_FunctionManager::getInstance()->enterFunction(back, nullptr, nullptr, nullptr, true);
    }));
}

void ZRN_AbsolvedLayerDungeon::onAdjustFormationClicked(engine::Ref*)
{
    ZRN_FunctionFormation* formation = ZRN_FunctionFormation::getInstance();
    // Does nothing if either the formation function or its window is unavailable.
    if (ZRN_Window* window = formation ? formation->createTeamSetting(this) : nullptr)
        pushWindow(window);
}

// Several messages arrive here that the popup did not ask for itself, so each branch has to cope
// with a missing row or record.
void ZRN_AbsolvedLayerDungeon::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    if (!body)
        return;
    switch (number)
    {
    case ZRN_FunctionAbsolved::kFightReply:
    {
        // Only peeks at the result: the read position is put back, so the buffer is left as it was
        // found for whoever reads the reply in full. A reply too short to hold the byte does not
        // close the popup.
        const uint32_t position = body->getReadPosition();
        uint8_t result = 0;
        const bool read = body->readU8(result);
        body->setReadPosition(position);
        if (read && result == 1)
            popWindow();
        break;
    }
    case ZRN_FunctionAbsolved::kSweepReply:
        recvOnkeySweep(body);
        break;
    case ZRN_FunctionAbsolved::kResetReply:
        recvDungeonReset(body);
        break;
    case ZRN_FunctionAbsolved::kChapterReply:
        // Looks the record up again by the row's id instead of relying on the plain pointer held
        // so far. The lookup may also supply a record where there was none, which is why the whole
        // window is redrawn.
        if (m_pRow && ZRN_FunctionAbsolved::getInstance())
            m_pRecord = ZRN_FunctionAbsolved::getInstance()->queryDungeonByID(m_pRow->getId());
        dirtyWindow();
        break;
    case kEnergyPush:
    case kItemUseReply:
        // Neither message changes the row, so redrawing the record's part is enough.
        updateDungeonInfo();
        break;
    default:
        break;
    }
}

// Handles the sweep reply: a status byte, followed on success by the rounds and the bonus. Both
// are kept in members because the result popup uses them after this method has returned.
void ZRN_AbsolvedLayerDungeon::recvOnkeySweep(ZRN_MsgBuffer* body)
{
    // Comes before the body is checked, so even an incomplete reply ends the loading display.
    removeLoading();
    ZRN_MsgFieldReader reader(*body);
    const uint8_t status = reader.u8();
    if (!reader.isComplete())
        return;
    if (status != 1)
    {
        // The bounds test keeps a status above 7 from reading past the table; it gets an empty
        // text.
        showMessage(status < std::size(kSweepTexts) ? kSweepTexts[status] : "");
        return;
    }
    ZRN_OnekeySweepData data;
    data.readMsgBuffer(*body);
    data.getRewardData(m_vSweepRounds);
    // The bonus is held back until onOnekeySweepComplate, which shows it in a popup of its own.
    m_vSweepBonus = data.getBonus();

    ZRN_RewardLayerShow* show = ZRN_RewardLayerShow::create();
    if (show)
    {
        show->setTitle("扫荡");
        show->setControlButtonText("扫荡中");
        show->setShowDuration(0.1f);
        show->setOnekeySweepResult();
        // Hidden until the completion callback turns it visible again.
        show->visibleContent(false);
        // The list is the popup's child: it never outlives the popup.
        show->setComplateCallBack([this](ZRN_RewardLayerShow* done) { onOnekeySweepComplate(done); });
        // The rounds must already be stored at this point, since the table methods below read
        // m_vSweepRounds for the number, size and content of the cells.
        show->setDataSource(static_cast<engine::TableViewDataSource*>(this));
        pushWindow(show);
    }
    // Also runs when the result popup could not be created, so this window is redrawn after every
    // successful sweep.
    dirtyWindow();
}

// Turns the finished result popup into the starting point for the next step: its buttons are set
// by the attempts and energy that remain now, then the bonus is shown on top.
void ZRN_AbsolvedLayerDungeon::onOnekeySweepComplate(ZRN_RewardLayerShow* show)
{
    if (!show)
        return;
    show->visibleContent(true);
    if (!m_pRecord || !m_pRow)
        show->setControlButtonText("扫荡完成");
    else if (m_pRecord->getLeftTimes() == 0)
    {
        show->setControlButtonText("重置");
        show->setConfirmCallBack([this](engine::Ref*) { onGotoReset(); });
    }
    else
    {
        // Worked out anew, because the sweep may have changed both energy and attempts. With
        // energy 12, cost 6 and 4 attempts left, the buttons offer 2 rounds or 1.
        const uint16_t count = sweepCount(ZRN_RoleData::getInstance()->getEnergy(), m_pRow->getCostEnergy(),
                                          m_pRecord->getLeftTimes());
        if (count <= 1)
        {
            show->setControlButtonText("扫荡1次");
            show->setConfirmCallBack([this](engine::Ref*) { onGotoSweep(1); });
        }
        else
        {
            const std::string many = formatString("扫荡%d次", count);
            show->setShowTwoButtonAndSetText(many.c_str(), "扫荡1次");
            // kMaxSweep stands for "as many as possible" here: onGotoSweep repeats its checks and
            // computes the real count at the time of the click.
            show->setLeftCallBack([this](engine::Ref*) { onGotoSweep(kMaxSweep); });
            show->setRightCallBack([this](engine::Ref*) { onGotoSweep(1); });
        }
    }
    // The bonus rewards of the sweep come after its rounds.
    ZRN_LayerIconRewardMore* more = ZRN_LayerIconRewardMore::createWithGivenRewards(m_vSweepBonus);
    // Emptied so that a later completion does not show the same bonus again.
    m_vSweepBonus.clear();
    if (more)
    {
        more->setTitle("天降奇遇");
        pushDetailWindow(more);
    }
}

// Handles the reset reply. Result 1 redraws, 6 offers the pay shop, the other results in the table
// show their text, and anything from 7 up is ignored.
void ZRN_AbsolvedLayerDungeon::recvDungeonReset(ZRN_MsgBuffer* body)
{
    removeLoading();
    ZRN_MsgFieldReader reader(*body);
    const uint8_t result = reader.u8();
    if (!reader.isComplete())
        return;
    if (result == 1)
        updateDungeonInfo();
    else if (result == 6)
    {
        engine::RefPtr<ZRN_AbsolvedLayerDungeon> self(this);
        // The first button has no callback, so cancelling just ends the dialogue. The second one
        // needs the popup as an argument for the pay shop, hence the counted reference.
        showMessage("元宝不足", "重置元宝不足，是否进行重置?", "取消", "确定", nullptr,
                    [self](ZRN_LayerDialogMessage*) { ZRN_RechargeSystem::getInstance()->enterPayShop(self.get()); });
    }
    else if (result < std::size(kResetTexts))
        showMessage(kResetTexts[result]);
}

ZRN_RewardInfo* ZRN_AbsolvedLayerDungeon::roundAt(ssize_t index) const
{
    const auto rounds = static_cast<ssize_t>(m_vSweepRounds.size());
    if (index < 0 || index >= rounds)
        return nullptr;
    // Reverses the order: of 3 stored rounds, cell 0 gets element 2 and cell 2 gets element 0.
    return m_vSweepRounds.at(static_cast<size_t>(rounds - 1 - index));
}

ssize_t ZRN_AbsolvedLayerDungeon::numberOfCellsInTableView(engine::TableView*)
{
    return static_cast<ssize_t>(m_vSweepRounds.size());
}

// Has to use the same icon test as tableCellAtIndex, or a row would get a cell of the other kind's
// size. An index outside the list gets the plain size.
engine::Size ZRN_AbsolvedLayerDungeon::tableCellSizeForIndex(engine::TableView*, ssize_t index)
{
    const ZRN_RewardInfo* round = roundAt(index);
    return round && round->getHasIconReward() ? ZRN_OnekeyNodeSaodangReward::getNodeSize()
                                              : ZRN_OnekeyNodeSaodang::getNodeSize();
}

engine::TableViewCell* ZRN_AbsolvedLayerDungeon::tableCellAtIndex(engine::TableView* table, ssize_t index)
{
    engine::TableViewCell* cell = table->dequeueCell();
    // A recycled cell still carries the row of its former index, which has to go before a new one
    // is added.
    if (cell)
        cell->removeAllChildren();
    else
        cell = engine::TableViewCell::create();
    ZRN_RewardInfo* round = roundAt(index);
    // For an index outside the list the cell is returned empty, not null.
    if (!round)
        return cell;
    const bool icons = round->getHasIconReward();
    ZRN_OnekeyNodeSaodang* row =
        icons ? ZRN_OnekeyNodeSaodangReward::create() : ZRN_OnekeyNodeSaodang::create();
    if (row)
    {
        const engine::Size size = tableCellSizeForIndex(table, index);
        // The number shown matches the reversed order of roundAt: with 5 rounds, cell 0 is
        // labelled 5 and cell 4 is labelled 1.
        row->setData(round, static_cast<int>(m_vSweepRounds.size() - static_cast<size_t>(index)));
        row->setPosition(size.width / 2, size.height / 2);
        cell->addChild(row);
    }
    return cell;
}
