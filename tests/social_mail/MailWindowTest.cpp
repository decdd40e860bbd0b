#include "MailFixture.h"

#include "BodyWriter.h"
#include "framework/app/ZRN_SceneMain.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/windows/ZRN_IconNodeBase.h"
#include "framework/windows/ZRN_ItemNodeIcon.h"
#include "framework/windows/ZRN_LayerIconRewardMore.h"
#include "framework/windows/ZRN_LayerIconUnitContainer.h"
#include "framework/windows/ZRN_PartnerNodeIcon.h"
#include "framework/windows/ZRN_ResWindow.h"
#include "scene/Director.h"
#include "social/ZRN_FunctionMail.h"
#include "social/ZRN_MailData.h"
#include "social/ZRN_MailDetailLayer.h"
#include "social/ZRN_MailLayerMain.h"
#include "social/ZRN_MailNodeSystem.h"
#include "social/ZRN_NodeMailEntrance.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;
using zrntest::BodyWriter;
using zrntest::GameFrame;
using zrntest::SampleMail;
using zrntest::SampleMails;

namespace
{
// Three items and a partner; an item of a template the tables lack.
const std::vector<SampleMail::Reward> kItems = {{1001, 2}, {1901, 5}, {1201, 1}};
const std::vector<SampleMail::Reward> kPartners = {{1004, 1}};
constexpr uint16_t kMissingItem = 64999;

class MailWindow : public MailFixture
{
protected:
    // Enters the mail function holding the mails; its window.
    ZRN_MailLayerMain* open(const std::vector<SampleMail>& mails)
    {
        // The list goes in before the window is entered, so the first rows come from what the
        // controller already holds. The unread count is the number of mails, as if none had been
        // read.
        deliver(m_pMail, list(1, mails, static_cast<uint16_t>(mails.size())));
        if (!ZRN_FunctionManager::getInstance()->enterFunction(ZRN_FunctionMail::kFunctionType, nullptr, nullptr,
                                                                nullptr, true))
            return nullptr;
        return dynamic_cast<ZRN_MailLayerMain*>(m_pScene->getCurrentFunctionWindow());
    }

    // What the dispatcher does: the controller first, then the window.
    void deliverBoth(ZRN_MailLayerMain* window, const GameFrame& frame)
    {
        // deliver() encodes the frame anew for each receiver, so the controller's reads do not
        // move the window's read position. The window must come second, since it shows the list
        // the controller has just changed.
        deliver(m_pMail, frame);
        deliver(window, frame);
    }

    // The mail held by the row node itself, not the one at that index in the controller; null when
    // the table has no cell there or the cell has no mail row.
    static ZRN_MailData* rowMail(ZRN_MailLayerMain* window, ssize_t index)
    {
        engine::TableViewCell* cell = window->getTableView()->cellAtIndex(index);
        auto* row = cell ? dynamic_cast<ZRN_MailNodeSystem*>(cell->getChildByTag(ZRN_MailLayerMain::kRowTag)) : nullptr;
        return row ? row->getMailData() : nullptr;
    }

    // Searches depth first and starts with the node itself, so a parent is found before its
    // children. Null means that no node of the type is left under it.
    template <class T> static T* firstOf(engine::Node* node)
    {
        if (auto* found = dynamic_cast<T*>(node))
            return found;
        for (engine::Node* child : node->getChildren())
            if (T* found = firstOf<T>(child))
                return found;
        return nullptr;
    }

    // The kinds of the icons under the node in order: 'i' item, 'p' partner.
    static std::string iconKinds(engine::Node* node)
    {
        std::string kinds;
        // An icon ends the descent, so icons nested inside it are not counted again. A node of
        // both classes would count as a partner, because that cast comes first.
        if (dynamic_cast<ZRN_PartnerNodeIcon*>(node))
            return "p";
        if (dynamic_cast<ZRN_ItemNodeIcon*>(node))
            return "i";
        for (engine::Node* child : node->getChildren())
            kinds += iconKinds(child);
        return kinds;
    }

