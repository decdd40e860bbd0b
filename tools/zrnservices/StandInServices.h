#pragma once

#include "AccountService.h"
#include "BroadcastMessages.h"
#include "ActivityMessages.h"
#include "ArenaMessages.h"
#include "CarnivalMessages.h"
#include "CampaignMessages.h"
#include "ChallengeMessages.h"
#include "DinnerMessages.h"
#include "CoinDrawingMessages.h"
#include "ChatMessages.h"
#include "TrainerRoadMessages.h"
#include "ExploreMessages.h"
#include "GainSinks.h"
#include "GameAccounts.h"
#include "GameServer.h"
#include "GiftMessages.h"
#include "GuideMessages.h"
#include "MailMessages.h"
#include "PartnerMessages.h"
#include "Purse.h"
#include "RoleCentreMessages.h"
#include "UpdateService.h"
#include "WorldBossMessages.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace zrntest {
class FriendCircle;
class SampleTasks;
struct SamplePlayer;
}

// Which stand-ins run in this process, and where the others are.
struct StandInOptions {
    bool account = true;
    bool game = true;
    bool update = true;
    // The game server's port on 127.0.0.1 (0: one the system picks), the zone of the server
    // list; needed by an account service without the game server here.
    uint16_t gamePort = 0;
    // Without the account service here: its base address, which checks the game logins.
    std::string accountUrl;
    // Seconds after 0:00 of today the game server's clock starts at; -1: the wall clock's.
    int clockAt = -1;
    // The world boss's event: open from the start, else opening ten minutes after it; it lasts
    // this many seconds, then stays closed.
    bool worldBossOpen = true;
    uint16_t worldBossSeconds = zrntest::SampleWorldBoss::kEventSeconds;
};

// The outside services the client talks to, as stand-ins on 127.0.0.1 at ports the system
// picks, wired to each other: the account service (accounts, guests, the server list, whose
// one zone is this game server) and the game server answering the version check, the account
// login (checking the account service's tickets), the loading burst for a sample player and the
// heartbeat, and keeping each account's guide progress; and the update service, with nothing
// newer than the client to offer. A sample account, which has played the guide through, is
// there from the start; guests and new accounts are issued on request and see the guide. An
// account without a role creates one with 10003 and then plays a new level 1 role of that
// name: one starting partner in the formation, an empty bag, nothing bought.
// Each account has its own roster (partners, formation, bag, shop purchases and slots) and
// explore, its own task lists, whose claims give experience and level the role up, its own
// role-centre state: gift codes used, name and head changed, month cards, and its own
// campaign progress, whose fights spend its energy, and its own trainer road.
// The game server serves several clients at once, each as the account it signed in with; they
// chat with each other (world and private, private messages kept for a player signed out).
// Its one clock gives the heartbeat's time and every activity's times (ActivityMessages.h:
// the list of open activities, the activity points and the partner-draw event, per account;
// GiftMessages.h: the level and online gifts, the sign-in and the login reward, per account);
// a test moves it through clock().
// The game server serves several clients at once, each as the account it signed in with.
// Each service can run alone (StandInOptions), told where the others are.
class StandInServices {
public:
    static constexpr const char* kSampleAccount = "sample";
    static constexpr const char* kSamplePassword = "sample1";
    static constexpr const char* kZoneName = "一区";
    // The sample account has played the guide through: its saved step lies past every step.
    static constexpr uint16_t kGuideDone = 1000;
    // A created role's id: this plus its account's id.
    static constexpr uint32_t kCreatedRoleIds = 800000;

    explicit StandInServices(const StandInOptions& options = StandInOptions());
    StandInServices(const StandInServices&) = delete;
    StandInServices& operator=(const StandInServices&) = delete;
    ~StandInServices();

