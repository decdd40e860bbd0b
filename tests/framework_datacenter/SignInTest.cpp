#include "AccountService.h"
#include "BodyWriter.h"
#include "FormationMessages.h"
#include "GameFixture.h"
#include "GameLoginScript.h"
#include "GameServer.h"
#include "HostileRecords.h"
#include "ItemMessages.h"
#include "LoadingMessages.h"
#include "LoginMessages.h"
#include "NoticeMessages.h"
#include "PartnerMessages.h"
#include "PopUps.h"
#include "RoleCreateScript.h"
#include "SamplePlayer.h"
#include "SessionSdk.h"
#include "UpdateService.h"

#include "account/ZRN_LayerLogin.h"
#include "account/ZRN_RoleCreateLayerMain.h"
#include "account/ZRN_LoginBackground.h"
#include "account/ZRN_SdkManager.h"
#include "account/ZRN_SavedLogin.h"
#include "account/ZRN_ServerList.h"
#include "account/ZRN_UpdateSystem.h"
#include "account/ZRN_UserDataFile.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "framework/app/ZRN_DataCenter.h"
#include "framework/functions/ZRN_FunctionConfigure.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "framework/functions/ZRN_GameController.h"
#include "framework/app/ZRN_SceneMain.h"
#include "items/ZRN_ItemData.h"
#include "items/ZRN_ItemDataCenter.h"
#include "partners/ZRN_PartnerData.h"
#include "partners/ZRN_PartnerDataCenter.h"
#include "player/ZRN_LayerHome.h"
#include "player/ZRN_RoleData.h"
#include "player/ZRN_TutorialLayerMain.h"
#include "player/ZRN_TutorialSystem.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "social/ZRN_DirtyWordsManager.h"
#include "social/ZRN_NoticeData.h"
#include "ui/EditBox.h"
#include "ui/Label.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

using zrntest::SamplePlayer;
namespace Login = zrntest::LoginMessages;

