/*
 * Shows one way of obtaining an item and jumps to it on a click. Setting the way refreshes the
 * row, which writes the texts and picture and then works out whether the go button is open. The
 * gate depends on the function: campaign ways are judged by dungeon, mode and progress, others by
 * a level limit. The display and gate helpers are static and take their widgets as arguments, so
 * other views can use them without a row. The same campaign entry record serves both the gate and
 * the jump.
 */
#include "items/ZRN_ItemNodeCollect.h"

#include "adventure/ZRN_AbsolvedEntry.h"
#include "adventure/ZRN_BattleProgress.h"
#include "adventure/ZRN_FunctionAbsolved.h"
#include "framework/app/ZRN_SceneMain.h"
#include "framework/functions/ZRN_FunctionConfigure.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/functions/ZRN_GameController.h"
#include "framework/windows/NSGameHelper.h"
#include "items/ZRN_CollectionInfo.h"
#include "items/ZRN_ItemCollection.h"
#include "player/ZRN_RoleData.h"
#include "sprites/Sprite.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"

using namespace engine;

namespace
{
const char* layoutOf(int enterType)
{
    return enterType == 0 ? "res/debris_node_collect.ccbi" : "res/activity_festival_node.ccbi";
}

// The go button shows from the level on; below it the limit label names the level.
void showLevelGate(uint16_t level, Node* goButton, Label* limit)
{
    // The level itself is enough: for 30, a player at 30 sees the button and an empty label, while
    // one at 29 sees the label with 30 in it.
    const bool open = ZRN_RoleData::getInstance()->getLevel() >= level;
    if (goButton)
        goButton->setVisible(open);
    if (limit)
        limit->setString(open ? "" : ZRN_ResWindow::formatString("%d级开启", level));
}
} // namespace

ZRN_ItemNodeCollect::ZRN_ItemNodeCollect(int enterType)
    : m_nEnterType(enterType)
{
    m_szResPath = layoutOf(enterType);
}

ZRN_ItemNodeCollect::~ZRN_ItemNodeCollect() = default;

ZRN_ItemNodeCollect* ZRN_ItemNodeCollect::create(int enterType)
{
    return initialised(new (std::nothrow) ZRN_ItemNodeCollect(enterType));
}

Size ZRN_ItemNodeCollect::getNodeSize(int enterType)
{
    // Only the last measured type is cached: calls with 0, 0, 1 build two rows, and going back to
    // 0 builds another. The type is recorded only after a successful measurement, so a failed one
    // is tried again on the next call.
    static int s_nMeasuredType = -1;
    static Size s_size(-1, -1);
    if (enterType != s_nMeasuredType)
    {
        RefPtr<ZRN_ItemNodeCollect> row(create(enterType));
        if (row && row->m_pNodeSize)
        {
            s_size = row->m_pNodeSize->getContentSize();
            s_nMeasuredType = enterType;
        }
    }
    return s_size;
}

void ZRN_ItemNodeCollect::setTargetCollectPlace(std::shared_ptr<ZRN_CollectionInfo> way)
{
    // A null way is stored, but onResetWnd then leaves the widgets as they are.
    m_pWay = std::move(way);
    onResetWnd();
}

// Defined here because converting the control button to Node needs its full type, which the header
// only forward-declares.
Node* ZRN_ItemNodeCollect::getGoButton() const
{
    return m_pBtnGoto.get();
}

