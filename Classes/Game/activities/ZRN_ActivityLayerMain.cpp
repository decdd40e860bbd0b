/*
 * Keeps a strip of activity tabs and one open pane in step with the welfare controller's list. A
 * rebuild goes through initNaveigation, which takes the filtered list, lays out the tabs, opens
 * the first activity with direct and scrolls to it with movetoShow. Claims start in the pane,
 * reach this window through a shared callback object and go on to the controller; the replies
 * arrive in onMsgDeliver. The controller can be deleted while the window is still shown, so the
 * window asks welfare() for it at each use and must expect null.
 */
#include "activities/ZRN_ActivityLayerMain.h"

#include <algorithm>

#include "activities/ZRN_AcitivityData.h"
#include "activities/ZRN_ActivityCallBackProcess.h"
#include "activities/ZRN_ActivityDraw.h"
#include "activities/ZRN_ActivityLayerDetail.h"
#include "activities/ZRN_FuliNodeEntrance.h"
#include "activities/ZRN_FunctionActivity.h"
#include "activities/ZRN_FunctionFestival.h"
#include "activities/ZRN_FunctionQixia.h"
#include "activities/ZRN_QixiaInfo.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/tables/ZRN_RewardData.h"
#include "framework/tables/ZRN_RewardInfo.h"
#include "framework/windows/ZRN_LayerIconRewardMore.h"
#include "player/ZRN_FunctionHome.h"
#include "player/ZRN_RoleLayerDetail4.h"
#include "scene/Layer.h"
#include "ui/ScrollView.h"

namespace
{
constexpr int kLoadingSeconds = 15;

template <class F>
F* functionOf(int type)
{
    if (!ZRN_FunctionManager::isAlive())
        return nullptr;
    // The cast gives null for a missing controller as well as for one of another class, so callers
    // have a single case to test.
    return dynamic_cast<F*>(ZRN_FunctionManager::getInstance()->queryFunctionByType(type));
}
} // namespace

const char* ZRN_ActivityLayerMain::drawResultText(uint8_t result)
{
    static const char* const kTexts[] = {"金币不足,兑换失败", "元宝不足,兑换失败", "声望不足,兑换失败",
                                         "伙伴不足,兑换失败", "装备不足,兑换失败", "道具不足,兑换失败",
                                         "积分不足,兑换失败"};
    // The table starts at result 2: result 2 reads entry 0 and result 8 reads entry 6. Other
    // values give null, for which reportDraw shows nothing.
    return result >= 2 && result <= 8 ? kTexts[result - 2] : nullptr;
}

ZRN_ActivityLayerMain::ZRN_ActivityLayerMain() : m_pStrip(engine::Layer::create())
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerFullScreen;
    msgRegister(ZRN_FunctionActivity::kDrawReply);
    msgRegister(ZRN_FunctionActivity::kGetListReply);
}

ZRN_ActivityLayerMain::~ZRN_ActivityLayerMain()
{
    // The callbacks capture this window, while the reference-counted object that holds them may
    // live longer. It is null when create rejected the window, since it is only made in
    // onFinishedInitialize.
    if (m_pCallBack)
        m_pCallBack->clear();
}

ZRN_ActivityLayerMain* ZRN_ActivityLayerMain::create(ZRN_FunctionActivity* function)
{
    auto* window = new ZRN_ActivityLayerMain();
    // The controller is bound before the window is initialised, because onFinishedInitialize
    // already builds the tabs from it. A window that is refused here has not been handed to
    // initialised yet, so it is deleted directly.
    if (!window->setFunctionInterface(function))
    {
        delete window;
        return nullptr;
    }
    return initialised(window);
}

bool ZRN_ActivityLayerMain::setFunctionInterface(ZRN_Function* function)
{
    m_pActivity = dynamic_cast<ZRN_FunctionActivity*>(function);
    // A controller of another class is refused before the base class gets to bind it.
    if (!m_pActivity)
        return false;
    return ZRN_FunctionWindow::setFunctionInterface(function);
}

// Compares the two addresses without following the stored pointer, so a deleted controller is not
// touched.
ZRN_FunctionActivity* ZRN_ActivityLayerMain::welfare() const
{
    // The manager deletes its controllers at logout, while this window may still be shown.
    return m_pActivity && ZRN_FunctionActivity::getInstance() == m_pActivity ? m_pActivity : nullptr;
}

bool ZRN_ActivityLayerMain::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeActivatyContainer);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeNaveigation);
    return false;
}

engine::MenuHandler ZRN_ActivityLayerMain::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_ActivityLayerMain, onCloseClick);
    return nullptr;
}

