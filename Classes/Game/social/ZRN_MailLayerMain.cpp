/*
 * Lists the mails of the mail controller in a table and carries out what the player does with
 * them. A tapped row opens a ZRN_MailDetailLayer, whose button comes back through DrawCall and
 * sends a claim or a delete request. The replies arrive in onMsgDeliver, which shows the result
 * text and reloads the table. The list itself stays with the controller, so each access goes
 * through mails(), which checks that the controller is still registered. m_drawnMails links a
 * claim to its later reply.
 */
#include "social/ZRN_MailLayerMain.h"

#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/tables/ZRN_RewardData.h"
#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_LayerIconRewardMore.h"
#include "player/ZRN_FunctionHome.h"
#include "player/ZRN_RoleLayerDetail0.h"
#include "social/ZRN_FunctionMail.h"
#include "social/ZRN_MailData.h"
#include "social/ZRN_MailDetailLayer.h"
#include "social/ZRN_MailNodeSystem.h"
#include "social/ZRN_MailReward.h"
#include "ui/MenuItemImage.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"

namespace
{
// How long the overlay is asked to stay while a request waits for its reply.
constexpr int kLoadingSeconds = 15;

// The text of a reply code, empty beyond the table.
template <std::size_t N>
const char* replyText(const char* const (&texts)[N], uint8_t code)
{
    // N is taken from the array, so the bound follows the table: with three texts, code 2 gives
    // the last one and code 3 the empty text.
    return code < N ? texts[code] : "";
}
} // namespace

ZRN_MailLayerMain::ZRN_MailLayerMain()
{
    m_szResPath = kLayout;
    m_nTouchBlockerMode = kBlockerFullScreen;
    for (int number : {ZRN_FunctionMail::kMailInfoReply, ZRN_FunctionMail::kDrawRewardReply,
                       ZRN_FunctionMail::kDeleteReply})
        msgRegister(number);
}

ZRN_MailLayerMain::~ZRN_MailLayerMain()
{
    // The table holds a plain pointer to this window as its data source and may outlive it if
    // something else retains it, so the link is cut here.
    if (m_pTableView)
        m_pTableView->setDataSource(nullptr);
}

ZRN_MailLayerMain* ZRN_MailLayerMain::create(ZRN_FunctionMail* function)
{
    auto* window = new ZRN_MailLayerMain();
    // Binding comes before initialisation because onFinishedInitialize loads the table, which asks
    // mails() for the row count; unbound, the first load would show no rows.
    window->setFunctionInterface(function);
    return initialised(window);
}

bool ZRN_MailLayerMain::setFunctionInterface(ZRN_Function* function)
{
    // A controller of another type leaves m_pMail null and is refused, so the mailbox stays empty
    // rather than using a wrong object.
    m_pMail = dynamic_cast<ZRN_FunctionMail*>(function);
    if (!m_pMail)
        return false;
    return ZRN_FunctionWindow::setFunctionInterface(function);
}

ZRN_FunctionMail* ZRN_MailLayerMain::mails()
{
    // m_pMail is a plain pointer that may dangle after logout, so it is compared with the
    // registered controller before use. A mismatch clears it for good, until setFunctionInterface
    // binds again.
    if (m_pMail && ZRN_FunctionManager::isAlive() &&
        ZRN_FunctionManager::getInstance()->queryFunctionByType(ZRN_FunctionMail::kFunctionType) == m_pMail)
        return m_pMail;
    // The manager deletes its controllers at logout, while this window may still be shown.
    m_pMail = nullptr;
    return nullptr;
}

bool ZRN_MailLayerMain::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(name, node, m_pPositionSign);
    ZRN_ASSIGN_MEMBER(name, node, m_pSpBackground);
    ZRN_ASSIGN_MEMBER(name, node, m_pMenuAchievement);
    return false;
}

engine::MenuHandler ZRN_MailLayerMain::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_MailLayerMain, onCloseClicked);
    return nullptr;
}

