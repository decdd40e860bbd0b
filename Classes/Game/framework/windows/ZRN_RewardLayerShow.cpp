/*
 * Plays a list of rows as a timed scroll and then acts as a result dialog. A scheduled tick moves
 * the table's offset up by one row height until it reaches zero, after which the completion
 * callback runs; a touch drives the same steps in a loop instead of waiting for the timer.
 * m_bFinished separates the two phases, and the completion button and the close control both
 * depend on it. The data source should be set before the first tick, because a tick without a
 * table ends the show at once. Result texts go through one helper that also decides whether the
 * plate is visible.
 */
#include "framework/windows/ZRN_RewardLayerShow.h"

#include "framework/windows/NSGameHelper.h"

#include "events/EventDispatcher.h"
#include "events/EventListenerTouchOneByOne.h"
#include "scene/Director.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"
#include "ui/TableView.h"

#include <algorithm>

using namespace engine;

ZRN_RewardLayerShow::ZRN_RewardLayerShow()
    : m_fInterval(0.1f)
    , m_bFinished(false)
    , m_nVisibleRows(0)
    , m_fCurrentOffset(0.f)
    , m_pDataSource(nullptr)
{
    m_szResPath = "res/reward_layer_show.ccbi";
    // No blocker layer is needed: the swallowing listener added in onFinishedInitialize keeps
    // touches from what lies below.
    m_nTouchBlockerMode = kBlockerNone;
}

ZRN_RewardLayerShow::~ZRN_RewardLayerShow() = default;

// The setters write straight into the nodes, so a refresh has nothing to redraw.
void ZRN_RewardLayerShow::onResetWnd() {}

void ZRN_RewardLayerShow::onFinishedInitialize()
{
    // Must come before setDataSource, which takes the table's view size from this container.
    NSGameHelper::adjustScrollNode(m_pNodeContainer.get(), 1.0f);
    showContentPlate();
    // Claims every touch; the listener goes with the window.
    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    // With scene graph priority, listeners of nodes drawn above the window, such as its buttons,
    // are asked before this one.
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void ZRN_RewardLayerShow::onEnter()
{
    ZRN_ResWindow::onEnter();
    // m_fInterval is the time per row, not for the whole show, and is read here, so
    // setShowDuration has to be called before the window enters the scene. Entering again after
    // the end schedules the tick anew, but updateTime then returns at once.
    schedule([this](float dt) { updateTime(dt); }, m_fInterval, kShowKey);
}

// The names compared are the field names themselves, so renaming a field here breaks its binding
// unless the layout changes too. A node of the wrong type leaves its member null, which is why the
// other methods test members before use.
bool ZRN_RewardLayerShow::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeContainer);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnComplate);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnLeft);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pBtnRight);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelContent);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeContentPlate);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelTitle);
    return false;
}

MenuHandler ZRN_RewardLayerShow::onResolveCCBCCMenuItemSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(selectorName, ZRN_RewardLayerShow, onCloseClicked);
    return nullptr;
}

ControlHandler ZRN_RewardLayerShow::onResolveCCBCCControlSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_RewardLayerShow, onOkClicked);
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_RewardLayerShow, onLeftClicked);
    ZRN_RESOLVE_CONTROL(selectorName, ZRN_RewardLayerShow, onRightClicked);
    return nullptr;
}

Size ZRN_RewardLayerShow::tableCellSizeForIndex(TableView* table, ssize_t index)
{
    return m_pDataSource ? m_pDataSource->tableCellSizeForIndex(table, index) : Size::ZERO;
}

Size ZRN_RewardLayerShow::cellSizeForTable(TableView* table)
{
    return m_pDataSource ? m_pDataSource->cellSizeForTable(table) : Size::ZERO;
}

TableViewCell* ZRN_RewardLayerShow::tableCellAtIndex(TableView* table, ssize_t index)
{
    return m_pDataSource ? m_pDataSource->tableCellAtIndex(table, index) : nullptr;
}

ssize_t ZRN_RewardLayerShow::numberOfCellsInTableView(TableView* table)
{
    if (!m_pDataSource)
        return 0;
    return std::min<ssize_t>(m_nVisibleRows, m_pDataSource->numberOfCellsInTableView(table));
}

