/*
 * Runs the local services a game client talks to: an account service, an update service and a game
 * server, each started when its option asks for it. A hook before each game script finds the
 * account of the connection, and the playing... getters then hand the handlers that account's
 * objects, made on first use and kept by account id. Purse values also live in the players held by
 * the roster and the role centre, so the hooks copy them out before a script and gather the
 * changes back after it. Creating a role drops the account's objects, so that the next use builds
 * them for the new player.
 */
#include "StandInServices.h"

#include "BodyReader.h"
#include "CampaignMessages.h"
#include "DinnerMessages.h"
#include "FriendMessages.h"
#include "GiftMessages.h"
#include "GuideMessages.h"
#include "LoadingMessages.h"
#include "LoginMessages.h"
#include "MailMessages.h"
#include "NoticeMessages.h"
#include "RecruitMessages.h"
#include "RoleCentreMessages.h"
#include "RoleMessages.h"
#include "SamplePlayer.h"
#include "TaskMessages.h"
#include "FundMessages.h"
#include "VipGiftMessages.h"

#include <cstdio>
#include <algorithm>
#include <ctime>
#include <fstream>
#include <regex>
#include <sstream>

using namespace zrntest;

namespace {

// What a feature of the game server reports, a line of the services' output at once.
void sayLine(const std::string& line)
{
    std::printf("zrnservices: %s\n", line.c_str());
    // Flushed line by line because stdout into a pipe or file is buffered in blocks, and a program
    // reading along would see the line late.
    std::fflush(stdout);
}

// The experience of each level, in level order, from the client's level table.
std::vector<uint32_t> readExpNeeds(const std::string& path)
{
    // A file that does not open leaves the text empty, and the result is then an empty list rather
    // than an error.
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    // The regex iterators point into this string, so it needs a name and must live through the
    // loop.
    const std::string xml = text.str();
    // The level number is matched but not used: the order in the file decides which level an entry
    // belongs to. An entry starting <level value="2" exp="150" adds 150. The attributes must stand
    // in this order with one space between them, or the entry is skipped.
    static const std::regex level("<level value=\"(\\d+)\" exp=\"(\\d+)\"");
    std::vector<uint32_t> needs;
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), level); it != std::sregex_iterator(); ++it)
        needs.push_back(static_cast<uint32_t>(std::stoul((*it)[2].str())));
    return needs;
}
} // namespace

// The order counts. The tables come first, as the players' objects are built from them. The game
// server is made before the account service, whose server list needs its port. The world boss
// exists before startGame sets up the heartbeat that asks it for frames.
StandInServices::StandInServices(const StandInOptions& options)
{
    m_expNeeds = readExpNeeds(std::string(ZRN_RESOURCES_DIR) + "/config/role_level_up.xml");
    m_chapters = SampleCampaign::readChapters(std::string(ZRN_RESOURCES_DIR) + "/config");
    m_challengeLevels = SampleChallenges::readLevels(std::string(ZRN_RESOURCES_DIR) + "/config");
    m_roadStages = SampleTrainerRoad::readStages(std::string(ZRN_RESOURCES_DIR) + "/config");
    if (options.game)
        m_game = std::make_unique<GameServer>(options.gamePort);
    // A game server running here reports its own port. Without one, the option's port is listed,
    // for a game server in another process.
    if (options.account)
        startAccount(m_game ? m_game->port() : options.gamePort);
    if (options.update) {
        m_update = std::make_unique<UpdateService>();
        // What "公告" on the login window shows.
        m_update->setNotice("欢迎来到云岭江湖！本区为体验服，每日零点刷新日常任务与商店货品，祝各位大侠行走顺利。");
    }
    if (m_game) {
        m_worldBoss = std::make_shared<SampleWorldBoss>(
            SampleWorldBoss::readInspires(std::string(ZRN_RESOURCES_DIR) + "/config"),
            [clock = m_clock] { return clock->now(); });
        startGame(options.accountUrl);
        startWorldBoss(options, playingSinks({}));
    }
}