void ZRN_ActivityLayerMain::onFinishedInitialize()
{
    if (ZRN_RoleLayerDetail4* bar = ZRN_RoleLayerDetail4::create())
        pushWindow(bar);
    // Must exist before initNaveigation runs, as direct passes it to the pane it opens.
    m_pCallBack = ZRN_ActivityCallBackProcess::create(
        [this](ZRN_ActivityDraw* draw) { ActivityDrawClicked(draw); },
        [this](ZRN_AcitivityData* activity) { RemoveActivity(activity); });
    if (m_pNodeNaveigation)
    {
        m_pScrollView = engine::ScrollView::create(m_pNodeNaveigation->getContentSize());
        m_pScrollView->setDirection(engine::ScrollView::Direction::Horizontal);
        m_pScrollView->setContainer(m_pStrip.get());
        m_pNodeNaveigation->addChild(m_pScrollView.get());
    }
    initNaveigation();
}

void ZRN_ActivityLayerMain::onResetWnd() {}

// Collects the ids that belong to other panes, then copies the rest in the controller's order. A
// festival or points controller that is not there hides nothing. The result holds plain pointers
// from the controller's list, so it is fetched anew at each use instead of being kept.
std::vector<ZRN_AcitivityData*> ZRN_ActivityLayerMain::getShowActivityList() const
{
    std::vector<ZRN_AcitivityData*> shown;
    const ZRN_FunctionActivity* function = welfare();
    if (!function)
        return shown;
    std::vector<uint16_t> hidden;
    if (const auto* festival = functionOf<ZRN_FunctionFestival>(ZRN_FunctionFestival::kFunctionType))
        hidden.push_back(festival->getExchangeID());
    if (const auto* qixia = functionOf<ZRN_FunctionQixia>(ZRN_FunctionQixia::kFunctionType))
        if (const ZRN_QixiaInfo* points = qixia->getInfoQXJF())
            hidden.push_back(points->getRelativeActID());
    for (ZRN_AcitivityData* activity : function->getActivities())
        if (std::find(hidden.begin(), hidden.end(), activity->getActivityID()) == hidden.end())
            shown.push_back(activity);
    return shown;
}

// Rebuilds the whole strip, so the first shown activity is opened whichever one was open before.
void ZRN_ActivityLayerMain::initNaveigation()
{
    m_vTabs.clear();
    m_pStrip->removeAllChildren();
    const std::vector<ZRN_AcitivityData*> shown = getShowActivityList();
    const engine::Size size = ZRN_FuliNodeEntrance::getNodeSize();
    for (std::size_t k = 0; k < shown.size(); ++k)
    {
        ZRN_FuliNodeEntrance* tab = ZRN_FuliNodeEntrance::create();
        // A tab that cannot be created leaves its slot empty. The positions thus stay equal to the
        // list indexes, which movetoShow uses to work out its offset.
        if (!tab)
            continue;
        tab->setCallBack([this](ZRN_ActivityNodeEntranceNew* clicked) { ActivityClicked(clicked); });
        // Places the tab at the middle of its slot: with a width of 100, the third tab (k = 2)
        // stands at x = 250.
        tab->setPosition(engine::Vec2(size.width * static_cast<float>(k) + size.width / 2, size.height / 2));
        m_pStrip->addChild(tab);
        tab->setActivityData(shown[k]);
        tab->setTag(shown[k]->getActivityID());
        m_vTabs.pushBack(tab);
    }
    const float height = m_pScrollView ? m_pScrollView->getViewSize().height : size.height;
    m_pStrip->setContentSize(engine::Size(static_cast<float>(shown.size()) * size.width, height));
    if (m_pScrollView)
        m_pScrollView->setContainer(m_pStrip.get());
    // With nothing to show, the old pane must go too, and the open id falls back to 0, its initial
    // value.
    if (shown.empty())
    {
        if (m_pNodeActivatyContainer)
            m_pNodeActivatyContainer->removeAllChildren();
        m_nOpenId = 0;
        return;
    }
    direct(shown.front()->getActivityID());
    movetoShow(shown.front()->getActivityID());
}

bool ZRN_ActivityLayerMain::direct(uint16_t id)
{
    ZRN_FunctionActivity* function = welfare();
    ZRN_AcitivityData* activity = function ? function->queryActivityByID(id) : nullptr;
    // Leaves before anything changes, so an unknown id keeps the current pane, open id and
    // selection.
    if (!activity)
        return false;
    // Only asks for the detail; the pane below is created at once, without waiting for the reply.
    if (!activity->getHasDetailInfo())
    {
        showLoading(kLoadingSeconds, nullptr);
        function->SendActivityInfoGet(id);
    }
    if (m_pNodeActivatyContainer)
    {
        m_pNodeActivatyContainer->removeAllChildren();
        if (ZRN_ActivityLayerDetail* pane = ZRN_ActivityLayerDetail::create(activity))
        {
            pane->SetCallBackProcess(m_pCallBack.get());
            m_pNodeActivatyContainer->addChild(pane);
        }
    }
    m_nOpenId = id;
    // Walks all tabs rather than just the new one, so the earlier selection is cleared in the same
    // pass.
    for (ZRN_FuliNodeEntrance* tab : m_vTabs)
        tab->setSelect(tab->getTag() == id);
    return true;
}

