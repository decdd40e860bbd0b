/*
 * Shows the campaign's chapter list: a normal and a hard tab, each a scrolling table of chapters
 * up to two past the current one. showMode() fills the table from configuration and progress, and
 * the row callbacks build and update its nodes. A chapter chosen by tap or by an outside entry is
 * checked against progress, then opened from the local record or after a fetched reply. Both ways
 * meet in enterChapter(), which queues the swap of this window for the chapter map. The tab and
 * scroll offsets are kept in the campaign controller, so a later list window can take them up.
 */
#include "adventure/ZRN_AdventureLayerMain.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <list>

#include "actions/CallFunc.h"
#include "adventure/ZRN_AdvantureConfigure.h"
#include "adventure/ZRN_AdventureLayerChapter.h"
#include "adventure/ZRN_AdventureNodeChapter.h"
#include "adventure/ZRN_FunctionAbsolved.h"
#include "adventure/ZRN_TableView.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/functions/ZRN_FunctionWindowHost.h"
#include "framework/functions/ZRN_GameController.h"
#include "framework/windows/NSGameHelper.h"
#include "player/ZRN_RoleData.h"
#include "player/ZRN_RoleLayerDetail2.h"
#include "player/ZRN_TutorialSystem.h"
#include "sprites/Sprite.h"
#include "ui/ControlButton.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"
#include "ui/TableViewCell.h"

namespace
{
constexpr int kLoadingSeconds = 15;

ZRN_AdventureNodeChapter* chapterNodeOf(engine::TableViewCell* cell)
{
    // The cast also gives null for the plain node that onCreateChapter() returns as a fallback, so
    // touches on such a row do nothing.
    return cell ? dynamic_cast<ZRN_AdventureNodeChapter*>(cell->getChildByTag(ZRN_AdventureLayerMain::kCellTag))
                : nullptr;
}
} // namespace

ZRN_AdventureLayerMain::ZRN_AdventureLayerMain()
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerAllButBottom;
    for (int number : {ZRN_FunctionAbsolved::kFightReply, ZRN_FunctionAbsolved::kChestReply,
                       ZRN_FunctionAbsolved::kProgressReply, ZRN_FunctionAbsolved::kSweepReply, 10107,
                       ZRN_FunctionAbsolved::kChapterReply})
        msgRegister(number);
}

ZRN_AdventureLayerMain::~ZRN_AdventureLayerMain()
{
    // The table holds plain pointers to m_dataSource and to this window, and its parent node may
    // keep it alive after they are gone.
    if (m_pTableView)
    {
        m_pTableView->setDataSource(nullptr);
        m_pTableView->setDelegate(nullptr);
    }
}

ZRN_AdventureLayerMain* ZRN_AdventureLayerMain::create(ZRN_FunctionAbsolved* function)
{
    auto* window = new ZRN_AdventureLayerMain();
    // Set before initialisation, because onFinishedInitialize() reads the default tab and the
    // reward marks through campaign().
    window->setFunctionInterface(function);
    return initialised(window);
}

bool ZRN_AdventureLayerMain::setFunctionInterface(ZRN_Function* function)
{
    m_pFunction = dynamic_cast<ZRN_FunctionAbsolved*>(function);
    return ZRN_FunctionWindow::setFunctionInterface(function);
}

ZRN_FunctionAbsolved* ZRN_AdventureLayerMain::campaign() const
{
    // The manager deletes its controllers at logout.
    return m_pFunction && ZRN_FunctionAbsolved::getInstance() == m_pFunction ? m_pFunction : nullptr;
}

bool ZRN_AdventureLayerMain::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(name, node, m_pMenuRoot);
    ZRN_ASSIGN_MEMBER(name, node, m_pBtnNormal);
    ZRN_ASSIGN_MEMBER(name, node, m_pBtnHard);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeContainer);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeExploreNormal);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeExploreHard);
    ZRN_ASSIGN_MEMBER(name, node, m_pSprNormal);
    ZRN_ASSIGN_MEMBER(name, node, m_pSprHard);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeActive1);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeActive2);
    return false;
}

