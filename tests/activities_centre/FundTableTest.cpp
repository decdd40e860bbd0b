/*
 * Pins the numbers of the shipped fund table as its singleton reads them, and checks that the
 * table can be emptied and read again and that a missing file leaves zeros and empty lists.
 */
#include "ActivityFixture.h"

#include "activities/ZRN_OpenServiceFuli.h"
#include "activities/ZRN_OpenServiceGold.h"

namespace
{
using namespace activitytest;

class FundTable : public ActivityFixture
{
};

TEST_F(FundTable, TheShippedTableIsReadAndCanBeReadAgainAfterADestroy)
{
    ZRN_OpenService* fund = ZRN_Singleton<ZRN_OpenService>::getInstance();
    EXPECT_EQ(fund->getNeedVip(), 2);
    EXPECT_EQ(fund->getNeedGold(), 300);
    EXPECT_EQ(fund->getTotalGold(), 700);
    ASSERT_EQ(fund->getOpenServiceGold().size(), 4u);
    EXPECT_EQ(fund->getOpenServiceGold()[1]->getLevel(), 30);
    EXPECT_EQ(fund->getOpenServiceGold()[1]->getGold(), 150);
    ASSERT_EQ(fund->getOpenServiceFuli().size(), 3u);
    EXPECT_EQ(fund->getOpenServiceFuli()[2]->getNum(), 100);
    int total = 0;
    for (const auto& tier : fund->getOpenServiceGold())
        total += tier->getGold();
    EXPECT_EQ(total, fund->getTotalGold()) << "the tiers pay back what the fund promises";

    // destroy empties the lists but leaves the instance, so load is called by hand. Four tiers
    // afterwards, not eight, show that a second read does not add to the first.
    fund->destroy();
    EXPECT_TRUE(fund->getOpenServiceGold().empty());
    EXPECT_TRUE(fund->load());
    EXPECT_EQ(fund->getOpenServiceGold().size(), 4u) << "a destroyed table is read again";
    EXPECT_EQ(fund->getOpenServiceFuli().size(), 3u);
}

TEST_F(FundTable, WithoutTheFileTheTableIsEmpty)
{
    useNoFiles();
    // An instance that had already read the table would keep its values, so it is dropped after
    // the files are gone and the next getInstance has to start without them.
    ZRN_Singleton<ZRN_OpenService>::destroyInstance();
    ZRN_OpenService* fund = ZRN_Singleton<ZRN_OpenService>::getInstance();
    EXPECT_EQ(fund->getNeedGold(), 0);
    EXPECT_EQ(fund->getNeedVip(), 0);
    EXPECT_EQ(fund->getTotalGold(), 0);
    EXPECT_TRUE(fund->getOpenServiceGold().empty());
    EXPECT_TRUE(fund->getOpenServiceFuli().empty());
}
} // namespace
