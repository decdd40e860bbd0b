/*
 * Runs the chapter window: it draws the map with its dungeon nodes and star chests, sends fights,
 * sweeps and chest claims, and applies the replies to the player's record. A tapped dungeon goes
 * through its popup, an optional story and requestBattle; the reply then updates record and
 * progress before the battle scene opens. Windows due after a fight wait in m_vPending and are
 * shown one by one, usually with the close of one calling showMsg for the next. m_pChapter and
 * m_pRecord must describe the same chapter, while m_pSelectedDungeon and m_pSelectedChest remember
 * what a pending reply is about.
 */
#include "adventure/ZRN_AdventureLayerChapter.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "actions/CallFunc.h"
#include "adventure/ZRN_AbsolvedLayerDungeon.h"
#include "adventure/ZRN_AbsolvedLayerPerfectRewad.h"
#include "adventure/ZRN_AdvantureConfigure.h"
#include "adventure/ZRN_AdventureNoderDungeon.h"
#include "adventure/ZRN_BattleProgress.h"
#include "adventure/ZRN_FunctionAbsolved.h"
#include "battle/ZRN_AssetsManager.h"
#include "battle/ZRN_BattleData.h"
#include "battle/ZRN_BattleInfo.h"
#include "battle/ZRN_BattleScene.h"
#include "battle/ZRN_ResultAbsolvedProxy.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgFieldReader.h"
#include "framework/tables/ZRN_RewardInfo.h"
#include "framework/windows/FilterSprite.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_LayerDialogMessage.h"
#include "framework/windows/ZRN_LayerIconRewardMore.h"
#include "framework/windows/ZRN_PushDetailWindow.h"
#include "player/ZRN_LayerStoryPlayer.h"
#include "player/ZRN_RoleData.h"
#include "player/ZRN_RoleLayerDetail2.h"
#include "player/ZRN_SynopsisConfig.h"
#include "player/ZRN_TutorialSystem.h"
#include "platform/FileUtils.h"
#include "scene/Director.h"
#include "scene/TransitionFadeUp.h"
#include "shops/ZRN_RechargeSystem.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"
#include "ui/MenuItemImage.h"
#include "ui/ProgressTimer.h"
#include "ui/ScrollView.h"

namespace
{
constexpr int kLoadingSeconds = 15;
// The battle scene fades up over as long as the battle waits before it starts.
constexpr float kBattleFadeSeconds = 0.8f;
// The layout's names for the three chests. The position in each array is the chest index used
// throughout, so the arrays must keep the same order and hold kChests entries.
const char* const kBoxes[] = {"m_pMenuBox1", "m_pMenuBox2", "m_pMenuBox3"};
const char* const kEffectives[] = {"m_pNodeRewardEffective1", "m_pNodeRewardEffective2", "m_pNodeRewardEffective3"};
const char* const kNumbers[] = {"m_pNumber1", "m_pNumber2", "m_pNumber3"};
// Indexed by the fight reply's result code. Codes 1 and 3 are handled before the lookup, so their
// entries stay blank.
const char* const kFightTexts[] = {"", "", "挑战次数已用完", "", "等级不足", "超过可挑战的最大关卡"};
const char* const kClaimTexts[] = {"", "成功", "失败，不能再次领取", "失败，未完美通关"};
// The second index of m_pChestFrames.
enum Frame
{
    kFrameNormal,
    kFrameSelected,
    kFrameDisabled
};

// A null image or one that is not a sprite gives null, so callers can pass whatever the menu item
// returns.
engine::SpriteFrame* frameOf(engine::Node* image)
{
    auto* sprite = dynamic_cast<engine::Sprite*>(image);
    return sprite ? sprite->getSpriteFrame() : nullptr;
}
} // namespace

ZRN_AdventureLayerChapter::ZRN_AdventureLayerChapter()
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerAllButBottom;
    // Each number registered here needs its case in onMsgDeliver; otherwise its arrival merely
    // removes the loading display.
    for (int number : {ZRN_FunctionAbsolved::kProgressReply, ZRN_FunctionAbsolved::kFightReply,
                       ZRN_FunctionAbsolved::kChestReply})
        msgRegister(number);
    msgRegister(ZRN_FunctionAbsolved::kChapterReply);
}

ZRN_AdventureLayerChapter::~ZRN_AdventureLayerChapter() = default;

ZRN_AdventureLayerChapter* ZRN_AdventureLayerChapter::create()
{
    return initialised(new ZRN_AdventureLayerChapter());
}

bool ZRN_AdventureLayerChapter::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    // The numbered names are matched by hand because they go into array slots; the macros below
    // serve the members with a name of their own.
    for (int i = 0; i < kChests; ++i)
    {
        if (std::strcmp(name, kBoxes[i]) == 0)
            return assignMember(m_pMenuBox[i], node, name, __FILE__, __func__, __LINE__);
        if (std::strcmp(name, kEffectives[i]) == 0)
            return assignMember(m_pNodeRewardEffective[i], node, name, __FILE__, __func__, __LINE__);
        if (std::strcmp(name, kNumbers[i]) == 0)
            return assignMember(m_pNumber[i], node, name, __FILE__, __func__, __LINE__);
    }
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeChapter);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelChapterName);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelProgress);
    ZRN_ASSIGN_MEMBER(name, node, m_pSpBarProgress);
    ZRN_ASSIGN_MEMBER(name, node, m_pMenuRoot);
    ZRN_ASSIGN_MEMBER(name, node, m_pMenuRoot1);
    ZRN_ASSIGN_MEMBER(name, node, m_pMenuRoot2);
    return false;
}

