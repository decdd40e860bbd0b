/*
 * Checks the gold prices looked up by purchase number, once with the shipped table and once with
 * small XML texts written by the test. load() finds config/role_dailybuy.xml below the default
 * resource root, so the root has to be set before each load. Numbers without a price answer 0.
 */
#include "EngineFixture.h"

#include "adventure/ZRN_BuyTimesManager.h"
#include "platform/FileUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace
{
class BuyTimes : public EngineFixture
{
protected:
    // The table is a singleton and load() keeps lists that a new file has no rows for, so prices
    // would carry over into the next test.
    void destroyExtraSingletons() override { ZRN_BuyTimesManager::destroyInstance(); }

    // Reads the table from a folder holding only this file's text.
    static void loadText(const std::string& folder, const std::string& text)
    {
        std::filesystem::create_directories(folder + "/config");
        // The temporary stream closes at the end of this statement, so the text is written out
        // before load() reads it.
        std::ofstream(folder + "/config/role_dailybuy.xml") << text;
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(folder + "/");
        ZRN_BuyTimesManager::getInstance()->load();
    }
};

TEST_F(BuyTimes, ShippedPricesByPurchaseNumber)
{
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(ZRN_RESOURCES_DIR "/");
    ZRN_BuyTimesManager* table = ZRN_BuyTimesManager::getInstance();
    ASSERT_TRUE(table->load());
    struct Case
    {
        const char* name;
        uint32_t (ZRN_BuyTimesManager::*lookup)(short) const;
        short n;
        uint32_t gold;
    } cases[] = {
        {"energy 1", &ZRN_BuyTimesManager::getEnergyNeedGlod, 1, 50},
        {"energy 5", &ZRN_BuyTimesManager::getEnergyNeedGlod, 5, 200},
        {"energy beyond the last step", &ZRN_BuyTimesManager::getEnergyNeedGlod, 6, 0},
        {"energy 0", &ZRN_BuyTimesManager::getEnergyNeedGlod, 0, 0},
        {"negative purchase number", &ZRN_BuyTimesManager::getEnergyNeedGlod, -1, 0},
        {"explore 3", &ZRN_BuyTimesManager::getFishingNeedGlod, 3, 80},
        {"arena 2", &ZRN_BuyTimesManager::getPvpNeedGlod, 2, 20},
        {"coin 1", &ZRN_BuyTimesManager::getChangeCoinNeedGlod, 1, 10},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ((table->*c.lookup)(c.n), c.gold);
    }
    // destroy() empties the lists but leaves the object in place, so the same pointer can be asked
    // again, unlike after destroyInstance().
    table->destroy();
    EXPECT_EQ(table->getEnergyNeedGlod(1), 0u) << "emptied";
}

TEST_F(BuyTimes, FirstRowWinsAndAPathWithoutRowsKeepsItsList)
{
    loadText(writablePath() + "/a", R"(<rolebuy>
  <rolebuyenergy><energybuy times="1" gold="30"/><energybuy times="1" gold="90"/></rolebuyenergy>
  <rolebuycoin><coinbug times="2" gold="15"/></rolebuycoin>
</rolebuy>)");
    ZRN_BuyTimesManager* table = ZRN_BuyTimesManager::getInstance();
    EXPECT_EQ(table->getEnergyNeedGlod(1), 30u) << "the first of two rows";
    EXPECT_EQ(table->getChangeCoinNeedGlod(2), 15u);
    EXPECT_EQ(table->getPvpNeedGlod(1), 0u) << "no list";

    // A second file without energy rows replaces the coin list only.
    loadText(writablePath() + "/b", R"(<rolebuy><rolebuycoin><coinbug times="2" gold="25"/></rolebuycoin></rolebuy>)");
    EXPECT_EQ(table->getEnergyNeedGlod(1), 30u);
    // Within one file the first row wins, but a later file replaces the list: 25, not the earlier
    // 15.
    EXPECT_EQ(table->getChangeCoinNeedGlod(2), 25u);

    // Without the file nothing changes either; a fresh table without it answers 0.
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(writablePath() + "/none/");
    table->load();
    EXPECT_EQ(table->getEnergyNeedGlod(1), 30u);
    // From here on table points to a destroyed object, so the lines below ask for the instance
    // again.
    ZRN_BuyTimesManager::destroyInstance();
    ZRN_BuyTimesManager::getInstance()->load();
    EXPECT_EQ(ZRN_BuyTimesManager::getInstance()->getEnergyNeedGlod(1), 0u);
}
} // namespace