    static bool loadingShown()
    {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        return scene && scene->getChildByTag(ZRN_ResWindow::kLoadingTag);
    }

    // Uids run on from first: manyMails(1, 12) gives mails 1 to 12 without rewards, so row i shows
    // mail i + 1.
    static std::vector<SampleMail> manyMails(uint64_t first, int n)
    {
        std::vector<SampleMail> mails;
        for (int i = 0; i < n; ++i)
            mails.push_back(mail(first + static_cast<uint64_t>(i)));
        return mails;
    }
};

TEST_F(MailWindow, ListsTheMailsFromTheTopWithSenderTimeAndTitle)
{
    ZRN_MailLayerMain* window = open({mail(7), mail(8)});
    ASSERT_NE(window, nullptr);
    ASSERT_NE(rowMail(window, 0), nullptr);
    EXPECT_EQ(rowMail(window, 0)->getUID(), 7u);
    EXPECT_EQ(rowMail(window, 1)->getUID(), 8u);
    engine::TableView* table = window->getTableView();
    EXPECT_GT(table->cellAtIndex(0)->getPositionY(), table->cellAtIndex(1)->getPositionY()) << "row 0 on top";
    // The first row's top edge at the top of the view.
    EXPECT_FLOAT_EQ(table->getContentOffset().y + table->cellAtIndex(0)->getPositionY() +
                        ZRN_MailNodeSystem::getNodeSize().height,
                    table->getViewSize().height);
    engine::Node* row = table->cellAtIndex(0)->getChildByTag(ZRN_MailLayerMain::kRowTag);
    EXPECT_EQ(static_cast<engine::Label*>(findByName(row, "source"))->getString(), "系统");
    EXPECT_EQ(static_cast<engine::Label*>(findByName(row, "title"))->getString(), "邮件7");
    EXPECT_FALSE(static_cast<engine::Label*>(findByName(row, "time"))->getString().empty());
}

TEST_F(MailWindow, DetailShowsTheIconsOfKnownTemplatesAndTheButtonByRewards)
{
    std::vector<SampleMail::Reward> items = kItems;
    // The missing template sits second, between known ones, so the grid has to carry on past it to
    // reach the other three icons.
    items.insert(items.begin() + 1, {kMissingItem, 1});
    ZRN_MailLayerMain* window = open({mail(1, items, kPartners), mail(2)});
    ASSERT_NE(window, nullptr);

    window->ViewDetail(m_pMail->getMailByUID(1));
    auto* detail = firstOf<ZRN_MailDetailLayer>(window);
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->hasReward());
    ASSERT_NE(detail->getRewardGrid(), nullptr);
    EXPECT_EQ(iconKinds(detail->getRewardGrid()), "iiip") << "the missing template is skipped";
    EXPECT_EQ(detail->getCommitButton()->getTitleForState(engine::ControlState::Normal), "领取");
    detail->onCloseClick(nullptr);
    EXPECT_EQ(firstOf<ZRN_MailDetailLayer>(window), nullptr);
    EXPECT_FALSE(loadingShown()) << "closing sends nothing";

    window->ViewDetail(m_pMail->getMailByUID(2));
    detail = firstOf<ZRN_MailDetailLayer>(window);
    ASSERT_NE(detail, nullptr);
    // Without rewards there is no grid, and the same button deletes the mail instead of claiming
    // it.
    EXPECT_FALSE(detail->hasReward());
    EXPECT_EQ(detail->getRewardGrid(), nullptr);
    EXPECT_EQ(detail->getCommitButton()->getTitleForState(engine::ControlState::Normal), "删除");
}