engine::ControlHandler ZRN_AdventureLayerMain::onResolveCCBCCControlSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_AdventureLayerMain, onNormalClicked);
    ZRN_RESOLVE_CONTROL(name, ZRN_AdventureLayerMain, onHardClicked);
    return nullptr;
}

void ZRN_AdventureLayerMain::onFinishedInitialize()
{
    if (ZRN_RoleLayerDetail2* strip = ZRN_RoleLayerDetail2::create())
        pushWindow(strip);
    if (m_pMenuRoot)
        m_pMenuRoot->setTouchesSwallows(true);
    // The cell size, data source and click index are set before the table is made and the first
    // tab is shown, since filling the rows uses all of them.
    m_cellSize = ZRN_AdventureNodeChapter::getNodeSize();
    m_dataSource.m_nUnitTag = kCellTag;
    m_dataSource.setUnitProc(nullptr, [this](Chapter& chapter, int index) { return onCreateChapter(chapter, index); },
                             [this](engine::Node* node, Chapter& chapter, int index) {
                                 onResetChapter(node, chapter, index);
                             });
    m_dataSource.setReverse(false);
    m_dataSource.setUnitSize(m_cellSize);
    m_nClickIndex = ZRN_Singleton<ZRN_TutorialSystem>::getInstance()->getClickIndex();
    if (m_pNodeContainer)
    {
        NSGameHelper::adjustScrollNode(m_pNodeContainer.get(), 1);
        m_pTableView = ZRN_TableView::create(&m_dataSource, m_pNodeContainer->getContentSize());
        if (m_pTableView)
        {
            m_pTableView->setDirection(engine::ScrollView::Direction::Vertical);
            m_pTableView->setDelegate(this);
            m_pNodeContainer->addChild(m_pTableView.get());
        }
    }
    // The remembered tab is opened through its click handler, so the level gate applies to the
    // hard tab here too. Without a controller the normal tab is chosen.
    ZRN_FunctionAbsolved* function = campaign();
    if (function && function->getDefaultType() != 0)
        onHardClicked(nullptr, engine::ControlEvent::TouchUpInside);
    else
        onNormalClicked(nullptr, engine::ControlEvent::TouchUpInside);
    if (m_pNodeActive1)
        m_pNodeActive1->setVisible(function && function->haveRewardUnGet(0));
    if (m_pNodeActive2)
        m_pNodeActive2->setVisible(function && function->haveRewardUnGet(1));
}

void ZRN_AdventureLayerMain::onNormalClicked(engine::Ref*, engine::ControlEvent)
{
    showMode(0);
}

void ZRN_AdventureLayerMain::onHardClicked(engine::Ref*, engine::ControlEvent)
{
    const uint16_t gate = ZRN_GameController::getInstance()->getAbsolvedHardLv();
    // The gate level itself is enough: with a gate of 30, level 29 gets the message and level 30
    // opens the tab.
    if (ZRN_RoleData::getInstance()->getLevel() < gate)
    {
        showMessage(formatString("%d级开启困难难度副本，大侠快去提升等级吧！", gate));
        return;
    }
    showMode(1);
}