void StandInServices::startWorldBoss(const StandInOptions& options, const GainSinks& sinks)
{
    // Without the option the opening lies 600 ahead on the services' clock: at 1000 it is set for
    // 1600. Both ways get the same length.
    if (options.worldBossOpen)
        m_worldBoss->open(options.worldBossSeconds);
    else
        m_worldBoss->openAt(m_clock->now() + 600, options.worldBossSeconds);
    // Player and purse are handed over as a function, because the account playing can differ from
    // one request to the next.
    SampleWorldBoss::answer(
        *m_game, [this] { return SampleWorldBoss::Playing{m_worldBoss, playingPlayer(), playingPurse()}; }, sinks,
        sayLine);
}

StandInServices::~StandInServices()
{
    // The game server's thread goes first: its scripts read the rest.
    m_game.reset();
}

void StandInServices::startAccount(uint16_t zonePort)
{
    m_account = std::make_unique<AccountService>();
    // "status,name,server id,address,port": a new zone.
    m_account->setServerList("2," + std::string(kZoneName) + ",1,127.0.0.1," + std::to_string(zonePort) + "\n");
    m_account->book().addAccount(kSampleAccount, kSamplePassword, true);
    // New guests and accounts have no role: the guide leads them through its creation (10003),
    // after which they play a new player under their own name.
    m_account->book().setNewAccountsHaveRole(false);
    // This pointer being set is what makes startGame read the book directly instead of over HTTP.
    // The paths keep a reference to the object, so it has to live as long as the service can call
    // them.
    m_localAccounts = std::make_unique<LocalGameAccounts>(m_account->book());
    GameAccountPaths::add(*m_account, *m_localAccounts);
}

