/*
 * Plays a player's way along a road of stages: fight the current stage, open its box, move on to
 * the next, until the last box completes the road. The stages come from an XML file, and the
 * constructor generates one opponent per stage, after which stages and opponents stay unchanged.
 * Progress is guarded by one mutex; a won fight sets status 1, and box() must follow before
 * another stage fight is accepted. Every third win can also open an extra fight, which leaves the
 * stage and status alone. answer() connects requests to these methods and passes gains on to the
 * sinks.
 */
#include "TrainerRoadMessages.h"

#include "BattleRecord.h"
#include "BodyWriter.h"
#include "GameServer.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace zrntest
{
namespace
{
constexpr uint32_t kCoinItem = 1;
constexpr uint32_t kReputationItem = 3;
constexpr uint16_t kBoxMaterial = 1901;

// The word boundary keeps a search for "id" from matching inside "guid", and the "=" keeps
// "monster1" from matching "monster10". The name goes into the pattern unescaped, so it must hold
// no regex characters. A missing attribute gives an empty string.
std::string attribute(const std::string& element, const std::string& name)
{
    const std::regex pattern("\\b" + name + "=\"([^\"]*)\"");
    std::smatch match;
    return std::regex_search(element, match, pattern) ? match[1].str() : std::string();
}

uint32_t number(const std::string& element, const std::string& name)
{
    const std::string text = attribute(element, name);
    // A missing or empty attribute counts as 0, but text that does not begin with a number makes
    // std::stoul throw.
    return text.empty() ? 0 : static_cast<uint32_t>(std::stoul(text));
}

const char* const kHolderNames[] = {"白衣剑客", "青城弟子", "峨眉女侠", "丐帮长老", "少林武僧", "逍遥散人"};

// The partner at the opponent's lowest position.
uint16_t firstPartner(const RoadOpponent& opponent)
{
    // Starts above every usable position, so the first partner found always replaces it. A team
    // without partners gives 0.
    uint8_t lowest = 0xff;
    uint16_t first = 0;
    for (const auto& [position, partner] : opponent.team)
        if (partner != 0 && position < lowest)
        {
            lowest = position;
            first = partner;
        }
    return first;
}

// The mail reward block of a fight: coins and reputation as items.
uint32_t fightCoins(bool won)
{
    // Used both for the reward shown in the fight reply and for the coins answer() credits, so the
    // two amounts stay equal.
    return won ? 500 : 100;
}

Bytes fightReward(bool won)
{
    BodyWriter reward;
    reward.u16(2).u16(kCoinItem).u32(fightCoins(won)).u16(kReputationItem).u32(won ? 20 : 5).u16(0);
    return reward.bytes();
}
} // namespace

// A file that cannot be opened reads as empty text and gives no stages; the other methods handle
// such an empty road.
std::vector<RoadStage> SampleTrainerRoad::readStages(const std::string& configDir)
{
    std::ifstream file(configDir + "/trainer_road.xml");
    std::stringstream text;
    text << file.rdbuf();
    const std::string xml = text.str();
    static const std::regex stageElement("<dungeon\\b[^>]*>");
    std::vector<RoadStage> stages;
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), stageElement); it != std::sregex_iterator(); ++it)
    {
        RoadStage stage;
        stage.id = static_cast<uint16_t>(number(it->str(), "id"));
        stage.name = attribute(it->str(), "name");
        // Zeros are kept, so there are six entries for each stage and the index still tells the
        // slot: opponentOf() derives the position from it.
        for (int m = 1; m <= 6; ++m)
            stage.monsters.push_back(static_cast<uint16_t>(number(it->str(), "monster" + std::to_string(m))));
        stages.push_back(stage);
    }
    return stages;
}