engine::MenuHandler ZRN_AdventureLayerChapter::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_AdventureLayerChapter, onCloseClicked);
    ZRN_RESOLVE_MENU(name, ZRN_AdventureLayerChapter, onRewardBoxClicked);
    return nullptr;
}

void ZRN_AdventureLayerChapter::onFinishedInitialize()
{
    if (ZRN_RoleLayerDetail2* strip = ZRN_RoleLayerDetail2::create())
        pushWindow(strip);
    for (const auto& label : m_pNumber)
        NSGameHelper::setLabelOutLineColor(label.get(), 0, 2);
    NSGameHelper::setLabelOutLineColor(m_pLabelProgress.get(), 0, 2);
    for (const auto& box : m_pMenuBox)
        if (box)
            box->setActivationStyle(0);
    if (m_pNodeChapter)
    {
        // The node is adjusted before its size is read, so the scroll view takes the size that
        // holds afterwards.
        NSGameHelper::adjustScrollNode(m_pNodeChapter.get(), 1);
        m_pScrollView = engine::ScrollView::create(m_pNodeChapter->getContentSize());
        m_pScrollView->setDirection(engine::ScrollView::Direction::Vertical);
        m_pScrollView->setBounceable(false);
        m_pNodeChapter->addChild(m_pScrollView.get());
    }
    m_pStarBar = NSGameHelper::makeProgressBar(m_pSpBarProgress.get());
    if (m_pStarBar)
        m_pStarBar->setPercentage(0);
    for (int i = 0; i < kChests; ++i)
    {
        engine::MenuItemImage* box = m_pMenuBox[i].get();
        if (!box)
            continue;
        // The original frames are saved before any are swapped. onResetWnd puts the selected frame
        // into the normal image of a claimable chest, after which the item could no longer supply
        // its normal frame.
        m_pChestFrames[i][kFrameNormal] = frameOf(box->getNormalImage());
        m_pChestFrames[i][kFrameSelected] = frameOf(box->getSelectedImage());
        m_pChestFrames[i][kFrameDisabled] = frameOf(box->getDisabledImage());
        // A claimed chest is shown by disabling its item, so the grey copy of the disabled frame
        // becomes the claimed look.
        if (engine::SpriteFrame* disabled = m_pChestFrames[i][kFrameDisabled].get())
            if (FilterSprite* grey = FilterSprite::createWithSpriteFrame(disabled))
            {
                grey->setGray(true);
                box->setDisabledImage(grey);
            }
    }
    for (const auto& menu : {m_pMenuRoot, m_pMenuRoot1, m_pMenuRoot2})
        if (menu)
            menu->setTouchesSwallows(true);
}

void ZRN_AdventureLayerChapter::setChapterData(const Chapter& chapter)
{
    // Compares pointers, not contents: changes made inside the same chapter object need a
    // dirtyWindow call of their own.
    if (chapter == m_pChapter)
        return;
    m_pChapter = chapter;
    dirtyWindow();
}

void ZRN_AdventureLayerChapter::setChapterInfo(ZRN_BattleChpterInfo* record)
{
    if (record == m_pRecord)
        return;
    m_pRecord = record;
    dirtyWindow();
}

// The player's progress in the mode of the current chapter. Null without a controller or a
// chapter, so a non-null result also tells callers that m_pChapter is set.
ZRN_BattleProgress* ZRN_AdventureLayerChapter::progress() const
{
    ZRN_FunctionAbsolved* campaign = ZRN_FunctionAbsolved::getInstance();
    return campaign && m_pChapter ? campaign->getBattleProgress(m_pChapter->getType()) : nullptr;
}

void ZRN_AdventureLayerChapter::onResetWnd()
{
    // Nothing is drawn until both the chapter and its record are there; the setters may be called
    // in either order, as each marks the window dirty.
    if (!m_pChapter || !m_pRecord)
        return;
    const int stars = m_pRecord->getBattleStar();
    const int maxStars = m_pRecord->getBattleMaxStar();
    if (m_pLabelChapterName)
        m_pLabelChapterName->setString(m_pChapter->getName());
    if (m_pLabelProgress)
        m_pLabelProgress->setString(formatString("%d/%d", stars, maxStars));
    for (int i = 0; i < kChests; ++i)
    {
        const uint8_t state = getRewardState(i);
        // State 2 is claimable and 3 claimed. A claimable chest gets the selected frame and its
        // effect node, one not yet reached the normal frame, and a claimed one is disabled.
        const bool reached = state == 2 || state == 3;
        const bool claimed = state == 3;
        if (engine::MenuItemImage* box = m_pMenuBox[i].get())
        {
            box->setEnabled(!claimed);
            if (!claimed && m_pChestFrames[i][reached ? kFrameSelected : kFrameNormal])
                box->setNormalSpriteFrame(m_pChestFrames[i][reached ? kFrameSelected : kFrameNormal].get());
        }
        if (m_pNodeRewardEffective[i])
            m_pNodeRewardEffective[i]->setVisible(reached && !claimed);
        // The chests follow their configured thresholds, and so do their labels.
        if (const std::shared_ptr<ZRN_ChapterReward> chest = m_pChapter->getChapterRewardByIndex(i))
            if (m_pNumber[i])
                m_pNumber[i]->setString(std::to_string(chest->getStars()));
    }
    // Must be read before the map is refreshed, because refreshDungenList compares each node's tag
    // with it.
    m_nClickIndex = ZRN_Singleton<ZRN_TutorialSystem>::getInstance()->getClickIndex();
    refresh_scroll_view();
    // The float factor keeps the division from truncating: 15 of 30 stars give 50. A record
    // without a maximum shows an empty bar instead of dividing by zero.
    if (m_pStarBar)
        m_pStarBar->setPercentage(maxStars > 0 ? stars * 100.f / maxStars : 0.f);
}

