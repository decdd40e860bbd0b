/*
 * Builds a strip of banners from the activity centre and shows the pane of the chosen one. reset
 * drives it, both at the start and on each new list: it recreates the banners, scrolls to the left
 * end and calls direct, which clicks the wanted banner. Opening a pane runs through
 * onActivityOpen, the callback given to each banner. The activity id in a banner's tag is the link
 * between the strip and the centre, so banners are looked up by tag and not by position.
 */
#include "activities/ZRN_ActivityLayerMainNew.h"

#include <string>

#include "activities/ZRN_ActivityBasic.h"
#include "activities/ZRN_ActivityCenter.h"
#include "activities/ZRN_ActivityNodeEntranceNew.h"
#include "activities/ZRN_DailyRewrdInfo.h"
#include "activities/ZRN_FunctionGift.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/tables/ZRN_RewardData.h"
#include "framework/windows/ZRN_LayerIconRewardMore.h"
#include "framework/windows/ZRN_PushDetailWindow.h"
#include "player/ZRN_RoleLayerDetail0.h"
#include "scene/Layer.h"
#include "social/ZRN_MailReward.h"
#include "ui/ScrollView.h"

#include <string>

namespace
{
// The floating text of result 2 by gift type (1 online, 2 level, 3 login days).
const char* const szResult[] = {"", "在线时长不足", "等级不足", "连续登陆天数不足"};

ZRN_ActivityCenter* centre()
{
    return ZRN_Singleton<ZRN_ActivityCenter>::getInstance();
}
} // namespace

// The strip's layer is made here, not on loading the layout, so getBanners and
// createActivityBanner have it from the start.
ZRN_ActivityLayerMainNew::ZRN_ActivityLayerMainNew(int openId)
    : m_nOpenId(openId), m_pLayerBanner(engine::Layer::create())
{
    m_szResPath = "res/activity_layer_main.ccbi";
    m_nTouchBlockerMode = kBlockerAllButBottom;
    msgRegister(kGiftClaimReply);
    msgRegister(kActivityListPush);
}

ZRN_ActivityLayerMainNew::~ZRN_ActivityLayerMainNew() = default;

bool ZRN_ActivityLayerMainNew::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeContainer);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeFunction);
    return false;
}

void ZRN_ActivityLayerMainNew::onFinishedInitialize()
{
    if (ZRN_RoleLayerDetail0* bar = ZRN_RoleLayerDetail0::create())
        pushWindow(bar);
    // Without this node there is no scroll view; reset allows for that, and still builds the
    // banners and opens a pane.
    if (m_pNodeContainer)
    {
        m_pScrollView = engine::ScrollView::create(m_pNodeContainer->getContentSize());
        m_pScrollView->setDirection(engine::ScrollView::Direction::Horizontal);
        m_pNodeContainer->addChild(m_pScrollView.get());
    }
    reset();
}

void ZRN_ActivityLayerMainNew::onResetWnd() {}

// The banners must be rebuilt before direct searches them. The open id keeps its value from
// construction, so a new list returns to that activity even if the player has since chosen
// another.
void ZRN_ActivityLayerMainNew::reset()
{
    createActivityBanner();
    if (m_pScrollView)
    {
        m_pScrollView->setContainer(m_pLayerBanner.get());
        m_pScrollView->setContentOffset(engine::Vec2(0, 0), false);
    }
    direct(m_nOpenId);
}

void ZRN_ActivityLayerMainNew::createActivityBanner()
{
    m_pLayerBanner->removeAllChildren();
    const engine::Size size = ZRN_ActivityNodeEntranceNew::getNodeSize();
    int placed = 0;
    centre()->activityForeach([&](const ZRN_ActivityCenter::Activity& activity) {
        engine::Node* banner = activity->createEntrance();
        auto* entrance = dynamic_cast<ZRN_ActivityNodeEntranceNew*>(banner);
        // An activity without an entrance of this type gets no banner and does not raise the
        // placed count, so it leaves no gap. If the second of three has none and the width is 100,
        // the banners stand at 50 and 150 and the strip is 200 wide.
        if (!entrance)
            return;
        entrance->setTag(activity->getActivityId());
        // A name of its own, by which a replayed walk finds the banner wherever it stands.
        entrance->setName("activity_banner_" + std::to_string(activity->getActivityId()));
        entrance->setCallBack([this](ZRN_ActivityNodeEntranceNew* clicked) { onActivityOpen(clicked); });
        entrance->setPosition(engine::Vec2(size.width / 2 + static_cast<float>(placed) * size.width, size.height / 2));
        m_pLayerBanner->addChild(entrance);
        ++placed;
    });
    m_pLayerBanner->setContentSize(engine::Size(static_cast<float>(placed) * size.width, size.height));
}