void ZRN_MailLayerMain::onFinishedInitialize()
{
    if (ZRN_RoleLayerDetail0* strip = ZRN_RoleLayerDetail0::create())
        pushWindow(strip);
    if (m_pMenuAchievement)
    {
        // The item is disabled here, so it takes no taps.
        m_pMenuAchievement->setActivationStyle(0);
        m_pMenuAchievement->setEnabled(false);
    }
    // Set before the table is created, since cellSizeForTable and the row positions read it.
    m_cellSize = ZRN_MailNodeSystem::getNodeSize();
    NSGameHelper::adjustScrollNode(m_pPositionSign.get(), 1.f);
    NSGameHelper::adjustScrollNode(m_pSpBackground.get(), 1.f);
    if (!m_pPositionSign)
        return;
    m_pTableView = engine::TableView::create(this, m_pPositionSign->getContentSize());
    m_pTableView->setDirection(engine::ScrollView::Direction::Vertical);
    m_pTableView->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TopDown);
    m_pPositionSign->addChild(m_pTableView.get());
    m_pTableView->reloadData();
    scrollToTop();
}

void ZRN_MailLayerMain::scrollToTop()
{
    if (!m_pTableView)
        return;
    // The offset places the content's bottom edge, so the top is reached by the difference in
    // height: a view of 600 over content of 1000 gives -400, and over content of 300 gives 300.
    const float y = m_pTableView->getViewSize().height - m_pTableView->getContentSize().height;
    m_pTableView->setContentOffset(engine::Vec2(0.f, y), false);
}

void ZRN_MailLayerMain::onResetWnd() {}

engine::Size ZRN_MailLayerMain::cellSizeForTable(engine::TableView*)
{
    return m_cellSize;
}

ssize_t ZRN_MailLayerMain::numberOfCellsInTableView(engine::TableView*)
{
    // Without a live controller the table is empty, so a reload after logout touches no mail.
    ZRN_FunctionMail* function = mails();
    return function ? static_cast<ssize_t>(function->getMailList().size()) : 0;
}

engine::TableViewCell* ZRN_MailLayerMain::tableCellAtIndex(engine::TableView* table, ssize_t idx)
{
    ZRN_FunctionMail* function = mails();
    ZRN_MailData* mail = function ? function->getMailList().at(static_cast<std::size_t>(idx)) : nullptr;
    engine::TableViewCell* cell = table->dequeueCell();
    if (cell)
    {
        // A reused cell already has its row and callback, so it only gets the new mail; the tag is
        // how the row is found again.
        if (auto* row = dynamic_cast<ZRN_MailNodeSystem*>(cell->getChildByTag(kRowTag)))
            row->setMailData(mail);
        return cell;
    }
    cell = engine::TableViewCell::create();
    if (ZRN_MailNodeSystem* row = ZRN_MailNodeSystem::create())
    {
        row->setTag(kRowTag);
        // The row passes the mail it shows at the time of the tap, so this callback stays right
        // when the cell is reused for another mail.
        row->setViewCallBack([this](ZRN_MailData* shown) { ViewDetail(shown); });
        row->setPosition(engine::Vec2(m_cellSize.width / 2.f, m_cellSize.height / 2.f));
        cell->addChild(row);
        row->setMailData(mail);
    }
    return cell;
}

void ZRN_MailLayerMain::ViewDetail(ZRN_MailData* mail)
{
    ZRN_MailDetailLayer* detail = ZRN_MailDetailLayer::create(mail);
    if (!detail)
        return;
    // The detail window calls one of these before it closes: the commit button leads to DrawCall,
    // the close button to ReadCall.
    detail->setCommitCallBack([this](ZRN_MailData* shown) { DrawCall(shown); });
    detail->setCloseCallBack([this](ZRN_MailData* shown) { ReadCall(shown); });
    pushWindow(detail);
}

void ZRN_MailLayerMain::DrawCall(ZRN_MailData* mail)
{
    ZRN_FunctionMail* function = mails();
    if (!mail || !function)
        return;
    // Shown before the request goes out; onMsgDeliver takes it away when a registered reply
    // arrives.
    showLoading(kLoadingSeconds, nullptr);
    if (mail->hasReward())
    {
        // Queued in sending order, because recv_mail_draw_reward pairs each reply with the oldest
        // entry rather than with a uid. A delete needs no entry, as its reply shows nothing of the
        // mail.
        m_drawnMails.pushBack(mail);
        function->send_mail_draw_reward(mail->getUID());
    }
    else
        function->send_mail_delete(mail->getUID());
}

void ZRN_MailLayerMain::ReadCall(ZRN_MailData*) {}

