/*
 * Drives the friends window, which has five pages: friend list, energy, challenge, adding
 * strangers and incoming requests. The first four share one table view whose data source and row
 * builder are swapped on a page change, while the requests have a table of their own. Rows report
 * taps through the callbacks in m_pProcess, which ask the server or open a dialog or another
 * window, and replies come back through onMsgDeliver. The lists are kept by the controller in
 * m_pFriend, so replies here sort, bind or reload what is on show and refresh counters and dots; a
 * successful challenge also starts a battle scene. m_nPage selects the table and the kind of
 * refresh, so it has to be set before anything is bound.
 */
#include "social/ZRN_FriendLayerMain.h"

#include <algorithm>
#include <string>
#include <vector>

#include "account/ZRN_RoleCreateLayerMain.h"
#include "battle/ZRN_AssetsManager.h"
#include "battle/ZRN_BattleData.h"
#include "battle/ZRN_BattleInfo.h"
#include "battle/ZRN_BattleLogic.h"
#include "battle/ZRN_BattleScene.h"
#include "battle/ZRN_ResultChanllengeProxy.h"
#include "framework/app/ZRN_SceneMain.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/windows/NSGameHelper.h"
#include "partners/ZRN_FunctionFormation.h"
#include "partners/ZRN_TeamLayerCompare.h"
#include "player/ZRN_RoleData.h"
#include "player/ZRN_RoleLayerDetail0.h"
#include "scene/Director.h"
#include "scene/TransitionSplitRows.h"
#include "social/NSFriendProtocol.h"
#include "social/ZRN_FriendNodeAdd.h"
#include "social/ZRN_FriendNodeChanllenge.h"
#include "social/ZRN_FriendNodeEnergy.h"
#include "social/ZRN_FriendNodeList.h"
#include "social/ZRN_FunctionChat.h"
#include "social/ZRN_FunctionFriend.h"
#include "ui/ControlButton.h"
#include "ui/EditBox.h"
#include "ui/Label.h"
#include "ui/MenuItemImage.h"
#include "sprites/NineSliceSprite.h"
#include "ui/TableView.h"

namespace
{
// Accepts a null node, so callers need not test each layout member that may not have been
// assigned.
void show(engine::Node* node, bool visible)
{
    if (node)
        node->setVisible(visible);
}

// 11715 results 1, 2, 4, 5.
const char* agreeText(uint8_t result)
{
    switch (result)
    {
    case 1:
        return "好友数量已达上限";
    case 2:
        return "对方好友数量已达上限";
    case 4:
        return "获取不到自己的信息";
    case 5:
        return "获取不到好友信息";
    default:
        return "";
    }
}

// 11705 results 1-3.
const char* chanllengeText(uint8_t result)
{
    switch (result)
    {
    case 1:
        return "无此好友";
    case 2:
        return "今日已挑战该好友";
    case 3:
        return "挑战次数不足";
    default:
        return "";
    }
}

// Shows nothing for null or empty text. The lookups above rely on this: agreeText gives an empty
// string for result 3 or an unknown code, and such a reply then passes without a notice.
void floating(const char* text)
{
    if (text && *text)
        ZRN_ResWindow::showMessage(text);
}
} // namespace

ZRN_FriendLayerMain::ZRN_FriendLayerMain()
{
    m_szResPath = kLayout;
    // After the controller, which registered first when it was built.
    for (int number : {11707, 11717, 11715, 11742, 11745, 11705, 11731, 11732, 11746, 11743, 11709, 11721, 11740, 11713,
                       kTeamViewReply, 11719, 11702})
        msgRegister(number);
}

// The main table may be bound at this point either to a source of the controller or to
// m_pEnergySource, which the window owns and destroys with itself. Detaching both tables first
// means neither is left pointing at a source while the members go away.
ZRN_FriendLayerMain::~ZRN_FriendLayerMain()
{
    // The tables go with the window; the controller's data sources stay with it.
    if (m_pTableView)
        m_pTableView->setDataSource(nullptr);
    if (m_pTableViewMsg)
        m_pTableViewMsg->setDataSource(nullptr);
}

// The function is set before initialised runs because onFinishedInitialize binds the controller's
// sources and needs m_pFriend. If the function is not the friend controller, the window has not
// been handed on yet, so it is deleted here and the caller gets null.
ZRN_FriendLayerMain* ZRN_FriendLayerMain::createFor(ZRN_Function* function)
{
    auto* window = new ZRN_FriendLayerMain();
    if (!window->setFunctionInterface(function))
    {
        delete window;
        return nullptr;
    }
    return initialised(window);
}

// The base class is given the function whatever its kind. The cast yields null both for a null
// function and for one of another class, and that null is what makes createFor give up.
bool ZRN_FriendLayerMain::setFunctionInterface(ZRN_Function* function)
{
    ZRN_FunctionWindow::setFunctionInterface(function);
    m_pFriend = dynamic_cast<ZRN_FunctionFriend*>(function);
    return m_pFriend != nullptr;
}