namespace
{
// The whole way in, against the three stand-in services on loopback: the update service has
// nothing new, the account service lists the zones of the stand-in game server and knows the
// guests, and the game server checks their tickets and answers the loading burst for a sample
// player. Each guest played before: its sign-in is saved on the device and it has a role.
class SignIn : public GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        const std::string port = std::to_string(game.port());
        accounts.setServerList("2,一区,1,127.0.0.1," + port + "\n3,二区,2,127.0.0.1," + port + "\n1,维护区,3,127.0.0.1," +
                               port + "\n");
        Login::answerVersionCheck(game, 1);
        Login::answerHeartbeat(game, 1800000000);
        game.reply(Login::kAccountLogin, zrntest::gameLoginScript(accounts.book()));
        game.reply(10003, zrntest::roleCreateScript(accounts.book()));
        sdk = new SessionSdk();
        sdk->serviceBase = accounts.baseUrl();
        ZRN_SdkManager::setSdkInstance(sdk);
        sdk->release();
        ZRN_UpdateSystem* updates = ZRN_UpdateSystem::getInstance();
        updates->setServiceUrl(update.baseUrl());
        updates->init();
    }

    void destroyExtraSingletons() override
    {
        ZRN_Singleton<ZRN_DirtyWordsManager>::destroyInstance();
        GameFixture::destroyExtraSingletons();
    }

    // A guest with a role whose sign-in the device kept, and the loading answers of its player.
    void returningGuest(const SamplePlayer& player)
    {
        const zrntest::StandInAccount guest = accounts.book().addGuest();
        accounts.book().setHasRole(guest.name, true);
        ZRN_SavedLogin saved;
        saved.account = guest.name;
        saved.credential = guest.credential;
        saved.guest = true;
        ASSERT_TRUE(ZRN_UserDataFile::save(saved));
        zrntest::LoadingMessages::answerLoading(game, player);
        m_player = player;
    }

    ZRN_LayerLogin* loginWindow() const
    {
        engine::Scene* scene = director()->getRunningScene();
        engine::Node* start = scene ? scene->getChildByTag(ZRN_LoginBackground::kWindowTag) : nullptr;
        return start ? dynamic_cast<ZRN_LayerLogin*>(start->getChildByTag(ZRN_LoginBackground::kLoginTag)) : nullptr;
    }

    // From the start scene to the main scene: the update check, the login window with the
    // best zone, the login button, the version check, the account login and the loading.
    void signInFromTheStartScene()
    {
        const size_t noticeRequests = game.framesOf(zrntest::NoticeMessages::kNotice).size();
        ASSERT_TRUE(PopUps::runningLoginBackground());
        ASSERT_TRUE(pumpUntil([&] { return loginWindow() != nullptr && !PopUps::hasLoading(); }));
        ZRN_LayerLogin* login = loginWindow();
        EXPECT_EQ(login->getServerNameText()->getString(), "二区");
        EXPECT_EQ(ZRN_ServerList::getInstance()->getSelectedServerID(), 2);

        tapNamed(login, "login_button");
        ASSERT_TRUE(pumpUntil(PopUps::runningLoadingScene));
        // The formation asks for its slots in the burst, before the notice, its last request.
        ASSERT_TRUE(pumpUntil([&] { return game.framesOf(zrntest::NoticeMessages::kNotice).size() > noticeRequests; }));
        EXPECT_EQ(game.framesOf(zrntest::FormationMessages::kSlotList).size(), game.framesOf(zrntest::NoticeMessages::kNotice).size());
        ASSERT_TRUE(pumpUntil(PopUps::runningMainScene));
    }

    void expectTheMainSceneOf(const SamplePlayer& player)
    {
        // On the home function, whose open rule read the record.
        ZRN_SceneMain* main = ZRN_SceneMain::getCurrentInstance();
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(ZRN_FunctionManager::getInstance()->getCurrentFunction(), ZRN_SceneMain::kHomeFunction);
        EXPECT_NE(dynamic_cast<ZRN_LayerHome*>(main->getCurrentFunctionWindow()), nullptr);
        EXPECT_TRUE(PopUps::floatingMessages().empty());
        EXPECT_FALSE(PopUps::hasLoading());
        const ZRN_RoleData* role = ZRN_RoleData::getInstance();
        EXPECT_EQ(role->getRoleID(), player.roleId);
        EXPECT_EQ(role->getRoleName(), player.roleName);
        EXPECT_EQ(role->getLevel(), player.level);
        EXPECT_EQ(role->getGold(), player.gold);
        EXPECT_EQ(role->getVipLevel(), player.vipLevel);
        EXPECT_EQ(role->getInviteCode(), player.inviteCode);
        EXPECT_EQ(role->getBuyConinValue(), player.buyCoinValue);
        EXPECT_EQ(role->getEnergyMax(), player.energyMax);
        EXPECT_EQ(role->getDiscoveryTimesMax(), player.discoveryTimesMax);
        EXPECT_EQ(ZRN_GameController::getInstance()->getChatLv(), player.gates.chatLevel);
        EXPECT_EQ(ZRN_NoticeData::getInstance()->getNotice(),
                  player.notices.size() >= 2 ? player.notices[1].text : std::string());
        EXPECT_TRUE(ZRN_NoticeData::getInstance()->isShown());
        // The partner store asked for its list and holds the roster.
        const auto& partners = ZRN_PartnerDataCenter::getInstance()->getPartnerArray();
        ASSERT_EQ(partners.size(), player.partners.size());
        for (size_t i = 0; i < partners.size(); ++i)
        {
            EXPECT_EQ(partners.at(i)->getUid(), player.partners.at(i).uid);
            EXPECT_EQ(partners.at(i)->getLevel(), player.partners.at(i).level);
        }
        EXPECT_EQ(game.framesOf(zrntest::PartnerMessages::kPartnerList).size(), ++m_partnerLists);
    }

    zrntest::UpdateService update;
    zrntest::AccountService accounts;
    zrntest::GameServer game;
    SessionSdk* sdk = nullptr;

private:
    SamplePlayer m_player;
    size_t m_partnerLists = 0;
};

