#include "OwnAccountFixture.h"

#include "GameLoginScript.h"
#include "LoginMessages.h"
#include "PopUps.h"

#include "account/ZRN_ServerList.h"
#include "account/ZRN_UserDataFile.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "social/ZRN_DirtyWordsManager.h"

#include <algorithm>

void OwnAccountFixture::SetUp()
{
    LoginFixture::SetUp();
    service.setServerList(zoneLines());
    zrntest::LoginMessages::answerVersionCheck(game, 1);
    game.reply(zrntest::LoginMessages::kAccountLogin, zrntest::gameLoginScript(service.book()));
    restartSdk();
}

void OwnAccountFixture::destroyExtraSingletons()
{
    ZRN_Singleton<ZRN_DirtyWordsManager>::destroyInstance();
    LoginFixture::destroyExtraSingletons();
}

// m_pSdk always names the latest object; pointers taken from own() before a restart must not be
// used after it.
void OwnAccountFixture::restartSdk()
{
    m_pSdk = new StandInSdkMain(service.baseUrl());
    useSdk(m_pSdk);
    m_pSdk->setDelegate(&delegate);
}

std::string OwnAccountFixture::zoneLines() const
{
    const std::string port = std::to_string(game.port());
    // The fields are state, name, id, host and port. A first field of 1 marks maintenance, and all
    // three zones share one port.
    return "2,一区,1,127.0.0.1," + port + "\n3,二区,2,127.0.0.1," + port + "\n1,维护区,3,127.0.0.1," + port + "\n";
}

void OwnAccountFixture::useZones(int selected)
{
    setZones(zoneLines(), selected);
    ZRN_ClientSocket::setServerIP("127.0.0.1");
    ZRN_ClientSocket::setServerPort(game.port());
}

bool OwnAccountFixture::waitForMessage(const std::string& text)
{
    return pumpUntil([&] {
        const std::vector<std::string> shown = PopUps::floatingMessages();
        return std::find(shown.begin(), shown.end(), text) != shown.end();
    });
}

bool OwnAccountFixture::waitForBox(const std::string& title)
{
    return pumpUntil([&] {
        for (const PopUps::Box& box : PopUps::messageBoxes())
            if (box.title == title)
                return true;
        return false;
    });
}

bool OwnAccountFixture::savedLogin(ZRN_SavedLogin& login)
{
    std::string text;
    // The text is parsed only when the file could be read, so a failed read leaves the login
    // untouched.
    return ZRN_UserDataFile::read(text) && ZRN_UserDataFile::parse(text, login);
}

bool OwnAccountFixture::waitForGameFrame(uint16_t number)
{
    return pumpUntil([&] { return !game.framesOf(number).empty(); });
}

bool OwnAccountFixture::waitForDelegateCall(const std::string& call)
{
    return pumpUntil([&] { return std::find(delegate.calls.begin(), delegate.calls.end(), call) != delegate.calls.end(); });
}