// Takes nodes addressed to this window only. A member whose name never turns up in the layout is
// not assigned, which is why the code below tests members before using them.
bool ZRN_FriendLayerMain::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuFriend);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuEnergy);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuChanllenge);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuAdd);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuMessage);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeFriendList);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeEnergy);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeChanllenge);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeExploreFriend);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeContainer);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeContainerMsg);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSprScrollBG);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeDrawEnergy);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeChanllengeDot);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeMsgCount);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelFriendCount);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelLeftDrawTimes);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelLeftChanllengeTimes);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pEditBoxRoleName);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnOnkeyDraw);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnOnekeyGiven);
    return false;
}

// Menu items and control buttons have different handler signatures, so they are resolved
// separately: the page tabs, close and search here, the four buttons that receive a control event
// in the next method.
engine::MenuHandler ZRN_FriendLayerMain::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(selectorName, ZRN_FriendLayerMain, onCloseClicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_FriendLayerMain, onFriendClicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_FriendLayerMain, onEnergyClicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_FriendLayerMain, onFightClicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_FriendLayerMain, onAddListClicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_FriendLayerMain, onMessageClicked);
    ZRN_RESOLVE_MENU(selectorName, ZRN_FriendLayerMain, onSearchClicked);
    return nullptr;
}

engine::ControlHandler ZRN_FriendLayerMain::onResolveCCBCCControlSelector(engine::Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_FriendLayerMain, onChangeStrangerClicked);
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_FriendLayerMain, onOnekeyAddClicked);
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_FriendLayerMain, onOnkeyDrawClicked);
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_FriendLayerMain, onOnekeyGivenClicked);
    return nullptr;
}

// Builds what the pages depend on before opening one: the callback set, the energy source, then
// the two tables. The first page is opened last because redirectDataSource returns early while
// m_pTableView is null and would leave the list unbound.
void ZRN_FriendLayerMain::onFinishedInitialize()
{
    if (ZRN_RoleLayerDetail0* bar = ZRN_RoleLayerDetail0::create())
        pushWindow(bar);

    // Rows receive a raw pointer to this single set, so it must live as long as they do. Except
    // for chat, the lambdas capture the window and forward the role id; the challenge also carries
    // the opponent's name, which is needed once the reply arrives.
    m_pProcess = std::make_unique<ZRN_FriendProcess>();
    m_pProcess->chat = [](uint32_t id) { ZRN_FunctionChat::ChatByUID(id); };
    m_pProcess->remove = [this](uint32_t id) { onRemoveFriendProcess(id); };
    m_pProcess->roleDetail = [this](uint32_t id) { onRoleDetailProcess(id); };
    m_pProcess->drawEnergy = [this](uint32_t id) { onDrawEnergyProcess(id); };
    m_pProcess->givenEnergy = [this](uint32_t id) { onGivenEnergyProcess(id); };
    m_pProcess->chanllenge = [this](uint32_t id, const std::string& name) { onChanllengeProcess(id, name); };
    m_pProcess->agree = [this](uint32_t id) { onAgreeFriendProcess(id); };
    m_pProcess->refuse = [this](uint32_t id) { onRefuseFriendProcess(id); };
    m_pProcess->add = [this](uint32_t id) { onAddFriendProcess(id); };

    if (m_pEditBoxRoleName)
        m_pEditBoxRoleName->setInputMode(engine::EditBox::InputMode::SingleLine);

    // The energy page needs its own source because it shows a filtered part of the friends in an
    // order of its own. Its row builder is set once here, unlike those of the controller's
    // sources, which are set again when a page opens. Reverse is off so that the rows follow the
    // sort made in redirectDataSource.
    m_pEnergySource = std::make_unique<EnergySource>();
    m_pEnergySource->setReverse(false);
    m_pEnergySource->setUnitProc(nullptr, [this](ZRN_FriendData* data, int index) { return createFriendEnergyUnit(data, index); },
                                 nullptr);

    if (m_pFriend && m_pNodeContainer)
    {
        NSGameHelper::adjustScrollNode(m_pNodeContainer.get(), 1.0f);
        m_pTableView = engine::TableView::create(m_pFriend->getFriendDataSource(), m_pNodeContainer->getContentSize());
        if (m_pTableView)
        {
            m_pTableView->setDirection(engine::ScrollView::Direction::Vertical);
            m_pNodeContainer->addChild(m_pTableView.get());
        }
    }
    if (m_pFriend && m_pNodeContainerMsg)
    {
        NSGameHelper::adjustScrollNode(m_pNodeContainerMsg.get(), 1.0f);
        // This table stays on the request source until the destructor detaches it; opening the
        // message page changes just the row builder and row size and then reloads.
        m_pTableViewMsg =
            engine::TableView::create(m_pFriend->getFriendAddDataSource(), m_pNodeContainerMsg->getContentSize());
        if (m_pTableViewMsg)
        {
            m_pTableViewMsg->setDirection(engine::ScrollView::Direction::Vertical);
            m_pNodeContainerMsg->addChild(m_pTableViewMsg.get());
        }
    }

    for (engine::MenuItemImage* tab : {m_pMenuFriend.get(), m_pMenuEnergy.get(), m_pMenuChanllenge.get(),
                                       m_pMenuAdd.get(), m_pMenuMessage.get()})
        if (tab)
            tab->setActivationStyle(0);
    resetDetail();
    if (m_pEditBoxRoleName)
        m_pEditBoxRoleName->setInputMode(engine::EditBox::InputMode::SingleLine);
    // switch2Page ignores a page that is already current, so m_nPage must still differ from
    // kFriendPageList here or the list would not be bound.
    switch2Page(kFriendPageList);
}