TEST_F(SignIn, GuestReachesTheMainSceneLogsOutAndTheNextAccountSeesOnlyItsOwnRecord)
{
    returningGuest(SamplePlayer::first());
    runScene(ZRN_LoginBackground::scene());
    signInFromTheStartScene();
    expectTheMainSceneOf(SamplePlayer::first());
    EXPECT_EQ(sdk->callsOf("onEnterGame").size(), 1u);
    EXPECT_EQ(game.framesOf(Login::kVersionCheck).size(), 1u);
    EXPECT_EQ(game.framesOf(Login::kAccountLogin).size(), 1u);

    // Logout: back to the start scene with the tables and the stores gone, and the client.
    sdk->goLoginOut();
    EXPECT_FALSE(ZRN_ClientSocket::isAlive());
    EXPECT_FALSE(ZRN_Singleton<ZRN_DataCenter>::hasInstance());
    EXPECT_FALSE(ZRN_FunctionConfigure::hasInstance());
    EXPECT_FALSE(ZRN_RoleData::hasInstance());
    EXPECT_FALSE(ZRN_PartnerDataCenter::hasInstance());
    EXPECT_FALSE(ZRN_GameController::hasInstance());
    EXPECT_FALSE(ZRN_NoticeData::hasInstance());
    EXPECT_FALSE(ZRN_FunctionManager::isAlive());
    EXPECT_FALSE(sdk->getDataLoaded());
    EXPECT_FALSE(sdk->getIsLogined());
    ASSERT_TRUE(game.waitForDisconnects(1, kDeadline));

    // The next guest signs in on the same device.
    returningGuest(SamplePlayer::second());
    ASSERT_TRUE(pumpUntil(PopUps::runningLoginBackground));
    signInFromTheStartScene();
    expectTheMainSceneOf(SamplePlayer::second());
    EXPECT_EQ(sdk->callsOf("onEnterGame").size(), 2u);
    EXPECT_EQ(game.connectionCount(), 2u);
}

TEST_F(SignIn, NewGuestCreatesItsRoleAndEntersTheHomeScreen)
{
    const zrntest::StandInAccount guest = accounts.book().addGuest();
    ASSERT_FALSE(guest.hasRole);
    ZRN_SavedLogin saved;
    saved.account = guest.name;
    saved.credential = guest.credential;
    saved.guest = true;
    ASSERT_TRUE(ZRN_UserDataFile::save(saved));
    SamplePlayer player = SamplePlayer::first();
    zrntest::LoadingMessages::answerLoading(game, player);

    runScene(ZRN_LoginBackground::scene());
    ASSERT_TRUE(pumpUntil([&] { return loginWindow() != nullptr && !PopUps::hasLoading(); }));
    tapNamed(loginWindow(), "login_button");
    // No role: the new player's guide takes over in a scene of its own.
    ASSERT_TRUE(pumpUntil(PopUps::runningGuideScene));
    EXPECT_FALSE(sdk->getHasCreatedRole());

    // Its role-creation step shows the window, the guide's layer taken along; the start-up
    // installs the scene the step shows.
    ZRN_TutorialLayerMain::setRoleCreateScene([] { return ZRN_RoleCreateLayerMain::scene(); });
    ZRN_TutorialLayerMain* guide = ZRN_Singleton<ZRN_TutorialSystem>::getInstance()->getTutorialLayer();
    ASSERT_NE(guide, nullptr);
    guide->enterRoleCreate();
    ZRN_TutorialLayerMain::setRoleCreateScene(nullptr);
    ZRN_RoleCreateLayerMain* window = nullptr;
    ASSERT_TRUE(pumpUntil([&] {
        engine::Scene* scene = director()->getRunningScene();
        window = nullptr;
        if (scene)
            for (engine::Node* child : scene->getChildren())
                if (auto* created = dynamic_cast<ZRN_RoleCreateLayerMain*>(child))
                    window = created;
        return window != nullptr && guide->getParent() == scene;
    }));
    window->onFamaleClicked(nullptr);
    window->getNameBox()->setText("苏清影");
    window->onOkCliecked(nullptr, engine::ControlEvent::TouchUpInside);

    ASSERT_TRUE(pumpUntil(PopUps::runningLoadingScene));
    const std::optional<zrntest::StandInAccount> created = accounts.book().find(guest.name);
    ASSERT_TRUE(created);
    EXPECT_TRUE(created->hasRole);
    EXPECT_EQ(created->roleName, "苏清影");
    EXPECT_EQ(created->roleSex, 2);
    EXPECT_EQ(sdk->callsOf("syncGameInfo(2)").size(), 1u);

    ASSERT_TRUE(pumpUntil([&] { return !game.framesOf(zrntest::NoticeMessages::kNotice).empty(); }));
    ASSERT_TRUE(game.push(zrntest::PartnerMessages::partnerList(player)));
    ASSERT_TRUE(game.push(zrntest::FormationMessages::slotList(player)));
    ASSERT_TRUE(pumpUntil(PopUps::runningMainScene));
    ZRN_SceneMain* main = ZRN_SceneMain::getCurrentInstance();
    ASSERT_NE(main, nullptr);
    EXPECT_NE(dynamic_cast<ZRN_LayerHome*>(main->getCurrentFunctionWindow()), nullptr);

    // The name is taken now.
    EXPECT_EQ(accounts.book().createRole(accounts.book().addGuest().accid, "苏清影", 1),
              zrntest::AccountBook::kRoleNameTaken);
}
}

