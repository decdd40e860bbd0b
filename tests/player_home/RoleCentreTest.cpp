/*
 * Drives the role centre window and the windows opened from it, with a test server answering over
 * a real socket. The fixture fills the player record by server pushes, opens the home screen and
 * reaches the centre through its button, so a test starts with the centre already open. The
 * server's answers and the tests share one state object, which lets a test compare what the server
 * kept with what the labels and the record show. Helpers find nodes by type or name and press
 * them, and anything that needs a reply is followed by a wait that runs frames until the result
 * appears. Text, countdown and layout rules are checked directly through static functions.
 */
#include "BodyWriter.h"
#include "HomeFixture.h"
#include "PopUps.h"
#include "RoleCentreMessages.h"
#include "RoleMessages.h"

#include "framework/net/SocketHeartBit.h"
#include "framework/tables/ZRN_LocalConfig.h"
#include "framework/windows/ZRN_IconNodeBase.h"
#include "framework/windows/ZRN_LayerIconRewardMore.h"
#include "framework/windows/ZRN_PartnerNodeIcon.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "items/ZRN_ItemDataCenter.h"
#include "partners/ZRN_FunctionHandBook.h"
#include "player/ZRN_LayerChangeHead.h"
#include "player/ZRN_LayerChangeName.h"
#include "player/ZRN_LayerHome.h"
#include "player/ZRN_RoleData.h"
#include "player/ZRN_RoleLayerCenter.h"
#include "social/ZRN_DirtyWordsManager.h"
#include "ui/ControlButton.h"
#include "ui/EditBox.h"
#include "ui/Label.h"
#include "ui/MenuItem.h"

#include <chrono>
#include <memory>
#include <thread>
#include <string>
#include <vector>

namespace Msg = zrntest::RoleCentreMessages;

