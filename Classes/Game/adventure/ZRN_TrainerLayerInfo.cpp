/*
 * Shows who holds a stage and lets the player challenge them. setData stores the stage and calls
 * onResetWnd, which chooses between the opponent kept by the trainer road function and the stage's
 * own team, then fills the six nodes through SetMonstIcon. The challenge button only hands the
 * stage to the callback given by the owner; the window sends no request itself and waits for the
 * fight reply to close.
 */
#include "adventure/ZRN_TrainerLayerInfo.h"

#include <cstring>

#include "adventure/ZRN_FunctionTrainerRoad.h"
#include "adventure/ZRN_TrainerRoadDungeon.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_IconNodeBase.h"
#include "framework/windows/ZRN_NodeIconUnit.h"
#include "partners/ZRN_FunctionFormation.h"
#include "ui/Label.h"

namespace
{
const char* const kPositionNodes[] = {"m_pNode0", "m_pNode1", "m_pNode2", "m_pNode3", "m_pNode4", "m_pNode5"};
} // namespace

ZRN_TrainerLayerInfo::ZRN_TrainerLayerInfo()
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerFullScreen;
    msgRegister(ZRN_FunctionTrainerRoad::kFightReply);
}

ZRN_TrainerLayerInfo::~ZRN_TrainerLayerInfo() = default;

ZRN_TrainerLayerInfo* ZRN_TrainerLayerInfo::create()
{
    return initialised(new ZRN_TrainerLayerInfo());
}

bool ZRN_TrainerLayerInfo::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    // The nodes are matched by table index, so kPositionNodes must keep m_pNode0 to m_pNode5 in
    // order and stay as long as kPositions.
    for (int i = 0; i < kPositions; ++i)
        if (std::strcmp(name, kPositionNodes[i]) == 0)
            return assignMember(m_pNode[i], node, name, __FILE__, __func__, __LINE__);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelName);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelPower);
    return false;
}

engine::MenuHandler ZRN_TrainerLayerInfo::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_TrainerLayerInfo, onCloseClicked);
    ZRN_RESOLVE_MENU(name, ZRN_TrainerLayerInfo, onAdjustFormationClicked);
    return nullptr;
}

engine::ControlHandler ZRN_TrainerLayerInfo::onResolveCCBCCControlSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_TrainerLayerInfo, onChallengeClicked);
    return nullptr;
}

void ZRN_TrainerLayerInfo::onFinishedInitialize()
{
    NSGameHelper::setLabelOutLineColor(m_pLabelName.get(), 1, 2);
}

engine::Node* ZRN_TrainerLayerInfo::getPositionNode(int index) const
{
    return index >= 0 && index < kPositions ? m_pNode[index].get() : nullptr;
}

void ZRN_TrainerLayerInfo::setData(ZRN_TrainerRoadDungeon* stage)
{
    m_pStage = stage;
    onResetWnd();
}

void ZRN_TrainerLayerInfo::onResetWnd()
{
    auto* road = dynamic_cast<ZRN_FunctionTrainerRoad*>(
        ZRN_FunctionManager::getInstance()->getFunctionByType(ZRN_FunctionTrainerRoad::kFunctionType));
    const ZRN_TrainerRoadFightInfo* opponent = road ? road->getFightInfo() : nullptr;
    // Without opponent data nothing is touched: the old icons and texts stay until a later
    // refresh.
    if (!opponent)
        return;
    for (const auto& node : m_pNode)
        if (node)
            node->removeAllChildren();
    if (opponent->getResult() == 1)
    {
        if (m_pLabelName)
            m_pLabelName->setString(opponent->getTargetRoleName());
        // Positions in the opponent's team count from 1 and nodes from 0: position 1 fills
        // m_pNode[0], 6 fills m_pNode[5], while 0 or 7 is skipped.
        for (const auto& [position, partner] : opponent->getPosVector())
            if (position >= 1 && position <= kPositions)
                SetMonstIcon(partner, m_pNode[position - 1].get());
    }
    else if (m_pStage)
    {
        if (m_pLabelName)
            m_pLabelName->setString(m_pStage->getName());
        for (uint8_t index = 0; index < kPositions; ++index)
            SetMonstIcon(m_pStage->getMonsterByPos(index), m_pNode[index].get());
    }
    // The power comes from the opponent record in both cases, even when the name and team are the
    // stage's.
    if (m_pLabelPower)
        m_pLabelPower->setString(formatString("%u", static_cast<unsigned>(opponent->getFightPower())));
}

// Adds the icon beside whatever the node holds; onResetWnd empties the nodes first, so a refresh
// does not stack icons.
void ZRN_TrainerLayerInfo::SetMonstIcon(uint16_t partnerId, engine::Node* node)
{
    if (partnerId == 0 || !node)
        return;
    ZRN_NodeIconUnit* icon = ZRN_NodeIconUnit::createByTid(partnerId, ZRN_NodeIconUnit::kKindPartner);
    if (!icon)
        return;
    icon->setNameText("");
    // Tip and touch are both turned off, which leaves the icon as a mere picture.
    icon->enableTip(false);
    if (ZRN_IconNodeBase* picture = icon->getNodeIcon())
        picture->setTouchEnableEx(false);
    node->addChild(icon);
}

void ZRN_TrainerLayerInfo::onChallengeClicked(engine::Ref*, engine::ControlEvent)
{
    if (m_challengeCallback && m_pStage)
        m_challengeCallback(m_pStage);
}

void ZRN_TrainerLayerInfo::onCloseClicked(engine::Ref*)
{
    popWindow();
}

void ZRN_TrainerLayerInfo::onAdjustFormationClicked(engine::Ref*)
{
    ZRN_FunctionFormation* formation = ZRN_FunctionFormation::getInstance();
    if (ZRN_Window* setting = formation ? formation->createTeamSetting(this) : nullptr)
        pushWindow(setting);
}

void ZRN_TrainerLayerInfo::onMsgDeliver(int number, ZRN_MsgBuffer*)
{
    // A fight reply closes the window whatever its result, as the body is not read; without a
    // parent there is nothing to pop.
    if (number == ZRN_FunctionTrainerRoad::kFightReply && getParent())
        popWindow();
}