namespace
{
// A record of zeros, whole or cut short, names no role: the loading ends in a box that says so,
// whose button leads back to the login window, never on a main scene without a screen.
TEST_F(SignIn, PlayerRecordOfZerosShowsWhyAndLeadsBackToTheLogin)
{
    for (size_t length : {size_t(120), size_t(9)})
    {
        SCOPED_TRACE(length);
        returningGuest(SamplePlayer::first());
        game.reply(10101, std::vector<zrntest::GameFrame>{zrntest::GameFrame{10102, 0, zrntest::Bytes(length, 0)}});
        if (!PopUps::runningLoginBackground())
            runScene(ZRN_LoginBackground::scene());
        ASSERT_TRUE(pumpUntil([&] { return loginWindow() != nullptr && !PopUps::hasLoading(); }));
        const size_t noticeRequests = game.framesOf(zrntest::NoticeMessages::kNotice).size();
        tapNamed(loginWindow(), "login_button");
        ASSERT_TRUE(pumpUntil(PopUps::runningLoadingScene));
        ASSERT_TRUE(pumpUntil([&] { return game.framesOf(zrntest::NoticeMessages::kNotice).size() > noticeRequests; }));
        ASSERT_TRUE(game.push(zrntest::PartnerMessages::partnerList(SamplePlayer::first())));
        ASSERT_TRUE(game.push(zrntest::FormationMessages::slotList(SamplePlayer::first())));
        ASSERT_TRUE(pumpUntil([] { return !PopUps::messageBoxes().empty(); }));
        EXPECT_FALSE(PopUps::runningMainScene());
        EXPECT_FALSE(PopUps::hasLoading());
        EXPECT_EQ(PopUps::messageBoxes().back().text, "角色数据有误,无法进入游戏,请重新登录");
        EXPECT_GE(PopUps::messageBoxes().back().contrast, 4.5) << "the text reads on its panel";
        EXPECT_TRUE(sdk->callsOf("onEnterGame").empty());

        ASSERT_TRUE(PopUps::pressTopBoxButton());
        ASSERT_TRUE(pumpUntil(PopUps::runningLoginBackground));
        EXPECT_FALSE(sdk->getIsLogined());
    }
}
}

