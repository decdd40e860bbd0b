/*
 * Builds the stage and box nodes of the road map and keeps their look in step with the controller.
 * SetProcess must come after the layout is loaded, since addNodes hangs the nodes in the holders
 * that doAssignCCBMember collected; onResetWnd later finds them again by tag. One refresh walks
 * the road in stage and box pairs, carrying the outcome of each stage over to the box behind it.
 * Without a live controller both building and refreshing do nothing.
 */
#include "adventure/ZRN_TrainerRoadLayerMap.h"

#include <cstdio>

#include "adventure/ZRN_FunctionTrainerRoad.h"
#include "adventure/ZRN_TrainerRoadConfigure.h"
#include "adventure/ZRN_TrainerRoadNodeBox.h"
#include "adventure/ZRN_TrainerRoadNodePass.h"
#include "player/ZRN_TutorialSystem.h"

namespace
{
// How a stage stands to the controller's current one. Passed and Ahead settle the box behind the
// stage alone; for Current the controller's status decides.
enum class Outcome
{
    Current,
    Passed,
    Ahead,
};
} // namespace

ZRN_TrainerRoadLayerMap::ZRN_TrainerRoadLayerMap(ZRN_FunctionTrainerRoad* road) : m_pRoad(road)
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerNone;
}

ZRN_TrainerRoadLayerMap::~ZRN_TrainerRoadLayerMap() = default;

ZRN_TrainerRoadLayerMap* ZRN_TrainerRoadLayerMap::create(ZRN_FunctionTrainerRoad* road)
{
    return initialised(new ZRN_TrainerRoadLayerMap(road));
}

// The kept pointer is compared with the live instance and not dereferenced, so a deleted
// controller gives null. Callers must test the result.
ZRN_FunctionTrainerRoad* ZRN_TrainerRoadLayerMap::road() const
{
    // The manager deletes its controllers at logout.
    return m_pRoad && ZRN_FunctionTrainerRoad::getInstance() == m_pRoad ? m_pRoad : nullptr;
}

bool ZRN_TrainerRoadLayerMap::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeSize);
    // Box names count from 1 but the array from 0: "D1" goes to m_pBoxHolders[0], "D15" to
    // m_pBoxHolders[14]. The longest name needs four bytes with its terminator.
    char holder[8];
    for (int i = 0; i < kHolders; ++i)
    {
        std::snprintf(holder, sizeof(holder), "B%d", i);
        if (std::strcmp(name, holder) == 0)
            return assignMember(m_pStageHolders[i], node, name, __FILE__, __func__, __LINE__);
        std::snprintf(holder, sizeof(holder), "D%d", i + 1);
        if (std::strcmp(name, holder) == 0)
            return assignMember(m_pBoxHolders[i], node, name, __FILE__, __func__, __LINE__);
    }
    return false;
}

void ZRN_TrainerRoadLayerMap::onFinishedInitialize()
{
    m_nClickIndex = ZRN_Singleton<ZRN_TutorialSystem>::getInstance()->getClickIndex();
}

void ZRN_TrainerRoadLayerMap::SetProcess(ZRN_TrainerRoadProcess* process)
{
    // Stored before addNodes, which hands this pointer to each node it places.
    m_pProcess = process;
    addNodes();
}

void ZRN_TrainerRoadLayerMap::addNodes()
{
    ZRN_FunctionTrainerRoad* function = road();
    if (!function)
        return;
    const ZRN_TrainerRoadConfigure* table = ZRN_TrainerRoadConfigure::getInstance();
    // The shorter of holders and table ends the loop: 20 table entries fill 15 holders, 6 leave
    // nine empty.
    for (int i = 0; i < kHolders && static_cast<size_t>(i) < table->getDungeons().size(); ++i)
    {
        ZRN_TrainerRoadNodePass* node = ZRN_TrainerRoadNodePass::create(table->getDungeons().at(static_cast<size_t>(i)));
        if (!node || !m_pStageHolders[i])
            continue;
        node->setProcess(m_pProcess);
        node->setHeadList(function->getHeadByIndex(static_cast<uint16_t>(i)));
        m_pStageHolders[i]->addChild(node, 0, kNodeTag);
    }
    for (int j = 0; j < kHolders && static_cast<size_t>(j) < table->getBox().size(); ++j)
    {
        ZRN_TrainerRoadNodeBox* node = ZRN_TrainerRoadNodeBox::create(table->getBox().at(static_cast<size_t>(j)));
        if (!node || !m_pBoxHolders[j])
            continue;
        node->setProcess(m_pProcess);
        m_pBoxHolders[j]->addChild(node, 0, kNodeTag);
    }
}

