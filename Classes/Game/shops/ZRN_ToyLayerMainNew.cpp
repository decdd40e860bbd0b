/*
 * Shows the recruit boxes in a scrolling list and runs a draw from click to result. A click passes
 * through onExcuteClicked to drawToken or drawGold, which check or ask and then call send. The
 * reply comes back through onMsgDeliver to onDrawReply, and showResults opens a window for the
 * rewards. That window's once-more button leads back to onExcuteClicked by way of m_nLastKind.
 * Callbacks hold a weak pointer to m_pAlive, so one that fires after this window is gone does
 * nothing.
 */
#include "shops/ZRN_ToyLayerMainNew.h"

#include "activities/ZRN_FunctionQixia.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/functions/ZRN_ResultDetail.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/tables/ZRN_RewardData.h"
#include "framework/tables/ZRN_RewardInfo.h"
#include "framework/tables/ZRN_Singleton.h"
#include "framework/windows/ZRN_PushDetailWindow.h"
#include "items/ZRN_ItemDataCenter.h"
#include "player/ZRN_RoleData.h"
#include "player/ZRN_SystemAudio.h"
#include "player/ZRN_TutorialSystem.h"
#include "shops/ZRN_FunctionToy.h"
#include "shops/ZRN_ShopBoxInfo.h"
#include "shops/ZRN_ToyLayer20Ex.h"
#include "shops/ZRN_ToyLayerRewardOne.h"
#include "shops/ZRN_ToyLayerRewardTen.h"
#include "shops/ZRN_ToyNodeMainNew.h"
#include "ui/ScrollView.h"

#include <memory>
#include <string>

using namespace engine;

namespace
{
constexpr const char* kUpdateKey = "ZRN_ToyLayerMainNew::updateDetail";
constexpr float kUpdateInterval = 1.f;
// The largest reward count still shown in the ten-card window.
constexpr int kTenResults = 10;

// Null when the manager is gone, no function has this type, or it is of another class; callers
// treat all three as the event being closed.
ZRN_FunctionQixia* partnerDraw()
{
    if (!ZRN_FunctionManager::isAlive())
        return nullptr;
    return dynamic_cast<ZRN_FunctionQixia*>(
        ZRN_FunctionManager::getInstance()->getFunctionByType(ZRN_ToyNodeMainNew::kPartnerDrawType));
}
} // namespace

// m_pAlive is owned by this window alone and callbacks take weak pointers to it, so their lock
// fails once the window is destroyed.
ZRN_ToyLayerMainNew::ZRN_ToyLayerMainNew()
    : m_pToy(nullptr)
    , m_nLastKind(ZRN_FunctionToy::kDrawToken)
    , m_nActivityParam(0)
    , m_pAlive(std::make_shared<ZRN_ToyLayerMainNew*>(this))
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerAllButBottom;
    // These two numbers are the ones onMsgDeliver handles; a further message needs both a
    // registration here and a branch there.
    msgRegister(ZRN_FunctionToy::kDrawReply);
    msgRegister(ZRN_FunctionToy::kFreeTimeReply);
}

ZRN_ToyLayerMainNew::~ZRN_ToyLayerMainNew() = default;

ZRN_ToyLayerMainNew* ZRN_ToyLayerMainNew::create(ZRN_FunctionToy* controller)
{
    auto* window = new (std::nothrow) ZRN_ToyLayerMainNew();
    // The binding result is not checked: with a null or foreign controller m_pToy stays null,
    // controller() returns null and no draw is sent.
    if (window)
        window->setFunctionInterface(controller);
    return initialised(window);
}

bool ZRN_ToyLayerMainNew::setFunctionInterface(ZRN_Function* function)
{
    // The type is tested before the base class is told, so a refused function leaves the earlier
    // binding as it was.
    auto* toy = dynamic_cast<ZRN_FunctionToy*>(function);
    if (!toy)
        return false;
    ZRN_FunctionWindow::setFunctionInterface(function);
    m_pToy = toy;
    return true;
}