void ZRN_RewardLayerShow::setDataSource(const std::shared_ptr<engine::TableViewDataSource>& source)
{
    // Checked before m_pSharedSource is touched: replacing it on a second call could free the
    // source the existing table still uses.
    if (m_pDataSource || !source)
        return;
    m_pSharedSource = source;
    setDataSource(source.get());
}

void ZRN_RewardLayerShow::setDataSource(TableViewDataSource* source)
{
    if (m_pDataSource || !source || !m_pNodeContainer)
        return;
    m_pDataSource = source;
    m_pTableView = TableView::create(source, m_pNodeContainer->getContentSize());
    if (!m_pTableView)
        return;
    m_pTableView->setDirection(ScrollView::Direction::Vertical);
    m_pNodeContainer->addChild(m_pTableView.get());
    m_pTableView->reloadData();
    // Read after reloadData, when the content height reflects the rows. The offset counts from the
    // bottom, so this value shows the top rows: a view of 300 over content of 500 starts at -200,
    // while content of 200 starts at 100.
    m_fCurrentOffset = m_pTableView->getViewSize().height - m_pTableView->getContentSize().height;
    applyOffset(m_fCurrentOffset);
    m_rowSize = source->cellSizeForTable(m_pTableView.get());
    // Sources that size their rows one by one give no whole-table size: take the first row's.
    if (m_rowSize.height <= 0.f)
        m_rowSize = source->tableCellSizeForIndex(m_pTableView.get(), 0);
}

void ZRN_RewardLayerShow::applyOffset(float offset)
{
    if (m_pTableView)
        m_pTableView->setContentOffset(Vec2(0.f, offset), false);
}

// Needs a table; updateTime checks for one first. Content of 500 in a view of 300 gives -200 and
// so ends at 0, with the last rows in view; content of 200 gives 100 and stays at the top.
float ZRN_RewardLayerShow::finalOffset() const
{
    const float top = m_pTableView->getViewSize().height - m_pTableView->getContentSize().height;
    return top > 0.f ? top : 0.f;
}

void ZRN_RewardLayerShow::updateTime(float)
{
    if (m_bFinished)
        return;
    if (!m_pDataSource || !m_pTableView)
    {
        onComplate();
        return;
    }
    // Rows without height would never reach the end: the show ends at once.
    m_fCurrentOffset += m_rowSize.height > 0.f ? m_rowSize.height : -m_fCurrentOffset;
    // Starting at -200 with rows of 100, the first tick stops at -100 and the second reaches 0 and
    // ends the show. Short content starts at zero or above, so its first tick ends it.
    if (m_fCurrentOffset < 0.f)
    {
        applyOffset(m_fCurrentOffset);
        return;
    }
    m_fCurrentOffset = finalOffset();
    applyOffset(m_fCurrentOffset);
    onComplate();
}

void ZRN_RewardLayerShow::onComplate()
{
    // Set before the callback runs, so a call to finish or updateTime from inside it does nothing
    // and the callback cannot fire twice.
    m_bFinished = true;
    unschedule(kShowKey);
    // The callback may close the pop-up: keep it alive while it runs.
    RefPtr<ZRN_RewardLayerShow> keep(this);
    if (m_complateCallback)
        m_complateCallback(this);
}

void ZRN_RewardLayerShow::finish()
{
    // Terminates because each pass either raises the offset by a positive row height or completes
    // the show. The completion callback therefore runs inside this call.
    while (!m_bFinished)
        updateTime(0.f);
}

bool ZRN_RewardLayerShow::onTouchBegan(Touch*, Event*)
{
    if (!m_bFinished)
        finish();
    return true;
}

void ZRN_RewardLayerShow::onCloseClicked(Ref*)
{
    // Ignored while the rows still scroll; afterwards the empty function means closing without any
    // callback.
    if (m_bFinished)
        callThenClose(std::function<void()>());
}

void ZRN_RewardLayerShow::onOkClicked(Ref*, ControlEvent)
{
    // A press during the show only skips to the end, so confirming takes another press.
    if (!m_bFinished)
    {
        finish();
        return;
    }
    ButtonCallback confirm = m_confirmCallback;
    // The confirm callback receives null as its sender, unlike the left and right ones, which get
    // the pressed button. Without a callback the window just closes.
    callThenClose(confirm ? std::function<void()>([confirm] { confirm(nullptr); }) : std::function<void()>());
}

