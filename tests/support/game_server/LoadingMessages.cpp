#include "LoadingMessages.h"

#include "BodyWriter.h"
#include "ChallengeMessages.h"
#include "ChatMessages.h"
#include "ComposeMessages.h"
#include "ExploreMessages.h"
#include "FormationMessages.h"
#include "GateMessages.h"
#include "HandbookMessages.h"
#include "ItemMessages.h"
#include "NoticeMessages.h"
#include "PartnerMessages.h"
#include "RoleMessages.h"
#include "ShopMessages.h"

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

GainSinks sinksOf(const std::shared_ptr<PartnerMessages::Roster>& roster)
{
    GainSinks sinks;
    sinks.coin = [roster](uint32_t coins) {
        std::lock_guard<std::mutex> lock(roster->mutex);
        roster->player.coin += coins;
        return std::vector<GameFrame>{BodyWriter().u32(roster->player.coin).frame(kCoinPush)};
    };
    sinks.exp = [roster](uint32_t exp) {
        std::lock_guard<std::mutex> lock(roster->mutex);
        roster->player.exp += exp;
        return std::vector<GameFrame>{BodyWriter().u64(roster->player.exp).frame(kExpPush)};
    };
    auto nextUid = std::make_shared<uint64_t>(kFirstGainUid);
    sinks.item = [roster, nextUid](uint16_t templateId, uint32_t amount) {
        std::lock_guard<std::mutex> lock(roster->mutex);
        SampleItem item;
        item.uid = (*nextUid)++;
        item.templateId = templateId;
        item.count = static_cast<uint16_t>(amount);
        roster->player.items.push_back(item);
        GameFrame frame = ItemMessages::bagList({item});
        frame.number = ItemMessages::kItemsAdded;
        return std::vector<GameFrame>{frame};
    };
    return sinks;
}

std::shared_ptr<PartnerMessages::Roster> answerLoading(GameServer& server, const SamplePlayer& player,
                                                       const FormationMessages::Report& report)
{
    const auto prefixed = [report](const char* prefix) -> FormationMessages::Report {
        if (!report)
            return {};
        return [report, prefix](const std::string& change) { report(prefix + change); };
    };
    // One roster for the partners, the items and the formation, which change each other.
    const auto roster = PartnerMessages::answerPartners(server, player, prefixed("partner "));
    RoleMessages::settleEnergyRecovery(roster->player, static_cast<uint32_t>(std::time(nullptr)));
    RoleMessages::answerRoleLoading(server, roster->player);
    GateMessages::answerGateLoading(server, player);
    GateMessages::answerFeedback(server, player.feedbackOpen);
    ItemMessages::answerItems(server, roster, prefixed("items "));
    FormationMessages::answerFormation(server, roster, prefixed("formation "));
    ComposeMessages::answerCompose(server, roster, prefixed("compose "));
    NoticeMessages::answerNotice(server, player);
    ChatMessages::answerChatLoading(server, player);
    HandbookMessages::answerHandbook(server, roster);
    ShopMessages::answerShops(server, roster, prefixed("shop "));
    const GainSinks sinks = sinksOf(roster);
    const auto explore = ExploreMessages::stateOn(roster);
    ExploreMessages::answerExplore(server, [explore] { return explore; }, sinks);
    auto challenges = std::make_shared<SampleChallenges>(SampleChallenges::readLevels(ZRN_RESOURCES_DIR "/config"), player);
    SampleChallenges::answer(server, [challenges] { return challenges; }, sinks);
    return roster;
}
}
}