// ---- pages

void ZRN_FriendLayerMain::switch2Page(int page)
{
    // Asking for the current page does nothing, which also leaves its scroll position alone. Code
    // that needs the same page built again must clear m_nPage first, as rebuildEnergyPage does, or
    // call redirectDataSource directly.
    if (page == m_nPage)
        return;
    // Stored before the two calls below, since both read the page from the member.
    m_nPage = page;
    resetStatus();
    redirectDataSource();
}

void ZRN_FriendLayerMain::resetStatus()
{
    show(m_pNodeFriendList.get(), m_nPage == kFriendPageList);
    show(m_pNodeEnergy.get(), m_nPage == kFriendPageEnergy);
    show(m_pNodeChanllenge.get(), m_nPage == kFriendPageChanllenge);
    show(m_pNodeExploreFriend.get(), m_nPage == kFriendPageAdd);
    const engine::MenuItemImage* tabs[] = {m_pMenuFriend.get(), m_pMenuEnergy.get(), m_pMenuChanllenge.get(),
                                           m_pMenuAdd.get(), m_pMenuMessage.get()};
    // Page numbers must run from 1 in the order of the tabs array. With m_nPage at 3, index 2 is
    // the one disabled, which is the challenge tab, and the other four stay clickable. A new page
    // therefore needs its place in both the numbering and the array.
    for (int i = 0; i < 5; ++i)
        if (tabs[i])
            const_cast<engine::MenuItemImage*>(tabs[i])->setEnabled(m_nPage != i + 1);
}

// Binds the current page to its table. The row builder and row size are set before the reload,
// because the reload creates rows with them. The friend source serves both the list and the
// challenge page, so each of the two sets its builder and size on every visit, or rows of the
// other kind would appear. Without the main table nothing is bound, not even for the message page.
void ZRN_FriendLayerMain::redirectDataSource()
{
    show(m_pNodeContainer.get(), m_nPage != kFriendPageMessage);
    show(m_pNodeContainerMsg.get(), m_nPage == kFriendPageMessage);
    if (!m_pFriend || !m_pTableView)
        return;
    switch (m_nPage)
    {
    case kFriendPageList:
    {
        ZRN_FunctionFriend::FriendSource* source = m_pFriend->getFriendDataSource();
        source->setUnitProc(nullptr, [this](ZRN_FriendData* d, int i) { return createFriendUnit(d, i); }, nullptr);
        source->setUnitSize(ZRN_FriendNodeList::getNodeSize());
        sortFriendList();
        m_pTableView->setDataSource(source);
        m_pTableView->reloadData();
        break;
    }
    case kFriendPageEnergy:
    {
        // A friend qualifies if either state is open. Draw 2 with give 1 stays on the page, while
        // draw 2 with give 2 has nothing left to do and drops out.
        std::vector<ZRN_FriendData*> open;
        for (ZRN_FriendData* data : m_pFriend->getFriendList())
            if (data->getDrawEnergy() == ZRN_FriendData::kEnergyOpen ||
                data->getGivenEnergy() == ZRN_FriendData::kEnergyOpen)
                open.push_back(data);
        // Packs three one-byte values so that draw state outweighs give state, and give state
        // outweighs level. Draw 1, give 2, level 30 gives 16777216 + 131072 + 30 = 16908318, while
        // draw 0, give 1, level 99 gives 65635 and so sorts first. The fields cannot run into each
        // other because each is at most 255.
        const auto key = [](const ZRN_FriendData* d) {
            return (static_cast<uint32_t>(d->getDrawEnergy()) << 24) + (static_cast<uint32_t>(d->getGivenEnergy()) << 16) +
                   d->getLevel();
        };
        std::sort(open.begin(), open.end(), [&key](ZRN_FriendData* a, ZRN_FriendData* b) {
            // Power is 64 bits wide and would not fit in the 32-bit key, so it is compared
            // separately, and only between equal keys.
            return key(a) != key(b) ? key(a) < key(b) : a->getPower() < b->getPower();
        });
        // Kept here as well: a new friend list may release the controller's records first.
        m_vEnergyFriends.clear();
        for (ZRN_FriendData* data : open)
            m_vEnergyFriends.pushBack(data);
        m_pEnergySource->setGroupDataSource(m_vEnergyFriends);
        m_pEnergySource->setUnitSize(ZRN_FriendNodeEnergy::getNodeSize());
        m_pTableView->setDataSource(m_pEnergySource.get());
        m_pTableView->reloadData();
        break;
    }
    case kFriendPageChanllenge:
    {
        ZRN_FunctionFriend::FriendSource* source = m_pFriend->getFriendDataSource();
        source->setUnitProc(nullptr, [this](ZRN_FriendData* d, int i) { return createFriendChanllengeUnit(d, i); },
                            nullptr);
        // Sorting comes before the reload so that the rows are built in the new order.
        sortChanllenge();
        source->setUnitSize(ZRN_FriendNodeChanllenge::getNodeSize());
        m_pTableView->setDataSource(source);
        m_pTableView->reloadData();
        break;
    }
    case kFriendPageAdd:
    {
        ZRN_FunctionFriend::StrangerSource* source = m_pFriend->getFriendExploreDataSource();
        source->setUnitProc(nullptr, [this](ZRN_StrangeFriend* d, int i) { return createFriendExploreUnit(d, i); },
                            nullptr);
        source->setUnitSize(ZRN_FriendNodeAdd::getNodeSize());
        m_pTableView->setDataSource(source);
        // With no strangers loaded yet, the page asks the server for some instead of reloading;
        // rows appear once a reply leads to a reload. The click handler ignores both of its
        // arguments, so a null sender is fine here.
        if (m_pFriend->getStrangerList().empty())
            onChangeStrangerClicked(nullptr, engine::ControlEvent::TouchUpInside);
        else
            m_pTableView->reloadData();
        break;
    }
    case kFriendPageMessage:
    {
        ZRN_FunctionFriend::RequestSource* source = m_pFriend->getFriendAddDataSource();
        source->setUnitProc(nullptr, [this](ZRN_FriendAddData* d, int i) { return createFriendMessageUnit(d, i); },
                            nullptr);
        source->setUnitSize(ZRN_FriendNodeAdd::getNodeSize());
        sortMessageList();
        // The main table is hidden on this page and keeps its last source, so only the message
        // table is reloaded.
        if (m_pTableViewMsg)
            m_pTableViewMsg->reloadData();
        break;
    }
    default:
        break;
    }
}

