/*
 * Feeds comma-separated zone text to the server list singleton and checks which zones survive, in
 * what order, and how the last, best, last-played and selected ones are picked. Three of the tests
 * load text through resolvServerList first and then read the outcome through the getters. History
 * and selection hold ids that are looked up among the loaded zones, so a change to parsing shows
 * up in them too. The fixture's hook destroys both singletons to keep this state out of other
 * tests. The last test works on a bare zone record without the list.
 */
#include "EngineFixture.h"

#include "account/ZRN_SdkManager.h"
#include "account/ZRN_ServerList.h"
#include "account/ZRN_ServerZoneDetail.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class ServerListTest : public EngineFixture
{
protected:
    // A new zone list reaches the SDK object, which offers a zone.
    void destroyExtraSingletons() override
    {
        ZRN_ServerList::destroyInstance();
        ZRN_SdkManager::destroyInstance();
    }
    ZRN_ServerList* list() { return ZRN_ServerList::getInstance(); }

    // Walks by index up to the count, so a comparison with the result checks which zones were kept
    // and their order at once.
    std::vector<int> ids()
    {
        std::vector<int> out;
        for (int i = 0; i < list()->getServerZoneCount(); ++i)
            out.push_back(list()->getServerZoneDetailByIndex(i)->getServerID());
        return out;
    }
};

TEST_F(ServerListTest, ParsesZonesAndDropsLinesItCannotUse)
{
    // The fields are status, name, id, address and port. Fourteen lines go in and five zones come
    // out. A carriage return before the line break is tolerated, an empty line is skipped, and the
    // last line needs no line break. Ports 1 and 65535 are the accepted ends; 0 and 65536 fall
    // just outside.
    list()->resolvServerList("1,维护区,1,127.0.0.1,9001\n"
                             "2,新区,2,zone2.example,9002\n"
                             "3,满区,3,10.0.0.3,9003\r\n"
                             "0,零区,4,10.0.0.4,1\n"
                             "2,short,5,10.0.0.5\n"
                             "2,no address,6,,9006\n"
                             "2,port 0,7,10.0.0.7,0\n"
                             "2,port too big,8,10.0.0.8,65536\n"
                             "2,negative port,9,10.0.0.9,-1\n"
                             "2,port text,10,10.0.0.10,abc\n"
                             "x,status text,11,10.0.0.11,9011\n"
                             "2,id text,z,10.0.0.12,9012\n"
                             "\n"
                             "1,末区,13,10.0.0.13,65535");
    EXPECT_EQ(ids(), (std::vector<int>{1, 2, 3, 4, 13}));

    struct Expected
    {
        int id;
        int status;
        const char* name;
        const char* address;
        int port;
        const char* statusText;
    };
    // Status 0 shares its text with status 3, yet getStatus must still return the 0 that was read.
    const Expected expected[] = {
        {1, 1, "维护区", "127.0.0.1", 9001, "维护"},
        {2, 2, "新区", "zone2.example", 9002, "新"},
        {3, 3, "满区", "10.0.0.3", 9003, "爆满"},
        {4, 0, "零区", "10.0.0.4", 1, "爆满"},
        {13, 1, "末区", "10.0.0.13", 65535, "维护"},
    };
    for (const Expected& e : expected)
    {
        // Looked up by id, which differs from the position: id 13 sits at index 4.
        const ZRN_ServerZoneDetail* zone = list()->getServerZoneDetailByServerID(e.id);
        ASSERT_NE(zone, nullptr) << e.id;
        EXPECT_EQ(zone->getStatus(), e.status);
        EXPECT_EQ(zone->getServerName(), e.name);
        EXPECT_EQ(zone->getServerIp(), e.address);
        EXPECT_EQ(zone->getServerPort(), e.port);
        EXPECT_STREQ(zone->getServerStatusText(), e.statusText);
    }
    EXPECT_EQ(list()->getLastServerZone()->getServerID(), 13);
    // The last zone is in maintenance: the best is the one before it.
    EXPECT_EQ(list()->getBestServerZone()->getServerID(), 4);
    // With five zones, index 5 is one past the end. Id 5 belonged to the line without a port, so
    // it must not be findable either.
    EXPECT_EQ(list()->getServerZoneDetailByIndex(5), nullptr);
    EXPECT_EQ(list()->getServerZoneDetailByIndex(-1), nullptr);
    EXPECT_EQ(list()->getServerZoneDetailByServerID(5), nullptr);
}