ZRN_TrainerRoadNodePass* ZRN_TrainerRoadLayerMap::getStageNode(int index) const
{
    if (index < 0 || index >= kHolders || !m_pStageHolders[index])
        return nullptr;
    return dynamic_cast<ZRN_TrainerRoadNodePass*>(m_pStageHolders[index]->getChildByTag(kNodeTag));
}

ZRN_TrainerRoadNodeBox* ZRN_TrainerRoadLayerMap::getBoxNode(int index) const
{
    if (index < 0 || index >= kHolders || !m_pBoxHolders[index])
        return nullptr;
    return dynamic_cast<ZRN_TrainerRoadNodeBox*>(m_pBoxHolders[index]->getChildByTag(kNodeTag));
}

void ZRN_TrainerRoadLayerMap::onResetWnd()
{
    ZRN_FunctionTrainerRoad* function = road();
    if (!function)
        return;
    const uint16_t current = function->getCurID();
    const uint8_t status = function->getStatus();
    // Counts the nodes that exist, in road order, to match the guide's index. With all nodes
    // present stage 0 is 0, box 0 is 1 and stage 1 is 2, so index 3 picks box 1; -1 matches
    // nothing.
    int visited = 0;
    Outcome outcome = Outcome::Current;
    for (int j = 0; j < kHolders; ++j)
    {
        if (ZRN_TrainerRoadNodePass* stage = getStageNode(j))
        {
            const uint16_t id = stage->getDungeonId();
            // Ids are compared as numbers, so they must rise along the road. With current id 3,
            // stages 1 and 2 are passed and stage 4 is ahead.
            if (id == current)
            {
                stage->setStatus(static_cast<ERoadDungeonStatus>(status), status == ZRN_FunctionTrainerRoad::kStatusOpen, j);
                // The active node changes only here and at an openable box below; when neither
                // applies, the earlier one stays.
                if (status == ZRN_FunctionTrainerRoad::kStatusOpen)
                    m_pActiveNode = stage;
                outcome = Outcome::Current;
            }
            else if (id < current)
            {
                stage->setStatus(ERoadDungeonPassed, false, j);
                outcome = Outcome::Passed;
            }
            else
            {
                stage->setStatus(ERoadDungeonNotPassed, false, j);
                outcome = Outcome::Ahead;
            }
            stage->setHeadList(function->getHeadByIndex(static_cast<uint16_t>(j)));
            if (visited == m_nClickIndex)
                stage->raiseTutroialNodes();
            ++visited;
        }
        // Uses the outcome left by the stage of the same index. At the current stage the box is
        // locked while the stage is open, claimed once the status is complete, and openable in
        // between.
        if (ZRN_TrainerRoadNodeBox* box = getBoxNode(j))
        {
            if (outcome == Outcome::Passed)
                box->setStatus(ERoadBoxClaimed);
            else if (outcome == Outcome::Ahead)
                box->setStatus(ERoadBoxLocked);
            else if (status == ZRN_FunctionTrainerRoad::kStatusOpen)
                box->setStatus(ERoadBoxLocked);
            else if (status == ZRN_FunctionTrainerRoad::kStatusComplete)
                box->setStatus(ERoadBoxClaimed);
            else
            {
                box->setStatus(ERoadBoxOpenable);
                m_pActiveNode = box;
            }
            if (visited == m_nClickIndex)
                box->raiseTutroialNodes();
            ++visited;
        }
    }
}