ZRN_FunctionToy* ZRN_ToyLayerMainNew::controller() const
{
    if (!m_pToy || !ZRN_FunctionManager::isAlive())
        return nullptr;
    // m_pToy is a plain pointer that could outlive its function. It is only compared with the
    // manager's current entry, never dereferenced, before being handed out, so callers should
    // fetch it here each time and not use the member directly.
    return ZRN_FunctionManager::getInstance()->getFunctionByType(ZRN_FunctionToy::kFunctionType) == m_pToy ? m_pToy
                                                                                                             : nullptr;
}

bool ZRN_ToyLayerMainNew::doAssignCCBMember(Ref* target, const char* memberName, Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeContainer);
    return false;
}

MenuHandler ZRN_ToyLayerMainNew::onResolveCCBCCMenuItemSelector(Ref* target, const char* selectorName)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(selectorName, ZRN_ToyLayerMainNew, onCloseClick);
    return nullptr;
}

void ZRN_ToyLayerMainNew::onFinishedInitialize()
{
    // Without the container there is no list, no boxes and no refresh timer.
    if (!m_pNodeContainer)
        return;
    const Size view = m_pNodeContainer->getContentSize();
    m_pScrollView = ScrollView::create(view, nullptr);
    if (!m_pScrollView)
        return;
    m_pScrollView->setDirection(ScrollView::Direction::Vertical);
    m_pNodeContainer->addChild(m_pScrollView.get());
    Layer* content = Layer::create();
    m_pScrollView->setContainer(content);

    const Size cell = ZRN_ToyNodeMainNew::getNodeSize();
    // With no tutorial the index is -1, which matches no box, since positions start at 0.
    const int clickIndex =
        ZRN_Singleton<ZRN_TutorialSystem>::hasInstance()
            ? ZRN_Singleton<ZRN_TutorialSystem>::getInstance()->getClickIndex() : -1;
    const uint16_t level = ZRN_RoleData::hasInstance() ? ZRN_RoleData::getInstance()->getLevel() : 0;
    const ZRN_FunctionQixia* event = partnerDraw();
    // The event boxes need a level strictly above kEventBoxLevel as well as the function. The null
    // test here also guards the event-> calls in the loop, which are reached only when eventBoxes
    // is true.
    const bool eventBoxes = level > kEventBoxLevel && event;
    for (int type = kToyShowQixiaLimited; type <= kToyShowTen; ++type)
    {
        if (type == kToyShowQixiaLimited && !(eventBoxes && event->getStatusQXLX()))
            continue;
        if (type == kToyShowQixiaPoints && !(eventBoxes && event->getStatusQXJF()))
            continue;
        ZRN_ToyNodeMainNew* box = ZRN_ToyNodeMainNew::create();
        if (!box)
            continue;
        box->setShowType(type);
        box->setName("toy_" + std::to_string(type));
        // A weak pointer, not this, because the box can be kept alive by others after the window
        // has gone.
        const std::weak_ptr<ZRN_ToyLayerMainNew*> alive = m_pAlive;
        box->setClickCallback([alive](int shown) {
            if (const auto window = alive.lock())
                (*window)->onExcuteClicked(shown);
        });
        content->addChild(box);
        // The size before the push is this box's own position. Skipped boxes do not count: if both
        // event boxes are left out, the next box made has index 0.
        if (static_cast<int>(m_vCells.size()) == clickIndex)
            box->raiseTutroialNodes();
        m_vCells.pushBack(box);
    }

    // Top-down in creation order.
    const int n = static_cast<int>(m_vCells.size());
    // Positions are box centres measured from the bottom, so the first box gets the greatest
    // height. With three boxes 100 high the centres lie at 250, 150 and 50.
    for (int k = 1; k <= n; ++k)
        m_vCells.at(k - 1)->setPosition(
            Vec2(cell.width / 2, cell.height * (static_cast<float>(n - k) + 0.5f)));
    const Size contentSize(cell.width, cell.height * static_cast<float>(n));
    content->setContentSize(contentSize);
    m_pScrollView->setContentSize(contentSize);
    // Lines up the top of the content with the top of the view: a view of 400 over content of 600
    // gives an offset of -200, and content of 300 gives 100.
    m_pScrollView->setContentOffset(Vec2(0.f, view.height - contentSize.height));

    // Fills the boxes at once; the timer below then refreshes them every second.
    onResetWnd();
    schedule([this](float dt) { updateDetail(dt); }, kUpdateInterval, kUpdateKey);
}

