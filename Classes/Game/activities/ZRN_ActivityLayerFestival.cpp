/*
 * Shows a festival controller's data, counts down to its end and opens its exchange. The
 * controller is kept as a plain pointer, so the methods fetch it through festival() and must cope
 * with null. A full redraw runs through onResetWnd, which rebuilds the way rows first, while the
 * countdown runs on its own one-second timer. The exchange button passes through IsOpenActivity to
 * m_exchange, which later receives the matching reply from onMsgDeliver.
 */
#include "activities/ZRN_ActivityLayerFestival.h"

#include <string>

#include "activities/ZRN_FunctionActivity.h"
#include "activities/ZRN_FunctionFestival.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_RichText.h"
#include "items/ZRN_CollectionInfo.h"
#include "items/ZRN_ItemCollection.h"
#include "items/ZRN_ItemDataCenter.h"
#include "items/ZRN_ItemNodeCollect.h"
#include "items/ZRN_ItemTemplate.h"
#include "items/ZRN_ItemTemplateData.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"

namespace
{
constexpr uint8_t kPropsContainer = 19;
constexpr int kFestivalWayRow = 1;
constexpr float kTextFontSize = 20.f;
constexpr float kTextMargin = 20.f;
} // namespace

ZRN_ActivityLayerFestival::ZRN_ActivityLayerFestival()
{
    m_szResPath = "res/activity_layer_festival.ccbi";
    msgRegister(ZRN_FunctionFestival::kInfoReply);
    msgRegister(ZRN_FunctionActivity::kInfoGetReply);
}

ZRN_ActivityLayerFestival::~ZRN_ActivityLayerFestival() = default;

ZRN_ActivityLayerFestival* ZRN_ActivityLayerFestival::create(ZRN_FunctionFestival* festival)
{
    auto* pane = new ZRN_ActivityLayerFestival();
    // Set before initialised() so that the controller is in place when onFinishedInitialize draws
    // the pane.
    pane->m_pFestival = festival;
    pane->setFunctionInterface(festival);
    return initialised(pane);
}

ZRN_FunctionFestival* ZRN_ActivityLayerFestival::festival() const
{
    // The manager is tested for being alive before getInstance is called on it.
    if (!m_pFestival || !ZRN_FunctionManager::isAlive())
        return nullptr;
    // The stored pointer is only compared here, not dereferenced, so this works even after the
    // controller has been destroyed. A different controller registered under the same type also
    // gives null.
    return ZRN_FunctionManager::getInstance()->queryFunctionByType(ZRN_FunctionFestival::kFunctionType) == m_pFestival
               ? m_pFestival
               : nullptr;
}

bool ZRN_ActivityLayerFestival::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSprIconRole);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeContent);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pTimeCount);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNodeContainer);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelName);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSprItem);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelNum);
    return false;
}

engine::ControlHandler ZRN_ActivityLayerFestival::onResolveCCBCCControlSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_ActivityLayerFestival, onExchangeClicked);
    return nullptr;
}

void ZRN_ActivityLayerFestival::onFinishedInitialize()
{
    NSGameHelper::adjustScrollNode(m_pNodeContainer.get(), 1.f);
    // Created even when the layout has no holder node, because createPanel uses m_pContainer
    // without a null test.
    m_pContainer = engine::Node::create();
    if (m_pNodeContainer)
    {
        m_pScrollView = engine::ScrollView::create(m_pNodeContainer->getContentSize());
        m_pScrollView->setDirection(engine::ScrollView::Direction::Vertical);
        m_pScrollView->setContainer(m_pContainer.get());
        m_pNodeContainer->addChild(m_pScrollView.get());
    }
    schedule([this](float dt) { updateTime(dt); }, 1.f, kTimeKey);
    // Fills the label at once and not a second later. It follows schedule() so that, if the
    // festival is already over, the unschedule inside it finds the timer to remove.
    updateTime(0.f);
    onResetWnd();
}

void ZRN_ActivityLayerFestival::updateTime(float)
{
    const ZRN_FunctionFestival* function = festival();
    // The clock as the client has it; a count-down never brings a closed client back.
    const ZRN_ClientSocket* socket = ZRN_ClientSocket::peekInstance();
    // Without a socket the time counts as 0, which lies before any non-zero end time, so the timer
    // keeps running and the festival is not declared over.
    const uint32_t now = socket ? socket->getServerTime() : 0;
    // The strict comparison also keeps the unsigned subtraction below from wrapping. With an end
    // time of 5000, a clock of 4940 shows 60 seconds, and a clock of 5000 falls through to the
    // ended text.
    if (function && now < function->getEndTime())
    {
        if (m_pTimeCount)
            m_pTimeCount->setString(NSGameHelper::formatTimeStringDHMS(static_cast<int>(function->getEndTime() - now)));
        return;
    }
    // Reached when the time is up or the controller is gone; the timer takes itself off, as there
    // is nothing left to count.
    unschedule(kTimeKey);
    if (m_pTimeCount)
        m_pTimeCount->setString("活动已结束");
}