namespace
{
using Hostile = zrntest::GameServer::Hostile;

struct HostileCase
{
    const char* name;
    Hostile mode;
    // The connection cannot go on after it: the client must reconnect.
    bool endsTheConnection;
};

int countHomeWindows(engine::Node* node)
{
    int count = dynamic_cast<ZRN_LayerHome*>(node) ? 1 : 0;
    for (engine::Node* child : node->getChildren())
        count += countHomeWindows(child);
    return count;
}

class HostileServer : public SignIn, public ::testing::WithParamInterface<HostileCase>
{
};

// On the home screen, the server sends a coin push in a broken or hostile form. The client
// keeps working: it reconnects when the connection cannot go on, reads the next push, and
// nothing is doubled (the same receivers, one home window, no box, no overlay).
TEST_P(HostileServer, ClientKeepsWorkingOnTheHomeScreen)
{
    constexpr uint16_t kCoinPush = 10109;
    returningGuest(SamplePlayer::first());
    runScene(ZRN_LoginBackground::scene());
    signInFromTheStartScene();
    engine::Scene* mainScene = director()->getRunningScene();
    ASSERT_EQ(countHomeWindows(mainScene), 1);
    const size_t receivers = ZRN_ClientSocket::getInstance()->countResponseObjects(kCoinPush);
    ASSERT_GT(receivers, 0u);

    game.hostileOnce(kCoinPush, GetParam().mode);
    ASSERT_TRUE(game.push(zrntest::BodyWriter().u32(777).frame(kCoinPush)) || GetParam().endsTheConnection);
    if (GetParam().endsTheConnection)
    {
        ASSERT_TRUE(pumpUntil([&] {
            return game.connectionCount() == 2 && !sdk->getIsConnecting() && game.framesOf(Login::kAccountLogin).size() == 2;
        }, std::chrono::seconds(20)));
    }
    ASSERT_TRUE(game.push(zrntest::BodyWriter().u32(4242).frame(kCoinPush)));
    ASSERT_TRUE(pumpUntil([] { return ZRN_RoleData::getInstance()->getCoin() == 4242; }, std::chrono::seconds(20)));
    pumpFrames(5);

    EXPECT_EQ(game.connectionCount(), GetParam().endsTheConnection ? 2u : 1u);
    EXPECT_EQ(director()->getRunningScene(), mainScene);
    EXPECT_EQ(countHomeWindows(mainScene), 1);
    EXPECT_EQ(ZRN_ClientSocket::getInstance()->countResponseObjects(kCoinPush), receivers);
    EXPECT_TRUE(PopUps::messageBoxes().empty());
    EXPECT_FALSE(PopUps::hasLoading());
    EXPECT_TRUE(sdk->getIsLogined());
}

INSTANTIATE_TEST_SUITE_P(Modes, HostileServer,
                         ::testing::Values(HostileCase{"ShortLength", Hostile::ShortLength, true},
                                           HostileCase{"StalledFrame", Hostile::StalledFrame, true},
                                           HostileCase{"TruncatedThenClosed", Hostile::TruncatedThenClosed, true},
                                           HostileCase{"UnknownNumbers", Hostile::UnknownNumbers, false},
                                           HostileCase{"CountsBeyondPayload", Hostile::CountsBeyondPayload, false},
                                           HostileCase{"Burst", Hostile::Burst, false},
                                           HostileCase{"ClosedMidFrame", Hostile::ClosedMidFrame, true},
                                           HostileCase{"ZeroRecords", Hostile::ZeroRecords, false}),
                         [](const ::testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });
}

namespace
{
using zrntest::SampleItem;
using zrntest::SamplePartner;

// Uids no sample record has: a record that names one did not read.
constexpr uint64_t kCutPartnerUid = 990001;
constexpr uint64_t kCutItemUid = 990002;

std::vector<SampleItem> bagItems(const SamplePlayer& player)
{
    std::vector<SampleItem> bag;
    for (const SampleItem& item : player.items)
        if (item.wearerUid == 0)
            bag.push_back(item);
    return bag;
}

// The first bytes of a record of a uid no sample record has: its uid and type, then cut.
zrntest::Bytes cutRecord(uint64_t uid, uint16_t type, size_t length)
{
    zrntest::Bytes bytes = zrntest::BodyWriter().u64(uid).u16(type).u32(0x01010101).u32(0x01010101).bytes();
    bytes.resize(length);
    return bytes;
}

// On the home screen, the server sends the partner list and the bag list of the stand-in's own
// replies in a hostile form. The client reads them without a crash and goes on reading what
// follows (a coin push after them).
class HostileRecords : public SignIn
{
protected:
    void SetUp() override
    {
        SignIn::SetUp();
        returningGuest(SamplePlayer::first());
        runScene(ZRN_LoginBackground::scene());
        signInFromTheStartScene();
        mainScene = director()->getRunningScene();
    }

    // Sends what follows the hostile lists and waits for the client to read it.
    void readOn()
    {
        ASSERT_TRUE(game.push(zrntest::BodyWriter().u32(4242).frame(10109)));
        ASSERT_TRUE(pumpUntil([] { return ZRN_RoleData::getInstance()->getCoin() == 4242; }, std::chrono::seconds(20)));
        EXPECT_EQ(director()->getRunningScene(), mainScene);
        EXPECT_EQ(countHomeWindows(mainScene), 1);
        EXPECT_TRUE(PopUps::messageBoxes().empty());
        EXPECT_EQ(game.connectionCount(), 1u);
    }