// Registers the handlers of the game server. With the account service in this process the accounts
// come from its book. Otherwise accountUrl is used, and the constructor of RemoteGameAccounts
// throws when that is not a loopback address of the expected form. Most of the lambdas capture
// this, which is why the destructor ends the server first.
void StandInServices::startGame(const std::string& accountUrl)
{
    if (m_localAccounts)
        m_gameAccounts = std::make_unique<LocalGameAccounts>(m_account->book());
    else
        m_gameAccounts = std::make_unique<RemoteGameAccounts>(accountUrl);
    m_game->serveEveryClient();
    // Every script answers as the account its connection signed in with.
    m_game->beforeEachScript([this](uint64_t connection) {
        // A connection that has not signed in plays as account 0. find is used because operator[]
        // would add an entry for it.
        const auto found = m_connectionAccounts.find(connection);
        m_playing = found == m_connectionAccounts.end() ? 0 : found->second;
        m_guide.setPlaying(m_playing);
        loadPurse();
    });
    // The other half of the load in the hook before: changes a script made to the copied players
    // reach the purse before the next script replaces the snapshot they are compared with.
    m_game->afterEachScript([this] { storePurse(); });

    LoginMessages::answerVersionCheck(*m_game, 1);
    // The hook before this script still saw the connection's earlier account, or 0 at a first
    // login. The handler therefore switches the account, the guide and the loaded purse itself;
    // otherwise the hook after it would store into the earlier account's purse. A frame that
    // cannot be read leaves the connection's account as it was, and the accounts still answer it.
    m_game->reply(LoginMessages::kAccountLogin, [this](const GameFrame& request) {
        if (const std::optional<LoginMessages::AccountLogin> account = LoginMessages::readAccountLogin(request)) {
            m_connectionAccounts[m_game->requestConnection()] = account->accid;
            m_playing = account->accid;
            m_guide.setPlaying(account->accid);
            loadPurse();
            // The sample account has played the guide through.
            if (account->accountName == kSampleAccount && m_guide.savedOf(account->accid) == 0)
                m_guide.setSaved(account->accid, kGuideDone);
            // Everyone hears the broadcasts; the sample also the news of its world, on the timer.
            m_broadcasts.signIn(account->accid, account->accountName == kSampleAccount);
        }
        return m_gameAccounts->login(request);
    });
    GuideMessages::answerGuide(*m_game, m_guide, [](uint16_t step) {
        std::printf("zrnservices: guide step %u saved\n", static_cast<unsigned>(step));
        std::fflush(stdout);
    });
    // Each account has its own roster; the invite data, settings, gates, notice and chat are
    // the sample's for all.
    const PartnerMessages::RosterOf playing([this] { return playingRoster(); });
    // playing is a function, not a roster: it is called when a request comes in and so finds the
    // roster of the account playing then.
    LoadingMessages::answerLoading(*m_game, SamplePlayer::first(), playing, sayLine);
    // The daily VIP reward's days on the services' clock.
    VipGiftMessages::answerVipGift(*m_game, playing, std::make_shared<VipGiftMessages::State>(),
                                   [clock = m_clock] { return clock->now(); }, sayLine);
    m_chat = std::make_unique<ChatMessages::Relay>(
        *m_game, SamplePlayer::first(), [this] { return playingPlayer(); }, ChatMessages::Relay::Clock(),
        [](const std::string& message) {
            std::printf("zrnservices: chat %s\n", message.c_str());
            std::fflush(stdout);
        });
    // Items go where the loading messages put them, on the roster, while coins go to the purse and
    // experience to the tasks. The features below share these sinks.
    const GainSinks sinks = playingSinks(LoadingMessages::sinksOf(playing));
    ExploreMessages::answerExplore(*m_game, [this] { return playingExplore(); }, sinks, {}, sayLine);
    SampleMails::answer(*m_game, [this] { return playingMails(); }, {sinks, SampleMails::partnerGain(playing)},
                        sayLine);
    SampleChallenges::answer(*m_game, [this] { return playingChallenges(); }, sinks, sayLine);
    SampleTrainerRoad::answer(
        *m_game, [this] { return playingTrainerRoad(); },
        sayLine,
        sinks);
    answerCoinDrawing(
        *m_game, [this] { return playingCoinDrawing(); }, [this] { return playingPurse(); },
        [this] {
            // playingPlayer builds a new player at each call, so what the role centre keeps for
            // the account is laid over it here.
            SamplePlayer player = playingPlayer();
            RoleCentreMessages::applyTo(*playingRoleCentre(), player);
            return player;
        },
        sayLine);
    // One arena serves all accounts, unlike the objects behind the playing... getters, so its
    // handlers are told the account id as well.
    m_arena = std::make_shared<SampleArena>(std::string(ZRN_RESOURCES_DIR) + "/config",
                                            [clock = m_clock] { return clock->now(); });
    SampleArena::answer(
        *m_game, [this] { return m_arena; }, [this] { return playingAccid(); },
        [this] {
            // The player is copied while the lock is held. The roster pointer is declared before
            // the lock, so the mutex still exists when the lock lets go of it.
            const std::shared_ptr<PartnerMessages::Roster> roster = playingRoster();
            std::lock_guard<std::mutex> lock(roster->mutex);
            return roster->player;
        },
        [this] { return playingPurse(); },
        sayLine);
    m_game->reply(10003, [this](const GameFrame& request) {
        std::vector<GameFrame> frames = m_gameAccounts->createRole(m_playing, request);
        // 10004: u8 result, 1 created.
        if (!frames.empty() && !frames.back().body.empty() && frames.back().body[0] == 1) {
            // The objects made so far belong to the player from before the creation. The load has
            // to follow the forgetting: the loaded pointers still hold the dropped purse, and the
            // hook after the script would write there.
            forgetPlaying();
            loadPurse();
        }
        return frames;
    });
    m_game->reply(RoleMessages::kRoleInfo, [this](const GameFrame&) {
        // Starts from a new player and lays the features' states over it one after another, so a
        // later step overrides what an earlier one set in the same field.
        SamplePlayer player = playingPlayer();
        RoleCentreMessages::applyTo(*playingRoleCentre(), player);
        // Stamina recovered until now, then the purse as every feature left it.
        ExploreMessages::applyTo(*playingExplore(), player, static_cast<uint32_t>(std::time(nullptr)));
        playingCoinDrawing()->applyTo(player);
        // The store brings the copies' changes into the purse. The load then spreads the result to
        // both copies and takes a new snapshot, so the hook after this script compares with the
        // values sent here and not with older ones.
        storePurse();
        loadPurse();
        playingPurse()->values().applyTo(player);
        // The level and experience the task claims gave, and the campaign's wins and sweeps.
        const std::shared_ptr<SampleTasks> tasks = playingTasks();
        // Campaign experience is kept apart from that of the tasks and only added up here: 120
        // from tasks and 30 from the campaign show as 150.
        player.level = tasks->level();
        player.exp = tasks->exp() + playingCampaign()->expGained();
        return std::vector<GameFrame>{RoleMessages::roleInfo(player), RoleMessages::caps(player)};
    });
    m_game->reply(SampleTasks::kTaskLoading,
                  [this](const GameFrame&) { return std::vector<GameFrame>{playingTasks()->taskInfo()}; });
    m_game->reply(SampleTasks::kClaim, [this](const GameFrame& request) { return playingTasks()->claim(request); });
    SampleCampaign::answer(*m_game, [this] { return playingCampaign(); });
    m_game->reply(SampleCampaign::kSweep, [this](const GameFrame& request) {
        std::vector<GameFrame> frames = playingCampaign()->sweep(request);
        // The reply comes last: u8 status, then (1) u8 rounds.
        const Bytes& reply = frames.back().body;
        // The size is tested before the bytes are read, as a reply may end after its status. A
        // body of 1, 5 prints five rounds, and the dungeon's number is the first u32 of the
        // request.
        if (reply.size() >= 2 && reply[0] == 1) {
            BodyReader in(request.body);
            std::printf("zrnservices: dungeon %u swept %u rounds\n", static_cast<unsigned>(in.u32()),
                        static_cast<unsigned>(reply[1]));
            std::fflush(stdout);
        }
        return frames;
    });
    RoleCentreMessages::answerRoleCentre(*m_game, [this] { return playingRoleCentre(); });
    // Friendships between the accounts' roles and a few generated players.
    m_friends = std::make_shared<FriendCircle>();
    FriendCircle::answer(
        *m_game, m_friends, [this] { return playingPlayer(); }, sinks,
        [this](uint32_t energy) {
            const std::shared_ptr<Purse> purse = playingPurse();
            PurseValues values = purse->values();
            // Added in 32 bits and capped before it goes back into 16: 65530 plus 10 stays at
            // 65535, where a plain cast would leave 4.
            values.energy = static_cast<uint16_t>(std::min<uint32_t>(values.energy + energy, 0xFFFF));
            purse->set(values);
            return std::vector<GameFrame>{purse->energyPush()};
        },
        sayLine);
    // One schedule for all accounts, while each account's own progress is looked up per request.
    // It must exist before the draws, gifts and recruit handlers below, which take it or its
    // opening time.
    m_activities = ActivityMessages::sampleSchedule(m_clock);
    ActivityMessages::answerActivities(*m_game, m_activities, [this] { return playingActivities(); });
    CarnivalMessages::answerCarnival(
        *m_game, m_clock, [this] { return playingCarnival(); }, [this] { return playingPurse(); }, sinks,
        [](const std::string& done) {
            std::printf("zrnservices: %s\n", done.c_str());
            std::fflush(stdout);
        });
    ActivityMessages::answerQixiaDraws(*m_game, m_activities, [this] { return playingActivities(); }, playing,
                                       sayLine);
    // The level is asked of the tasks, where claims raise it. playingPlayer would give the level a
    // new player starts with. The fund below does the same.
    GiftMessages::answerGifts(
        *m_game, m_clock, m_activities->opening(), [this] { return playingGifts(); },
        {[this] { return playingTasks()->level(); }, [this] { return playingPlayer().vipLevel; }}, sinks,
        sayLine);
    // The open-server fund: 12 generated players bought it besides the accounts.
    FundMessages::answerFund(
        *m_game, std::make_shared<FundMessages::Fund>(FundMessages::Table::shipped(), 12),
        [this] {
            return FundMessages::Asker{playingAccid(), playingTasks()->level(), playingPlayer().vipLevel, playingPurse()};
        },
        sinks, sayLine);
    // A broadcast pushed in a script goes at once to every open connection of each account.
    m_broadcasts.setDeliver([this](uint32_t accid, const GameFrame& frame) {
        // An account may be signed in on several connections, and closed ones can still be in the
        // map, so each is checked before the push. The result is true when at least one open
        // connection was given the frame.
        bool sent = false;
        for (const auto& [connection, account] : m_connectionAccounts)
            if (account == accid && m_game->isConnectionOpen(connection)) {
                m_game->pushToConnection(connection, frame);
                sent = true;
            }
        return sent;
    });
    // The heartbeat also carries what the world boss owes the player (its openings and ends)
    // and the broadcasts that came about since the last heartbeat of the account playing.
    m_game->reply(LoginMessages::kHeartbeat, [this](const GameFrame&) {
        // The order of the answer is fixed here: the world boss's frames, the heartbeat reply,
        // then the waiting broadcasts.
        std::vector<GameFrame> frames = m_worldBoss->pendingFor(playingPlayer(), playingSinks({}));
        frames.push_back(LoginMessages::heartbeatReply(m_clock->now()));
        for (GameFrame& broadcast : m_broadcasts.take(m_playing)) {
            std::printf("zrnservices: broadcast %u sent\n", static_cast<unsigned>(broadcast.number));
            std::fflush(stdout);
            frames.push_back(std::move(broadcast));
        }
        return frames;
    });
    // The recruit box on the clock, discounted while the recruit discount runs; the double
    // recharge's state goes with the loading burst's box.
    RecruitMessages::answerRecruit(
        *m_game, playing,
        [](const std::string& change) {
            std::printf("zrnservices: recruit %s\n", change.c_str());
            std::fflush(stdout);
        },
        [clock = m_clock] { return clock->now(); },
        [schedule = m_activities] {
            // Asked anew each time the discount is needed, so it starts and ends with the schedule
            // without any handler being registered again. An empty Discount stands for the time
            // when it is closed.
            if (!schedule->isOpen(ActivityMessages::kToyDiscount))
                return RecruitMessages::Discount{};
            return RecruitMessages::Discount{ActivityMessages::kToyDiscountPercent,
                                             schedule->endOf(ActivityMessages::kToyDiscount)};
        },
        [schedule = m_activities] { return std::vector<GameFrame>{ActivityMessages::doubleRechargeFrame(*schedule)}; });
    DinnerMessages::answerDinner(
        *m_game, m_clock,
        [this] { return ofPlaying(m_dinnersMutex, m_dinners, [] { return std::make_shared<DinnerMessages::State>(); }); },
        [this](uint8_t what, uint8_t portion) {
            // The player is read at each claim for its upper limits on energy and discovery times.
            // gainOn returns a function, which is called at once with the claimed portion, while
            // the purse is again looked up through a function.
            const SamplePlayer player = playingPlayer();
            return DinnerMessages::gainOn([this] { return playingPurse(); }, player.energyMax,
                                          player.discoveryTimesMax)(what, portion);
        },
        sayLine);
}

