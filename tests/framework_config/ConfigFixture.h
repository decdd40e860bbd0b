#pragma once

#include <filesystem>
#include <string>

#include "EngineFixture.h"
#include "platform/FileUtils.h"

// Points the file utilities at the small tables under fixtures/; scratch files go to the
// test's own writable path.
class ConfigFixture : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(ZRN_TESTS_DIR "/framework_config/fixtures/");
    }

    std::filesystem::path scratch(const std::string& name) const { return std::filesystem::path(writablePath()) / name; }
};
