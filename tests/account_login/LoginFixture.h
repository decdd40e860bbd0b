#ifndef ZRN_TESTS_ACCOUNT_LOGIN_LOGINFIXTURE_H
#define ZRN_TESTS_ACCOUNT_LOGIN_LOGINFIXTURE_H

#include "GameFixture.h"
#include "GameServer.h"
#include "TestDoubles.h"

#include <string>

class ZRN_UnitySdk;

// Base of the sign-in tests, on the channel SDK object the process makes or one the test
// installs.
class LoginFixture : public GameFixture
{
protected:
    void destroyExtraSingletons() override;

    static ZRN_UnitySdk* sdk();
    // Installs an SDK object made by the test; the manager keeps it until teardown.
    static void useSdk(ZRN_UnitySdk* sdk);
    // Installs a new recording SDK object with the recording login screen as its delegate.
    void useRecordingSdk();
    // Fills the zone list ("status,name,id,address,port" lines) and selects a zone (0: none).
    static void setZones(const std::string& lines, int selectedId);
    // What every getter gives when the shell cannot answer, and calls that go nowhere.
    static void expectDefaultsOfAShellWithoutMethods();

    RecordingSdk* recording = nullptr;
    RecordingDelegate delegate;
};

// A sign-in against the stand-in game server: the message client points at it, a recording
// SDK object holds an account, and the zone list offers the server as zones 1 and 2 and a
// zone 3 in maintenance, zone 2 selected.
class GameLoginFixture : public LoginFixture
{
protected:
    void SetUp() override;

    zrntest::GameServer server;
};

#endif
