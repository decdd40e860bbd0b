/*
 * Checks the SDK objects without a Java VM: which class a channel number selects, what the getters
 * and logout do when no shell can answer, and what the game information and the pay table contain.
 * Objects made with createChannelSdk belong to the test and are released by it, while sdk() is the
 * shared one. The game information is built from the shared role data and the selected zone, so
 * both are set before the text is requested. The pay table is read from a file that the test
 * writes below the writable path.
 */
#include "LoginFixture.h"
#include "PopUps.h"
#include "TestDoubles.h"

#include "account/ZRN_AndroidSdkMain.h"
#include "account/ZRN_AndroidSdkMi.h"
#include "account/ZRN_AndroidSdkProxy.h"
#include "account/ZRN_AndroidSdkTESSARIN.h"
#include "account/ZRN_LoginData.h"
#include "account/ZRN_PayTemplate.h"
#include "account/ZRN_SdkManager.h"
#include "jni/JniHelper.h"
#include "platform/FileUtils.h"
#include "player/ZRN_RoleData.h"

#include <gtest/gtest.h>
#include <json/reader.h>

#include <fstream>
#include <memory>

namespace
{
class SdkObjectTest : public LoginFixture
{
};

TEST_F(SdkObjectTest, ChannelNumberChoosesTheClass)
{
    enum Kind
    {
        Main,
        Mi,
        Tessarin
    };
    // Channel 9 gives the Mi class, six numbers give the Tessarin class, and the rest fall back to
    // Main. The list includes neighbours of the special numbers, such as 2, 4, 10 and 98, as well
    // as 0 and -1.
    const std::vector<std::pair<int, Kind>> cases = {
        {9, Mi},        {3, Tessarin}, {6, Tessarin}, {16, Tessarin}, {22, Tessarin}, {57, Tessarin},
        {99, Tessarin}, {0, Main},     {1, Main},     {2, Main},      {4, Main},       {10, Main},
        {98, Main},     {-1, Main},
    };
    for (const auto& [channel, kind] : cases)
    {
        SCOPED_TRACE(channel);
        ZRN_UnitySdk* made = ZRN_SdkManager::createChannelSdk(channel);
        // All three casts are compared for each channel, so an object that also matched a second
        // class would fail.
        EXPECT_EQ(dynamic_cast<ZRN_AndroidSdkMi*>(made) != nullptr, kind == Mi);
        EXPECT_EQ(dynamic_cast<ZRN_AndroidSdkTESSARIN*>(made) != nullptr, kind == Tessarin);
        EXPECT_EQ(dynamic_cast<ZRN_AndroidSdkMain*>(made) != nullptr, kind == Main);
        // Only the own accounts are the app-store channel.
        EXPECT_EQ(made->isAppStore(), kind == Main);
        made->release();
    }
}

TEST_F(SdkObjectTest, WithoutAJavaShellEveryGetterGivesItsDefault)
{
    // A VM started earlier in the same process would make the getters ask a shell, so its absence
    // is checked before anything else.
    ASSERT_EQ(engine::JniHelper::getJavaVM(), nullptr);
    expectDefaultsOfAShellWithoutMethods();
    EXPECT_EQ(ZRN_LoginData().getVirsion(), "0.0.0");
}

TEST_F(SdkObjectTest, WithoutAJavaShellLogoutReturnsToTheStartScene)
{
    ASSERT_EQ(engine::JniHelper::getJavaVM(), nullptr);
    sdk()->setIsLogined(true);
    sdk()->onLoginOut();
    // The session flag falls during the call itself, but the start scene is in place only after a
    // frame.
    EXPECT_FALSE(sdk()->getIsLogined());
    runFrames(1);
    EXPECT_TRUE(PopUps::runningLoginBackground());
}

TEST_F(SdkObjectTest, GameInfoDescribesTheRoleAndTheSelectedZone)
{
    // Only the name is set; level and role id are expected at 0. The name also shows that type 2
    // ignores the stored role, since that case expects "unknow" and level 1 in spite of it.
    ZRN_Singleton<ZRN_RoleData>::getInstance()->setRoleName("李四");
    struct Case
    {
        int type;
        bool zoneSelected;
        int level;
        const char* name;
        const char* server;
        int serverId;
    };
    const Case cases[] = {
        {1, true, 0, "李四", "二区", 2},
        {3, true, 0, "李四", "二区", 2},
        // A role just created is reported before its record has arrived.
        {2, true, 1, "unknow", "二区", 2},
        {1, false, 0, "李四", "Unknow", 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.type) + (c.zoneSelected ? " with a zone" : " without a zone"));
        // The second argument is the id of the zone to select, and 0 selects none. The zone list
        // is filled either way, so "Unknow" and server id 0 come from the missing selection and
        // not from an empty list.
        setZones("2,一区,1,127.0.0.1,7001\n2,二区,2,127.0.0.1,7002\n", c.zoneSelected ? 2 : 0);
        const std::string text = ZRN_AndroidSdkProxy::gameInfoJson(c.type);
        EXPECT_NE(text.find("\n\t"), std::string::npos) << "indented form";
        Json::Value info;
        ASSERT_TRUE(Json::Reader().parse(text, info));
        // Exactly six fields are expected. The type checks matter because asInt would also accept
        // other kinds of number, such as an unsigned one.
        EXPECT_EQ(info.size(), 6u);
        EXPECT_TRUE(info["rolelevel"].isInt());
        EXPECT_EQ(info["rolelevel"].asInt(), c.level);
        EXPECT_EQ(info["rolename"].asString(), c.name);
        EXPECT_TRUE(info["roleid"].isUInt());
        EXPECT_EQ(info["roleid"].asUInt(), 0u);
        EXPECT_EQ(info["type"].asInt(), c.type);
        EXPECT_EQ(info["servername"].asString(), c.server);
        EXPECT_TRUE(info["serverid"].isInt());
        EXPECT_EQ(info["serverid"].asInt(), c.serverId);
    }
}