// Valid for the script now running: the hook sets it anew before the next one.
uint32_t StandInServices::playingAccid() const
{
    return m_playing;
}

// Asks the accounts at every call and returns a new player, so a change to the result is lost
// unless the caller keeps it. With remote accounts each call is an HTTP request. An unknown
// account, one without a role name and a failed request all give the sample player.
SamplePlayer StandInServices::playingPlayer()
{
    const std::optional<StandInAccount> account = m_gameAccounts->account(playingAccid());
    // A role created here starts at the beginning.
    if (account && !account->roleName.empty()) {
        // A sex other than 1 is taken as 0.
        SamplePlayer player = SamplePlayer::newRole(account->roleName, account->roleSex == 1 ? 1 : 0);
        // Each created role is a player of its own (friends find each other by role id).
        player.roleId = kCreatedRoleIds + account->accid;
        return player;
    }
    SamplePlayer player = SamplePlayer::first();
    // Three more unworn 2-star pieces: with the bag's two, enough for one equipment compose.
    for (uint64_t uid : {990015, 990016, 990017})
        player.items.push_back(SampleItem{uid, 101, 1, 0, 1, 0, 0, 0, {}});
    return player;
}

// Changes to the playing account's player have to go through this shared object to last. Its
// energy is settled up to the present once, when it is made.
std::shared_ptr<PartnerMessages::Roster> StandInServices::playingRoster()
{
    return ofPlaying(m_rostersMutex, m_rosters, [this] {
        auto roster = std::make_shared<PartnerMessages::Roster>();
        roster->player = playingPlayer();
        RoleMessages::settleEnergyRecovery(roster->player, static_cast<uint32_t>(std::time(nullptr)));
        return roster;
    });
}