// Works out a chest's state: 0 unknown, 1 not reached, 2 claimable, 3 claimed. With a threshold of
// 10, 9 stars give 1, and 10 stars give 2 until the chest's bit is set in the record, then 3. A
// chapter that does not have exactly kChests chests gives 0 for all of them.
uint8_t ZRN_AdventureLayerChapter::getRewardState(int index) const
{
    if (!m_pChapter || !m_pRecord || index < 0 || index >= kChests || m_pChapter->getRewards().size() != kChests)
        return 0;
    const std::shared_ptr<ZRN_ChapterReward> chest = m_pChapter->getChapterRewardByIndex(index);
    if (m_pRecord->getBattleStar() < chest->getStars())
        return 1;
    return (m_pRecord->getbPerfectRewarded() & ZRN_BattleChpterInfo::chestBit(index)) ? 3 : 2;
}

void ZRN_AdventureLayerChapter::refresh_scroll_view()
{
    if (!m_pChapter || !m_pRecord || !m_pScrollView)
        return;
    const std::string& path = ZRN_AssetsManager::getInstance()->getAssetById(static_cast<int>(m_pChapter->getResId()));
    // An existing map sprite only changes its picture, so the dungeon nodes on it survive the
    // refresh. A plain layer fails the cast and is replaced each time, which picks up a picture
    // that has become readable since; its nodes are then created anew.
    auto* map = dynamic_cast<engine::Sprite*>(m_pContainer.get());
    if (map)
        NSGameHelper::setSpriteFrameWithPvrFile(map, path.c_str());
    else
    {
        const bool readable = !path.empty() && engine::FileUtils::getInstance()->isFileExist(path);
        engine::Sprite* picture = readable ? engine::Sprite::create(path) : nullptr;
        if (picture)
        {
            // With the anchor in the lower left corner, the offsets computed in refreshDungenList
            // count from the map's bottom edge.
            picture->setAnchorPoint(engine::Vec2(0.f, 0.f));
            m_pContainer = picture;
        }
        else
        {
            // Without a picture an empty layer of the view's size carries the nodes, so the
            // dungeons can still be tapped.
            m_pContainer = engine::Layer::create();
            m_pContainer->setContentSize(m_pScrollView->getViewSize());
        }
        m_pScrollView->setContainer(m_pContainer.get());
    }
    refreshDungenList(m_pContainer.get());
}

// Brings the map's nodes in line with the chapter's rows. A node is found by its tag, which is the
// row index, and is created only when absent, so repeated refreshes add no duplicates. Records are
// matched to rows by position: record 0 belongs to row 0, and rows past the last record get null.
void ZRN_AdventureLayerChapter::refreshDungenList(engine::Node* container)
{
    ZRN_BattleProgress* p = progress();
    if (!container || !p || !m_pRecord)
        return;
    const uint16_t level = ZRN_RoleData::getInstance()->getLevel();
    const bool normal = m_pChapter->getType() == 1;
    const auto& rows = m_pChapter->getDungeons();
    const auto& records = m_pRecord->getDungeons();
    for (size_t i = 0; i < rows.size(); ++i)
    {
        const Row& row = rows[i];
        const int tag = static_cast<int>(i);
        auto* node = dynamic_cast<ZRN_AdventureNoderDungeon*>(container->getChildByTag(tag));
        if (!node)
        {
            node = ZRN_AdventureNoderDungeon::create();
            if (!node)
                continue;
            node->setTag(tag);
            container->addChild(node);
        }
        // Scrolls to the last dungeon that has a record, placing it at half the window height.
        // With a window of 800, a view of 700, a map of 1500 and a row at y 600, low is -800 and y
        // is 400 - 600 = -200, which is used as it is. A row at y 100 would give 300 and is held
        // at 0, so the map never leaves a gap at its edge.
        if (records.size() == i + 1 && m_bAutoScroll)
        {
            const float viewHeight = m_pScrollView->getViewSize().height;
            const float low = viewHeight - container->getContentSize().height;
            const float y = engine::Director::getInstance()->getWinSize().height * 0.5f - row->getPos().y;
            m_pScrollView->setContentOffset(engine::Vec2(0.f, std::min(0.f, std::max(low, y))), false);
        }
        node->setDetail(row, records.size() > i ? records.at(i) : nullptr);
        // Marks the dungeon the player has to beat next, provided the level is high enough.
        node->active(p->getDungeonID() == row->getId() && level >= row->getLevel());
        // Earlier dungeons are drawn above later ones where they overlap: row 0 gets 90, row 5
        // gets 85.
        node->setLocalZOrder(90 - tag);
        node->setClickedCallBack([this](const Row& clicked) { onDungeonClicked(clicked); });
        // Relies on ids rising along the campaign: a row above the progress id is still locked.
        // The level greys out rows in normal mode only, matching the check in onDungeonClicked.
        node->setGray((normal && level < row->getLevel()) || p->getDungeonID() < row->getId());
        // Swallowing is set both ways because nodes are reused, and the node chosen by an earlier
        // tutorial step must let touches through again.
        if (tag == m_nClickIndex)
        {
            node->raiseTutroialNodes();
            node->setSwallows(true);
        }
        else
            node->setSwallows(false);
    }
    // Without records the scroll step in the loop cannot run, so a fresh chapter is placed at its
    // lower end here.
    if (records.empty())
        m_pScrollView->setContentOffset(engine::Vec2(0.f, 0.f), false);
}