// Works on whichever table the current page uses. A full refresh goes through reloadData, the
// other kind through the helper that leaves the scroll position as it was.
void ZRN_FriendLayerMain::refresh(bool full)
{
    engine::TableView* table = m_nPage == kFriendPageMessage ? m_pTableViewMsg.get() : m_pTableView.get();
    if (!table)
        return;
    if (full)
        table->reloadData();
    else
        NSGameHelper::reloadTableViewNoChangePos(table);
}

void ZRN_FriendLayerMain::reloadKeeping()
{
    refresh(false);
}

// Clearing the page gets past the early return in switch2Page, so the filter and sort run again on
// the present friend list. Callers first check that the energy page is open, because this call
// would otherwise move the player to it.
void ZRN_FriendLayerMain::rebuildEnergyPage()
{
    m_nPage = kFriendPageNone;
    switch2Page(kFriendPageEnergy);
}

// Puts offline friends before online ones, earlier logout first, then lower level, then lower
// power. Logout times 1000 and 2000 order as 1000, 2000, and either comes before a friend whose
// time is 0. Online friends skip the time test, as theirs is 0 on both sides.
bool ZRN_FriendLayerMain::friendListBefore(ZRN_FriendData* a, ZRN_FriendData* b)
{
    const bool aOff = a->getLogoutTime() != 0;
    const bool bOff = b->getLogoutTime() != 0;
    if (aOff != bOff)
        return aOff;
    if (aOff && a->getLogoutTime() != b->getLogoutTime())
        return a->getLogoutTime() < b->getLogoutTime();
    if (a->getLevel() != b->getLevel())
        return a->getLevel() < b->getLevel();
    return a->getPower() < b->getPower();
}

// Friends not yet challenged come before challenged ones. Two unchallenged friends count as equal,
// whatever their level; only among challenged ones do level and then power decide, both rising.
bool ZRN_FriendLayerMain::chanllengeBefore(ZRN_FriendData* a, ZRN_FriendData* b)
{
    if (a->getChanllenged() != b->getChanllenged())
        return !a->getChanllenged();
    // Both flags are equal by now, so testing one covers the pair. Returning false in both
    // directions is what makes the two equal for the sort.
    if (!a->getChanllenged())
        return false;
    if (a->getLevel() != b->getLevel())
        return a->getLevel() < b->getLevel();
    return a->getPower() < b->getPower();
}

void ZRN_FriendLayerMain::sortFriendList()
{
    if (m_pFriend)
        m_pFriend->sortFriendData(&ZRN_FriendLayerMain::friendListBefore);
}