// The costs and VIP limits are read inside the maker, so the files are opened when an account's
// object is made and not at each call.
std::shared_ptr<SampleCoinDrawing> StandInServices::playingCoinDrawing()
{
    return ofPlaying(m_coinDrawingsMutex, m_coinDrawings, [this] {
        const std::string config = std::string(ZRN_RESOURCES_DIR) + "/config";
        return std::make_shared<SampleCoinDrawing>(SampleCoinDrawing::readCosts(config),
                                                   SampleCoinDrawing::readVipLimits(config), playingPlayer(),
                                                   [clock = m_clock] { return clock->now(); });
    });
}

// Built on the account's roster instead of a player of its own, so the two have to be forgotten
// together; otherwise exploring would go on with the old roster.
std::shared_ptr<ExploreMessages::State> StandInServices::playingExplore()
{
    return ofPlaying(m_exploresMutex, m_explores, [this] { return ExploreMessages::stateOn(playingRoster()); });
}

// Level and experience are taken from the player once and then live in the tasks. The map entry is
// held by reference, so the null that operator[] makes for a new account is filled in place, under
// the lock, and two callers cannot make two objects.
std::shared_ptr<SampleTasks> StandInServices::playingTasks()
{
    const uint32_t accid = playingAccid();
    std::lock_guard<std::mutex> lock(m_tasksMutex);
    std::shared_ptr<SampleTasks>& tasks = m_tasks[accid];
    if (!tasks) {
        const SamplePlayer player = playingPlayer();
        tasks = SampleTasks::sample(player.level, player.exp, m_expNeeds);
    }
    return tasks;
}