RoadOpponent SampleTrainerRoad::opponentOf(const RoadStage& stage, size_t index)
{
    RoadOpponent opponent;
    // Two stages of three are held by players; the third by the stage's own team.
    opponent.player = index % 3 != 2;
    // Generated players get ids from 600000 upwards by stage index; a stage's own team has id 0
    // and no name.
    opponent.roleId = opponent.player ? 600000 + static_cast<uint32_t>(index) : 0;
    opponent.name = opponent.player ? kHolderNames[index % (sizeof(kHolderNames) / sizeof(kHolderNames[0]))] : "";
    // Stage index 0 has level 12, index 5 has level 32.
    opponent.level = static_cast<uint16_t>(12 + 4 * index);
    std::vector<TeamMember> members;
    for (size_t i = 0; i < stage.monsters.size(); ++i)
        if (stage.monsters[i] != 0)
        {
            // Slot 1 stands at position 6 for a player's team and at position 1 for the stage's
            // own, and slot 6 the other way round. Empty slots are skipped without shifting the
            // others.
            const auto slot = static_cast<uint8_t>(i + 1);
            // A player's team stands from the back row forwards.
            const uint8_t position = opponent.player ? static_cast<uint8_t>(7 - slot) : slot;
            opponent.team.emplace_back(position, stage.monsters[i]);
            // The rank goes up by one every four stages. fight() works out the same index / 4, so
            // the fight power shown belongs to the team that is fought; change both together.
            members.push_back(TeamMember{stage.monsters[i], opponent.level, static_cast<uint8_t>(index / 4), position});
        }
    opponent.fightPower = sideOfTemplates(opponent.roleId, opponent.name, opponent.level, members).fightPower;
    return opponent;
}

SampleTrainerRoad::SampleTrainerRoad(std::vector<RoadStage> stages, SamplePlayer player, uint8_t resets)
    : m_stages(std::move(stages)), m_player(std::move(player)), m_resets(resets)
{
    // Keeps m_opponents parallel to m_stages, so that one index serves both.
    for (size_t i = 0; i < m_stages.size(); ++i)
        m_opponents.push_back(opponentOf(m_stages[i], i));
}

// Does not lock, since info() and box() call it with m_mutex held. That works because it reads
// only the opponents, which are filled in the constructor and not changed later.
GameFrame SampleTrainerRoad::opponent(size_t index) const
{
    BodyWriter body;
    if (index >= m_opponents.size())
        return body.u8(0).u32(0).u32(0).str("").u32(0).u16(0).frame(kOpponent);
    const RoadOpponent& o = m_opponents[index];
    body.u8(o.player ? 1 : 0).u32(o.roleId).u32(0).str(o.name).u32(o.fightPower);
    body.u16(static_cast<uint16_t>(o.team.size()));
    for (const auto& [position, partner] : o.team)
        body.u8(position).u16(partner);
    return body.frame(kOpponent);
}

std::vector<GameFrame> SampleTrainerRoad::info() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A road without stages is answered as complete with stage id 0, before m_stages[m_current]
    // could be read out of range.
    if (m_stages.empty())
        return {BodyWriter().u8(m_resets).u16(0).u8(2).u8(0).u16(0).frame(kInfoReply)};
    const bool complete = m_status == 2;
    // While the road is open, the stages before the current one are listed. On completion
    // m_current stays on the last stage, so with 10 stages it is 9 and the full size is needed to
    // include that one.
    const size_t held = complete ? m_stages.size() : m_current;
    BodyWriter body;
    body.u8(m_resets).u16(m_stages[m_current].id).u8(m_status).u8(m_mysterious);
    body.u16(static_cast<uint16_t>(held));
    for (size_t i = 0; i < held; ++i)
    {
        const RoadOpponent& o = m_opponents[i];
        // Stages held by their own team are listed under a fixed name and with partner 0.
        body.str(o.player ? o.name : "神秘玩家").u16(o.player ? firstPartner(o) : 0);
    }
    std::vector<GameFrame> frames{body.frame(kInfoReply)};
    if (!complete)
        frames.push_back(opponent(m_current));
    return frames;
}

