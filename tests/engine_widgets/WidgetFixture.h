#pragma once

#include <string>

#include "EngineFixture.h"

// Engine fixture whose resource root is this suite's fixture folder, and whose teardown also
// destroys the widget layer's caches.
class WidgetFixture : public EngineFixture {
protected:
    void SetUp() override;
    void destroyExtraSingletons() override;

    static std::string fixturePath(const std::string& name);
};