void ZRN_FriendLayerMain::sortChanllenge()
{
    if (m_pFriend)
        m_pFriend->sortFriendData(&ZRN_FriendLayerMain::chanllengeBefore);
}

void ZRN_FriendLayerMain::sortMessageList()
{
    if (m_pFriend)
        m_pFriend->sortFreindAddData(
            [](ZRN_FriendAddData* a, ZRN_FriendAddData* b) { return a->getPower() < b->getPower(); });
}

// Recomputes dots and counters from the controller's data. The draw dot needs at least one friend
// with the draw state open; the challenge dot needs both an unchallenged friend and an attempt
// left. With an empty friend list both stay off, and with 0 attempts left no unchallenged friend
// can light the second.
void ZRN_FriendLayerMain::resetDetail()
{
    if (!m_pFriend)
        return;
    bool energy = false;
    bool chanllenge = false;
    for (const ZRN_FriendData* data : m_pFriend->getFriendList())
    {
        energy = energy || data->getDrawEnergy() == ZRN_FriendData::kEnergyOpen;
        chanllenge = chanllenge || (!data->getChanllenged() && m_pFriend->getLeftChanllengeTimes() != 0);
    }
    show(m_pNodeDrawEnergy.get(), energy);
    show(m_pNodeChanllengeDot.get(), chanllenge);
    show(m_pNodeMsgCount.get(), !m_pFriend->getFriendAddList().empty());
    if (m_pLabelLeftDrawTimes)
        m_pLabelLeftDrawTimes->setString(std::to_string(m_pFriend->getLeftDrawEnergyTimes()));
    if (m_pLabelFriendCount)
        m_pLabelFriendCount->setString(std::to_string(m_pFriend->getFriendList().size()) + "/" +
                                       std::to_string(kFriendLimit));
    if (m_pLabelLeftChanllengeTimes)
        m_pLabelLeftChanllengeTimes->setString(std::to_string(m_pFriend->getLeftChanllengeTimes()));
    // Covers the main table only, so callers that change the requests add reloadKeeping while the
    // message page is open.
    if (m_pTableView)
        NSGameHelper::reloadTableViewNoChangePos(m_pTableView.get());
}

// ---- rows

template <class Row>
engine::Node* ZRN_FriendLayerMain::atCentre(Row* row)
{
    // A row that could not be created passes through as null, so the builders below need no
    // separate exit.
    if (!row)
        return nullptr;
    // The row is placed by its middle within its cell: a size of 600 by 100 would put it at (300,
    // 50). The size is the same static one given to setUnitSize, so cell and row agree.
    const engine::Size size = Row::getNodeSize();
    row->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    return row;
}

engine::Node* ZRN_FriendLayerMain::createFriendUnit(ZRN_FriendData* data, int)
{
    ZRN_FriendNodeList* row = ZRN_FriendNodeList::create();
    if (row)
    {
        row->setProcessCallBack(m_pProcess.get());
        row->setData(data);
    }
    return atCentre(row);
}

engine::Node* ZRN_FriendLayerMain::createFriendEnergyUnit(ZRN_FriendData* data, int)
{
    ZRN_FriendNodeEnergy* row = ZRN_FriendNodeEnergy::create();
    if (row)
    {
        row->setProcessCallBack(m_pProcess.get());
        row->setData(data);
    }
    return atCentre(row);
}

engine::Node* ZRN_FriendLayerMain::createFriendChanllengeUnit(ZRN_FriendData* data, int)
{
    ZRN_FriendNodeChanllenge* row = ZRN_FriendNodeChanllenge::create();
    if (row)
    {
        row->setProcessCallBack(m_pProcess.get());
        row->setData(data);
    }
    return atCentre(row);
}

engine::Node* ZRN_FriendLayerMain::createFriendExploreUnit(ZRN_StrangeFriend* data, int)
{
    ZRN_FriendNodeAdd* row = ZRN_FriendNodeAdd::create();
    if (row)
    {
        row->setProcessCallBack(m_pProcess.get());
        row->setStrangeFriend(data);
        // Named by the player, by which a replayed walk finds the row wherever the list puts it.
        if (data)
            row->setName("stranger_" + std::to_string(data->getRoleID()));
    }
    return atCentre(row);
}

engine::Node* ZRN_FriendLayerMain::createFriendMessageUnit(ZRN_FriendAddData* data, int)
{
    ZRN_FriendNodeAdd* row = ZRN_FriendNodeAdd::create();
    if (row)
    {
        row->setProcessCallBack(m_pProcess.get());
        row->setAddFriend(data);
    }
    return atCentre(row);
}

// ---- row actions

void ZRN_FriendLayerMain::showLoading()
{
    // onMsgDeliver takes the loading display down again as its first step, whichever of the
    // registered messages arrives.
    ZRN_ResWindow::showLoading(kLoadingSeconds, nullptr);
}