void ZRN_ToyLayerMainNew::updateDetail(float)
{
    onResetWnd();
}

void ZRN_ToyLayerMainNew::onResetWnd()
{
    for (ZRN_ToyNodeMainNew* cell : m_vCells)
        cell->updateData();
}

void ZRN_ToyLayerMainNew::onCloseClick(Ref*)
{
    popWindow();
}

void ZRN_ToyLayerMainNew::onExcuteClicked(int type)
{
    ZRN_FunctionToy* toy = controller();
    switch (type)
    {
    case kToyShowQixiaLimited:
    case kToyShowQixiaPoints:
    {
        // The event is checked again because it may have closed since the boxes were built; a
        // click on a closed one does nothing.
        const ZRN_FunctionQixia* event = partnerDraw();
        const bool open = event && (type == kToyShowQixiaLimited ? event->getStatusQXLX() : event->getStatusQXJF());
        if (!open)
            return;
        // Entering replaces the function window this one stands on: it stays until the frame ends.
        retain();
        autorelease();
        // The activity centre reads the id while it enters.
        m_nActivityParam = type == kToyShowQixiaLimited ? kLimitedActivity : kPointsActivity;
        // With a detail, a refusal is told to the player.
        ZRN_ResultDetail detail;
        ZRN_FunctionManager::getInstance()->enterFunction(kActivityCentre, this, &m_nActivityParam, &detail, true);
        return;
    }
    default:
        break;
    }
    // The prices come from the box info, so nothing can be drawn before it is there. A non-null
    // box also implies a non-null toy, which the cases below use without a further test.
    const ZRN_ShopBoxInfo* box = toy ? toy->getShopBoxInfo() : nullptr;
    if (!box)
        return;
    switch (type)
    {
    case kToyShowToken:
        drawToken();
        break;
    case kToyShowSingle:
        // The single draw is the only gold draw that can be free; ten and twenty pass false and
        // always ask first.
        drawGold(ZRN_FunctionToy::kDrawSingle, toy->hasFreetime(),
                 formatString("确定花费%d元宝招募一次?", box->getCost1()));
        break;
    case kToyShowTen:
        drawGold(ZRN_FunctionToy::kDrawTen, false,
                 formatString("是否花费%d元宝招募10次,招募10次必出一个橙色伙伴", box->getCost10()));
        break;
    case kToyShowTwenty:
        drawGold(ZRN_FunctionToy::kDrawTwenty, false,
                 formatString("是否花费%d元宝招募20次,招募20次必出一个橙色伙伴", box->getCost20()));
        break;
    default:
        break;
    }
}

void ZRN_ToyLayerMainNew::drawToken()
{
    ZRN_FunctionToy* toy = controller();
    const ZRN_ShopBoxInfo* box = toy ? toy->getShopBoxInfo() : nullptr;
    if (!box)
        return;
    const uint32_t tokens = ZRN_ItemDataCenter::getInstance()->getItemCountByTid(
        ZRN_FunctionToy::kTokenContainer, static_cast<uint16_t>(box->getItemID()));
    // Either a token or a free turn is enough: no tokens with two free turns still sends, and only
    // the lack of both shows the message.
    if (tokens == 0 && toy->getItemFreeCurTime() <= 0)
    {
        showMessage(kNoToken);
        return;
    }
    send(ZRN_FunctionToy::kDrawToken, true);
}