namespace
{
// The first reward pop-up under the node, depth first.
ZRN_LayerIconRewardMore* rewardPopUp(engine::Node* node)
{
    // The node itself is tested before its children, so a pop-up passed as the root is found too.
    // The node must not be null, because its children are read without a check.
    if (auto* popUp = dynamic_cast<ZRN_LayerIconRewardMore*>(node))
        return popUp;
    for (engine::Node* child : node->getChildren())
        if (ZRN_LayerIconRewardMore* popUp = rewardPopUp(child))
            return popUp;
    return nullptr;
}

// Counts the node itself and goes on below an icon as well, so an icon nested in another icon adds
// to the sum.
size_t iconsUnder(engine::Node* node)
{
    size_t n = dynamic_cast<ZRN_IconNodeBase*>(node) ? 1 : 0;
    for (engine::Node* child : node->getChildren())
        n += iconsUnder(child);
    return n;
}

// Looks at direct children only, in their order, and gives null for a null parent. A window deeper
// in the tree is not found, which is why waiting for null here means that the parent has let go of
// the window.
template <class T> T* childOf(engine::Node* parent)
{
    if (parent)
        for (engine::Node* child : parent->getChildren())
            if (auto* typed = dynamic_cast<T*>(child))
                return typed;
    return nullptr;
}

// Depth first with the root included; the first node with exactly this name wins. A null root
// gives null, so the callers need no check of their own.
engine::Node* named(engine::Node* root, const std::string& name)
{
    if (!root)
        return nullptr;
    if (root->getName() == name)
        return root;
    for (engine::Node* child : root->getChildren())
        if (engine::Node* found = named(child, name))
            return found;
    return nullptr;
}

// A node that is missing or is no label gives a marker text with the name in it, so a comparison
// fails with a readable message instead of a crash.
std::string labelText(engine::Node* root, const std::string& name)
{
    auto* label = dynamic_cast<engine::Label*>(named(root, name));
    return label ? label->getString() : "<no label " + name + ">";
}

// Sends the event of a finger lifted inside the button, without a real touch. The assertion leaves
// only this helper: the test is marked as failed, but the caller carries on with its next line.
void press(engine::Node* root, const std::string& name)
{
    auto* button = dynamic_cast<engine::ControlButton*>(named(root, name));
    ASSERT_NE(button, nullptr) << name;
    button->sendActionsForControlEvents(engine::ControlEvent::TouchUpInside);
}

// The same for menu items, which take a direct activation instead of a control event. Here too a
// failed assertion ends the helper and not the test.
void activate(engine::Node* root, const std::string& name)
{
    auto* item = dynamic_cast<engine::MenuItem*>(named(root, name));
    ASSERT_NE(item, nullptr) << name;
    item->activate();
}

class RoleCentreTest : public ServerFixture
{
protected:
    // The order matters: the server's answers are in place before anything is sent, the record is
    // filled before the home screen is built, and the centre can only be found once the button on
    // the home screen has been activated.
    void SetUp() override
    {
        ServerFixture::SetUp();
        m_state = std::make_shared<Msg::State>();
        m_state->player = zrntest::SamplePlayer::first();
        Msg::answerRoleCentre(m_server, m_state);
        ASSERT_TRUE(push(zrntest::RoleMessages::roleInfo(m_state->player), [this] {
            return ZRN_RoleData::getInstance()->getRoleName() == m_state->player.roleName;
        }));
        // The discovery cap comes in a message of its own, so it gets its own wait; the centre's
        // label for it would otherwise be compared too early.
        ASSERT_TRUE(push(zrntest::RoleMessages::caps(m_state->player), [this] {
            return ZRN_RoleData::getInstance()->getDiscoveryTimesMax() == m_state->player.discoveryTimesMax;
        }));
        m_pHome = dynamic_cast<ZRN_LayerHome*>(enterHome());
        ASSERT_NE(m_pHome, nullptr);
        runFrames(1);
        activate(m_pHome, "role_icon_button");
        m_pCentre = childOf<ZRN_RoleLayerCenter>(m_pHome);
        ASSERT_NE(m_pCentre, nullptr);
    }
    // The tests add a dirty word and load the tables into these singletons; left alive, they would
    // carry that into the next test. The base class clears its own afterwards.
    void destroyExtraSingletons() override
    {
        ZRN_Singleton<ZRN_DirtyWordsManager>::destroyInstance();
        ZRN_Singleton<ZRN_LocalConfig>::destroyInstance();
        ZRN_Singleton<ZRN_ItemDataCenter>::destroyInstance();
        ServerFixture::destroyExtraSingletons();
    }