// The purse is fetched while the campaigns' mutex is held. Making a purse must therefore never ask
// for the campaign, or the thread would wait for its own lock.
std::shared_ptr<SampleCampaign> StandInServices::playingCampaign()
{
    const uint32_t accid = playingAccid();
    std::lock_guard<std::mutex> lock(m_campaignsMutex);
    std::shared_ptr<SampleCampaign>& campaign = m_campaigns[accid];
    if (!campaign)
        campaign = std::make_shared<SampleCampaign>(m_chapters, playingPlayer(), playingPurse());
    return campaign;
}

// The player in this state is the second copy, besides the roster's, that loadPurse and storePurse
// keep in step with the purse.
std::shared_ptr<RoleCentreMessages::State> StandInServices::playingRoleCentre()
{
    const uint32_t accid = playingAccid();
    std::lock_guard<std::mutex> lock(m_roleCentreMutex);
    std::shared_ptr<RoleCentreMessages::State>& state = m_roleCentre[accid];
    if (!state) {
        state = std::make_shared<RoleCentreMessages::State>();
        state->player = playingPlayer();
    }
    return state;
}

std::shared_ptr<SampleTrainerRoad> StandInServices::playingTrainerRoad()
{
    return ofPlaying(m_trainerRoadsMutex, m_trainerRoads,
                     [this] { return std::make_shared<SampleTrainerRoad>(m_roadStages, playingPlayer()); });
}

std::shared_ptr<SampleChallenges> StandInServices::playingChallenges()
{
    return ofPlaying(m_challengesMutex, m_challenges,
                     [this] { return std::make_shared<SampleChallenges>(m_challengeLevels, playingPlayer()); });
}

std::shared_ptr<SampleMails> StandInServices::playingMails()
{
    return ofPlaying(m_mailsMutex, m_mails, [this] { return std::make_shared<SampleMails>(playingPlayer().mails); });
}

std::shared_ptr<ActivityMessages::State> StandInServices::playingActivities()
{
    return ofPlaying(m_activityStatesMutex, m_activityStates,
                     [this] { return ActivityMessages::State::of(playingPlayer()); });
}