TEST_F(SdkObjectTest, PaymentWithoutAnOrderShowsWhatIsMissing)
{
    useRecordingSdk();
    sdk()->pay(30);
    sdk()->payMonthCard25();
    sdk()->payMonthCard50();
    // The recording object starts without orders, and its 50 card never has one, so each of the
    // three requests adds one message, in the order of the calls.
    EXPECT_EQ(PopUps::floatingMessages(), (std::vector<std::string>{"未找到该充值档", "月卡信息获取失败", "月卡信息获取失败"}));

    // With an order nothing is shown (the order goes to the shell's payment module).
    recording->tier30Order = "{\"payId\":30}";
    recording->monthCard25Order = "{\"payId\":1025}";
    sdk()->pay(30);
    sdk()->payMonthCard25();
    // Still the three messages from before: neither payment that had an order added one.
    EXPECT_EQ(PopUps::floatingMessages().size(), 3u);
}

TEST_F(SdkObjectTest, PayTableReadsTiersInOrder)
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->createDirectory(writablePath() + "config/shop");
    std::ofstream(writablePath() + "config/shop/paylist.xml")
        << "<paylist monthecard25=\"1025\" monthecard50=\"1050\">"
           "<pay id=\"1001\" icon=\"p1.png\" gold=\"60\" extreward=\"60\" bonus=\"6\" price=\"6\" type=\"1\"/>"
           "<pay id=\"1002\" gold=\"300\" price=\"30\"/>"
           "<pay id=\"1001\" gold=\"999\" price=\"99\"/>"
           "<firstPay desc=\"首充双倍\"/>"
           "</paylist>";
    // The directory is put in front of the other search paths, so this table is found before one
    // of the same name elsewhere.
    files->addSearchPath(writablePath(), true);

    ZRN_UnitySdk* made = ZRN_SdkManager::createChannelSdk(1);
    ASSERT_TRUE(made->initPay());
    ASSERT_NE(made->getPayTemplate(1001), nullptr);
    EXPECT_EQ(made->getPayTemplate(1001)->getGold(), 60u); // the first of two with that id
    EXPECT_EQ(made->getPayTemplate(1001)->getExtreward(), 60u);
    EXPECT_EQ(made->getPayTemplate(1001)->getIcon(), "p1.png");
    EXPECT_EQ(made->getPayTemplate(1002)->getPrice(), 30u);
    // The second tier has no bonus attribute, and a number left out of the table reads as 0.
    EXPECT_EQ(made->getPayTemplate(1002)->getBonus(), 0u);
    EXPECT_EQ(made->getPayTemplate(7), nullptr);
    EXPECT_EQ(made->getFirstPayDesc(), "首充双倍");
    EXPECT_EQ(made->getMonthCard25PayId(), 1025u);
    EXPECT_EQ(made->getMonthCard50PayId(), 1050u);
    made->release();

    // An unreadable table: no tiers, and no month cards.
    std::ofstream(writablePath() + "config/shop/paylist.xml", std::ios::trunc) << "not a table";
    // The same path is read a second time, so entries remembered from the first table are dropped.
    files->purgeCachedEntries();
    // A new object is used, so the missing tiers and the zero card id cannot be confused with
    // values loaded earlier.
    made = ZRN_SdkManager::createChannelSdk(1);
    EXPECT_FALSE(made->initPay());
    EXPECT_EQ(made->getPayTemplate(1001), nullptr);
    EXPECT_EQ(made->getMonthCard25PayId(), 0u);
    made->release();
}
}