    // 0, or empty, for a service that does not run here.
    uint16_t gamePort() const { return m_game ? m_game->port() : 0; }
    // The account service's base address, ending with '/'.
    std::string accountBase() const { return m_account ? m_account->baseUrl() : std::string(); }
    // The update service's base address, ending with '/'.
    std::string updateBase() const { return m_update ? m_update->baseUrl() : std::string(); }
    // The account service here (null without it): its book issues tickets and adds accounts.
    zrntest::AccountService* accountService() { return m_account.get(); }
    // The game server's one clock (the heartbeat's time), which every activity's times follow;
    // tests move it. Null without the game server here.
    zrntest::StandInClock* clock() { return m_clock.get(); }
    // The activities open on that clock.
    zrntest::ActivitySchedule* activities() { return m_activities.get(); }

private:
    void startAccount(uint16_t zonePort);
    void startGame(const std::string& accountUrl);
    void startWorldBoss(const StandInOptions& options, const zrntest::GainSinks& sinks);
    // The account of the request the game server answers now (0 before its login).
    uint32_t playingAccid() const;
    // The player of that account.
    zrntest::SamplePlayer playingPlayer();
    std::shared_ptr<zrntest::SampleTasks> playingTasks();
    // The campaign of the account playing now.
    std::shared_ptr<zrntest::SampleCampaign> playingCampaign();
    std::shared_ptr<zrntest::RoleCentreMessages::State> playingRoleCentre();
    std::shared_ptr<zrntest::SampleChallenges> playingChallenges();
    // The trainer road of the account playing now.
    std::shared_ptr<zrntest::SampleTrainerRoad> playingTrainerRoad();
    // The activity points and free draws of the account playing now.
    std::shared_ptr<zrntest::ActivityMessages::State> playingActivities();
    // The money drawing of the account playing now.
    std::shared_ptr<zrntest::SampleCoinDrawing> playingCoinDrawing();
    // The partners, formation, items and shops of the account playing now, which the features
    // of the loading burst answer from.
    std::shared_ptr<zrntest::PartnerMessages::Roster> playingRoster();
    // Its explore, on that roster's player.
    std::shared_ptr<zrntest::ExploreMessages::State> playingExplore();
    // The gold, coins, energy and stamina of the account playing now.
    std::shared_ptr<zrntest::Purse> playingPurse();
    // The mailbox of the account playing now.
    std::shared_ptr<zrntest::SampleMails> playingMails();
    // The gifts, sign-ins and login days of the account playing now.
    std::shared_ptr<zrntest::GiftMessages::State> playingGifts();
    // The open-service carnival of the account playing now, from its first day.
    std::shared_ptr<zrntest::SampleCarnival> playingCarnival();
    // The features that change their own copy of the player (the account's roster and its
    // role centre) see the account's purse while they answer (loadPurse, before each script),
    // and what they changed goes back into it (storePurse, after each script).
    void loadPurse();
    void storePurse();
    // Visits the loaded copies, each under its lock.
    template <class Visit>
    void onLoadedCopies(Visit visit);
    // The state of the account playing in the map, made by `make` on first use.
    template <class T, class Make>
    std::shared_ptr<T> ofPlaying(std::mutex& mutex, std::map<uint32_t, std::shared_ptr<T>>& states, Make make)
    {
        const uint32_t accid = playingAccid();
        std::lock_guard<std::mutex> lock(mutex);
        std::shared_ptr<T>& state = states[accid];
        if (!state)
            state = make();
        return state;
    }
    // Drops the states of the account playing, made before it had its role: the role's own
    // are made on their first use.
    void forgetPlaying();
    template <class T>
    void forget(std::mutex& mutex, std::map<uint32_t, std::shared_ptr<T>>& states)
    {
        const uint32_t accid = playingAccid();
        std::lock_guard<std::mutex> lock(mutex);
        states.erase(accid);
    }
    // Coins into the purse (10109), experience into the task book's level, items into the bag
    // of the account playing.
    zrntest::GainSinks playingSinks(const zrntest::GainSinks& bag);

