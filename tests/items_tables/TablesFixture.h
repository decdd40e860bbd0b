#pragma once

#include "EngineFixture.h"

#include "items/ZRN_ItemRankCostCoin.h"
#include "items/ZRN_ItemTemplateData.h"
#include "partners/ZRN_PartnerTemplateData.h"
#include "platform/FileUtils.h"

// The small tables under fixtures/: a scrambled item table and plain cost, experience, rank
// and partner tables. The tables are destroyed after each test.
class TablesFixture : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(ZRN_TESTS_DIR "/items_tables/fixtures/");
    }

    void destroyExtraSingletons() override
    {
        ZRN_ItemTemplateData::destroyInstance();
        ZRN_ItemRankCostCoin::destroyInstance();
        ZRN_PartnerTemplateData::destroyInstance();
    }
};