// Claimed through the stand-in's mailbox: the reply pops the rewards up, items first, and the
// row is gone; the rewards reached the purse, the bag and the partners.
TEST_F(MailWindow, AClaimPopsItsRewardsUpItemsFirst)
{
    auto box = std::make_shared<SampleMails>(std::vector<SampleMail>{mail(1, kItems, kPartners), mail(2)});
    std::vector<std::string> gained;
    SampleMails::Gains gains;
    gains.sinks.item = [&gained](uint16_t id, uint32_t n) {
        gained.push_back("item " + std::to_string(id) + " x" + std::to_string(n));
        return std::vector<GameFrame>{};
    };
    gains.partner = [&gained](uint16_t id) {
        gained.push_back("partner " + std::to_string(id));
        return std::vector<GameFrame>{};
    };
    // The callback shares ownership of the box, so the box lives as long as the server can ask for
    // it. The window is opened on the same mails, which keeps both sides in step.
    SampleMails::answer(m_server, [box] { return box; }, gains);
    ZRN_MailLayerMain* window = open(box->mails());
    ASSERT_NE(window, nullptr);

    window->ViewDetail(m_pMail->getMailByUID(1));
    auto* detail = firstOf<ZRN_MailDetailLayer>(window);
    ASSERT_NE(detail, nullptr);
    detail->onComitClicked(nullptr, engine::ControlEvent::TouchUpInside);
    // The request is out but its reply is not yet handled. The detail has closed at once, so the
    // pop-up must take the rewards from the mail the window kept.
    EXPECT_TRUE(loadingShown());
    EXPECT_EQ(firstOf<ZRN_MailDetailLayer>(window), nullptr) << "the detail closes";
    ASSERT_TRUE(waitUntil([&] { return firstOf<ZRN_LayerIconRewardMore>(window) != nullptr; }));

    EXPECT_EQ(iconKinds(firstOf<ZRN_LayerIconRewardMore>(window)), "iiip");
    EXPECT_EQ(floatingMessages().back(), "领取成功");
    EXPECT_FALSE(loadingShown());
    EXPECT_EQ(held(), std::vector<uint64_t>{2});
    EXPECT_EQ(window->getTableView()->getCellsInUse().size(), 1u);
    EXPECT_EQ(rowMail(window, 0)->getUID(), 2u);
    EXPECT_EQ(gained, (std::vector<std::string>{"item 1001 x2", "item 1901 x5", "item 1201 x1", "partner 1004"}));
    EXPECT_TRUE(window->getDrawnMails().empty());
}

TEST_F(MailWindow, TwoClaimsBeforeTheFirstReplyEachShowTheirOwnRewards)
{
    ZRN_MailLayerMain* window = open({mail(1, {{1001, 2}}), mail(2, {{1901, 1}}, kPartners), mail(3)});
    ASSERT_NE(window, nullptr);
    // Neither reply names its mail, so the window has to match them by order: the first belongs to
    // mail 1 and the second to mail 2.
    window->DrawCall(m_pMail->getMailByUID(1));
    window->DrawCall(m_pMail->getMailByUID(2));
    ASSERT_TRUE(m_server.waitForFrames(ZRN_FunctionMail::kDrawReward, 2, 3000ms));

    deliverBoth(window, reply(ZRN_FunctionMail::kDrawRewardReply, 1));
    EXPECT_EQ(held(), (std::vector<uint64_t>{2, 3}));
    auto* first = firstOf<ZRN_LayerIconRewardMore>(window);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(iconKinds(first), "i") << "the first mail's reward";
    // Taken away so that the search after the second reply can only find a new pop-up.
    first->removeFromParent();

    // The refusal leaves mail 2 in the list but still uses up its place in the queue, or a later
    // reply would be matched to the wrong mail.
    deliverBoth(window, reply(ZRN_FunctionMail::kDrawRewardReply, 2));
    EXPECT_EQ(held(), (std::vector<uint64_t>{2, 3}));
    EXPECT_EQ(firstOf<ZRN_LayerIconRewardMore>(window), nullptr);
    EXPECT_EQ(floatingMessages().back(), "领取失败-该邮件不存在、或者已被领过了");
    EXPECT_TRUE(window->getDrawnMails().empty());
}