void ZRN_ToyLayerMainNew::drawGold(int8_t kind, bool free, const std::string& text)
{
    // A free draw costs nothing, so it goes out without a question and without closing a pending
    // result window.
    if (free)
    {
        send(kind, false);
        return;
    }
    const std::weak_ptr<ZRN_ToyLayerMainNew*> alive = m_pAlive;
    // Cancelling only forgets the pending result and leaves its window open. Confirming goes
    // through send, which closes that window before the request leaves.
    showMessage(
        "提示", text.c_str(), "取消", "确定",
        [alive](ZRN_LayerDialogMessage*) {
            if (const auto window = alive.lock())
                (*window)->m_pPendingResult = nullptr;
        },
        [alive, kind](ZRN_LayerDialogMessage*) {
            if (const auto window = alive.lock())
                (*window)->send(kind, true);
        });
}

void ZRN_ToyLayerMainNew::send(int8_t kind, bool closePendingFirst)
{
    ZRN_FunctionToy* toy = controller();
    if (!toy)
        return;
    if (closePendingFirst)
        closePending();
    // Remembered because the reply does not name the kind of draw; showResults and
    // onOnceMoreClicked both read it later.
    m_nLastKind = kind;
    // onDrawReply takes the loading cover away again.
    showLoading(kWaitSeconds, nullptr);
    toy->SendBoxShop(kind);
}

void ZRN_ToyLayerMainNew::closePending()
{
    // The local reference keeps the result window alive until popWindow has returned, although the
    // member is already cleared. A window that has left the tree is not popped again.
    const RefPtr<ZRN_ResWindow> pending = m_pPendingResult;
    m_pPendingResult = nullptr;
    if (pending && pending->getParent())
        pending->popWindow();
}

void ZRN_ToyLayerMainNew::onOnceMoreClicked(ZRN_ResWindow* result)
{
    // The result is kept, not closed, since the player may still cancel or lack tokens. Mapping
    // the last kind back to its box sends the repeat through the same checks and the current price
    // as a first click.
    m_pPendingResult = result;
    switch (m_nLastKind)
    {
    case ZRN_FunctionToy::kDrawToken:
        onExcuteClicked(kToyShowToken);
        break;
    case ZRN_FunctionToy::kDrawSingle:
        onExcuteClicked(kToyShowSingle);
        break;
    case ZRN_FunctionToy::kDrawTen:
        onExcuteClicked(kToyShowTen);
        break;
    case ZRN_FunctionToy::kDrawTwenty:
        onExcuteClicked(kToyShowTwenty);
        break;
    default:
        break;
    }
}

void ZRN_ToyLayerMainNew::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    // A draw reply without a body is ignored; the free-time reply needs none.
    if (number == ZRN_FunctionToy::kDrawReply && body)
        onDrawReply(*body);
    else if (number == ZRN_FunctionToy::kFreeTimeReply)
        dirtyWindow();
}

const char* ZRN_ToyLayerMainNew::resultText(uint8_t code)
{
    // The code is the index: 2, 3 and 4 have a text, while the other codes, including any from 10
    // up, give an empty one. The result is never null, so the caller can test its first character.
    static const char* const kTexts[] = {"", "", "元宝不足", "招募令不足", "失败, 未知原因", "", "", "", "", ""};
    return code < sizeof(kTexts) / sizeof(kTexts[0]) ? kTexts[code] : "";
}

ZRN_ResWindow* ZRN_ToyLayerMainNew::createResultWindow(size_t count)
{
    // The window follows the number of rewards, not the kind of draw: 1 opens the single window, 2
    // to 10 the ten-card one, 11 and more the twenty-card one.
    if (count == 0)
        return nullptr;
    if (count == 1)
        return ZRN_ToyLayerRewardOne::create();
    if (count <= kTenResults)
        return ZRN_ToyLayerRewardTen::create();
    return ZRN_ToyLayer20Ex::create();
}