void ZRN_AdventureLayerChapter::onRefreshTutorial()
{
    runAction(engine::CallFunc::create([this] { refreshTutorial(); }));
}

void ZRN_AdventureLayerChapter::refreshTutorial()
{
    m_nClickIndex = ZRN_Singleton<ZRN_TutorialSystem>::getInstance()->getClickIndex();
    if (!m_pContainer)
        return;
    // Raises the one node whose tag is the click index and does nothing when there is none. A node
    // raised earlier is not lowered here; its swallowing is reset by the next refreshDungenList.
    for (engine::Node* child : m_pContainer->getChildren())
        if (child->getTag() == m_nClickIndex)
        {
            if (auto* node = dynamic_cast<ZRN_AdventureNoderDungeon*>(child))
            {
                node->raiseTutroialNodes();
                node->setSwallows(true);
            }
            break;
        }
}

void ZRN_AdventureLayerChapter::onEnter()
{
    ZRN_MsgWindow::onEnter();
    // This is where the windows queued by a fight appear: recvBattleChanllenge leaves them waiting
    // when it pushes the battle scene, and this window is entered again once that scene is gone.
    if (!m_vPending.empty())
    {
        sortMsg();
        showMsg();
    }
    onRefreshTutorial();
}

bool ZRN_AdventureLayerChapter::directDungeon(uint32_t dungeonId)
{
    // True means that the dungeon belongs to this chapter, not that its popup opened;
    // onDungeonClicked may still turn it down with a message.
    const Row row = m_pChapter ? m_pChapter->getDungeonById(dungeonId) : nullptr;
    if (!row)
        return false;
    onDungeonClicked(row);
    return true;
}

void ZRN_AdventureLayerChapter::onDungeonClicked(const Row& row)
{
    ZRN_BattleProgress* p = progress();
    // Dungeons beyond the player's progress are ignored without a message, as they are already
    // drawn grey.
    if (!row || !p || p->getDungeonID() < row->getId())
        return;
    if (row->isNormalDungeon() && ZRN_RoleData::getInstance()->getLevel() < row->getLevel())
    {
        showMessage(formatString("%d级开启，大侠快去提升等级吧！", row->getLevel()));
        return;
    }
    ZRN_FunctionAbsolved* campaign = ZRN_FunctionAbsolved::getInstance();
    ZRN_BattleProgress* normal = campaign ? campaign->getBattleProgress(1) : nullptr;
    // A hard dungeon needs its normal twin to be beaten. The progress id names the next dungeon to
    // beat, so a twin of 105 is still open at progress 105 and done at 106. The all-passed flag
    // covers the end of the mode, where the progress id stays on the last dungeon.
    if (!row->isNormalDungeon() && normal && !normal->getAllPassed() &&
        row->getNormalDungeonId() >= normal->getDungeonID())
    {
        // The twin is looked up just for its name; when the table lacks it, a general message is
        // shown and the dungeon stays closed.
        const Chapter twinChapter = ZRN_AdvantureConfigure::getInstance()->getChapterDataById(
            ZRN_FunctionAbsolved::getChapterIDByDungeonId(row->getNormalDungeonId()));
        const Row twin = twinChapter ? twinChapter->getDungeonById(row->getNormalDungeonId()) : nullptr;
        if (twin)
            showMessage(formatString("请先通关普通难度 %s", twin->getName().c_str()));
        else
            showMessage("尚未通关对应的普通关卡");
        return;
    }
    ZRN_AbsolvedLayerDungeon* popup = ZRN_AbsolvedLayerDungeon::create();
    if (!popup)
        return;
    popup->setData(row);
    popup->setDungeonInfo(m_pRecord ? m_pRecord->queryDungeon(row->getId()) : nullptr);
    popup->m_challengeCallback = [this](const Row& chosen) { onDungeonChanllenge(chosen); };
    popup->m_sweepCallback = [this](const Row& chosen, uint8_t count) { onDungeonSweep(chosen, count); };
    pushWindow(popup);
}

