/*
 * Gives each partner-store test the attribute, template and destiny tables and a partner store
 * that is thrown away afterwards. Rosters go in as a message through deliverRoster, and uids and
 * partner read back what the store then holds.
 */
#include "PartnerStoreFixture.h"

#include "PartnerMessages.h"

#include "framework/tables/ZRN_Attribute.h"
#include "partners/ZRN_DestinyData.h"
#include "partners/ZRN_PartnerDataCenter.h"
#include "partners/ZRN_PartnerTemplateData.h"

void PartnerStoreFixture::SetUp()
{
    GameFixture::SetUp();
    ZRN_Attribute::load();
    // In googletest a fatal failure in SetUp skips the test body, so no test runs on a table that
    // did not load.
    ASSERT_TRUE(ZRN_PartnerTemplateData::getInstance()->load());
    ASSERT_TRUE(ZRN_DestinyData::getInstance()->load());
}

void PartnerStoreFixture::destroyExtraSingletons()
{
    ZRN_PartnerDataCenter::destroyInstance();
    ZRN_PartnerTemplateData::destroyInstance();
    ZRN_DestinyData::destroyInstance();
    GameFixture::destroyExtraSingletons();
}

ZRN_PartnerDataCenter* PartnerStoreFixture::store()
{
    return ZRN_PartnerDataCenter::getInstance();
}

std::vector<uint64_t> PartnerStoreFixture::uids()
{
    std::vector<uint64_t> out;
    for (const ZRN_PartnerData* p : store()->getPartnerArray())
        out.push_back(p->getUid());
    return out;
}

ZRN_PartnerData* PartnerStoreFixture::partner(uint64_t uid)
{
    return store()->getPartnerDataByUid(uid);
}

void PartnerStoreFixture::deliverRoster(const zrntest::SamplePlayer& player)
{
    deliver(store(), zrntest::PartnerMessages::partnerList(player));
}