// Switches to tab 0 (normal) or 1 (hard), rebuilds the rows and restores the scroll position.
// Without progress for that tab the list is left empty.
void ZRN_AdventureLayerMain::showMode(int index)
{
    const bool hard = index == 1;
    engine::RefPtr<engine::Node>& effect = hard ? m_pEffectHard : m_pEffectNormal;
    engine::Node* holder = hard ? m_pNodeExploreHard.get() : m_pNodeExploreNormal.get();
    // Each tab's effect is loaded when the tab is first shown and then kept, so switching back
    // only changes its holder's visibility.
    if (!effect && holder)
    {
        effect = loadSingleCcb(kTabEffect, nullptr);
        if (effect)
            holder->addChild(effect.get());
    }
    if (m_pNodeExploreNormal)
        m_pNodeExploreNormal->setVisible(!hard);
    if (m_pNodeExploreHard)
        m_pNodeExploreHard->setVisible(hard);
    // The button of the open tab is disabled, leaving only the other one to tap.
    if (m_pBtnNormal)
        m_pBtnNormal->setEnabled(hard);
    if (m_pBtnHard)
        m_pBtnHard->setEnabled(!hard);
    if (m_pSprNormal)
        m_pSprNormal->setVisible(!hard);
    if (m_pSprHard)
        m_pSprHard->setVisible(hard);
    ZRN_FunctionAbsolved* function = campaign();
    if (function)
        function->setDefaultType(index);

    const ZRN_AdvantureConfigure::Chapters chapters = ZRN_AdvantureConfigure::getInstance()->getChapterListByType(index);
    // Progress is looked up by chapter type, which is one above the tab index: tab 0 asks for type
    // 1, tab 1 for type 2.
    m_pProgress = function ? function->getBattleProgress(static_cast<uint8_t>(index + 1)) : nullptr;
    std::list<Chapter> shown;
    int focus = 0;
    if (m_pProgress)
    {
        for (size_t i = 0; i < chapters.size(); ++i)
        {
            // Two chapters beyond the current one are listed as a preview. With ids 1 to 10 and
            // current chapter 5, rows 1 to 7 are shown and focus becomes 4, the zero-based index
            // of chapter 5.
            if (chapters[i]->getId() <= m_pProgress->getChapterID() + 2)
                shown.push_back(chapters[i]);
            if (chapters[i]->getId() == m_pProgress->getChapterID())
                focus = static_cast<int>(i);
        }
    }
    m_dataSource.setGroupData(shown);
    if (!m_pTableView)
        return;
    m_pTableView->reloadData();

    const engine::Vec2 saved = function ? (hard ? function->getHardOffset() : function->getNormalOffset())
                                        : engine::Vec2(ZRN_FunctionAbsolved::kUnsetOffset, 0.f);
    // A negative x means that no offset was stored for this tab, so one is worked out from the
    // current chapter. This comes after reloadData() because it needs the height of the new
    // content.
    if (saved.x < 0)
    {
        const float viewHeight = m_pTableView->getViewSize().height;
        const float contentHeight = m_pTableView->getContainer()->getContentSize().height;
        float y = -focus * m_cellSize.height;
        // Half a cell is given back so that part of the neighbouring row stays in view; the first
        // row has none before it.
        if (focus > 0)
            y += m_cellSize.height * 0.5f;
        // The lower bound stops the list from scrolling past its end. With focus 4, cells 200
        // high, content 1400 and a view of 900, y is -700 but the bound is -500, so -500 is used.
        const engine::Vec2 offset(0.f, std::max(viewHeight - contentHeight, y));
        m_pTableView->setContentOffset(offset, false);
        if (hard && function)
            function->setHardOffset(offset);
    }
    else
        m_pTableView->setContentOffset(saved, false);
}

engine::Node* ZRN_AdventureLayerMain::onCreateChapter(Chapter& chapter, int index)
{
    ZRN_AdventureNodeChapter* node = ZRN_AdventureNodeChapter::create();
    // The table still gets a node for the row when creation fails; onResetChapter() and the touch
    // callbacks skip it because it is not a chapter node.
    if (!node)
        return engine::Node::create();
    node->setClickedCallBack([this](const Chapter& clicked) { onChapterClicked(clicked); });
    onResetChapter(node, chapter, index);
    return node;
}

