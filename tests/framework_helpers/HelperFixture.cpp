/*
 * Points resource lookup at ZRN_RESOURCES_DIR after the base set-up has run, and tears down the UI
 * singletons.
 */
#include "HelperFixture.h"

#include "platform/FileUtils.h"
#include "ui/UiSingletons.h"

void HelperFixture::SetUp()
{
    EngineFixture::SetUp();
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(ZRN_RESOURCES_DIR);
}

void HelperFixture::destroyExtraSingletons()
{
    engine::UiSingletons::destroyAll();
}
