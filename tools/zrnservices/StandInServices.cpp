#include "StandInServices.h"

#include "GameLoginScript.h"
#include "FormationMessages.h"
#include "GuideMessages.h"
#include "LoadingMessages.h"
#include "LoginMessages.h"
#include "NoticeMessages.h"
#include "RoleCentreMessages.h"

#include <cstdio>
#include <ctime>
#include <memory>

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
    LoadingMessages::answerLoading(m_game, player);
    auto roleCentre = std::make_shared<RoleCentreMessages::State>();
    roleCentre->player = player;
    RoleCentreMessages::answerRoleCentre(m_game, roleCentre);
    // The client does not ask for the formation yet: it follows the notice, the burst's last
    // request, as the server sends it unasked.
    m_game.reply(NoticeMessages::kNotice, {NoticeMessages::notice(player), FormationMessages::slotList(player)});
    m_game.reply(LoginMessages::kHeartbeat, [](const GameFrame&) {
        return std::vector<GameFrame>{LoginMessages::heartbeatReply(static_cast<uint32_t>(std::time(nullptr)))};
    });
}