void ZRN_ItemNodeCollect::showGate(const ZRN_CollectionInfo& way, Node* goButton, Label* limit)
{
    const int function = way.getFunctionID();
    const uint32_t dungeon = way.getDungeonID();
    // The cases run from general to specific, and each one returns. Dungeon values 0 and 1 must be
    // handled before the progress check, since they stand for modes and not for real dungeon ids.
    if (function != kCampaignFunction)
    {
        showLevelGate(ZRN_FunctionConfigure::getInstance()->getFunctionLimitLevel(function), goButton, limit);
        return;
    }
    // Mode 0 has no level condition, so the button is open to everyone.
    if (dungeon == 0)
    {
        if (goButton)
            goButton->setVisible(true);
        if (limit)
            limit->setString("");
        return;
    }
    const uint16_t hardLevel = ZRN_GameController::getInstance()->getAbsolvedHardLv();
    if (dungeon == 1)
    {
        showLevelGate(hardLevel, goButton, limit);
        return;
    }
    // A dungeon of the difficult mode is closed while the mode is: its first dungeon counts as
    // reached from the start, and the jump would open an empty mode.
    if (campaignEntryOfDungeon(dungeon).defaultType == 1 && ZRN_RoleData::getInstance()->getLevel() < hardLevel)
    {
        showLevelGate(hardLevel, goButton, limit);
        return;
    }
    const ZRN_FunctionAbsolved* campaign = ZRN_FunctionAbsolved::getInstance();
    const int mode = ZRN_FunctionAbsolved::getTypeByChapterID(ZRN_FunctionAbsolved::getChapterIDByDungeonId(dungeon));
    // The mode is tested before the cast because a negative value would turn into a large uint8_t.
    // Without a campaign or its progress the function returns and both widgets keep their state.
    const ZRN_BattleProgress* progress =
        campaign && mode >= 0 ? campaign->getBattleProgress(static_cast<uint8_t>(mode)) : nullptr;
    if (!progress)
        return;
    // The comparison relies on dungeon ids rising with progress within a mode: with progress at
    // 1050, dungeon 1050 counts as reached and 1051 does not.
    const bool reached = progress->getDungeonID() >= dungeon;
    if (goButton)
        goButton->setVisible(reached);
    if (limit)
        limit->setVisible(!reached);
}

ZRN_AbsolvedEntry ZRN_ItemNodeCollect::campaignEntry(const ZRN_CollectionInfo& way)
{
    return campaignEntryOfDungeon(way.getDungeonID());
}

ZRN_AbsolvedEntry ZRN_ItemNodeCollect::campaignEntryOfDungeon(uint32_t dungeon)
{
    ZRN_AbsolvedEntry entry;
    if (dungeon > 1)
    {
        entry.chapter = ZRN_FunctionAbsolved::getChapterIDByDungeonId(dungeon);
        // The hundreds of the chapter give the mode: chapter 103 yields 0 and chapter 205 yields
        // 1. Chapters must be 100 or above, as a smaller one would wrap to 255.
        entry.defaultType = static_cast<uint8_t>(entry.chapter / 100 - 1);
        entry.dungeon = dungeon;
    }
    else
        entry.defaultType = static_cast<uint8_t>(dungeon);
    return entry;
}

void ZRN_ItemNodeCollect::onResetWnd()
{
    if (m_pWay)
        showWay(*m_pWay, m_pSprIcon.get(), m_pLabelName.get(), m_pLabelDes.get(), m_pBtnGoto.get(),
                m_pLabelLimit.get());
}

void ZRN_ItemNodeCollect::showWay(const ZRN_CollectionInfo& way, Sprite* icon, Label* name, Label* des,
                                  Node* goButton, Label* limit)
{
    if (name)
        name->setString(way.getName());
    if (des)
        des->setString(way.getDes());
    // The picture is looked up only while the collection exists; otherwise the icon keeps its
    // present frame.
    if (icon && ZRN_ItemCollection::hasInstance())
        NSGameHelper::setSpriteFrame(icon, ZRN_ItemCollection::getInstance()->getProductRes(way.getFunctionID()).c_str());
    showGate(way, goButton, limit);
}

void ZRN_ItemNodeCollect::onEnterClicked(Ref*, ControlEvent)
{
    if (!m_pWay)
        return;
    const int function = m_pWay->getFunctionID();
    // Activities have no jump target here, so the click ends with a message and the detail layer
    // stays open.
    if (function == kActivityFunction)
    {
        showMessage("请关注近期活动");
        return;
    }
    // The jump closes the detail layer, which may hold this row: keep what the jump needs.
    const std::shared_ptr<ZRN_CollectionInfo> way = m_pWay;
    // The entry must be built before the detail layer is closed; from then on only locals are
    // used, because the row itself may be gone.
    ZRN_AbsolvedEntry entry = campaignEntry(*way);
    if (ZRN_SceneMain* scene = ZRN_SceneMain::getCurrentInstance())
        scene->cleanDetailWnd();
    // Only the campaign receives the entry. It points to a local, so it is valid only until this
    // function returns.
    ZRN_FunctionManager::getInstance()->enterFunction(function, nullptr,
                                                      function == kCampaignFunction ? &entry : nullptr, nullptr, true);
}

bool ZRN_ItemNodeCollect::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeSize);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelDes);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelName);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelLimit);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSprIcon);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnGoto);
    return false;
}

ControlHandler ZRN_ItemNodeCollect::onResolveCCBCCControlSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_ItemNodeCollect, onEnterClicked);
    return nullptr;
}