TEST_F(ServerListTest, BestZoneAndANewListReplacingTheOld)
{
    // Both zones have status 1, so there is no best zone even though the list is not empty.
    list()->resolvServerList("1,a,1,h,1\n1,b,2,h,2\n");
    EXPECT_EQ(list()->getBestServerZone(), nullptr);
    list()->resolvServerList("2,c,3,h,3\n1,d,4,h,4\n");
    EXPECT_EQ(ids(), (std::vector<int>{3, 4}));
    // The search passes over zone 4, the last one, because its status is 1, and settles on zone 3.
    EXPECT_EQ(list()->getBestServerZone()->getServerID(), 3);
    list()->resolvServerList("");
    EXPECT_EQ(list()->getServerZoneCount(), 0);
    EXPECT_EQ(list()->getBestServerZone(), nullptr);
    EXPECT_EQ(list()->getLastServerZone(), nullptr);
}

TEST_F(ServerListTest, LoginHistoryAndSelection)
{
    list()->resolvServerList("2,a,3,h,1\n2,b,5,h,1\n");
    const struct
    {
        const char* history;
        int zone0;
        // Here 0 means that the slot has no zone. An entry that is not a number or names an
        // unknown id empties its own slot only: "x,3" keeps 3 in slot 1 instead of moving it up.
        int zone1;
    } cases[] = {{"5", 5, 0}, {"5,3", 5, 3}, {"", 0, 0}, {"x,3", 0, 3}, {"9,5", 0, 5}}; // no zone has id 9
    for (const auto& c : cases)
    {
        list()->setLoginHistroy(c.history);
        const ZRN_ServerZoneDetail* zone0 = list()->getLastLoginedServerZone(0);
        const ZRN_ServerZoneDetail* zone1 = list()->getLastLoginedServerZone(1);
        EXPECT_EQ(zone0 ? zone0->getServerID() : 0, c.zone0) << c.history;
        EXPECT_EQ(zone1 ? zone1->getServerID() : 0, c.zone1) << c.history;
    }
    EXPECT_EQ(list()->getLastLoginedServerZone(2), nullptr);
    // Slot 2 is past the two history slots, so nothing may come of this call. The next one
    // replaces the 5 that the final case left in slot 1.
    list()->setLastLoginedServerZone(2, 3);
    list()->setLastLoginedServerZone(1, 3);
    EXPECT_EQ(list()->getLastLoginedServerZone(1)->getServerID(), 3);

    EXPECT_EQ(list()->getSelectedServerZone(), nullptr);
    list()->setSelectedServerID(5);
    EXPECT_EQ(list()->getSelectedServerZone()->getServerID(), 5);
}

TEST_F(ServerListTest, NewZoneRecordAndCopy)
{
    auto* zone = new ZRN_ServerZoneDetail();
    EXPECT_EQ(zone->getStatus(), 1);
    EXPECT_EQ(zone->getServerID(), 1);
    EXPECT_EQ(zone->getServerPort(), 0);
    EXPECT_FALSE(zone->resolvWithString("2,name,8"));
    EXPECT_EQ(zone->getStatus(), 2); // fields read before the gap stay set
    ASSERT_TRUE(zone->resolvWithString("3,name,8,host,99\n"));
    auto* copy = new ZRN_ServerZoneDetail(*zone);
    EXPECT_EQ(copy->getServerName(), "name");
    EXPECT_EQ(copy->getServerIp(), "host");
    EXPECT_EQ(copy->getServerPort(), 99);
    EXPECT_EQ(copy->getServerID(), 8);
    EXPECT_EQ(copy->getStatus(), 3);
    // Both records came from new, so the test owns them and must release the copy and the source
    // separately.
    copy->release();
    zone->release();
}
} // namespace