// Fills a row for its chapter, both when the node is new and when the table reuses it, so whatever
// differs between chapters has to be set again here.
void ZRN_AdventureLayerMain::onResetChapter(engine::Node* node, Chapter& chapter, int index)
{
    auto* chapterNode = dynamic_cast<ZRN_AdventureNodeChapter*>(node);
    if (!chapterNode || !chapter)
        return;
    // The row the tutorial points at is raised and the list is locked so that it cannot be
    // scrolled away. Once dragging is off the test fails, so later resets do not repeat this.
    if (index == m_nClickIndex && m_pTableView && m_pTableView->getDragable())
    {
        chapterNode->raiseTutroialNodes();
        m_pTableView->setDragable(false);
    }
    chapterNode->setPosition(m_cellSize.width * 0.5f, m_cellSize.height * 0.5f);
    // A name of its own, by which a replayed walk finds the chapter wherever the list stands.
    chapterNode->setName("chapter_" + std::to_string(chapter->getId()));
    chapterNode->setChapterData(chapter);
    if (!m_pProgress)
        return;
    const uint32_t current = m_pProgress->getChapterID();
    const bool allPassed = m_pProgress->getAllPassed();
    // With current chapter 5, chapter 4 is enabled and passed, 5 is enabled and active, and 6 is
    // disabled. Once everything is passed, each row shown counts as passed and none as active.
    chapterNode->enableChapter(current >= chapter->getId());
    chapterNode->setPassed(allPassed || chapter->getId() < current);
    chapterNode->active(!allPassed && chapter->getId() == current);
    chapterNode->enableReward(m_pProgress->queryBattleChapterInfoByChapterID(chapter->getId())->getCanGetReward());
}

void ZRN_AdventureLayerMain::tableCellTouched(engine::TableView*, engine::TableViewCell* cell)
{
    if (ZRN_AdventureNodeChapter* node = chapterNodeOf(cell))
        node->onTouched();
}

void ZRN_AdventureLayerMain::tableCellHighlight(engine::TableView*, engine::TableViewCell* cell)
{
    if (ZRN_AdventureNodeChapter* node = chapterNodeOf(cell))
        node->onHighLight();
}

void ZRN_AdventureLayerMain::tableCellUnhighlight(engine::TableView*, engine::TableViewCell* cell)
{
    if (ZRN_AdventureNodeChapter* node = chapterNodeOf(cell))
        node->onUnHightLight();
}

// Tells whether progress has reached the chapter, and otherwise shows a message naming the one
// before it: at chapter 5, tapping 7 names chapter 6. Missing progress also counts as not reached.
// The chapter must not be null.
bool ZRN_AdventureLayerMain::check(const Chapter& chapter)
{
    ZRN_FunctionAbsolved* function = campaign();
    ZRN_BattleProgress* progress = function ? function->getBattleProgress(chapter->getType()) : nullptr;
    if (progress && progress->getChapterID() >= chapter->getId())
        return true;
    const Chapter previous = ZRN_AdvantureConfigure::getInstance()->getChapterDataById(chapter->getId() - 1);
    if (previous)
        showMessage(formatString("通关%s开启", previous->getName().c_str()));
    else
        showMessage("前置关卡未通关");
    return false;
}

void ZRN_AdventureLayerMain::onChapterClicked(const Chapter& chapter)
{
    ZRN_FunctionAbsolved* function = campaign();
    if (!chapter || !function || !check(chapter))
        return;
    // Remembered before any request, because the reply handler and openChapterMap() take the
    // chapter from here. The progress below is not null, since check() has just found it.
    m_pChapter = chapter;
    ZRN_BattleProgress* progress = function->getBattleProgress(chapter->getType());
    ZRN_BattleChpterInfo* record = progress->queryBattleChapterInfoByChapterID(chapter->getId());
    // The local record is enough only if it has dungeons, was last opened at the player's present
    // VIP level and is not stale. Otherwise it is fetched first.
    if (!record->getDungeons().empty() && record->getRequestVipLevel() == ZRN_RoleData::getInstance()->getVipLevel() &&
        !record->isStale())
    {
        enterChapter();
        return;
    }
    showLoading(kLoadingSeconds, nullptr);
    // Marks the next chapter reply as the answer to this request; without the mark, onMsgDeliver()
    // would not open the map.
    m_bFetchPending = true;
    function->SendBattleInfo(chapter->getType(), chapter->getId());
}