GameFrame SampleTrainerRoad::reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_resets == 0)
        return BodyWriter().u8(1).frame(kResetReply);
    // A reset is accepted in any status, so a box still waiting is given up. The fight and win
    // counters run on: seeds do not start over, and neither does the count towards the next
    // mysterious stage.
    --m_resets;
    m_current = 0;
    m_status = 0;
    m_mysterious = 0;
    return BodyWriter().u8(0).frame(kResetReply);
}

// The name and rank are passed in because they can differ from the opponent's record: a stage's
// own team has no name there, and the mysterious stage fights at rank 0. It takes no lock; both
// callers hold m_mutex.
BattleRecord SampleTrainerRoad::battleAgainst(const RoadOpponent& opponent, const std::string& name, uint8_t rank,
                                              uint32_t seed) const
{
    std::vector<TeamMember> members;
    for (const auto& [position, partner] : opponent.team)
        members.push_back(TeamMember{partner, opponent.level, rank, position});
    BattleSetup setup;
    setup.attacker = sideOf(m_player);
    setup.defender = sideOfTemplates(opponent.roleId, name, opponent.level, members);
    return generateBattle(setup, seed);
}

GameFrame SampleTrainerRoad::fight()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Completion is tested first and gives 2; a box still waiting gives 1. Neither refusal counts
    // as a fight.
    if (m_stages.empty() || m_status == 2)
        return BodyWriter().u8(2).frame(kFightReply);
    if (m_status == 1)
        return BodyWriter().u8(1).frame(kFightReply);
    const RoadOpponent& o = m_opponents[m_current];
    // The fight count makes the seed differ between tries at the same stage: id 3001 after 4
    // fights gives 3001 * 31 + 4 = 93035.
    const BattleRecord record = battleAgainst(o, o.player ? o.name : m_stages[m_current].name,
                                              static_cast<uint8_t>(m_current / 4), m_stages[m_current].id * 31u + m_fights);
    ++m_fights;
    // A loss leaves the status at 0, so the stage can be tried again. A win does not move to the
    // next stage yet; box() does that.
    if (record.attackerWon)
    {
        m_status = 1;
        ++m_wins;
        // If the stage opened by win 3 is still open at win 6, that win adds nothing, and the next
        // chance is win 9.
        if (m_mysterious == 0 && m_wins % kMysteryEvery == 0)
            m_mysterious = 1;
    }
    BodyWriter body;
    body.u8(0).u8(record.attackerWon ? 1 : 0).u8(m_mysterious).u16(1).raw(record.encode());
    return body.u16(1).raw(fightReward(record.attackerWon)).frame(kFightReply);
}

GameFrame SampleTrainerRoad::fightExt()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_mysterious == 0 || m_stages.empty())
        return BodyWriter().u8(1).frame(kExtFightReply);
    // The mysterious stage: the current stage's own team, a little weaker.
    RoadOpponent o = opponentOf(m_stages[m_current], 2);
    // Index 2 makes opponentOf() return a team without a player, at level 20. At stage index 6
    // this gives 20 + 12 = 32, where the regular opponent has 36; the level is the lower one from
    // index 5 onwards.
    o.level = static_cast<uint16_t>(o.level + 2 * m_current);
    const BattleRecord record = battleAgainst(o, "神秘关卡", 0, 7000u + m_fights);
    ++m_fights;
    // A loss keeps the mysterious stage open for another try. The win is not added to m_wins, so
    // it does not count towards the next one.
    if (record.attackerWon)
        m_mysterious = 0;
    BodyWriter body;
    body.u8(0).u8(record.attackerWon ? 1 : 0).u16(1).raw(record.encode());
    return body.u16(1).raw(fightReward(record.attackerWon)).frame(kExtFightReply);
}