    std::unique_ptr<zrntest::AccountService> m_account;
    std::unique_ptr<LocalGameAccounts> m_localAccounts;
    std::unique_ptr<GameAccounts> m_gameAccounts;
    std::unique_ptr<zrntest::UpdateService> m_update;
    zrntest::GuideProgress m_guide;
    std::vector<uint32_t> m_expNeeds;
    // Server thread only: the account each connection signed in with.
    std::map<uint64_t, uint32_t> m_connectionAccounts;
    uint32_t m_playing = 0;
    std::mutex m_tasksMutex;
    std::map<uint32_t, std::shared_ptr<zrntest::SampleTasks>> m_tasks;
    std::vector<zrntest::SampleChapter> m_chapters;
    std::mutex m_campaignsMutex;
    std::map<uint32_t, std::shared_ptr<zrntest::SampleCampaign>> m_campaigns;
    std::mutex m_roleCentreMutex;
    std::map<uint32_t, std::shared_ptr<zrntest::RoleCentreMessages::State>> m_roleCentre;
    zrntest::SampleChallenges::Levels m_challengeLevels;
    std::mutex m_rostersMutex;
    std::map<uint32_t, std::shared_ptr<zrntest::PartnerMessages::Roster>> m_rosters;
    std::mutex m_exploresMutex;
    std::map<uint32_t, std::shared_ptr<zrntest::ExploreMessages::State>> m_explores;
    std::mutex m_pursesMutex;
    std::map<uint32_t, std::shared_ptr<zrntest::Purse>> m_purses;
    // Server thread only: the purse loadPurse read, its values as loadPurse put them on the
    // copies, and the copies.
    std::shared_ptr<zrntest::Purse> m_loadedPurse;
    zrntest::PurseValues m_loaded;
    std::shared_ptr<zrntest::PartnerMessages::Roster> m_loadedRoster;
    std::shared_ptr<zrntest::RoleCentreMessages::State> m_loadedRoleCentre;
    std::mutex m_challengesMutex;
    std::map<uint32_t, std::shared_ptr<zrntest::SampleChallenges>> m_challenges;
    std::vector<zrntest::RoadStage> m_roadStages;
    std::mutex m_trainerRoadsMutex;
    std::map<uint32_t, std::shared_ptr<zrntest::SampleTrainerRoad>> m_trainerRoads;
    // One boss for every account.
    std::shared_ptr<zrntest::SampleWorldBoss> m_worldBoss;
    std::mutex m_coinDrawingsMutex;
    std::map<uint32_t, std::shared_ptr<zrntest::SampleCoinDrawing>> m_coinDrawings;
    std::mutex m_mailsMutex;
    std::map<uint32_t, std::shared_ptr<zrntest::SampleMails>> m_mails;
    std::shared_ptr<zrntest::FriendCircle> m_friends;
    // Chat between the signed-in accounts.
    std::unique_ptr<zrntest::ChatMessages::Relay> m_chat;
    std::shared_ptr<zrntest::StandInClock> m_clock = std::make_shared<zrntest::StandInClock>();
    // The broadcasts every signed-in account hears (push one when it happens), and the
    // sample's news on the timer of that clock.
    zrntest::SampleBroadcasts m_broadcasts{[clock = m_clock] { return clock->now(); }};
    std::shared_ptr<zrntest::ActivitySchedule> m_activities;
    std::mutex m_activityStatesMutex;
    std::map<uint32_t, std::shared_ptr<zrntest::ActivityMessages::State>> m_activityStates;
    std::mutex m_giftsMutex;
    std::map<uint32_t, std::shared_ptr<zrntest::GiftMessages::State>> m_gifts;
    std::mutex m_dinnersMutex;
    std::map<uint32_t, std::shared_ptr<zrntest::DinnerMessages::State>> m_dinners;
    std::mutex m_carnivalsMutex;
    std::map<uint32_t, std::shared_ptr<zrntest::SampleCarnival>> m_carnivals;
    // The zone's one arena, which every account joins.
    std::shared_ptr<zrntest::SampleArena> m_arena;
    // Last: its thread reads everything above until it is gone.
    std::unique_ptr<zrntest::GameServer> m_game;
};
