#include "adventure/ZRN_AbsolvedLayerDungeon.h"

#include <cstring>
#include <string>

#include "adventure/ZRN_Dungeon.h"
#include "adventure/ZRN_FunctionAbsolved.h"
#include "actions/CallFunc.h"
#include "base/RefPtr.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/windows/NSGameHelper.h"
#include "items/ZRN_ItemCollection.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"

namespace
{
const char* const kSlots[] = {"m_pNode0", "m_pNode1", "m_pNode2", "m_pNode3", "m_pNode4", "m_pNode5"};
const char* const kRewards[] = {"m_pNodeReward1", "m_pNodeReward2", "m_pNodeReward3", "m_pNodeReward4"};
const char* const kStars[] = {"m_pNodeStar1", "m_pNodeStar2", "m_pNodeStar3"};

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
}

ZRN_AbsolvedLayerDungeon* ZRN_AbsolvedLayerDungeon::create()
{
    return initialised(new ZRN_AbsolvedLayerDungeon());
}

bool ZRN_AbsolvedLayerDungeon::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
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
    NSGameHelper::setLabelOutLineColor(m_pLabelName.get(), 1, 2);
    msgRegister(ZRN_FunctionAbsolved::kFightReply);
    onResetWnd();
}

void ZRN_AbsolvedLayerDungeon::setData(const Row& row)
{
    if (row == m_pRow)
        return;
    m_pRow = row;
    dirtyWindow();
}

void ZRN_AbsolvedLayerDungeon::setDungeonInfo(ZRN_Dungeon* record)
{
    if (record == m_pRecord)
        return;
    m_pRecord = record;
    updateDungeonInfo();
}

void ZRN_AbsolvedLayerDungeon::onResetWnd()
{
    if (!m_pRow)
        return;
    show(m_pLabelName.get(), m_pRow->getName());
    show(m_pLabelPower.get(), std::to_string(m_pRow->getPower()));
    if (m_pNodeDropItems)
        m_pNodeDropItems->setVisible(!m_pRow->m_vDropItems.empty());
    show(m_pLabelCostEnergy.get(), std::to_string(m_pRow->getCostEnergy()));
    show(m_pLabelExp.get(), std::to_string(m_pRow->getExp()));
    show(m_pLabelCoin.get(), std::to_string(m_pRow->getCoin()));
    show(m_pLabelTimes.get(), std::to_string(m_pRow->getMaxTimes()));
    show(m_pLabelMaxTimes.get(), "/" + std::to_string(m_pRow->getMaxTimes()));
    NSGameHelper::setLabelColor(m_pLabelTimes.get(), NSGameHelper::LABEL_COLOR_DEEPBG_TEXT, 1);
    updateDungeonInfo();
}

void ZRN_AbsolvedLayerDungeon::updateDungeonInfo()
{
    if (!m_pRow || !m_pRecord)
    {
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
    NSGameHelper::setControlButtonTitleAllState(m_pBtnSweep.get(), left > 0 ? "扫荡" : "重置");
}

void ZRN_AbsolvedLayerDungeon::onChallengeClicked(engine::Ref*, engine::ControlEvent)
{
    if (m_challengeCallback)
        m_challengeCallback(m_pRow);
}

void ZRN_AbsolvedLayerDungeon::onSweepClicked(engine::Ref*, engine::ControlEvent)
{
    if (!m_pRecord)
        showMessage("该关卡尚未通关");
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
        engine::RefPtr<ZRN_AbsolvedLayerDungeon> keep(this);
        popWindow();
        ZRN_FunctionManager::getInstance()->enterFunction(back, nullptr, nullptr, nullptr, true);
    }));
}

void ZRN_AbsolvedLayerDungeon::onAdjustFormationClicked(engine::Ref*) {}

void ZRN_AbsolvedLayerDungeon::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    if (number != ZRN_FunctionAbsolved::kFightReply || !body)
        return;
    const uint32_t position = body->getReadPosition();
    uint8_t result = 0;
    const bool read = body->readU8(result);
    body->setReadPosition(position);
    if (read && result == 1)
        popWindow();
}