void ZRN_AdventureLayerChapter::onDungeonChanllenge(const Row& row)
{
    if (!row || !m_pChapter)
        return;
    if (m_pChapter->getType() == 1 && ZRN_RoleData::getInstance()->getLevel() < row->getLevel())
    {
        showMessage(formatString("%d级开启该关卡", row->getLevel()));
        return;
    }
    // Stored before the energy check and the story, because requestBattle takes its dungeon from
    // here and not from an argument.
    m_pSelectedDungeon = row;
    if (ZRN_RoleData::getInstance()->getEnergy() < row->getCostEnergy())
    {
        ZRN_RechargeSystem::getInstance()->goRecharge(ZRN_RechargeSystem::kRechargeEnergy, this);
        return;
    }
    const ZRN_Dungeon* known = m_pRecord ? m_pRecord->queryDungeon(row->getId()) : nullptr;
    // The opening story plays as long as the dungeon has no stars. Its player calls requestBattle
    // when done, hence the return; sending the request here too would start the fight twice.
    if ((!known || known->getBestScore() == 0) && playPlot(static_cast<int>(row->getId()), 1))
        return;
    requestBattle(nullptr);
}

void ZRN_AdventureLayerChapter::onDungeonSweep(const Row& row, uint16_t count)
{
    ZRN_FunctionAbsolved* campaign = ZRN_FunctionAbsolved::getInstance();
    if (!row || !campaign)
        return;
    m_pSelectedDungeon = row;
    showLoading(kLoadingSeconds, nullptr);
    campaign->SendBattleDungeonRaids(row->getId(), count);
}

// The sender is unused; the parameter lets the story player's target and the direct call share
// this method.
void ZRN_AdventureLayerChapter::requestBattle(engine::Ref*)
{
    ZRN_FunctionAbsolved* campaign = ZRN_FunctionAbsolved::getInstance();
    if (!m_pSelectedDungeon || !campaign || !m_pChapter)
        return;
    showLoading(kLoadingSeconds, nullptr);
    campaign->SendBattleChanllenge(m_pChapter->getType(), m_pSelectedDungeon->getId());
}

// Builds the story window for a dungeon, or returns null when none is configured. Condition 1 is
// asked for before a fight and 2 after the first win.
ZRN_Window* ZRN_AdventureLayerChapter::tryCreateStoryPlayer(int dungeonId, int condition)
{
    engine::RefVector<ZRN_Plot> plots;
    if (!ZRN_Singleton<ZRN_SynopsisConfig>::getInstance()->querySynopsisItem(dungeonId, condition, plots))
        return nullptr;
    ZRN_LayerStoryPlayer* player = ZRN_LayerStoryPlayer::create();
    if (player)
        player->setData(plots);
    return player;
}

// False when there is no story or its window could not be pushed; the caller then sends the fight
// request at once.
bool ZRN_AdventureLayerChapter::playPlot(int dungeonId, int condition)
{
    auto* player = dynamic_cast<ZRN_LayerStoryPlayer*>(tryCreateStoryPlayer(dungeonId, condition));
    if (!player)
        return false;
    player->setTarget([this](engine::Ref* sender) { requestBattle(sender); });
    return pushDetailWindow(player);
}

void ZRN_AdventureLayerChapter::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    // Done before the body is checked, so that an empty reply also ends the loading started by a
    // request.
    removeLoading();
    if (!body)
        return;
    switch (number)
    {
    case ZRN_FunctionAbsolved::kProgressReply:
        // A stale record is requested again, and the chapter reply below then supplies the new
        // one.
        if (m_pRecord && m_pRecord->isStale() && m_pChapter && ZRN_FunctionAbsolved::getInstance())
            ZRN_FunctionAbsolved::getInstance()->SendBattleInfo(m_pChapter->getType(), m_pChapter->getId());
        break;
    case ZRN_FunctionAbsolved::kChapterReply:
        if (ZRN_BattleProgress* p = progress())
        {
            // The record is fetched anew rather than kept, so the window does not go on drawing an
            // object the reply has replaced.
            m_pRecord = p->queryBattleChapterInfoByChapterID(m_pChapter->getId());
            dirtyWindow();
        }
        break;
    case ZRN_FunctionAbsolved::kFightReply:
        recvBattleChanllenge(*body);
        break;
    case ZRN_FunctionAbsolved::kChestReply:
        recvBattlePerfectReward(*body);
        break;
    default:
        break;
    }
}