void ZRN_ActivityLayerFestival::onResetWnd()
{
    // Must come before the offset is computed, since it sets the container's new height.
    createPanel();
    // Lines up the top of the content with the top of the view. A view 300 high with content of
    // 500 gives -200, and content of only 100 gives 200, so short lists also hang from the top.
    if (m_pScrollView)
        m_pScrollView->setContentOffset(
            engine::Vec2(0.f, m_pScrollView->getViewSize().height - m_pContainer->getContentSize().height), false);
    const ZRN_FunctionFestival* function = festival();
    // Without a controller the way rows are already cleared, but the header, picture and text keep
    // their last content.
    if (!function)
        return;
    if (const ZRN_ItemTemplate* item = ZRN_ItemTemplateData::getInstance()->getItemTemplate(function->getItemID()))
    {
        if (m_pLabelName)
            m_pLabelName->setString("拥有" + item->getName() + ":");
        NSGameHelper::setSpriteFrameWithPvrFile(m_pSprItem.get(), item->getIcon().c_str());
        if (m_pLabelNum)
            m_pLabelNum->setString(std::to_string(
                ZRN_ItemDataCenter::getInstance()->getItemCountByTid(kPropsContainer, function->getItemID())));
    }
    if (!function->getIcon().empty())
        NSGameHelper::setSpriteFrameWithPvrFile(m_pSprIconRole.get(), function->getIcon().c_str());
    if (!m_pNodeContent)
        return;
    // The text node is made anew on each redraw, so the former one has to go or the texts would
    // pile up.
    m_pNodeContent->removeAllChildren();
    ZRN_RichText* text = ZRN_RichText::create();
    text->setFontSize(kTextFontSize);
    // Makes the text use the size set below and not one fitted to its content, so that it wraps
    // within the area: a width of 400 leaves 380 for the text.
    text->ignoreContentAdaptWithSize(false);
    const engine::Size area = m_pNodeContent->getContentSize();
    text->setContentSize(engine::Size(area.width - kTextMargin, area.height));
    text->setRichText(function->getDes());
    text->setPosition(engine::Vec2(area.width / 2, area.height / 2));
    m_pNodeContent->addChild(text);
}

void ZRN_ActivityLayerFestival::createPanel()
{
    m_pContainer->removeAllChildren();
    const ZRN_FunctionFestival* function = festival();
    if (!function)
        return;
    // The order follows the festival's own list, not the collection's. Ids 7, 3, 9 with 9 unknown
    // give two rows, 7 then 3; for each id the first matching entry is taken.
    std::vector<std::shared_ptr<ZRN_CollectionInfo>> ways;
    for (uint16_t id : function->getWays())
        for (const std::shared_ptr<ZRN_CollectionInfo>& way : ZRN_ItemCollection::getInstance()->getCollectionInfo())
            if (way->getwayID() == id)
            {
                ways.push_back(way);
                break;
            }
    const engine::Size size = ZRN_ItemNodeCollect::getNodeSize(kFestivalWayRow);
    const std::size_t n = ways.size();
    m_pContainer->setAnchorPoint(engine::Vec2(0.f, 0.f));
    m_pContainer->setContentSize(engine::Size(size.width, static_cast<float>(n) * size.height));
    for (std::size_t k = 0; k < n; ++k)
    {
        ZRN_ItemNodeCollect* row = ZRN_ItemNodeCollect::create(kFestivalWayRow);
        if (!row)
            continue;
        row->setTargetCollectPlace(ways[k]);
        // The y axis points up, so the first way gets the highest place. With three rows of height
        // 100, k = 0 sits at 250 and k = 2 at 50. A row that could not be created leaves its place
        // empty.
        row->setPosition(engine::Vec2(size.width / 2, size.height / 2 + static_cast<float>(n - 1 - k) * size.height));
        m_pContainer->addChild(row);
    }
}

bool ZRN_ActivityLayerFestival::IsOpenActivity()
{
    const ZRN_FunctionFestival* function = festival();
    // Whether the festival is open is judged by the controller's count alone; the end time that
    // updateTime uses plays no part here.
    if (function && function->getCount() != 0)
        return true;
    showMessage("活动已结束");
    return false;
}

void ZRN_ActivityLayerFestival::onExchangeClicked(engine::Ref*, engine::ControlEvent)
{
    const ZRN_FunctionFestival* function = festival();
    // A missing controller ends the click silently, because IsOpenActivity, which shows the
    // message, is then not called.
    if (!function || !IsOpenActivity())
        return;
    m_exchange.open(function->getExchangeID());
}

void ZRN_ActivityLayerFestival::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    removeLoading();
    if (number == ZRN_FunctionFestival::kInfoReply)
        dirtyWindow();
    else if (number == ZRN_FunctionActivity::kInfoGetReply)
        m_exchange.recvInfo(body);
}
