#include "StandInServices.h"

#include "GameLoginScript.h"
#include "GuideMessages.h"
#include "LoadingMessages.h"
#include "LoginMessages.h"
#include "NoticeMessages.h"

#include <cstdio>
#include <ctime>

using namespace zrntest;

StandInServices::StandInServices()
{
    // "status,name,server id,address,port": a new zone.
    m_account.setServerList("2," + std::string(kZoneName) + ",1,127.0.0.1," + std::to_string(m_game.port()) + "\n");
    m_guide.setSaved(m_account.book().addAccount(kSampleAccount, kSamplePassword, true), kGuideDone);
    // Every account plays the sample player: new guests and accounts have a role too.
    m_account.book().setNewAccountsHaveRole(true);

    LoginMessages::answerVersionCheck(m_game, 1);
    // The account signed in is the one whose guide progress the connection reads and saves.
    m_game.reply(LoginMessages::kAccountLogin, [this, login = gameLoginScript(m_account.book())](const GameFrame& request) {
        if (const std::optional<LoginMessages::AccountLogin> account = LoginMessages::readAccountLogin(request))
            m_guide.setPlaying(account->accid);
        return login(request);
    });
    GuideMessages::answerGuide(m_game, m_guide, [](uint16_t step) {
        std::printf("zrnservices: guide step %u saved\n", static_cast<unsigned>(step));
        std::fflush(stdout);
    });
    const SamplePlayer player = SamplePlayer::first();
    LoadingMessages::answerLoading(m_game, player, [](const std::string& change) {
        std::printf("zrnservices: formation %s\n", change.c_str());
        std::fflush(stdout);
    });
    m_game.reply(LoginMessages::kHeartbeat, [](const GameFrame&) {
        return std::vector<GameFrame>{LoginMessages::heartbeatReply(static_cast<uint32_t>(std::time(nullptr)))};
    });
}
