/*
 * Sets the resource root after the base SetUp, so that relative names in the tests resolve under
 * the engine_widgets/fixtures folder.
 */
#include "WidgetFixture.h"

#include "platform/FileUtils.h"
#include "ui/UiSingletons.h"

void WidgetFixture::SetUp() {
    EngineFixture::SetUp();
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(fixturePath(""));
}

void WidgetFixture::destroyExtraSingletons() { engine::UiSingletons::destroyAll(); }

std::string WidgetFixture::fixturePath(const std::string& name) {
    return std::string(ZRN_TESTS_DIR) + "/engine_widgets/fixtures/" + name;
}