void ZRN_ActivityLayerMain::ActivityClicked(ZRN_ActivityNodeEntranceNew* tab)
{
    // The holder is emptied before direct checks the id, so a tab whose activity the controller no
    // longer holds leaves it empty.
    if (m_pNodeActivatyContainer)
        m_pNodeActivatyContainer->removeAllChildren();
    if (tab && tab->getTag() >= 1)
        direct(static_cast<uint16_t>(tab->getTag()));
}

void ZRN_ActivityLayerMain::ActivityDrawClicked(ZRN_ActivityDraw* draw)
{
    ZRN_FunctionActivity* function = welfare();
    // Tested before the overlay goes up, since without a request there would be no reply to take
    // it down.
    if (!draw || !function)
        return;
    showLoading(kLoadingSeconds, nullptr);
    function->SendActivityDraw(draw->getActivityID(), draw->getDrawID());
}

// Ignores which activity is meant and rebuilds from the controller's list, so the tab disappears
// only if the activity has left that list by then.
void ZRN_ActivityLayerMain::RemoveActivity(ZRN_AcitivityData*)
{
    initNaveigation();
}

void ZRN_ActivityLayerMain::movetoShow(int id)
{
    if (!m_pScrollView)
        return;
    const std::vector<ZRN_AcitivityData*> shown = getShowActivityList();
    // An id that is not shown keeps this one-past-the-end index, and the clamp below turns it into
    // the right end of the strip.
    std::size_t index = shown.size();
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (shown[i]->getActivityID() == id)
        {
            index = i;
            break;
        }
    const float width = ZRN_FuliNodeEntrance::getNodeSize().width;
    // The offset runs from 0 at the left down to this negative limit. With five tabs of 100 in a
    // view of 320 the limit is -180: index 1 scrolls to -100, while index 4 would need -400 and
    // stops at -180. A strip narrower than the view gives 0 and does not scroll; the min also
    // keeps the lower bound of the clamp from exceeding the upper one.
    const float end = std::min(0.f, m_pScrollView->getViewSize().width - m_pStrip->getContentSize().width);
    const float x = std::clamp(-width * static_cast<float>(index), end, 0.f);
    m_pScrollView->setContentOffset(engine::Vec2(x, 0.f), false);
}

void ZRN_ActivityLayerMain::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    // Must come before the switch: rebuilding the tabs can call direct, which puts up a new
    // overlay while it asks for a detail, and a later removal would take that one away.
    removeLoading();
    switch (number)
    {
    case ZRN_FunctionActivity::kGetListReply:
        // initNaveigation opens the first shown activity again and scrolls it into view.
        initNaveigation();
        break;
    case ZRN_FunctionActivity::kDrawReply:
        recvDraw(body);
        break;
    default:
        break;
    }
}

void ZRN_ActivityLayerMain::recvDraw(ZRN_MsgBuffer* body)
{
    reportDraw(this, body);
}

// 11921: u8 result; 1: u16 activity id, u16 draw id (the counts the controller has applied).
void ZRN_ActivityLayerMain::reportDraw(ZRN_Window* window, ZRN_MsgBuffer* body)
{
    uint8_t result = 0;
    if (!body || !body->readU8(result))
        return;
    if (result != ZRN_FunctionActivity::kDrawSuccess)
    {
        // A result without a text ends quietly.
        if (const char* text = drawResultText(result))
            showMessage(text);
        return;
    }
    uint16_t activityId = 0;
    uint16_t drawId = 0;
    // The method is static and has no bound controller, so it takes the current one, which may be
    // null.
    ZRN_FunctionActivity* function = ZRN_FunctionActivity::getInstance();
    if (!body->readU16(activityId) || !body->readU16(drawId) || !function || !window)
        return;
    // The reply carries only ids, so the rewards come from the controller's own data. An activity
    // or draw that is gone by now ends the report without a pop-up.
    ZRN_AcitivityData* activity = function->queryActivityByID(activityId);
    ZRN_ActivityDraw* draw = activity ? activity->queryAcitvityDraw(drawId) : nullptr;
    if (!draw)
        return;
    if (ZRN_LayerIconRewardMore* popup = ZRN_LayerIconRewardMore::createWithRewards(draw->getShownRewards()))
        window->pushWindow(popup);
}

void ZRN_ActivityLayerMain::onCloseClick(engine::Ref*)
{
    ZRN_FunctionManager::getInstance()->enterFunction(ZRN_FunctionHome::kFunctionType, nullptr, nullptr, nullptr,
                                                      true);
}
