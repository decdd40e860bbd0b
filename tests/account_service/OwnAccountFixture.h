#pragma once

#include "AccountService.h"
#include "GameServer.h"
#include "LoginFixture.h"

#include "account/ZRN_AndroidSdkMain.h"
#include "account/ZRN_SavedLogin.h"

#include <string>

// The own-account SDK object addressed to the stand-in account service.
class StandInSdkMain : public ZRN_AndroidSdkMain
{
public:
    explicit StandInSdkMain(std::string base) : m_strBase(std::move(base)) {}
    std::string accountServiceBase() const override { return m_strBase; }

private:
    std::string m_strBase;
};

// Sign-in of the own accounts against both stand-ins: the account service on loopback, whose
// zones are the stand-in game server, which answers the version check and checks the tickets
// of the account login.
class OwnAccountFixture : public LoginFixture
{
protected:
    void SetUp() override;
    void destroyExtraSingletons() override;

    StandInSdkMain* own() const { return m_pSdk; }
    // Installs a new SDK object, as a new start of the game would have.
    void restartSdk();
    // Zones 1 and 2 on the stand-in game server, zone 3 in maintenance.
    std::string zoneLines() const;
    // The zone lines in the list, zone `selected` chosen (0: none).
    void useZones(int selected);
    // Frames until the floating message shows; false at the deadline.
    bool waitForMessage(const std::string& text);
    bool waitForBox(const std::string& title);
    // Frames until the stand-in game server received a frame of that number.
    bool waitForGameFrame(uint16_t number);
    // Frames until the login screen was asked to do that ("setServerDetail 2", ...).
    bool waitForDelegateCall(const std::string& call);
    // The saved sign-in as the file holds it; false when there is none.
    static bool savedLogin(ZRN_SavedLogin& login);

    zrntest::AccountService service;
    zrntest::GameServer game;

private:
    StandInSdkMain* m_pSdk = nullptr;
};