    // Replies cross a real socket: wait in real time.
    bool waitFor(const std::function<bool()>& done)
    {
        // A steady clock is not moved by changes of the system time. The condition is tested
        // before the deadline, so one that already holds returns true without running a frame, and
        // one met by the last frame still counts.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done())
        {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            runFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Goes through the box and the button as a player would, so the window's own limits on a code,
    // empty or too long, take effect.
    void sendGiftCode(const std::string& code)
    {
        dynamic_cast<engine::EditBox*>(findByName(m_pCentre, "gift_code"))->setText(code.c_str());
        press(m_pCentre, "gift_button");
    }

    // The same object the server's answers were given, so a change the server makes, such as a new
    // name, can be read here.
    std::shared_ptr<Msg::State> m_state;
    ZRN_LayerHome* m_pHome = nullptr;
    ZRN_RoleLayerCenter* m_pCentre = nullptr;
};

// The label named power shows the player's energy, and the one for the discovery cap carries its
// slash in its own text.
TEST_F(RoleCentreTest, ShowsThePlayersDetails)
{
    const zrntest::SamplePlayer& player = m_state->player;
    EXPECT_EQ(labelText(m_pCentre, "name"), player.roleName);
    EXPECT_EQ(labelText(m_pCentre, "level"), std::to_string(player.level));
    EXPECT_EQ(labelText(m_pCentre, "power"), std::to_string(player.energy));
    EXPECT_EQ(labelText(m_pCentre, "discovery"), std::to_string(player.discoveryTimes));
    EXPECT_EQ(labelText(m_pCentre, "discovery_max"), "/" + std::to_string(player.discoveryTimesMax));
}

TEST_F(RoleCentreTest, GiftCodesAreSentAndTheirAnswersShown)
{
    sendGiftCode(Msg::kGiftCodeValid);
    ASSERT_TRUE(waitFor([this] { return rewardPopUp(m_pCentre) != nullptr; }));
    const auto sent = m_server.framesOf(Msg::kGiftCode);
    ASSERT_EQ(sent.size(), 1u);
    // Only the bodies are compared, so the frame number given to the expected one does not matter.
    EXPECT_EQ(sent[0].body, zrntest::BodyWriter().str(Msg::kGiftCodeValid).frame(0).body);
    // Every reward of the list: coins, experience, gold and reputation (those of amount 0 too)
    // and the item.
    EXPECT_EQ(iconsUnder(rewardPopUp(m_pCentre)), 5u);

    // The same code again, then an unknown one.
    sendGiftCode(Msg::kGiftCodeValid);
    // The accepted code showed no floating message, so the first refusal makes one and the next
    // makes two. Waiting for the exact count keeps the second check from reading the first answer.
    ASSERT_TRUE(waitFor([] { return PopUps::floatingMessages().size() == 1; }));
    EXPECT_EQ(PopUps::floatingMessages().back(), "您已领取过对应礼包");
    sendGiftCode("NOPE");
    ASSERT_TRUE(waitFor([] { return PopUps::floatingMessages().size() == 2; }));
    EXPECT_EQ(PopUps::floatingMessages().back(), "无此激活码");

    // An empty box sends nothing; the box takes no more than the longest code.
    sendGiftCode("");
    sendGiftCode(std::string(ZRN_RoleLayerCenter::kMaxGiftCodeLength + 5, 'A'));
    // The four are the valid code twice, the unknown one and the shortened long one. A frame sent
    // for the empty box would come before the long code, and would then show up either as a fifth
    // frame or as a last body that does not match.
    ASSERT_TRUE(m_server.waitForFrames(Msg::kGiftCode, 4, std::chrono::seconds(5)));
    EXPECT_EQ(m_server.framesOf(Msg::kGiftCode).size(), 4u);
    EXPECT_EQ(m_server.framesOf(Msg::kGiftCode).back().body,
              zrntest::BodyWriter().str(std::string(ZRN_RoleLayerCenter::kMaxGiftCodeLength, 'A')).frame(0).body);
}

// A code whose rewards the server pushes (12203): the centre's reply opens nothing, the home
// screen shows the pushed coins in the reward pop-up, once, and they reach the record.
TEST_F(RoleCentreTest, AGiftCodesPushedRewardsShowOverTheHomeScreen)
{
    // Read before the code is sent, so the checks below hold whatever amount the sample player
    // starts with.
    const uint32_t coins = ZRN_RoleData::getInstance()->getCoin();
    sendGiftCode(Msg::kGiftCodePushed);
    ASSERT_TRUE(waitFor([this] { return rewardPopUp(m_pScene) != nullptr; }));
    ZRN_LayerIconRewardMore* popUp = rewardPopUp(m_pScene);
    EXPECT_EQ(rewardPopUp(m_pCentre), nullptr) << "the reply without lists opens nothing";
    EXPECT_EQ(iconsUnder(popUp), 1u);
    // Waited for apart from the pop-up, so the test does not depend on which of the two changes
    // first.
    ASSERT_TRUE(waitFor([coins] { return ZRN_RoleData::getInstance()->getCoin() == coins + Msg::kPushedGiftCoins; }));

    sendGiftCode(Msg::kGiftCodePushed);
    ASSERT_TRUE(waitFor([] { return !PopUps::floatingMessages().empty(); }));
    EXPECT_EQ(PopUps::floatingMessages().back(), "您已领取过对应礼包");
    // The refused second use must leave the amount at one gift above the start, not two.
    EXPECT_EQ(ZRN_RoleData::getInstance()->getCoin(), coins + Msg::kPushedGiftCoins);
}

TEST_F(RoleCentreTest, GiftCodeResultsHaveTheirTexts)
{
    const std::vector<std::pair<int, std::string>> texts = {
        {2, "此礼包激活码已经被使用！"}, {3, "礼包激活码无效"}, {4, "您已领取过对应礼包"},
        {5, "无此激活码"}, {6, "请求超时"}, {7, "当前服务器不可使用"},
        {8, "已使用与此类型互斥的礼包激活码"}, {9, "不在可使用期限内"}, {0, "无此激活码"}, {200, "无此激活码"},
    };
    // Results 0 and 200 lie outside the known ones and get the text of 5, the unknown code.
    for (const auto& [result, text] : texts)
        EXPECT_EQ(ZRN_RoleLayerCenter::giftCodeText(result), text) << result;
    // Result 1 without rewards opens no list.
    ASSERT_TRUE(m_server.push(zrntest::BodyWriter().u8(1).u16(0).frame(Msg::kGiftCodeReply)));
    // A reply pushed after it shows that the first one was handled.
    ASSERT_TRUE(push(zrntest::BodyWriter().u8(9).frame(Msg::kGiftCodeReply),
                     [] { return !PopUps::floatingMessages().empty(); }));
    EXPECT_EQ(rewardPopUp(m_pCentre), nullptr);
}

// A refused name leaves the window open and the record unchanged, and the same box is then used
// again for a name that is accepted.
TEST_F(RoleCentreTest, RenameReachesTheHeaderTheCentreAndTheRecord)
{
    press(m_pCentre, "rename");
    auto* rename = childOf<ZRN_LayerChangeName>(m_pCentre);
    ASSERT_NE(rename, nullptr);
    auto* box = dynamic_cast<engine::EditBox*>(findByName(rename, "name"));
    box->setText(Msg::kTakenName);
    press(rename, "confirm");
    ASSERT_TRUE(waitFor([] { return !PopUps::floatingMessages().empty(); }));
    EXPECT_EQ(PopUps::floatingMessages().back(), "名字已被使用");
    EXPECT_EQ(ZRN_RoleData::getInstance()->getRoleName(), m_state->player.roleName);

    box->setText("新侠客");
    press(rename, "confirm");
    // The window closes only on the accepted name, so its absence marks the reply as handled and
    // the labels can be read. The taken name was sent as well, hence the last rename frame below.
    ASSERT_TRUE(waitFor([this] { return childOf<ZRN_LayerChangeName>(m_pCentre) == nullptr; }));
    EXPECT_EQ(m_server.framesOf(Msg::kRename).back().body, zrntest::BodyWriter().str("新侠客").frame(0).body);
    EXPECT_EQ(labelText(m_pHome, "name"), "新侠客");
    EXPECT_EQ(labelText(m_pCentre, "name"), "新侠客");
    EXPECT_EQ(ZRN_RoleData::getInstance()->getRoleName(), "新侠客");
    EXPECT_EQ(PopUps::floatingMessages().back(), "改名成功");
    // The server kept it.
    EXPECT_EQ(m_state->player.roleName, "新侠客");
}

TEST_F(RoleCentreTest, NamesAreCheckedBeforeTheyAreSent)
{
    ZRN_Singleton<ZRN_DirtyWordsManager>::getInstance()->addDirtyWords("坏");
    // A null refusal means the name is allowed. Five Chinese characters or ten letters just fit,
    // and one more of either is refused. The bytes C3 28 are not valid UTF-8, since C3 must be
    // followed by a continuation byte. Null and empty names have different texts.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {nullptr, "名字不能为空"},
        {"", "昵称不能为空"},
        {"五个汉字好", nullptr},
        {"abcdefghij", nullptr},
        {"六个汉字太长", "名字长度不能超过5个中文或10个英文字符"},
        {"abcdefghijk", "名字长度不能超过5个中文或10个英文字符"},
        {"a b", "名字包含非法字符"},
        {"\xC3\x28", "名字包含非法字符"},
        {"坏人", "名字包含敏感字符"},
    };
    for (const auto& [name, refusal] : cases)
    {
        const char* got = ZRN_LayerChangeName::refusal(name);
        // Both sides turn null into an empty string, because a std::string must not be built from
        // a null pointer.
        EXPECT_EQ(got ? std::string(got) : "", refusal ? std::string(refusal) : "") << (name ? name : "null");
    }
    // The bytes E2 80 86 are the six-per-em space, U+2006, in UTF-8; it goes both between
    // characters and at the end.
    EXPECT_EQ(ZRN_LayerChangeName::withoutSixPerEmSpaces("甲\xE2\x80\x86乙\xE2\x80\x86"), "甲乙");
}

TEST_F(RoleCentreTest, CountDownsStopWhenFull)
{
    // The next point is due at 4725 and the clock says 1000, which leaves 3725 seconds: 1 hour, 2
    // minutes and 5 seconds.
    EXPECT_EQ(ZRN_RoleLayerCenter::countDown(5, 10, 1000 + 3725, 1000), "01:02:05");
    // At the cap, even with a next-point time stored.
    EXPECT_EQ(ZRN_RoleLayerCenter::countDown(10, 10, 5000, 1000), "--:--:--");
    // The time has passed.
    EXPECT_EQ(ZRN_RoleLayerCenter::countDown(5, 10, 1000, 1000), "--:--:--");
    // No server clock yet: not hours counted from the epoch ("500000:06:00").
    EXPECT_EQ(ZRN_RoleLayerCenter::countDown(5, 10, 1800000360, 0), "--:--:--");
}

TEST_F(RoleCentreTest, ExperienceWithinTheLevelNeverGoesBelowZero)
{
    ASSERT_TRUE(ZRN_Singleton<ZRN_LocalConfig>::getInstance()->load());
    // Level 1 takes 100 experience.
    EXPECT_EQ(ZRN_RoleLayerCenter::expWithinLevel(150, 2), 50u);
    // No earlier level is taken off at level 1, so the whole 150 remains, even above the 100 that
    // the level needs.
    EXPECT_EQ(ZRN_RoleLayerCenter::expWithinLevel(150, 1), 150u);
    // 40 less the 100 of level 1 would be negative; the result stops at 0.
    EXPECT_EQ(ZRN_RoleLayerCenter::expWithinLevel(40, 2), 0u);
}

TEST_F(RoleCentreTest, HeadListLaysFourARowAndAsksForTheClickedHead)
{
    // A started row counts as a whole one, so five heads need two rows, while four fill one
    // exactly.
    EXPECT_EQ(ZRN_LayerChangeHead::rowCount(5), 2);
    EXPECT_EQ(ZRN_LayerChangeHead::rowCount(4), 1);
    // The fifth icon alone at the left of the second row.
    const engine::Vec2 fifth = ZRN_LayerChangeHead::iconPosition(4, 220);
    EXPECT_FLOAT_EQ(fifth.x, 55);
    EXPECT_FLOAT_EQ(fifth.y, 55);

    // Four partners and the default head, which the window adds in front, make the five icons
    // expected below.
    ZRN_LayerChangeHead* heads = ZRN_LayerChangeHead::create({Msg::kAllowedHead, 3001, 3002, 3003});
    ASSERT_NE(heads, nullptr);
    m_pCentre->pushWindow(heads);
    std::vector<engine::Node*> icons;
    // A std::function, because the lambda has to call itself by name. Parents come before their
    // children, so the icons keep their order in the list.
    std::function<void(engine::Node*)> collect = [&](engine::Node* node) {
        if (node->getName() == "head_icon")
            icons.push_back(node);
        for (engine::Node* child : node->getChildren())
            collect(child);
    };
    collect(heads);
    ASSERT_EQ(icons.size(), 5u);
    EXPECT_EQ(icons[4]->getPosition(), fifth);
    // After the default head, partner icons without their tip.
    EXPECT_NE(dynamic_cast<engine::MenuItem*>(icons[0]), nullptr);
    std::vector<ZRN_PartnerNodeIcon*> partners;
    // Starts at 1 to leave out the default head, which is a plain menu item and no partner icon.
    for (size_t i = 1; i < icons.size(); ++i)
        partners.push_back(dynamic_cast<ZRN_PartnerNodeIcon*>(icons[i]));
    for (ZRN_PartnerNodeIcon* icon : partners)
    {
        ASSERT_NE(icon, nullptr);
        EXPECT_FALSE(icon->getNodeTip() && icon->getNodeTip()->isVisible());
    }

    // Index 1 is head 3001, which the server refuses. Its answer is awaited before the allowed
    // head is clicked, so the two replies cannot be confused.
    partners[1]->onIconClicked(nullptr);
    ASSERT_TRUE(waitFor([] { return !PopUps::floatingMessages().empty(); }));
    EXPECT_EQ(PopUps::floatingMessages().back(), "头像不存在");
    partners[0]->onIconClicked(nullptr);
    ASSERT_TRUE(waitFor([] { return ZRN_RoleData::getInstance()->getHead() == Msg::kAllowedHead; }));
    EXPECT_EQ(m_server.framesOf(Msg::kHead).back().body, zrntest::BodyWriter().u32(Msg::kAllowedHead).frame(0).body);
    // The loading display must be gone once the reply has been handled.
    EXPECT_TRUE(waitFor([] { return !PopUps::hasLoading(); }));
    EXPECT_EQ(std::string(ZRN_LayerChangeHead::replyText(3)), "请选择4星以上角色头像");
    EXPECT_EQ(std::string(ZRN_LayerChangeHead::replyText(9)), "未知错误");
}

// The head button offers the default head and the partners the handbook has collected.
TEST_F(RoleCentreTest, HeadButtonOffersTheHandbooksCollectedPartners)
{
    auto* book = dynamic_cast<ZRN_FunctionHandBook*>(
        ZRN_FunctionManager::getInstance()->getFunctionByType(ZRN_FunctionHandBook::kFunctionType));
    ASSERT_NE(book, nullptr);
    book->activat(0, 1001);
    const std::vector<uint32_t> collected = book->getCollectedPartnerIds();
    // Pins the collected partners before the window opens, so a wrong icon count below points at
    // the window and not at the handbook.
    ASSERT_EQ(collected, (std::vector<uint32_t>{1001, 1002}));
    m_pCentre->onChangeHeadClicked(nullptr);
    ZRN_LayerChangeHead* heads = nullptr;
    for (engine::Node* child : m_pCentre->getChildren())
        if (auto* found = dynamic_cast<ZRN_LayerChangeHead*>(child))
            heads = found;
    ASSERT_NE(heads, nullptr);
    size_t icons = 0;
    std::function<void(engine::Node*)> count = [&](engine::Node* node) {
        // The comparison adds 1 or 0, so only nodes with this name are counted.
        icons += node->getName() == "head_icon";
        for (engine::Node* child : node->getChildren())
            count(child);
    };
    count(heads);
    EXPECT_EQ(icons, 1 + collected.size());
}

TEST_F(RoleCentreTest, TheHomeShowsAGiftRewardPush)
{
    // Items 1001 x 3, then partners 2001 x 1.
    ASSERT_TRUE(push(zrntest::BodyWriter().u16(1).u16(1001).u32(3).u16(1).u16(2001).u32(1).frame(12203),
                     [this] { return rewardPopUp(detailLayer(m_pScene)) != nullptr; }));
    // Each entry gets one icon whatever its amount: three of item 1001 and one partner 2001 make
    // two icons.
    EXPECT_EQ(iconsUnder(rewardPopUp(detailLayer(m_pScene))), 2u);
}
} // namespace