std::shared_ptr<GiftMessages::State> StandInServices::playingGifts()
{
    return ofPlaying(m_giftsMutex, m_gifts, [] { return std::make_shared<GiftMessages::State>(); });
}

// The clock goes in together with the time at which the account's object is made, so that moment
// is fixed per account while the clock runs on.
std::shared_ptr<SampleCarnival> StandInServices::playingCarnival()
{
    return ofPlaying(m_carnivalsMutex, m_carnivals,
                     [this] { return std::make_shared<SampleCarnival>(m_clock, m_clock->now()); });
}

// Opens with a player settled in the same way as the roster's, so that the purse and that copy
// begin alike.
std::shared_ptr<Purse> StandInServices::playingPurse()
{
    return ofPlaying(m_pursesMutex, m_purses, [this] {
        SamplePlayer player = playingPlayer();
        RoleMessages::settleEnergyRecovery(player, static_cast<uint32_t>(std::time(nullptr)));
        return std::make_shared<Purse>(player);
    });
}

// Each map that the getters and the dinner handler fill by account has to be listed here. One left
// out would go on serving the player from before the role was created. What all accounts share,
// such as the arena and the world boss, stays.
void StandInServices::forgetPlaying()
{
    forget(m_rostersMutex, m_rosters);
    forget(m_exploresMutex, m_explores);
    forget(m_pursesMutex, m_purses);
    forget(m_roleCentreMutex, m_roleCentre);
    forget(m_tasksMutex, m_tasks);
    forget(m_campaignsMutex, m_campaigns);
    forget(m_challengesMutex, m_challenges);
    forget(m_trainerRoadsMutex, m_trainerRoads);
    forget(m_coinDrawingsMutex, m_coinDrawings);
    forget(m_mailsMutex, m_mails);
    forget(m_activityStatesMutex, m_activityStates);
    forget(m_giftsMutex, m_gifts);
    forget(m_dinnersMutex, m_dinners);
    forget(m_carnivalsMutex, m_carnivals);
}

// Takes a snapshot of the playing account's purse and writes it into the two copied players, which
// features change directly. The pointers are kept, so storePurse reaches the same objects even if
// the account playing has changed since.
void StandInServices::loadPurse()
{
    m_loadedPurse = playingPurse();
    m_loaded = m_loadedPurse->values();
    m_loadedRoster = playingRoster();
    m_loadedRoleCentre = playingRoleCentre();
    onLoadedCopies([this](SamplePlayer& copy) { m_loaded.applyTo(copy); });
}

void StandInServices::storePurse()
{
    // Null until the first load, when there is no snapshot or copy to compare.
    if (!m_loadedPurse)
        return;
    // Starts from the purse's present values, not from the snapshot, so what a handler put
    // straight into the purse is kept. Each copy is then compared with the snapshot to bring in
    // what a feature changed there.
    PurseValues values = m_loadedPurse->values();
    onLoadedCopies([&](const SamplePlayer& copy) { values.takeChanges(m_loaded, PurseValues::of(copy)); });
    m_loadedPurse->set(values);
}

// Visits the roster's player, then the role centre's, each under its own mutex. The inner block
// frees the first lock before the second is taken, so the two are never held together here. The
// visitor runs with a lock held and must not take that mutex again.
template <class Visit>
void StandInServices::onLoadedCopies(Visit visit)
{
    {
        std::lock_guard<std::mutex> lock(m_loadedRoster->mutex);
        visit(m_loadedRoster->player);
    }
    std::lock_guard<std::mutex> lock(m_loadedRoleCentre->mutex);
    visit(m_loadedRoleCentre->player);
}

// Purse and tasks are looked up when a sink is called, not when it is made, so one set made at the
// start serves whichever account plays then. Only the item sink comes from bag, and its coin and
// experience sinks are ignored.
GainSinks StandInServices::playingSinks(const GainSinks& bag)
{
    GainSinks sinks;
    sinks.coin = [this](uint32_t coins) { return std::vector<GameFrame>{playingPurse()->addCoin(coins)}; };
    sinks.exp = [this](uint32_t exp) { return playingTasks()->addExp(exp); };
    sinks.item = bag.item;
    return sinks;
}