TEST_F(MailWindow, AClaimWhoseRewardsGiveNothingQueuesNoPopUp)
{
    // An amount of 0 yields no icon, so there is nothing to pop up; the claim itself still
    // succeeds and removes the mail.
    ZRN_MailLayerMain* window = open({mail(1, {{1001, 0}}), mail(2)});
    ASSERT_NE(window, nullptr);
    window->DrawCall(m_pMail->getMailByUID(1));
    deliverBoth(window, reply(ZRN_FunctionMail::kDrawRewardReply, 1));
    EXPECT_EQ(firstOf<ZRN_LayerIconRewardMore>(window), nullptr);
    EXPECT_EQ(floatingMessages().back(), "领取成功");
    EXPECT_EQ(held(), std::vector<uint64_t>{2});
}

TEST_F(MailWindow, DeleteRepliesShowTheirTextsAndKeepTheRowsInPlace)
{
    ZRN_MailLayerMain* window = open(manyMails(1, 12));
    ASSERT_NE(window, nullptr);
    engine::TableView* table = window->getTableView();
    const float rowHeight = ZRN_MailNodeSystem::getNodeSize().height;
    // Scrolled down by three rows.
    const float top = table->getViewSize().height - table->getContentSize().height;
    // Row 0 is at the top of the view when the offset is view height minus content height, and a
    // larger offset scrolls down. Three rows further, mail 4 comes first.
    table->setContentOffset(engine::Vec2(0.f, top + 3 * rowHeight), false);

    const std::pair<uint8_t, const char*> refusals[] = {{2, "删除失败-该邮件不存在"}, {3, "删除失败-该邮件不能删除"}};
    for (const auto& [code, text] : refusals)
    {
        // Mail 5 has no rewards, so the call is answered here with the delete reply. A refusal
        // keeps the 12 mails, and the same mail can be tried again.
        window->DrawCall(m_pMail->getMailByUID(5));
        deliverBoth(window, reply(ZRN_FunctionMail::kDeleteReply, code));
        EXPECT_EQ(floatingMessages().back(), text);
        EXPECT_EQ(held().size(), 12u);
    }
    window->DrawCall(m_pMail->getMailByUID(5));
    deliverBoth(window, reply(ZRN_FunctionMail::kDeleteReply, 1));
    EXPECT_EQ(floatingMessages().back(), "删除成功");
    EXPECT_EQ(held().size(), 11u);
    // Mail 4 still heads the view: the list did not jump to the top.
    const float shownTop = table->getContentOffset().y + table->getContentSize().height;
    // Measured from the top, because the content is now one row shorter. With 100-high rows in a
    // 400-high view, the offset goes from -500 to -400, and -400 + 1100 - 400 is still 300.
    EXPECT_FLOAT_EQ(shownTop - table->getViewSize().height, 3 * rowHeight);
    EXPECT_EQ(rowMail(window, 3)->getUID(), 4u);
    EXPECT_EQ(rowMail(window, 4)->getUID(), 6u);
}

