#pragma once

#include "AccountService.h"
#include "CampaignMessages.h"
#include "GameServer.h"
#include "GuideMessages.h"
#include "RoleCentreMessages.h"
#include "UpdateService.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace zrntest {
class SampleTasks;
struct SamplePlayer;
}

// The outside services the client talks to, as stand-ins on 127.0.0.1 at ports the system
// picks, wired to each other: the account service (accounts, guests, the server list, whose
// one zone is this game server) and the game server answering the version check, the account
// login (checking the account service's tickets), the loading burst for a sample player and the
// heartbeat, and keeping each account's guide progress; and the update service, with nothing
// newer than the client to offer. A sample account, which has played the guide through, is
// there from the start; guests and new accounts are issued on request and see the guide. An
// account without a role creates one with 10003 and then plays a level 1 role of that name.
// Each account has its own task lists, whose claims give experience and level the role up,
// its own role-centre state: gift codes used, name and head changed, month cards, and its
// own campaign progress, whose fights spend its energy.
class StandInServices {
public:
    static constexpr const char* kSampleAccount = "sample";
    static constexpr const char* kSamplePassword = "sample1";
    static constexpr const char* kZoneName = "一区";
    // The sample account has played the guide through: its saved step lies past every step.
    static constexpr uint16_t kGuideDone = 1000;

    StandInServices();
    StandInServices(const StandInServices&) = delete;
    StandInServices& operator=(const StandInServices&) = delete;

    uint16_t gamePort() const { return m_game.port(); }
    // The account service's base address, ending with '/'.
    std::string accountBase() const { return m_account.baseUrl(); }
    // The update service's base address, ending with '/'.
    std::string updateBase() const { return m_update.baseUrl(); }

private:
    // The player of the account playing now.
    zrntest::SamplePlayer playingPlayer();
    std::shared_ptr<zrntest::SampleTasks> playingTasks();
    // The campaign of the account playing now.
    std::shared_ptr<zrntest::SampleCampaign> playingCampaign();
    std::shared_ptr<zrntest::RoleCentreMessages::State> playingRoleCentre();

    zrntest::AccountService m_account;
    // Before the game server, whose thread reads it until the server is gone.
    zrntest::GuideProgress m_guide;
    zrntest::GameServer m_game;
    zrntest::UpdateService m_update;
    std::vector<uint32_t> m_expNeeds;
    std::mutex m_tasksMutex;
    std::map<uint32_t, std::shared_ptr<zrntest::SampleTasks>> m_tasks;
    std::vector<zrntest::SampleChapter> m_chapters;
    std::mutex m_campaignsMutex;
    std::map<uint32_t, std::shared_ptr<zrntest::SampleCampaign>> m_campaigns;
    std::mutex m_roleCentreMutex;
    std::map<uint32_t, std::shared_ptr<zrntest::RoleCentreMessages::State>> m_roleCentre;
};