    engine::Scene* mainScene = nullptr;
};

// Counts of 65,535 over the lists' own records and a record cut short after them: the client
// keeps every record that read, as it was sent, and stops at the cut one, keeping nothing of
// it or of the records that are not there.
TEST_F(HostileRecords, CountsBeyondPayload)
{
    const SamplePlayer player = SamplePlayer::first();
    const std::vector<SampleItem> bag = bagItems(player);
    ASSERT_GE(player.partners.size(), 2u);
    ASSERT_GE(bag.size(), 2u);
    game.hostileOnce(zrntest::PartnerMessages::kPartnerListReply,
                     zrntest::HostileRecords::countBeyondPayload(0, cutRecord(kCutPartnerUid, player.partners[0].typeId, 20)));
    ASSERT_TRUE(game.push(zrntest::PartnerMessages::partnerList(player)));
    game.hostileOnce(zrntest::ItemMessages::kBagReply,
                     zrntest::HostileRecords::countBeyondPayload(0, cutRecord(kCutItemUid, bag[0].templateId, 13)));
    ASSERT_TRUE(game.push(zrntest::ItemMessages::bagList(player.items)));
    readOn();

    const ZRN_PartnerDataCenter* partners = ZRN_PartnerDataCenter::getInstance();
    ASSERT_EQ(partners->getPartnerArray().size(), player.partners.size()) << "no empty partner";
    for (size_t i = 0; i < player.partners.size(); ++i)
    {
        const ZRN_PartnerData* kept = partners->getPartnerArray().at(i);
        const SamplePartner& sent = player.partners[i];
        EXPECT_EQ(kept->getUid(), sent.uid);
        EXPECT_EQ(kept->getTypeId(), sent.typeId);
        EXPECT_EQ(kept->getLevel(), sent.level);
        EXPECT_EQ(kept->getRank(), sent.rank);
    }
    EXPECT_EQ(partners->getPartnerDataByUid(kCutPartnerUid), nullptr) << "the record cut short";

    const ZRN_ItemDataCenter* items = ZRN_ItemDataCenter::getInstance();
    for (const SampleItem& sent : bag)
    {
        const ZRN_ItemData* kept = items->queryItemByUid(sent.uid);
        ASSERT_NE(kept, nullptr) << sent.uid;
        EXPECT_EQ(kept->getTypeID(), sent.templateId);
        EXPECT_EQ(kept->getCount(), sent.count);
        EXPECT_EQ(kept->getLevel(), sent.level);
    }
    EXPECT_EQ(items->queryItemByUid(kCutItemUid), nullptr) << "the record cut short";
    EXPECT_EQ(items->queryItemByUid(0), nullptr) << "no empty item";
}

// Records whose every field is zero but their distinct uids: partners of no type are kept by
// their uids with values of nothing (no value computed from a template they lack); items of no
// template are dropped, none of them left as an empty entry in the bag.
TEST_F(HostileRecords, ZeroRecords)
{
    const SamplePlayer player = SamplePlayer::first();
    const std::vector<SampleItem> bag = bagItems(player);
    ASSERT_TRUE(game.push(zrntest::PartnerMessages::partnerList(zrntest::HostileRecords::zeroed(player.partners))));
    ASSERT_TRUE(game.push(zrntest::ItemMessages::bagList(zrntest::HostileRecords::zeroed(bag))));
    readOn();

    const ZRN_PartnerDataCenter* partners = ZRN_PartnerDataCenter::getInstance();
    ASSERT_EQ(partners->getPartnerArray().size(), player.partners.size());
    for (size_t i = 0; i < player.partners.size(); ++i)
    {
        const ZRN_PartnerData* kept = partners->getPartnerArray().at(i);
        EXPECT_EQ(kept->getUid(), player.partners[i].uid);
        EXPECT_EQ(kept->getTypeId(), 0);
        EXPECT_EQ(kept->getPartnerTemplate(), nullptr);
        EXPECT_EQ(kept->getAttack(), 0u);
        EXPECT_EQ(kept->getMaxHp(), 0u);
    }
    const ZRN_ItemDataCenter* items = ZRN_ItemDataCenter::getInstance();
    for (const SampleItem& sent : bag)
        EXPECT_EQ(items->queryItemByUid(sent.uid), nullptr) << sent.uid;
}
}