TEST_F(MailWindow, PushedListsScrollToNewMailsInFrontAndEmptyOnesChangeNothing)
{
    ZRN_MailLayerMain* window = open(manyMails(1, 12));
    ASSERT_NE(window, nullptr);
    engine::TableView* table = window->getTableView();
    const float top = table->getViewSize().height - table->getContentSize().height;
    const engine::Vec2 scrolled(0.f, top + 200.f);
    table->setContentOffset(scrolled, false);

    // Result 1 with no mails: the open table stays as it is.
    deliverBoth(window, list(2, {}, 3));
    EXPECT_EQ(table->getContentOffset(), scrolled);

    // Appended mails keep the rows in view.
    deliverBoth(window, list(1, {mail(40)}, 3));
    EXPECT_EQ(held().size(), 13u);
    // scrolled.y - top is the 200 scrolled, so the distance from the top is compared. The offset
    // itself has to drop by the height of the added row.
    EXPECT_FLOAT_EQ(table->getContentOffset().y + table->getContentSize().height, scrolled.y - top +
                                                                                        table->getViewSize().height);

    // New mails in front: back to the first row, where they are.
    deliverBoth(window, list(2, {mail(50), mail(51)}, 5));
    EXPECT_FLOAT_EQ(table->getContentOffset().y, table->getViewSize().height - table->getContentSize().height);
    EXPECT_EQ(rowMail(window, 0)->getUID(), 50u);
}

// A push replaces the rows' mails while the list is open: the rows hold theirs.
TEST_F(MailWindow, RowsKeepTheirMailsWhileTheListChanges)
{
    ZRN_MailLayerMain* window = open({mail(1, {{1001, 1}}), mail(2)});
    ASSERT_NE(window, nullptr);
    ZRN_MailData* shown = rowMail(window, 0);
    // The controller drops its mails without a message to the window, so the rows are not rebuilt
    // and the detail has to work from the mail that the row holds.
    m_pMail->setMailList({});
    EXPECT_EQ(shown->getUID(), 1u);
    window->ViewDetail(shown);
    ASSERT_NE(firstOf<ZRN_MailDetailLayer>(window), nullptr);
    EXPECT_EQ(firstOf<ZRN_MailDetailLayer>(window)->getMailData()->getUID(), 1u);
    deliverBoth(window, list(2, {mail(9)}, 1));
    EXPECT_EQ(rowMail(window, 0)->getUID(), 9u);
}

TEST_F(MailWindow, TheEntranceDotFollowsTheUnreadCount)
{
    pushRoleLevel(10);
    ZRN_NodeMailEntrance* entrance = ZRN_NodeMailEntrance::create(m_pMail);
    ASSERT_NE(entrance, nullptr);
    ASSERT_NE(entrance->getNodeFlag(), nullptr);
    m_pScene->addChild(entrance);

    ASSERT_TRUE(push(list(1, {mail(1)}, 1), [&] { return entrance->getNodeFlag()->isVisible(); }))
        << "a list with unread mails lights the dot";
    ASSERT_TRUE(push(BodyWriter().u16(0).frame(ZRN_FunctionMail::kUnreadNumReply),
                     [&] { return !entrance->getNodeFlag()->isVisible(); }))
        << "an unread count of 0 hides it";
    // getReadCount gives the unread count, here the 0 just pushed.
    EXPECT_EQ(m_pMail->getReadCount(), 0);
    ASSERT_TRUE(push(BodyWriter().u16(2).frame(ZRN_FunctionMail::kUnreadNumReply),
                     [&] { return entrance->getNodeFlag()->isVisible(); }));
    entrance->removeFromParent();
}
// The home screen's drawer holds the mail entrance, which opens the mailbox.
TEST_F(MailWindow, TheHomeDrawersMailEntranceOpensTheMailbox)
{
    // The list arrives before the home screen is built, so the dot must come from the count the
    // controller holds and not from a push.
    deliver(m_pMail, list(1, {mail(1)}, 1));
    engine::Node* home = enterHome();
    ASSERT_NE(home, nullptr);
    auto* entrance = dynamic_cast<ZRN_NodeMailEntrance*>(entranceIn(findByName(home, "mail")));
    ASSERT_NE(entrance, nullptr);
    EXPECT_TRUE(entrance->getNodeFlag()->isVisible()) << "one unread mail";
    click(entrance);
    auto* window = dynamic_cast<ZRN_MailLayerMain*>(m_pScene->getCurrentFunctionWindow());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(rowMail(window, 0)->getUID(), 1u);
}
} // namespace