// Nothing is sent until the player confirms; the cancel side has no callback. The confirm lambda
// captures the id alone and not the window, which works because showLoading and the send call are
// static.
void ZRN_FriendLayerMain::onRemoveFriendProcess(uint32_t roleId)
{
    showMessage("提示", "确定删除该好友?", "确定", "取消",
                [roleId](ZRN_LayerDialogMessage*) {
                    showLoading();
                    ZRN_FunctionFriend::send_friend_remove(roleId);
                },
                nullptr);
}

void ZRN_FriendLayerMain::onRoleDetailProcess(uint32_t roleId)
{
    // The player's own id opens the formation screen and asks the server for nothing. For anyone
    // else a request goes out, and the comparison is opened from the kTeamViewReply case in
    // onMsgDeliver.
    if (roleId == ZRN_RoleData::getInstance()->getRoleID())
    {
        ZRN_FunctionManager::getInstance()->enterFunction(kFormationFunction, this, nullptr, nullptr, true);
        return;
    }
    showLoading();
    ZRN_FunctionFormation::send_partner_view_other_dtl(roleId, 0);
}

void ZRN_FriendLayerMain::onDrawEnergyProcess(uint32_t roleId)
{
    showLoading();
    ZRN_FunctionFriend::send_friend_draw_energy({roleId});
}

// The request takes a list of ids, so one tap sends a list of one; onOnekeyGivenClicked uses the
// same call for many.
void ZRN_FriendLayerMain::onGivenEnergyProcess(uint32_t roleId)
{
    showLoading();
    ZRN_FunctionFriend::send_friend_given_energy({roleId});
}

void ZRN_FriendLayerMain::onChanllengeProcess(uint32_t roleId, const std::string& name)
{
    if (!m_pFriend)
        return;
    // With no attempts left the player gets a notice and no request goes out, so the loading
    // display is not raised either.
    if (m_pFriend->getLeftChanllengeTimes() == 0)
    {
        floating(NSFriendProtocol::text(NSFriendProtocol::kNoChallengeLeft));
        return;
    }
    // Kept because recvChanllenge reads no name from the reply; startBattle takes it from here for
    // the top text of the battle and for the result proxy. It must be stored before the request is
    // sent.
    m_strOpponentName = name;
    showLoading();
    ZRN_FunctionFriend::send_friend_chanllenge(roleId, name);
}

void ZRN_FriendLayerMain::onAgreeFriendProcess(uint32_t roleId)
{
    if (!m_pFriend)
        return;
    showLoading();
    m_pFriend->send_friend_agree({roleId});
}

void ZRN_FriendLayerMain::onRefuseFriendProcess(uint32_t roleId)
{
    if (!m_pFriend)
        return;
    showLoading();
    m_pFriend->send_friend_refuse({roleId});
}

void ZRN_FriendLayerMain::onAddFriendProcess(uint32_t roleId)
{
    if (!m_pFriend)
        return;
    showMessage("成功发送邀请");
    showLoading();
    m_pFriend->send_friend_add(std::vector<uint32_t>{roleId});
}

// ---- buttons

void ZRN_FriendLayerMain::onCloseClicked(engine::Ref* sender)
{
    // Leaves by entering the home function, not by removing this window directly.
    ZRN_FunctionManager::getInstance()->enterFunction(kHomeFunction, sender, nullptr, nullptr, true);
}

void ZRN_FriendLayerMain::onFriendClicked(engine::Ref*)
{
    switch2Page(kFriendPageList);
}

void ZRN_FriendLayerMain::onEnergyClicked(engine::Ref*)
{
    switch2Page(kFriendPageEnergy);
}

void ZRN_FriendLayerMain::onFightClicked(engine::Ref*)
{
    switch2Page(kFriendPageChanllenge);
}

void ZRN_FriendLayerMain::onAddListClicked(engine::Ref*)
{
    switch2Page(kFriendPageAdd);
}

void ZRN_FriendLayerMain::onMessageClicked(engine::Ref*)
{
    switch2Page(kFriendPageMessage);
}

void ZRN_FriendLayerMain::onSearchClicked(engine::Ref*)
{
    // A missing edit box counts as an empty name and ends in the same notice as an empty input.
    const std::string name = m_pEditBoxRoleName ? m_pEditBoxRoleName->getText() : "";
    if (name.empty())
    {
        floating(NSFriendProtocol::text(NSFriendProtocol::kEmptySearchName));
        return;
    }
    // The role-creation rule; a name that is not valid UTF-8 counts as illegal there.
    const int check = ZRN_RoleCreateLayerMain::checkName(name);
    // The check has three outcomes: 0 is a name that is too long, a negative value one with
    // illegal characters, and a positive value lets the search go out. Both failures return before
    // the loading display is raised.
    if (check == 0)
    {
        floating("名字长度不能超过5个中文或10个英文字符");
        return;
    }
    if (check < 0)
    {
        floating("名字包含非法字符");
        return;
    }
    showLoading();
    ZRN_FunctionFriend::send_friend_explore(name);
}