// Reads the fight reply in its fixed order: result, battle record, rewards, stars, then the
// windfall lists. Record and rewards are each preceded by a 16-bit value, where zero means that
// the block is absent. The reader and the objects take turns on the same body, so leaving a block
// out or reordering the reads would shift everything after it.
void ZRN_AdventureLayerChapter::recvBattleChanllenge(ZRN_MsgBuffer& body)
{
    ZRN_MsgFieldReader reader(body);
    const uint8_t result = reader.u8();
    if (result != 1)
    {
        if (result == 3)
            ZRN_RechargeSystem::getInstance()->goRecharge(ZRN_RechargeSystem::kRechargeEnergy, this);
        else
            showMessage(result < sizeof(kFightTexts) / sizeof(kFightTexts[0]) ? kFightTexts[result] : "");
        return;
    }
    if (!m_pSelectedDungeon || !m_pRecord)
        return;
    engine::RefPtr<ZRN_BattleData> record;
    if (reader.u16() != 0)
    {
        record = engine::RefPtr<ZRN_BattleData>::adopt(new ZRN_BattleData());
        // A record that cannot be read is dropped. The fight then counts as not won in
        // applyFightResult, and no battle scene is opened.
        if (!record->readMsgBuffer(body))
            record = nullptr;
    }
    engine::RefPtr<ZRN_RewardInfo> rewards(ZRN_RewardInfo::create());
    if (reader.u16() != 0)
        rewards->readMsgBufferReward(body);
    const uint8_t stars = reader.u8();
    const ZRN_Dungeon* known = m_pRecord->queryDungeon(m_pSelectedDungeon->getId());
    // Taken before applyFightResult raises the best score; otherwise the first three-star win
    // could already be skipped.
    const bool canSkip = known && known->getBestScore() == 3;
    applyFightResult(record && record->getSuccessed(), stars);

    engine::RefArray* windfall = engine::RefArray::create();
    const uint16_t lists = reader.u16();
    // As every list: a list cut short is kept and ends the lists; none is read from no bytes.
    for (uint16_t i = 0; i < lists && reader.isComplete() && body.getRemaining() > 0; ++i)
    {
        engine::RefPtr<ZRN_RewardInfo> list(ZRN_RewardInfo::create());
        const bool read = list->readMsgBuffer(body);
        // The entries of all lists go into one array, so the player sees a single windfall window;
        // a list that was cut short still contributes what it read.
        if (engine::RefArray* entries = list->getRewardArray())
            for (engine::Ref* entry : *entries)
                windfall->addObject(entry);
        if (!read)
            break;
    }
    if (windfall->count() > 0)
        if (ZRN_LayerIconRewardMore* box = ZRN_LayerIconRewardMore::create(windfall))
        {
            box->setTitle("天降奇遇");
            box->setTag(kTagWindfall);
            box->setCallBack([this](ZRN_LayerIconRewardMore*) { showMsg(); });
            pushMsg(box);
        }

    // Without a record there is no battle to come back from: the queued windows follow now.
    ZRN_BattleScene* scene = nullptr;
    if (record)
    {
        ZRN_BattleInfo* info = ZRN_BattleInfo::create();
        info->setTopText(m_pSelectedDungeon->getName());
        info->setBattleData(record.get());
        info->setBattleType(BattleType_Normal);
        info->setSpeedScale(1.0f);
        info->setBattleScene(ZRN_AssetsManager::getInstance()->getAssetById(m_pSelectedDungeon->getResID()));
        info->setButtomText(ZRN_RoleData::getInstance()->getRoleName());
        info->setCanSkipBattle(canSkip);
        scene = ZRN_BattleScene::scene(info);
    }
    if (scene)
    {
        attachResultFiller(scene, stars, rewards.get());
        engine::Director::getInstance()->pushScene(engine::TransitionFadeUp::create(kBattleFadeSeconds, scene));
        scene->start(ZRN_BattleLogic::kStartDelay);
        // The queue stays untouched until the battle scene closes; showing it here would use up
        // its first window behind the battle.
        return;
    }
    sortMsg();
    showMsg();
}

void ZRN_AdventureLayerChapter::attachResultFiller(ZRN_BattleScene* scene, uint8_t stars, ZRN_RewardInfo* rewards)
{
    auto filler = std::make_shared<ZRN_ResultAbsolvedProxy>();
    filler->setStar(stars);
    filler->setRewardInfo(rewards);
    scene->setResultWinProxy(filler);
}

// Applies the outcome to the local record without asking the server again. A dungeon already in
// the record gets a better score and one attempt less; a new one is added on its first win.
// m_bAutoScroll is set for a dungeon without a record, so the map follows the player forward but
// stays put on replays.
void ZRN_AdventureLayerChapter::applyFightResult(bool won, uint8_t stars)
{
    const uint32_t id = m_pSelectedDungeon->getId();
    ZRN_TutorialSystem* guide = ZRN_Singleton<ZRN_TutorialSystem>::getInstance();
    if (ZRN_Dungeon* known = m_pRecord->queryDungeon(id))
    {
        m_bAutoScroll = false;
        if (!won)
            return;
        // The stored score never falls: a two-star win after three stars changes just the
        // attempts.
        if (stars > known->getBestScore())
        {
            known->setBestScore(stars);
            guide->onChapterStarChanged(m_pRecord->getBattleStar());
        }
        // The subtraction is done in int, so 0 attempts give -1 and are held at 0; cast without
        // the max they would become 65535.
        known->setLeftTimes(static_cast<uint16_t>(std::max(0, known->getLeftTimes() - 1)));
        updateStatus();
        return;
    }
    m_bAutoScroll = true;
    if (won)
    {
        ZRN_Dungeon* dungeon = ZRN_Dungeon::create();
        dungeon->setBestScore(stars);
        const ZRN_VipConfig* vip = ZRN_RechargeSystem::getInstance()->getCurrentConfig();
        dungeon->setDungeonResetTimes(static_cast<uint8_t>(vip ? vip->getAdventureResetTimes() : 0));
        dungeon->setDungeonID(id);
        dungeon->setLeftTimes(static_cast<uint16_t>(std::max(0, m_pSelectedDungeon->getMaxTimes() - 1)));
        // Has to be appended before updateStatus, which checks the last record's id, and at the
        // end, since refreshDungenList pairs records and rows by position.
        m_pRecord->getDungeons().pushBack(dungeon);
        // With a closing story, the tutorial learns of the win when the story ends. Without one it
        // is told through an action on the parent, which captures only the id and so does not
        // depend on this window.
        if (ZRN_Window* story = tryCreateStoryPlayer(static_cast<int>(id), 2))
        {
            story->setTag(kTagStory);
            if (auto* player = dynamic_cast<ZRN_LayerStoryPlayer*>(story))
                player->setTarget([this, id](engine::Ref*) {
                    ZRN_Singleton<ZRN_TutorialSystem>::getInstance()->onDungeonPassed(id);
                    showMsg();
                });
            pushMsg(story);
        }
        else if (engine::Node* parent = getParent())
            parent->runAction(engine::CallFunc::create([id] { ZRN_Singleton<ZRN_TutorialSystem>::getInstance()->onDungeonPassed(id); }));
        updateStatus();
    }
    // Reported after the new record is in place, so that its stars are part of the total.
    guide->onChapterStarChanged(m_pRecord->getBattleStar());
}

