#pragma once

#include "EngineFixture.h"

// Engine fixture whose resource root is the shipped Resources/ folder, and whose teardown also
// destroys the widget layer's caches.
class HelperFixture : public EngineFixture
{
protected:
    void SetUp() override;
    void destroyExtraSingletons() override;
};
