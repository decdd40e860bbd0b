/*
 * Wires a test game server so that it answers a client's loading burst and the requests that
 * follow, by handing it to one answerer per feature. The short answerLoading builds a roster from
 * the player and passes it to the longer one, which does the wiring. Partners, items, formation,
 * shops and several others work on the roster that the RosterOf gives. Arena, world boss, dinner
 * and carnival share a purse instead. Rewards from explores, challenges, gifts, the boss and the
 * carnival go through the sinks of sinksOf, which change the roster under its mutex and return the
 * push frames.
 */
#include "LoadingMessages.h"

#include "ActivityMessages.h"
#include "ArenaMessages.h"
#include "CarnivalMessages.h"
#include "BodyWriter.h"
#include "ChallengeMessages.h"
#include "ChatMessages.h"
#include "ComposeMessages.h"
#include "DinnerMessages.h"
#include "ExploreMessages.h"
#include "FormationMessages.h"
#include "GiftMessages.h"
#include "GateMessages.h"
#include "HandbookMessages.h"
#include "ItemMessages.h"
#include "NoticeMessages.h"
#include "PartnerMessages.h"
#include "Purse.h"
#include "RecruitMessages.h"
#include "RoleMessages.h"
#include "ShopMessages.h"
#include "VipGiftMessages.h"
#include "WorldBossMessages.h"

#include <ctime>