// 12004: u8 code; on code 1: u16 n, n x (u8 kind, u16 template id, u16 amount).
void ZRN_ToyLayerMainNew::onDrawReply(ZRN_MsgBuffer& body)
{
    // Done before anything is read, so a refused or truncated reply cannot leave the loading cover
    // up.
    removeLoading();
    uint8_t code = 0;
    if (!body.readU8(code))
        return;
    if (code != ZRN_FunctionToy::kDrawSuccess)
    {
        // Codes without a text show nothing.
        const char* text = resultText(code);
        if (*text)
            showMessage(text);
        return;
    }
    RefVector<ZRN_RewardData> rewards;
    ZRN_RewardInfo::readRewardView2List(body, rewards);
    ZRN_Singleton<ZRN_SystemAudio>::getInstance()->playSound(kDrawSound, false);
    showResults(rewards);
    dirtyWindow();
}

void ZRN_ToyLayerMainNew::showResults(const RefVector<ZRN_RewardData>& rewards)
{
    // An empty reward list opens no window.
    ZRN_ResWindow* window = createResultWindow(rewards.size());
    if (!window)
        return;
    ZRN_FunctionToy* toy = controller();
    const ZRN_ShopBoxInfo* box = toy ? toy->getShopBoxInfo() : nullptr;
    const std::weak_ptr<ZRN_ToyLayerMainNew*> alive = m_pAlive;
    const auto onceMore = [alive](ZRN_ResWindow* result) {
        if (const auto self = alive.lock())
            (*self)->onOnceMoreClicked(result);
    };
    // Once the player closes a result, it must no longer be held as the one to close before the
    // next draw.
    const auto forget = [alive](ZRN_ResWindow*) {
        if (const auto self = alive.lock())
            (*self)->m_pPendingResult = nullptr;
    };
    if (auto* one = dynamic_cast<ZRN_ToyLayerRewardOne*>(window))
    {
        if (box && toy)
        {
            one->setLingPaiCount(static_cast<int>(toy->getCostItem()));
            one->setGetType(m_nLastKind);
            // The button states what a repeat costs. A single draw at 280 gives "280元宝" above
            // "再抽一次"; a token draw with 2 of 5 free turns left gives "免费2/5次", and with none left
            // it names one token.
            if (m_nLastKind == ZRN_FunctionToy::kDrawSingle)
                one->setDesc(formatString("%d元宝\n再抽一次", box->getCost1()));
            else if (m_nLastKind == ZRN_FunctionToy::kDrawToken && toy->getItemFreeCurTime() > 0)
                one->setFreeDes(formatString("免费%d/%d次", static_cast<int>(toy->getItemFreeCurTime()),
                                             static_cast<int>(toy->getItemFreeMaxTime())));
            else if (m_nLastKind == ZRN_FunctionToy::kDrawToken)
                one->setDesc("1枚令牌\n再抽一次");
            else
                one->setDesc("再抽一次");
        }
        else
        {
            // Without box info no price is known, so the text leaves it out.
            one->setDesc("再抽一次");
        }
        one->setOnceMoreCallback(onceMore);
        one->setCloseCallback(forget);
        one->setRewardData(rewards.at(0));
    }
    else if (auto* several = dynamic_cast<ZRN_ToyLayerRewardTen*>(window))
    {
        // The twenty-card window derives from the ten-card one and passes the cast above too, so a
        // second cast is needed to pick the text and price.
        const bool twenty = dynamic_cast<ZRN_ToyLayer20Ex*>(window) != nullptr;
        if (box)
            several->setDesc(twenty ? formatString("%d元宝\n再抽二十次", box->getCost20())
                                    : formatString("%d元宝\n再抽十次", box->getCost10()));
        else
            several->setDesc(twenty ? "再抽二十次" : "再抽十次");
        several->onceMoreClicked(onceMore);
        several->onCloseClick(forget);
        several->setRewards(rewards);
    }
    // Pushed last, when texts, callbacks and rewards are all in place.
    pushDetailWindow(window);
}