void ZRN_AdventureLayerMain::enterChapter()
{
    // On the window, so that closing it cancels the opening.
    if (m_bEnterQueued)
        return;
    m_bEnterQueued = true;
    runAction(engine::CallFunc::create([this] {
        // Cleared first, so the chapter can be tried again if openChapterMap() returns early.
        m_bEnterQueued = false;
        openChapterMap();
    }));
}

void ZRN_AdventureLayerMain::openChapterMap()
{
    // Controller and progress are looked up afresh, as they may have gone between queuing the
    // action and running it.
    ZRN_FunctionAbsolved* function = campaign();
    ZRN_BattleProgress* progress = function && m_pChapter ? function->getBattleProgress(m_pChapter->getType()) : nullptr;
    if (!progress)
        return;
    ZRN_BattleChpterInfo* record = progress->queryBattleChapterInfoByChapterID(m_pChapter->getId());
    // Stamps the record with the present VIP level, which onChapterClicked() compares on the next
    // visit.
    record->setRequestVipLevel(ZRN_RoleData::getInstance()->getVipLevel());
    engine::RefPtr<ZRN_AdventureLayerChapter> map(ZRN_AdventureLayerChapter::create());
    if (!map)
        return;
    // The chapter and its record go in before directDungeon(), which searches that chapter for the
    // dungeon. Its result is ignored, so the map opens even when the dungeon is not found.
    map->setChapterData(m_pChapter);
    map->setChapterInfo(record);
    if (m_pEntry)
        map->directDungeon(m_pEntry->dungeon);
    if (m_pTableView)
    {
        // Stored under the open tab, so showMode() can return to the same place when the list is
        // next built.
        if (function->getDefaultType() != 0)
            function->setHardOffset(m_pTableView->getContentOffset());
        else
            function->setNormalOffset(m_pTableView->getContentOffset());
    }
    // Kept alive until the end of the frame: the host removes this window.
    engine::RefPtr<ZRN_AdventureLayerMain> self(this);
    if (ZRN_FunctionWindowHost* host = ZRN_FunctionWindowHost::installed())
        host->replaceFunctionWindow(map.get());
}

void ZRN_AdventureLayerMain::onEnter()
{
    ZRN_FunctionWindow::onEnter();
    // A window can enter the scene more than once, but the entry is followed only the first time.
    // The flag is set beforehand, so an entry that fails is not retried.
    if (m_pEntry && !m_bEntryUsed)
    {
        m_bEntryUsed = true;
        directEntry(m_pEntry);
    }
}

bool ZRN_AdventureLayerMain::directEntry(const std::shared_ptr<ZRN_AbsolvedEntry>& entry)
{
    if (!entry || entry->chapter == 0)
        return false;
    // The entry counts difficulty from 0 while chapter types start at 1, hence the added one.
    Chapter chapter = ZRN_AdvantureConfigure::getInstance()->getChapterDataById(entry->chapter, entry->defaultType + 1);
    if (!chapter)
        return false;
    // The chapter is captured by value to stay alive until the action runs. It still passes
    // check(), so true means that the opening was queued, not that the map will open.
    runAction(engine::CallFunc::create([this, chapter] { onChapterClicked(chapter); }));
    return true;
}

void ZRN_AdventureLayerMain::onMsgDeliver(int number, ZRN_MsgBuffer*)
{
    // Any registered message lifts the loading overlay, but only the chapter reply this window is
    // waiting for goes on to open the map.
    removeLoading();
    if (number == ZRN_FunctionAbsolved::kChapterReply && m_pChapter && m_bFetchPending)
    {
        // Cleared before entering, so a further chapter reply without a new request does not open
        // the map again.
        m_bFetchPending = false;
        enterChapter();
    }
}