namespace zrntest
{
namespace LoadingMessages
{
namespace
{
constexpr uint16_t kCoinPush = 10109;
constexpr uint16_t kExpPush = 10108;
// Above the uids of the sample inventory and of composed products.
constexpr uint64_t kFirstGainUid = 997001;
} // namespace

// Each sink calls rosterOf when a gain happens, not when the sinks are made, so a gain lands on
// whichever roster is current then. The frames are built before the lock is released and so match
// the state just stored.
GainSinks sinksOf(const PartnerMessages::RosterOf& rosterOf)
{
    GainSinks sinks;
    sinks.coin = [rosterOf](uint32_t coins) {
        const std::shared_ptr<PartnerMessages::Roster> roster = rosterOf();
        std::lock_guard<std::mutex> lock(roster->mutex);
        roster->player.coin += coins;
        // The push carries the new total, not the gain: 500 coins and a gain of 200 send 700.
        return std::vector<GameFrame>{BodyWriter().u32(roster->player.coin).frame(kCoinPush)};
    };
    sinks.exp = [rosterOf](uint32_t exp) {
        const std::shared_ptr<PartnerMessages::Roster> roster = rosterOf();
        std::lock_guard<std::mutex> lock(roster->mutex);
        roster->player.exp += exp;
        return std::vector<GameFrame>{BodyWriter().u64(roster->player.exp).frame(kExpPush)};
    };
    // Held by pointer because copying a std::function copies its captures: copies of the sink must
    // continue one sequence (997001, 997002, ...) instead of each restarting and repeating uids.
    auto nextUid = std::make_shared<uint64_t>(kFirstGainUid);
    sinks.item = [rosterOf, nextUid](uint16_t templateId, uint32_t amount) {
        const std::shared_ptr<PartnerMessages::Roster> roster = rosterOf();
        std::lock_guard<std::mutex> lock(roster->mutex);
        SampleItem item;
        item.uid = (*nextUid)++;
        item.templateId = templateId;
        item.count = static_cast<uint16_t>(amount);
        roster->player.items.push_back(item);
        // A bag list of one item has the body 10613 needs, u16 1 and one bag record, so only the
        // frame number is replaced. Unlike ItemMessages::giveItem, this adds a new entry even when
        // a stack of the template exists.
        GameFrame frame = ItemMessages::bagList({item});
        frame.number = ItemMessages::kItemsAdded;
        return std::vector<GameFrame>{frame};
    };
    return sinks;
}

std::shared_ptr<PartnerMessages::Roster> answerLoading(GameServer& server, const SamplePlayer& player,
                                                       const FormationMessages::Report& report)
{
    auto roster = std::make_shared<PartnerMessages::Roster>();
    roster->player = player;
    // Done before the wiring, so that the answers taking the player and those taking the roster
    // start from the same settled energy.
    RoleMessages::settleEnergyRecovery(roster->player, static_cast<uint32_t>(std::time(nullptr)));
    answerLoading(server, roster->player, roster, report);
    // The caller holds the same roster the answers change, so reading it while the server runs
    // needs its mutex.
    return roster;
}

// The player supplies values fixed at wiring time, such as the role id and VIP level, while
// rosterOf supplies the changing state. The lambdas here capture copies, not the player reference.
void answerLoading(GameServer& server, const SamplePlayer& player, const PartnerMessages::RosterOf& rosterOf,
                   const FormationMessages::Report& report)
{
    const auto prefixed = [report](const char* prefix) -> FormationMessages::Report {
        // An empty report must stay empty: wrapped, it would look callable and throw when called.
        // Otherwise "debris 1701 composed into partner 880009" from the items arrives as "items
        // debris 1701 composed into partner 880009".
        if (!report)
            return {};
        return [report, prefix](const std::string& change) { report(prefix + change); };
    };
    // The partners, the items and the formation change each other: one roster for all.
    PartnerMessages::answerPartners(server, rosterOf, prefixed("partner "));
    RoleMessages::answerRoleLoading(server, player);
    GateMessages::answerGateLoading(server, player);
    GateMessages::answerFeedback(server, player.feedbackOpen);
    ItemMessages::answerItems(server, rosterOf, prefixed("items "));
    FormationMessages::answerFormation(server, rosterOf, prefixed("formation "));
    ComposeMessages::answerCompose(server, rosterOf, prefixed("compose "));
    NoticeMessages::answerNotice(server, player);
    ChatMessages::answerChatLoading(server, player);
    HandbookMessages::answerHandbook(server, rosterOf);
    ShopMessages::answerShops(server, rosterOf, prefixed("shop "));
    RecruitMessages::answerRecruit(server, rosterOf, prefixed("recruit "));
    VipGiftMessages::answerVipGift(server, rosterOf, std::make_shared<VipGiftMessages::State>());
    // One set for all the features below, so their new items draw uids from one counter.
    const GainSinks sinks = sinksOf(rosterOf);
    const auto explores =
        std::make_shared<PartnerMessages::PerRoster<ExploreMessages::State>>(rosterOf, ExploreMessages::stateOn);
    ExploreMessages::answerExplore(server, [explores] { return explores->playing(); }, sinks);
    auto challenges = std::make_shared<SampleChallenges>(SampleChallenges::readLevels(ZRN_RESOURCES_DIR "/config"), player);
    SampleChallenges::answer(server, [challenges] { return challenges; }, sinks);
    auto activities = ActivityMessages::State::of(player);
    // Both activity answerers get this schedule and the same state, which keeps the draws in step
    // with the activities.
    const std::shared_ptr<ActivitySchedule> schedule = ActivityMessages::sampleSchedule(std::make_shared<StandInClock>());
    ActivityMessages::answerActivities(server, schedule, [activities] { return activities; });
    ActivityMessages::answerQixiaDraws(server, schedule, [activities] { return activities; }, rosterOf);
    auto gifts = std::make_shared<GiftMessages::State>();
    auto giftClock = std::make_shared<StandInClock>();
    // The level is read from the roster on each call, so a level gained later counts; the VIP
    // level stays as it was at wiring.
    const GiftMessages::Player giftPlayer{[rosterOf] {
                                              const std::shared_ptr<PartnerMessages::Roster> roster = rosterOf();
                                              std::lock_guard<std::mutex> lock(roster->mutex);
                                              return roster->player.level;
                                          },
                                          [vip = player.vipLevel] { return vip; }};
    GiftMessages::answerGifts(server, giftClock, giftClock->now(), [gifts] { return gifts; }, giftPlayer, sinks);
    // One arena for the burst's player, who plays as its role id.
    auto arena = std::make_shared<SampleArena>(ZRN_RESOURCES_DIR "/config",
                                               [] { return static_cast<uint32_t>(std::time(nullptr)); });
    auto purse = std::make_shared<Purse>(player);
    SampleArena::answer(
        server, [arena] { return arena; }, [id = player.roleId] { return id; },
        [rosterOf] {
            const std::shared_ptr<PartnerMessages::Roster> roster = rosterOf();
            std::lock_guard<std::mutex> lock(roster->mutex);
            // Returns a copy made while the lock is held, so the arena can use it after the mutex
            // is released.
            return roster->player;
        },
        [purse] { return purse; });
    // The world boss of the burst's player: its open time and rewards, and the closed event.
    auto boss = std::make_shared<SampleWorldBoss>(SampleWorldBoss::readInspires(ZRN_RESOURCES_DIR "/config"));
    SampleWorldBoss::answer(server, [boss, player, purse] { return SampleWorldBoss::Playing{boss, player, purse}; },
                            sinks);
    auto dinner = std::make_shared<DinnerMessages::State>();
    DinnerMessages::answerDinner(server, std::make_shared<StandInClock>(), [dinner] { return dinner; },
                                 DinnerMessages::gainOn([purse] { return purse; }, player.energyMax, player.discoveryTimesMax));
    auto carnivalClock = std::make_shared<StandInClock>();
    // The start time comes from the same clock the carnival keeps, so elapsed time is measured on
    // one scale.
    auto carnival = std::make_shared<SampleCarnival>(carnivalClock, carnivalClock->now());
    CarnivalMessages::answerCarnival(
        server, nullptr, [carnival] { return carnival; }, [purse] { return purse; }, sinks);
}
}
}