void ZRN_FriendLayerMain::onChangeStrangerClicked(engine::Ref*, engine::ControlEvent)
{
    showLoading();
    ZRN_FunctionFriend::send_friend_strangerlist();
}

void ZRN_FriendLayerMain::onOnekeyAddClicked(engine::Ref*, engine::ControlEvent)
{
    if (!m_pFriend)
        return;
    // Collects only strangers who can still be invited, so a second tap does not send again for
    // those whose status has moved on. All ids travel in one request, and an empty result gives a
    // notice instead.
    std::vector<uint32_t> ids;
    for (const ZRN_StrangeFriend* stranger : m_pFriend->getStrangerList())
        if (stranger->getAddStatus() == ZRN_StrangeFriend::kAddOpen)
            ids.push_back(stranger->getRoleID());
    if (ids.empty())
    {
        floating(NSFriendProtocol::text(NSFriendProtocol::kNoStrangerToAdd));
        return;
    }
    showMessage("成功发送邀请");
    showLoading();
    m_pFriend->send_friend_add(ids);
}

void ZRN_FriendLayerMain::onOnkeyDrawClicked(engine::Ref*, engine::ControlEvent)
{
    if (!m_pFriend)
        return;
    // The limit is tested here, before the request. The request itself carries no ids, unlike the
    // draw from a single row.
    if (m_pFriend->getLeftDrawEnergyTimes() == 0)
    {
        floating("今日体力领取次数已用完");
        return;
    }
    showLoading();
    ZRN_FunctionFriend::send_friend_draw_all();
}

void ZRN_FriendLayerMain::onOnekeyGivenClicked(engine::Ref*, engine::ControlEvent)
{
    if (!m_pFriend)
        return;
    // Goes through the whole friend list, not the energy page's own copy. With give states 1, 2
    // and 1, the request holds the ids of the first and third friend.
    std::vector<uint32_t> ids;
    for (const ZRN_FriendData* data : m_pFriend->getFriendList())
        if (data->getGivenEnergy() == ZRN_FriendData::kEnergyOpen)
            ids.push_back(data->getRoleID());
    if (ids.empty())
    {
        floating(NSFriendProtocol::text(NSFriendProtocol::kNoFriendToGive));
        return;
    }
    showLoading();
    ZRN_FunctionFriend::send_friend_given_energy(ids);
}

// ---- messages

void ZRN_FriendLayerMain::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    // Comes before the null test so that a message without a body still takes the loading display
    // down.
    removeLoading();
    if (!body)
        return;
    uint8_t result = 0;
    switch (number)
    {
    case kTeamViewReply:
        // The comparison opens only while the main scene is the running one, so a reply that comes
        // in during a battle scene is dropped.
        if (ZRN_SceneMain::getCurrentInstance() &&
            engine::Director::getInstance()->getRunningScene() == ZRN_SceneMain::getCurrentInstance())
            ZRN_TeamLayerCompare::recv_team_view(*body, 1, this);
        break;
    case 11702:
        // The energy page holds its own selection of records, so a reload would keep showing the
        // old ones; the rebuild selects again from the controller's list. On the other pages
        // resetDetail reloads the main table.
        if (m_nPage == kFriendPageEnergy)
            rebuildEnergyPage();
        resetDetail();
        break;
    case 11705:
        recvChanllenge(*body);
        if (m_nPage == kFriendPageChanllenge)
        {
            sortFriendList();
            reloadKeeping();
        }
        resetDetail();
        break;
    case 11707:
    case 11719:
        reloadKeeping();
        break;
    case 11709:
        if (!body->readU8(result))
            break;
        // Result 1 refreshes the rows, 5 and 7 give a notice, and other values change nothing
        // beyond the loading display.
        if (result == 1)
            reloadKeeping();
        else if (result == 5 || result == 7)
            floating("暂时不能添加该好友");
        break;
    case 11713:
        // The requests sit in the second table, which resetDetail does not reload; it still
        // updates the dot that shows whether requests are waiting.
        if (m_nPage == kFriendPageMessage)
            reloadKeeping();
        resetDetail();
        break;
    case 11715:
        if (!body->readU8(result))
            break;
        if (result == 0)
        {
            if (m_nPage == kFriendPageMessage)
            {
                sortMessageList();
                resetDetail();
                reloadKeeping();
            }
        }
        else
            floating(agreeText(result));
        break;
    case 11717:
        if (m_nPage == kFriendPageMessage)
        {
            sortMessageList();
            resetDetail();
            reloadKeeping();
        }
        break;
    case 11721:
    {
        uint16_t count = 0;
        if (!body->readU16(count))
            break;
        // Only the count is read here, to tell an empty search result from a filled one; the rows
        // themselves come from the controller's list.
        if (count == 0)
            floating("找不到玩家");
        else
            reloadKeeping();
        break;
    }
    case 11731:
        // Result 1 continues into the 11732 handling. Any other result, or a body too short to
        // hold one, ends here and leaves the rows as they are.
        if (!body->readU8(result) || result != 1)
            break;
        [[fallthrough]];
    case 11732:
        // A changed energy state can add a friend to the energy page or remove one, so that page
        // filters again. Elsewhere sorting and reloading are enough.
        if (m_nPage == kFriendPageEnergy)
            rebuildEnergyPage();
        else
        {
            sortFriendList();
            reloadKeeping();
        }
        resetDetail();
        break;
    case 11740:
        sortFriendList();
        reloadKeeping();
        resetDetail();
        break;
    case 11742:
        if (!body->readU8(result))
            break;
        if (result == 2)
            floating(NSFriendProtocol::text(NSFriendProtocol::kGiveNotFriend));
        else if (result == 3)
            floating(NSFriendProtocol::text(NSFriendProtocol::kGiveAlready));
        else if (result == 1)
        {
            floating(NSFriendProtocol::text(NSFriendProtocol::kGiveSuccess));
            // The switch does nothing if the energy page is already open, so redirectDataSource is
            // called as well to filter the friends again with their new give state.
            switch2Page(kFriendPageEnergy);
            resetDetail();
            redirectDataSource();
        }
        break;
    case 11743:
        if (m_nPage == kFriendPageEnergy)
            reloadKeeping();
        redirectDataSource();
        resetDetail();
        break;
    case 11745:
        if (!body->readU8(result))
            break;
        if (result >= 1 && result <= 4)
            floating(NSFriendProtocol::text(NSFriendProtocol::kDrawResultFirst + result - 1));
        else if (result == 0 && m_pFriend)
        {
            showMessage(("已领取" + std::to_string(m_pFriend->getDrawTimes()) + "点体力,并赠送好友体力").c_str());
            switch2Page(kFriendPageEnergy);
            resetDetail();
        }
        break;
    case 11746:
        if (m_nPage == kFriendPageEnergy)
            rebuildEnergyPage();
        resetDetail();
        break;
    default:
        break;
    }
}