// Moves the progress on after a win. Inside a chapter it goes to the following id, but only if the
// beaten dungeon is the last one recorded: with records up to 105, winning 105 moves it to 106,
// while replaying 103 changes nothing.
void ZRN_AdventureLayerChapter::updateStatus()
{
    ZRN_BattleProgress* p = progress();
    if (!p || !m_pSelectedDungeon || !m_pChapter)
        return;
    const uint32_t x = m_pSelectedDungeon->getId();
    if (m_pChapter->checkDungeonExist(x + 1))
    {
        const ZRN_Dungeon* last = m_pRecord ? m_pRecord->getDungeons().back() : nullptr;
        if (last && last->getDungeonID() == x)
            p->setDungeonID(x + 1);
    }
    else
    {
        const Chapter next = ZRN_AdvantureConfigure::getInstance()->getChapterDataById(m_pChapter->getId() + 1,
                                                                                       m_pChapter->getType());
        // Keeps replays of a chapter's last dungeon from moving the progress again: once it points
        // into the next chapter, its id is greater than x and neither the move nor the dialog is
        // repeated.
        if (next && x >= p->getDungeonID())
        {
            p->setChapterID(m_pChapter->getId() + 1);
            const auto& rows = next->getDungeons();
            // A next chapter without its file keeps the current dungeon.
            if (!rows.empty())
                p->setDungeonID(rows.front()->getId());
            queueNextChapterDialog();
        }
        else if (!next)
        {
            showMessage("战报", "已通关当前模式的所有章节", "确定", DialogCallback());
            p->setAllPassed(true);
        }
    }
    dirtyWindow();
}

void ZRN_AdventureLayerChapter::queueNextChapterDialog()
{
    ZRN_LayerDialogMessage* dialog = ZRN_LayerDialogMessage::create();
    if (!dialog)
        return;
    dialog->setTitle("战报");
    const std::string text = "大侠你已经成功通关了\"" + m_pChapter->getName() + "\".\n可以开始下一章节";
    engine::Label* content = engine::Label::createWithSystemFont(text, "", 24);
    // Two of the three callbacks go on with the queue, while the one for the next chapter switches
    // this window over.
    dialog->setShowDetail("继续本章", "下一章节", content, [this](ZRN_LayerDialogMessage*) { showMsg(); },
                          [this](ZRN_LayerDialogMessage*) { onNextChapterClicked(); },
                          [this](ZRN_LayerDialogMessage*) { showMsg(); });
    dialog->setTag(kTagNextChapter);
    pushMsg(dialog);
}

void ZRN_AdventureLayerChapter::onNextChapterClicked()
{
    ZRN_BattleProgress* p = progress();
    const Chapter next = m_pChapter ? ZRN_AdvantureConfigure::getInstance()->getChapterDataById(m_pChapter->getId() + 1)
                                    : nullptr;
    if (!p || !next)
        return;
    // The record is looked up while the old chapter is still set, and both pointers change before
    // the redraw, so that no refresh pairs one chapter's rows with another's records.
    m_pRecord = p->queryBattleChapterInfoByChapterID(next->getId());
    m_pChapter = next;
    m_bAutoScroll = true;
    // Nodes are reused by tag, so a chapter with 8 dungeons after one with 10 would otherwise keep
    // the old nodes 8 and 9.
    if (m_pContainer)
        m_pContainer->removeAllChildren();
    dirtyWindow();
}

void ZRN_AdventureLayerChapter::pushMsg(ZRN_Window* window)
{
    if (window)
        m_vPending.pushBack(window);
}

// Orders the queue by falling tag, and showMsg takes from the back, so the lowest tag is shown
// first: tags 3, 1, 2 become 3, 2, 1 and appear as 1, 2, 3. Among equal tags the window queued
// last comes first.
void ZRN_AdventureLayerChapter::sortMsg()
{
    std::vector<ZRN_Window*> windows = m_vPending.data();
    std::stable_sort(windows.begin(), windows.end(),
                     [](const ZRN_Window* a, const ZRN_Window* b) { return a->getTag() > b->getTag(); });
    // The vector being sorted holds bare pointers, so this copy keeps the windows alive while the
    // queue is emptied and refilled.
    const engine::RefVector<ZRN_Window> held(m_vPending);
    m_vPending.clear();
    for (ZRN_Window* window : windows)
        m_vPending.pushBack(window);
}