void ZRN_MailLayerMain::onMsgDeliver(int number, ZRN_MsgBuffer* body)
{
    // Done before the body is checked, so that a reply without a body still frees the screen.
    removeLoading();
    if (!body)
        return;
    switch (number)
    {
    case ZRN_FunctionMail::kMailInfoReply:
        recv_mail_info(body);
        break;
    case ZRN_FunctionMail::kDrawRewardReply:
        recv_mail_draw_reward(body);
        break;
    case ZRN_FunctionMail::kDeleteReply:
        recv_mail_delete(body);
        break;
    default:
        break;
    }
}

void ZRN_MailLayerMain::recv_mail_draw_reward(ZRN_MsgBuffer* body)
{
    uint8_t result = 0;
    if (!body->readU8(result))
        return;
    // The reply answers the oldest claim, whatever its result.
    engine::RefPtr<ZRN_MailData> mail = m_drawnMails.front();
    // The local reference was taken first: with the mail gone from the controller's list, this
    // entry may be the last hold on it, and its rewards are still read below.
    if (mail)
        m_drawnMails.erase(0);
    static const char* const kTexts[] = {"", "领取成功", "领取失败-该邮件不存在、或者已被领过了"};
    // Code 0 has an empty text, and so has a code beyond the table; neither shows a message.
    if (const char* text = replyText(kTexts, result); *text)
        showMessage(text);
    // A failed claim ends here: its entry is already gone from the queue, and the table is left as
    // it was.
    if (result != ZRN_FunctionMail::kResultSuccess)
        return;
    if (mail)
    {
        engine::RefVector<ZRN_RewardData> rewards;
        mail->getMailReward()->getAllReward(rewards);
        // Nothing to show for a mail whose rewards give nothing.
        if (ZRN_LayerIconRewardMore* popup = ZRN_LayerIconRewardMore::createWithGivenRewards(rewards))
            pushWindow(popup);
    }
    // Reloads even when no mail was paired with the reply, since a successful claim has changed
    // the controller's list anyway.
    reloadTableViewAfterRemoveMail();
}

void ZRN_MailLayerMain::recv_mail_delete(ZRN_MsgBuffer* body)
{
    uint8_t result = 0;
    if (!body->readU8(result))
        return;
    static const char* const kTexts[] = {"", "删除成功", "删除失败-该邮件不存在", "删除失败-该邮件不能删除"};
    if (const char* text = replyText(kTexts, result); *text)
        showMessage(text);
    // Failures only show their text; the list has not changed, so no reload is needed.
    if (result == ZRN_FunctionMail::kResultSuccess)
        reloadTableViewAfterRemoveMail();
}

void ZRN_MailLayerMain::recv_mail_info(ZRN_MsgBuffer* body)
{
    uint8_t mode = 0;
    uint8_t result = 0;
    uint16_t count = 0;
    // The three fields are read in wire order. A failed result or a count of 0 leaves the rows and
    // the scroll position untouched.
    if (!body->readU8(mode) || !body->readU8(result) || !body->readU16(count) ||
        result != ZRN_FunctionMail::kResultSuccess || count == 0 || !m_pTableView)
        return;
    // Appended mails keep the rows in view; new mails in front show from the top.
    if (mode == ZRN_FunctionMail::kModeAppend)
        NSGameHelper::reloadTableViewNoChangePos(m_pTableView.get());
    else
        m_pTableView->reloadData();
    onResetWnd();
    // Appended mails also go to the top when all rows fit: with a view of 600 and content of 300,
    // the kept position could leave the rows away from the top edge. With content of 1000 the
    // position stays.
    if (mode != ZRN_FunctionMail::kModeAppend ||
        m_pTableView->getViewSize().height > m_pTableView->getContentSize().height)
        scrollToTop();
}

void ZRN_MailLayerMain::reloadTableViewAfterRemoveMail()
{
    // The position is kept so that the player stays at the same place in the list after a claim or
    // deletion.
    NSGameHelper::reloadTableViewNoChangePos(m_pTableView.get());
}

void ZRN_MailLayerMain::onCloseClicked(engine::Ref*)
{
    // Closing enters the home function instead of popping this window, as the mailbox is the main
    // window of its own function.
    ZRN_FunctionManager::getInstance()->enterFunction(ZRN_FunctionHome::kFunctionType, nullptr, nullptr, nullptr,
                                                      true);
}