// Does not wait for the end of the show, unlike onOkClicked; the same holds for onRightClicked.
void ZRN_RewardLayerShow::onLeftClicked(Ref* sender, ControlEvent)
{
    ButtonCallback left = m_leftCallback;
    callThenClose(left ? std::function<void()>([left, sender] { left(sender); }) : std::function<void()>());
}

void ZRN_RewardLayerShow::onRightClicked(Ref* sender, ControlEvent)
{
    ButtonCallback right = m_rightCallback;
    callThenClose(right ? std::function<void()>([right, sender] { right(sender); }) : std::function<void()>());
}

void ZRN_RewardLayerShow::setTitle(const char* title)
{
    // A null title keeps the text the layout gave.
    if (m_pLabelTitle && title)
        m_pLabelTitle->setString(title);
}

void ZRN_RewardLayerShow::setControlButtonText(const char* text)
{
    if (m_pBtnComplate)
    {
        m_pBtnComplate->setVisible(true);
        NSGameHelper::setControlButtonTitleAllState(m_pBtnComplate.get(), text);
    }
    if (m_pBtnLeft)
        m_pBtnLeft->setVisible(false);
    if (m_pBtnRight)
        m_pBtnRight->setVisible(false);
}

void ZRN_RewardLayerShow::setShowTwoButtonAndSetText(const char* left, const char* right)
{
    if (m_pBtnComplate)
        m_pBtnComplate->setVisible(false);
    if (m_pBtnLeft)
    {
        m_pBtnLeft->setVisible(true);
        NSGameHelper::setControlButtonTitleAllState(m_pBtnLeft.get(), left);
    }
    if (m_pBtnRight)
    {
        m_pBtnRight->setVisible(true);
        NSGameHelper::setControlButtonTitleAllState(m_pBtnRight.get(), right);
    }
}

void ZRN_RewardLayerShow::visibleContent(bool visible)
{
    if (m_pLabelContent)
        m_pLabelContent->setVisible(visible);
    showContentPlate();
}

// Has to run after each change to the label's text or visibility, since the plate does not follow
// the label by itself. A missing label hides the plate.
void ZRN_RewardLayerShow::showContentPlate()
{
    if (m_pNodeContentPlate)
        m_pNodeContentPlate->setVisible(m_pLabelContent && m_pLabelContent->isVisible() &&
                                        !m_pLabelContent->getString().empty());
}

void ZRN_RewardLayerShow::setResult(const char* text, int colorIndex)
{
    if (!m_pLabelContent)
        return;
    m_pLabelContent->setString(text);
    // Index 0 keeps the label's current colour.
    if (colorIndex > 0)
        NSGameHelper::setLabelColor(m_pLabelContent.get(), NSGameHelper::LABEL_COLOR_LIGHTBG_TEXT,
                                    static_cast<uint8_t>(colorIndex));
    showContentPlate();
}

void ZRN_RewardLayerShow::setOnekeySweepResult()
{
    setResult("扫荡已完成", 3);
}

void ZRN_RewardLayerShow::setOnekeyPolishResult(uint8_t result)
{
    static const struct
    {
        const char* text;
        int color;
    } kTexts[] = {{"天命等级已提升", 3}, {"伙伴ID错误", 4}, {"金币不足", 4},    {"元宝不足", 4},
                  {"声望不足", 4},       {"天命石不足", 4}, {"天命等级已满级", 3}};
    // Codes start at 1 and the table at 0, so result 3 picks kTexts[2], "金币不足" in colour 4. Codes
    // outside 1 to 7 leave the label as it was; a new text needs both a table row and a higher
    // limit here.
    if (result >= 1 && result <= 7)
        setResult(kTexts[result - 1].text, kTexts[result - 1].color);
}

void ZRN_RewardLayerShow::setOnekeyFishingResult(uint8_t result)
{
    // Codes other than 2 and 3 leave the previous text and plate in place.
    if (result == 2)
        setResult("玩家等级已提升", 3);
    else if (result == 3)
        setResult("培养已完成", 3);
}

void ZRN_RewardLayerShow::setOnekeyEnhanceResult(uint8_t result)
{
    if (result == 1)
        setResult("已达当前精炼上限", 3);
    else
        setResult("", 0);
}

void ZRN_RewardLayerShow::setOnekeyStrengthenResult()
{
    setResult("", 3);
}

void ZRN_RewardLayerShow::setOnekeyDrawCoinResult(uint8_t)
{
    setResult("批量招财完成", 3);
}
