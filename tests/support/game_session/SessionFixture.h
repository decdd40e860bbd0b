#ifndef ZRN_TESTS_GAME_SESSION_SESSIONFIXTURE_H
#define ZRN_TESTS_GAME_SESSION_SESSIONFIXTURE_H

#include "GameFixture.h"
#include "RecordingSink.h"
#include "SessionSdk.h"

#include <memory>

// A signed-in session: a recording SDK object, and the analytics facade reporting to a
// recording sink with the account set.
class SessionFixture : public GameFixture
{
protected:
    void SetUp() override;
    void destroyExtraSingletons() override;

    SessionSdk* sdk = nullptr;
    std::shared_ptr<RecordingSink> analytics = std::make_shared<RecordingSink>();
};

#endif