// The body holds a one-byte result and, on 0, coin, reputation, a 16-bit count and then the battle
// record. A non-zero result gives a notice if chanllengeText knows it. The reads must keep this
// order, because startBattle continues from where the buffer stands.
void ZRN_FriendLayerMain::recvChanllenge(ZRN_MsgBuffer& body)
{
    uint8_t result = 0xFF;
    if (!body.readU8(result))
        return;
    if (result != 0)
    {
        floating(chanllengeText(result));
        return;
    }
    uint32_t coin = 0;
    uint32_t reputation = 0;
    uint16_t count = 0;
    // A short body or a count of 0 means there is no record to play, so no battle is started. The
    // count is used for this test alone.
    if (!body.readU32(coin) || !body.readU32(reputation) || !body.readU16(count) || count == 0)
        return;
    startBattle(body, coin, reputation);
}

// Returns false, without touching the scene stack, if the record cannot be read or the info or
// scene cannot be created. recvChanllenge ignores the result, so the player then stays in the
// friends window.
bool ZRN_FriendLayerMain::startBattle(ZRN_MsgBuffer& body, uint32_t coin, uint32_t reputation)
{
    // adopt takes over the reference that new created, so the record is released on every early
    // return without an explicit call.
    auto record = engine::RefPtr<ZRN_BattleData>::adopt(new ZRN_BattleData());
    if (!record->readMsgBuffer(body))
        return false;
    ZRN_BattleInfo* info = ZRN_BattleInfo::create();
    if (!info)
        return false;
    info->setBattleData(record.get());
    info->setBattleType(BattleType_Normal);
    info->setSpeedScale(1.0f);
    info->setCanSkipBattle(true);
    info->setShowSkipBattle(true);
    // The opponent's name goes on top and the player's own at the bottom.
    info->setTopText(m_strOpponentName);
    info->setButtomText(ZRN_RoleData::getInstance()->getRoleName());
    info->setBattleScene(ZRN_AssetsManager::getInstance()->getWuLingDaHuiBattleBackground());
    ZRN_BattleScene* scene = ZRN_BattleScene::scene(info);
    if (!scene)
        return false;
    auto proxy = std::make_shared<ZRN_ResultChanllengeProxy>();
    proxy->setCoin(coin);
    proxy->setName(m_strOpponentName);
    proxy->setReputation(reputation);
    // The lose window's comparison needs the record, which the battle info keeps.
    proxy->setRecord(record.get());
    // The proxy is complete, with rewards, name and record, before the scene gets it, and the
    // scene has it before the battle starts.
    scene->setResultWinProxy(proxy);
    // Pushed and not replaced, so the scene with this window stays beneath the battle and is there
    // again when the battle scene is popped.
    engine::Director::getInstance()->pushScene(engine::TransitionSplitRows::create(kBattleTransitionSeconds, scene));
    scene->start(ZRN_BattleLogic::kStartDelay);
    return true;
}