void ZRN_ActivityLayerMainNew::direct(int id)
{
    // If the centre's first activity has no banner, no later one is tried and no pane is opened.
    const int wanted = id == 0 ? centre()->getFirstActivityID() : id;
    for (ZRN_ActivityNodeEntranceNew* banner : getBanners())
        if (banner->getTag() == wanted)
        {
            // Goes through the banner's own click handling instead of calling onActivityOpen
            // directly. The return keeps a second banner with the same tag from being clicked too.
            banner->onEventClick(banner);
            return;
        }
}

void ZRN_ActivityLayerMainNew::onActivityOpen(ZRN_ActivityNodeEntranceNew* banner)
{
    for (ZRN_ActivityNodeEntranceNew* each : getBanners())
        each->setSelect(false);
    if (!banner)
        return;
    const ZRN_ActivityCenter::Activity activity = centre()->getActivity(banner->getTag());
    // An activity that has left the centre ends here: no banner is selected, but the pane opened
    // before stays, as the holder is only emptied below.
    if (!activity)
        return;
    if (m_pNodeFunction)
    {
        m_pNodeFunction->removeAllChildren();
        // An activity that gives no window leaves the holder empty, and its banner is still
        // selected.
        if (engine::Node* pane = activity->createActivityWnd())
            m_pNodeFunction->addChild(pane);
    }
    banner->setSelect(true);
}

// Reads the banners from the layer's children at each call, so there is no second list to keep in
// step with the strip when it is rebuilt.
std::vector<ZRN_ActivityNodeEntranceNew*> ZRN_ActivityLayerMainNew::getBanners() const
{
    std::vector<ZRN_ActivityNodeEntranceNew*> banners;
    for (engine::Node* child : m_pLayerBanner->getChildren())
        if (auto* banner = dynamic_cast<ZRN_ActivityNodeEntranceNew*>(child))
            banners.push_back(banner);
    return banners;
}

void ZRN_ActivityLayerMainNew::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    switch (number)
    {
    case kActivityListPush:
        reset();
        break;
    case kGiftClaimReply:
        recvGiftClaim(body);
        break;
    default:
        break;
    }
}

// 11012 u8 gift type, u32 need value, u8 result
void ZRN_ActivityLayerMainNew::recvGiftClaim(ZRN_MsgBuffer* body)
{
    uint8_t type = 0;
    uint32_t need = 0;
    uint8_t result = 0;
    // The reads follow the order of the fields in the message, and a body that ends early is
    // dropped before anything is changed or shown.
    if (!body || !body->readU8(type) || !body->readU32(need) || !body->readU8(result))
        return;
    switch (result)
    {
    case 0:
    {
        auto* gifts = dynamic_cast<ZRN_FunctionGift*>(
            ZRN_FunctionManager::getInstance()->queryFunctionByType(ZRN_FunctionGift::kFunctionType));
        ZRN_DailyRewrdInfo* group = gifts ? gifts->getInfoByType(type) : nullptr;
        // The reply names a reward in two steps: the type picks the gift group, and the need value
        // picks the tier within it.
        ZRN_DailyRewrd* tier = group ? group->getRewardByNeedValue(need) : nullptr;
        if (!tier)
            return;
        // Marks the local tier as claimed before the pop-up, so this does not depend on there
        // being rewards to show.
        tier->setIsGet(true);
        engine::RefVector<ZRN_RewardData> rewards;
        tier->getMailRewards()->getAllReward(rewards);
        // An empty reward list makes no pop-up.
        if (ZRN_LayerIconRewardMore* popup = ZRN_LayerIconRewardMore::createWithRewards(rewards))
            ::pushDetailWindow(popup);
        break;
    }
    case 1:
        showMessage("已领取");
        break;
    // The bound comes from the array's size: its four entries let types 1 to 3 through, and type 4
    // would read past the end. A new gift type needs its text added at the matching index.
    case 2:
        // A gift type without a text shows nothing rather than an empty message.
        if (type >= 1 && type < sizeof szResult / sizeof szResult[0])
            showMessage(szResult[type]);
        break;
    case 3:
        showMessage("无此礼包配置");
        break;
    default:
        break;
    }
}
