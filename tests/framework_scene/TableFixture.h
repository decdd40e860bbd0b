#pragma once

#include "EngineFixture.h"
#include "framework/tables/ZRN_CorlorConfigure.h"
#include "framework/tables/ZRN_DataConfigure.h"
#include "framework/tables/ZRN_LocalConfig.h"
#include "platform/FileUtils.h"

// Points the file utilities at the small tables under fixtures/ (or at an empty folder) and
// destroys the tables a test created.
class TableFixture : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        useFixtureTables();
    }

    void destroyExtraSingletons() override
    {
        ZRN_DataConfigure::destroyInstance();
        ZRN_CorlorConfigure::destroyInstance();
        ZRN_LocalConfig::destroyInstance();
    }

    void useFixtureTables()
    {
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(ZRN_TESTS_DIR "/framework_scene/fixtures/");
    }

    // The test's own empty writable folder: every table file is missing.
    void useNoTables() { engine::FileUtils::getInstance()->setDefaultResourceRootPath(writablePath() + "/"); }
};