// State changes happen inside the locked block and the sinks are called after it, so a sink may
// call back into this road without a deadlock. The amounts are kept in locals for that reason.
std::vector<GameFrame> SampleTrainerRoad::box(const GainSinks& sinks)
{
    uint32_t coins = 0;
    uint32_t exp = 0;
    uint16_t materials = 0;
    std::vector<GameFrame> frames;
    std::vector<GameFrame> next;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_status != 1)
            return {BodyWriter().u8(m_status == 2 ? 2 : 1).u16(0).frame(kBoxReply)};
        // Rewards grow with the stage number counted from 1: stage 5 gives 5000 coins, 150
        // experience, 250 reputation and 1 + 5 / 5 = 2 materials, while stages 1 to 4 give one
        // material.
        const auto stageNumber = static_cast<uint32_t>(m_current + 1);
        coins = 1000 * stageNumber;
        exp = 30 * stageNumber;
        materials = static_cast<uint16_t>(1 + stageNumber / 5);
        // The reward list: coins, experience, unused, gold, reputation, items (id, unused,
        // amount), no partners.
        BodyWriter body;
        body.u8(0).u16(1).u32(coins).u32(exp).u32(0).u32(0).u32(50 * stageNumber);
        body.u16(1).u16(kBoxMaterial).u16(0).u16(materials).u16(0);
        frames.push_back(body.frame(kBoxReply));
        // After the last stage m_current stays where it is, so it remains a valid index, and
        // status 2 marks the end. There is then no opponent to push.
        if (m_current + 1 < m_stages.size())
        {
            ++m_current;
            m_status = 0;
            next.push_back(opponent(m_current));
        }
        else
            m_status = 2;
    }
    // The gains reach the player's other records, whose pushes follow the reply.
    GainSinks::into(frames, sinks.coin, coins);
    GainSinks::into(frames, sinks.exp, exp);
    GainSinks::into(frames, sinks.item, kBoxMaterial, static_cast<uint32_t>(materials));
    // The next opponent is appended last, behind the reply and whatever the sinks have added.
    frames.insert(frames.end(), next.begin(), next.end());
    return frames;
}

uint16_t SampleTrainerRoad::currentStage() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_stages.empty() ? 0 : m_stages[m_current].id;
}

uint8_t SampleTrainerRoad::status() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_status;
}

uint8_t SampleTrainerRoad::resetsLeft() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_resets;
}

uint8_t SampleTrainerRoad::mysteriousStage() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_mysterious;
}

uint32_t SampleTrainerRoad::fights() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_fights;
}

void SampleTrainerRoad::answer(GameServer& server, const std::function<std::shared_ptr<SampleTrainerRoad>()>& road,
                               const Report& report, const GainSinks& sinks)
{
    // The road is asked for at each request, so a test can put another one in place after the
    // handlers are registered.
    server.reply(kInfo, [road](const GameFrame&) { return road()->info(); });
    server.reply(kReset, [road](const GameFrame&) { return std::vector<GameFrame>{road()->reset()}; });
    // Fight replies start with the result, then the won byte.
    const auto coinsOf = [sinks](std::vector<GameFrame>& frames) {
        const Bytes& body = frames.front().body;
        // Result 0 marks a fight that took place, and the byte after it tells whether it was won.
        // Refusals hold a single byte and bring no coins.
        if (body.size() > 1 && body[0] == 0)
            GainSinks::into(frames, sinks.coin, fightCoins(body[1] != 0));
    };
    server.reply(kFight, [road, report, coinsOf](const GameFrame&) {
        // Fetched once, so that the reported stage and the fight belong to the same road.
        const std::shared_ptr<SampleTrainerRoad> played = road();
        const uint16_t stage = played->currentStage();
        std::vector<GameFrame> frames{played->fight()};
        // This refers into `frames`, so it must be read before coinsOf(), whose appended pushes
        // could move the frames.
        const Bytes& body = frames.front().body;
        if (report && body.size() > 1 && body[0] == 0)
            report("trainer road stage " + std::to_string(stage) + (body[1] != 0 ? " won" : " lost"));
        coinsOf(frames);
        return frames;
    });
    server.reply(kExtFight, [road, coinsOf](const GameFrame&) {
        // Coins are credited as for a stage fight, but nothing is reported.
        std::vector<GameFrame> frames{road()->fightExt()};
        coinsOf(frames);
        return frames;
    });
    server.reply(kBox, [road, sinks](const GameFrame&) { return road()->box(sinks); });
}
} // namespace zrntest