bool ZRN_AdventureLayerChapter::showMsg()
{
    if (m_vPending.empty())
        return false;
    // The window gets its own reference before it leaves the queue, which may hold the last one.
    engine::RefPtr<ZRN_Window> window(m_vPending.back());
    m_vPending.popBack();
    return pushDetailWindow(window.get());
}

void ZRN_AdventureLayerChapter::onRewardBoxClicked(engine::Ref* sender)
{
    auto* item = dynamic_cast<engine::Node*>(sender);
    // The layout tags the chests from 1, so tag 1 is index 0. A sender that is not a node, or one
    // tagged 0, gives -1 and is rejected below.
    const int index = item ? item->getTag() - 1 : -1;
    const std::shared_ptr<ZRN_ChapterReward> chest =
        m_pChapter && index >= 0 && index < kChests ? m_pChapter->getChapterRewardByIndex(index) : nullptr;
    if (!chest)
        return;
    ZRN_AbsolvedLayerPerfectRewad* popup = ZRN_AbsolvedLayerPerfectRewad::create();
    if (!popup)
        return;
    popup->setChapterData(chest, getRewardState(index));
    popup->setCallBackProcess([this](const std::shared_ptr<ZRN_ChapterReward>& c) { onChapterRewardClose(c); },
                              [this](const std::shared_ptr<ZRN_ChapterReward>& c) { onChapterRewardClick(c); });
    pushWindow(popup);
    // The popup opens on the chest and slides from there.
    if (item && item->getParent() && popup->getParent())
        popup->setPosition(popup->getParent()->convertToNodeSpace(item->getParent()->convertToWorldSpace(item->getPosition())));
}

void ZRN_AdventureLayerChapter::onChapterRewardClick(const std::shared_ptr<ZRN_ChapterReward>& chest)
{
    ZRN_FunctionAbsolved* campaign = ZRN_FunctionAbsolved::getInstance();
    if (!chest || !campaign || !m_pChapter)
        return;
    // Kept for the reply, from which only a result code is read; recvBattlePerfectReward takes the
    // rewards and the chest's index from here.
    m_pSelectedChest = chest;
    showLoading(kLoadingSeconds, nullptr);
    // The server is told the chest by its star threshold, not its index; the signed byte limits
    // thresholds to 127.
    campaign->SendBattlePerfectReward(m_pChapter->getId(), static_cast<int8_t>(chest->getStars()));
}

void ZRN_AdventureLayerChapter::onChapterRewardClose(const std::shared_ptr<ZRN_ChapterReward>&)
{
    // The windows still waiting go on once the chest popup is closed.
    showMsg();
}

void ZRN_AdventureLayerChapter::recvBattlePerfectReward(ZRN_MsgBuffer& body)
{
    ZRN_MsgFieldReader reader(body);
    const uint8_t result = reader.u8();
    if (result == 1 && m_pSelectedChest && m_pRecord && m_pChapter)
    {
        engine::RefArray* entries = engine::RefArray::create();
        for (ZRN_RewardData* reward : m_pSelectedChest->getRewards())
            entries->addObject(reward);
        // An empty chest shows no reward window.
        if (ZRN_LayerIconRewardMore* box = ZRN_LayerIconRewardMore::create(entries))
        {
            box->setTag(kTagChest);
            box->setCallBack([this](ZRN_LayerIconRewardMore*) { showMsg(); });
            pushMsg(box);
            sortMsg();
            showMsg();
        }
        // The claim is entered in the local record at once: the chest is found by identity, its
        // bit is added to those already set, and the redraw then gets state 3 from getRewardState.
        // The other chests keep their bits.
        const auto& chests = m_pChapter->getRewards();
        for (size_t i = 0; i < chests.size() && i < kChests; ++i)
            if (chests[i] == m_pSelectedChest)
                m_pRecord->setbPerfectRewarded(static_cast<uint8_t>(
                    m_pRecord->getbPerfectRewarded() | ZRN_BattleChpterInfo::chestBit(static_cast<int>(i))));
        dirtyWindow();
    }
    // Reached on success as well, where code 1 has its own text; codes past the table show an
    // empty one.
    showMessage(result < sizeof(kClaimTexts) / sizeof(kClaimTexts[0]) ? kClaimTexts[result] : "");
}

void ZRN_AdventureLayerChapter::onCloseClicked(engine::Ref* sender)
{
    // Keeps this window alive until the method returns, even if entering the function releases it.
    engine::RefPtr<ZRN_AdventureLayerChapter> self(this);
    ZRN_FunctionManager::getInstance()->enterFunction(ZRN_FunctionAbsolved::kFunctionType, sender, nullptr, nullptr,
                                                      true);
    if (ZRN_FunctionAbsolved* campaign = ZRN_FunctionAbsolved::getInstance())
    {
        const engine::Vec2 unset(ZRN_FunctionAbsolved::kUnsetOffset, 0.f);
        campaign->setNormalOffset(unset);
        campaign->setHardOffset(unset);
    }
}
