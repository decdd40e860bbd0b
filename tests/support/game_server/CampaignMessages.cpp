/*
 * Reads the chapters from the client's XML files and answers campaign requests from one player's
 * progress through them. Each mode has a current chapter and dungeon; a won fight updates the
 * dungeon's entry and lets advance() move the mode on, and chests are judged by the best stars
 * stored in those entries. The request handlers and getters that touch this state lock m_mutex,
 * while findChapter(), findDungeon() and advance() take no lock and rely on their caller. The
 * answer() function connects the handlers to a server.
 */
#include "CampaignMessages.h"

#include "BattleRecord.h"
#include "BodyReader.h"
#include "BodyWriter.h"
#include "GameServer.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace zrntest
{
namespace
{
// The template a boss dungeon's boss turns into, and the story its fight opens with.
constexpr uint16_t kBossTrueForm = 1010;
constexpr int16_t kBossStory = BattleStories::kBoss;

std::string readFile(const std::string& path)
{
    // A file that cannot be opened gives an empty string rather than an error, so its chapters or
    // dungeons are simply absent.
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string attribute(const std::string& element, const std::string& name)
{
    // The word boundary stops a name from matching the tail of a longer one: "level" is not found
    // inside "dungeon_level", since an underscore counts as a word character. Names are
    // case-sensitive, hence "id" for chapters and "ID" for dungeons.
    const std::regex pattern("\\b" + name + "=\"([^\"]*)\"");
    std::smatch match;
    return std::regex_search(element, match, pattern) ? match[1].str() : std::string();
}

uint32_t number(const std::string& element, const std::string& name)
{
    // A missing or empty attribute counts as 0, but text that does not start with a number makes
    // std::stoul throw.
    const std::string text = attribute(element, name);
    return text.empty() ? 0 : static_cast<uint32_t>(std::stoul(text));
}

// The stars of a win: the more the player's power exceeds the dungeon's, the more stars.
uint8_t starsOf(const BattleRecord& record)
{
    // Against a power of 1000, 2000 gives 3 stars, 1400 gives 2 and 1200 gives 1. A defender's
    // power below 1 counts as 1; otherwise 0 against 0 would pass the first test and give 3.
    const double mine = record.attacker.fightPower;
    const double theirs = std::max<double>(1, record.defender.fightPower);
    return mine >= 2 * theirs ? 3 : mine >= 1.3 * theirs ? 2 : 1;
}
} // namespace

std::vector<SampleChapter> SampleCampaign::readChapters(const std::string& configDir)
{
    std::vector<SampleChapter> chapters;
    const std::string group = readFile(configDir + "/chapter/chapter_group.xml");
    // The part up to the closing tag is optional, so a list of self-closing chapters is matched
    // too. The word boundary keeps a tag such as chapter_group from being taken for a chapter.
    static const std::regex chapterElement("<chapter\\b[^>]*>(?:[\\s\\S]*?</chapter>)?");
    static const std::regex chestElement("<rewards\\b[^>]*>");
    static const std::regex dungeonElement("<Dungeon\\b[^>]*>");
    for (auto it = std::sregex_iterator(group.begin(), group.end(), chapterElement); it != std::sregex_iterator(); ++it)
    {
        const std::string element = it->str();
        SampleChapter chapter;
        // Only the opening tag is searched, so the id of a nested element cannot stand in for the
        // chapter's own.
        chapter.id = number(element.substr(0, element.find('>')), "id");
        for (auto c = std::sregex_iterator(element.begin(), element.end(), chestElement); c != std::sregex_iterator(); ++c)
            chapter.chestStars.push_back(static_cast<uint16_t>(number(c->str(), "stars")));
        // Chapter 101 reads chapter_101.xml. Without that file the chapter is still listed, with
        // no dungeons.
        const std::string file = readFile(configDir + "/chapter/chapter_" + std::to_string(chapter.id) + ".xml");
        for (auto d = std::sregex_iterator(file.begin(), file.end(), dungeonElement); d != std::sregex_iterator(); ++d)
        {
            SampleDungeon dungeon;
            dungeon.id = number(d->str(), "ID");
            dungeon.costEnergy = static_cast<uint16_t>(number(d->str(), "costenergy"));
            dungeon.maxTimes = static_cast<uint16_t>(number(d->str(), "maxtimes"));
            dungeon.level = static_cast<uint16_t>(number(d->str(), "dungeon_level"));
            dungeon.exp = number(d->str(), "exp");
            dungeon.coin = number(d->str(), "coin");
            dungeon.boss = number(d->str(), "sign") != 0;
            // A comma-separated list; empty pieces are skipped, so "1101,,1102" gives two drops.
            std::stringstream drops(attribute(d->str(), "dropitems"));
            for (std::string drop; std::getline(drops, drop, ',');)
                if (!drop.empty())
                    dungeon.drops.push_back(static_cast<uint16_t>(std::stoul(drop)));
            // Absent or zero monsters leave no gap: with only Monster1 and Monster3 set, the list
            // holds two entries and the fight numbers them 1 and 2.
            for (int m = 1; m <= 6; ++m)
                if (const uint32_t monster = number(d->str(), "Monster" + std::to_string(m)))
                    dungeon.monsters.push_back(static_cast<uint16_t>(monster));
            chapter.dungeons.push_back(dungeon);
        }
        chapters.push_back(chapter);
    }
    return chapters;
}

SampleCampaign::SampleCampaign(std::vector<SampleChapter> chapters, SamplePlayer player, std::shared_ptr<Purse> purse)
    : m_chapters(std::move(chapters)), m_player(std::move(player)), m_purse(std::move(purse))
{
    // Built from m_player, because the constructor's own parameter has been moved from by now.
    if (!m_purse)
        m_purse = std::make_shared<Purse>(m_player);
    for (const SampleChapter& chapter : m_chapters)
    {
        // The hundreds of a chapter id are its mode: 101 belongs to mode 1, 201 to mode 2. The
        // first chapter in file order that has dungeons becomes the mode's start, and a mode
        // without one gets no entry.
        const auto mode = static_cast<uint8_t>(chapter.id / 100);
        if (m_modes.count(mode) || chapter.dungeons.empty())
            continue;
        m_modes[mode] = Mode{chapter.dungeons.front().id, chapter.id, false};
    }
    for (const auto& [id, stars] : m_player.clearedDungeons)
    {
        const SampleDungeon* dungeon = findDungeon(id);
        // Turns a dungeon id into its chapter id: for 100101 the mode part is 1 and the middle
        // part 1001 % 1000 = 1, which gives chapter 101.
        const SampleChapter* chapter = findChapter(id / 100000 * 100 + (id / 100) % 1000);
        auto mode = m_modes.find(static_cast<uint8_t>(id / 100000));
        if (!dungeon || !chapter || mode == m_modes.end())
            continue;
        // A cleared dungeon starts with all its attempts and the stars the player brings along.
        m_dungeons[id] = DungeonProgress{dungeon->maxTimes, stars, m_player.dungeonResets};
        // The mode moves only if this dungeon is its current one at this moment, so the cleared
        // list has to follow campaign order, and a gap in it stops the walk there.
        advance(mode->second, *chapter, id);
    }
}

// Returns null for an unknown dungeon or chapter. The pointer leads into m_chapters and holds only
// while that vector is unchanged.
const SampleDungeon* SampleCampaign::findDungeon(uint32_t id) const
{
    const SampleChapter* chapter = findChapter(id / 100000 * 100 + (id / 100) % 1000);
    for (size_t i = 0; chapter && i < chapter->dungeons.size(); ++i)
        if (chapter->dungeons[i].id == id)
            return &chapter->dungeons[i];
    return nullptr;
}

const SampleChapter* SampleCampaign::findChapter(uint32_t id) const
{
    for (const SampleChapter& chapter : m_chapters)
        if (chapter.id == id)
            return &chapter;
    return nullptr;
}

GameFrame SampleCampaign::progress() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    BodyWriter body;
    body.u16(static_cast<uint16_t>(m_modes.size()));
    for (const auto& [type, mode] : m_modes)
    {
        const SampleChapter* chapter = findChapter(mode.chapter);
        body.u8(type).u32(mode.dungeon).u32(mode.chapter);
        body.u32(chapter ? static_cast<uint32_t>(chapter->dungeons.size()) : 0).u8(mode.allPassed ? 1 : 0);
    }
    return body.u16(0).frame(kProgressReply);
}

// A chapter that is not in the files still gets a full reply, with no claimed chests, no dungeon
// entries and a dungeon count of 0.
GameFrame SampleCampaign::chapter(const GameFrame& request) const
{
    BodyReader in(request.body);
    const uint8_t mode = in.u8();
    const uint32_t id = in.u32();
    std::lock_guard<std::mutex> lock(m_mutex);
    const SampleChapter* chapter = findChapter(id);
    BodyWriter body;
    body.u8(mode).u32(id);
    const auto chests = m_chests.find(id);
    body.u8(chests == m_chests.end() ? 0 : chests->second);
    // Collected before anything is written, because the number of entries goes ahead of them in
    // the body. Dungeons never won have no entry and are left out.
    std::vector<std::pair<uint32_t, DungeonProgress>> fought;
    if (chapter)
        for (const SampleDungeon& dungeon : chapter->dungeons)
        {
            const auto it = m_dungeons.find(dungeon.id);
            if (it != m_dungeons.end())
                fought.emplace_back(dungeon.id, it->second);
        }
    body.u16(static_cast<uint16_t>(fought.size()));
    for (const auto& [dungeonId, state] : fought)
        body.u32(dungeonId).u16(state.leftTimes).u8(state.bestScore).u8(state.resetTimes);
    return body.u32(chapter ? static_cast<uint32_t>(chapter->dungeons.size()) : 0).frame(kChapterReply);
}

void SampleCampaign::advance(Mode& mode, const SampleChapter& chapter, uint32_t won)
{
    // Replaying an earlier dungeon leaves the progress alone; only a win at the current one moves
    // it.
    if (won != mode.dungeon)
        return;
    for (size_t i = 0; i + 1 < chapter.dungeons.size(); ++i)
        if (chapter.dungeons[i].id == won)
        {
            mode.dungeon = chapter.dungeons[i + 1].id;
            return;
        }
    // After a chapter's last dungeon comes the chapter with the next id, so 101 leads to the first
    // dungeon of 102. When there is none, or it has no dungeons, the mode is marked as passed and
    // keeps pointing at its last dungeon.
    const SampleChapter* next = findChapter(chapter.id + 1);
    if (next && !next->dungeons.empty())
    {
        mode.chapter = next->id;
        mode.dungeon = next->dungeons.front().id;
    }
    else
        mode.allPassed = true;
}

std::vector<GameFrame> SampleCampaign::fight(const GameFrame& request)
{
    BodyReader in(request.body);
    const uint8_t type = in.u8();
    const uint32_t id = in.u32();
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto refuse = [](uint8_t result) { return std::vector<GameFrame>{BodyWriter().u8(result).frame(kFightReply)}; };
    // The chapter comes from the requested mode and the middle of the id: mode 1 with 100203 gives
    // 102. A mode that does not fit the id leads to another chapter, where the id is not found,
    // and the answer is 5.
    const SampleChapter* chapter = findChapter(type * 100u + (id / 100) % 1000);
    const SampleDungeon* dungeon = nullptr;
    if (chapter)
        for (const SampleDungeon& d : chapter->dungeons)
            if (d.id == id)
                dungeon = &d;
    auto mode = m_modes.find(type);
    // Ids are compared as numbers, so they must rise along the campaign for this to mean "beyond
    // the current dungeon". Once the mode is passed the limit is lifted. The checks run in the
    // order 5, 4, 2, 3, and the first that fails decides the answer.
    if (!in.ok() || !dungeon || mode == m_modes.end() || (!mode->second.allPassed && id > mode->second.dungeon))
        return refuse(5);
    if (m_player.level < dungeon->level)
        return refuse(4);
    const auto known = m_dungeons.find(id);
    // A dungeon gets its entry with the first win, so until then no attempts are counted.
    if (known != m_dungeons.end() && known->second.leftTimes == 0)
        return refuse(2);
    if (m_purse->values().energy < dungeon->costEnergy)
        return refuse(3);

    std::vector<TeamMember> monsters;
    for (size_t i = 0; i < dungeon->monsters.size(); ++i)
        monsters.push_back(TeamMember{dungeon->monsters[i], dungeon->level, 0, static_cast<uint8_t>(i + 1)});
    BattleSetup setup;
    setup.attacker = sideOf(m_player);
    setup.defender = sideOfTemplates(id, "山贼", dungeon->level, monsters);
    // The boss changes apply to the first fighter, so an empty side has to be ruled out before
    // front() is called.
    if (dungeon->boss && !setup.defender.fighters.empty())
    {
        setup.defender.fighters.front().kind = 2;
        setup.defender.fighters.front().changeBody = kBossTrueForm;
        setup.story = kBossStory;
    }
    // The fight count makes this argument differ when the same dungeon is fought again: 100101
    // gives 3103131 for the first fight and 3103132 for the second. The count therefore rises
    // after losses too.
    const BattleRecord record = generateBattle(setup, id * 31u + m_fights);
    ++m_fights;
    uint8_t stars = 0;
    // A won fight's energy and coins reach the client as their pushes, before the reply.
    std::vector<GameFrame> frames;
    // Only a win costs energy and an attempt; a loss changes nothing but the fight count.
    if (record.attackerWon)
    {
        stars = starsOf(record);
        m_purse->spendEnergy(dungeon->costEnergy, &frames);
        m_energySpent += dungeon->costEnergy;
        DungeonProgress& state = m_dungeons[id];
        // The lookup was made before operator[] inserted the entry, and inserting into a std::map
        // leaves iterators valid, so this still recognises a first win. The fresh entry is all
        // zeros and needs its attempts filled in before one is taken off.
        if (known == m_dungeons.end())
        {
            state.leftTimes = dungeon->maxTimes;
            state.resetTimes = m_player.dungeonResets;
        }
        state.leftTimes = static_cast<uint16_t>(state.leftTimes - 1);
        // A weaker win later does not lower the stored stars, which the chests add up.
        state.bestScore = std::max(state.bestScore, stars);
        advance(mode->second, *chapter, id);
    }
    BodyWriter body;
    // The leading 1 means the fight took place, not that it was won: a loss also sends its record,
    // with zero rewards and 0 stars.
    body.u8(1).u16(1).raw(record.encode());
    // The battle reward block: coins, experience, no entries, unused, no items, no partners,
    // reputation.
    body.u16(1).u32(record.attackerWon ? 300 : 0).u32(record.attackerWon ? 60 : 0).u16(0).u32(0).u16(0).u16(0).u32(0);
    if (record.attackerWon)
    {
        // The amounts here and in the counters below must match the reward block written above, or
        // the client shows one sum and receives another.
        frames.push_back(m_purse->addCoin(300));
        m_coinGained += 300;
        m_expGained += 60;
    }
    frames.push_back(body.u8(stars).u16(0).frame(kFightReply));
    return frames;
}

GameFrame SampleCampaign::chest(const GameFrame& request)
{
    BodyReader in(request.body);
    const uint32_t id = in.u32();
    const uint8_t threshold = in.u8();
    std::lock_guard<std::mutex> lock(m_mutex);
    const SampleChapter* chapter = findChapter(id);
    // The chest's place in the threshold list is also its bit in the claim byte: with thresholds
    // 8, 16 and 24, a request for 16 gives index 1 and bit value 2.
    int index = -1;
    for (size_t i = 0; chapter && i < chapter->chestStars.size(); ++i)
        if (chapter->chestStars[i] == threshold)
            index = static_cast<int>(i);
    // Adds the best stars of the chapter's dungeons, counting 0 for those never won.
    int stars = 0;
    for (size_t i = 0; chapter && i < chapter->dungeons.size(); ++i)
    {
        const auto it = m_dungeons.find(chapter->dungeons[i].id);
        stars += it == m_dungeons.end() ? 0 : it->second.bestScore;
    }
    uint8_t& bits = m_chests[id];
    uint8_t result = 1;
    // Too few stars, or a threshold the chapter does not have, is answered before the claim bit is
    // looked at, which also keeps a negative index out of the shift.
    if (index < 0 || stars < threshold)
        result = 3;
    else if (bits & (1u << index))
        result = 2;
    else
        bits = static_cast<uint8_t>(bits | (1u << index));
    return BodyWriter().u8(result).frame(kChestReply);
}

const std::vector<uint16_t>& SampleCampaign::resetPrices()
{
    static const std::vector<uint16_t> prices = {20, 50, 100};
    return prices;
}

GameFrame SampleCampaign::resetCosts()
{
    BodyWriter body;
    body.u16(static_cast<uint16_t>(resetPrices().size()));
    for (uint16_t price : resetPrices())
        body.u16(price);
    return body.frame(kResetCostReply);
}

// Gives 0 for a mode without playable chapters.
uint32_t SampleCampaign::currentDungeon(uint8_t mode) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_modes.find(mode);
    return it == m_modes.end() ? 0 : it->second.dungeon;
}

uint32_t SampleCampaign::currentChapter(uint8_t mode) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_modes.find(mode);
    return it == m_modes.end() ? 0 : it->second.chapter;
}

// Hands out a copy, so the caller can read it without the lock while the server goes on changing
// the original.
std::unique_ptr<DungeonProgress> SampleCampaign::dungeon(uint32_t id) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_dungeons.find(id);
    return it == m_dungeons.end() ? nullptr : std::make_unique<DungeonProgress>(it->second);
}

uint8_t SampleCampaign::chestBits(uint32_t chapter) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_chests.find(chapter);
    return it == m_chests.end() ? 0 : it->second;
}

uint32_t SampleCampaign::energySpent() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_energySpent;
}

uint32_t SampleCampaign::coinGained() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_coinGained;
}

uint32_t SampleCampaign::expGained() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_expGained;
}

uint32_t SampleCampaign::goldSpent() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_goldSpent;
}

uint32_t SampleCampaign::fights() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_fights;
}

// Each handler asks the function for the campaign when a request arrives, so a replaced campaign
// is used from the next request on.
void SampleCampaign::answer(GameServer& server, const std::function<std::shared_ptr<SampleCampaign>()>& campaign)
{
    server.reply(kProgress, [campaign](const GameFrame&) { return std::vector<GameFrame>{campaign()->progress()}; });
    server.reply(kChapter, [campaign](const GameFrame& r) { return std::vector<GameFrame>{campaign()->chapter(r)}; });
    server.reply(kFight, [campaign](const GameFrame& r) { return campaign()->fight(r); });
    server.reply(kChest, [campaign](const GameFrame& r) { return std::vector<GameFrame>{campaign()->chest(r)}; });
    server.reply(kResetCost, [](const GameFrame&) { return std::vector<GameFrame>{resetCosts()}; });
    server.reply(kSweep, [campaign](const GameFrame& r) { return campaign()->sweep(r); });
    server.reply(kReset, [campaign](const GameFrame& r) {
        // The reply, then the gold pushes of its payment.
        std::vector<GameFrame> pushes;
        // The call must finish before the pushes are appended, since it fills them. Here the reply
        // comes first, whereas fight() puts its pushes ahead of its reply.
        std::vector<GameFrame> frames{campaign()->reset(r, &pushes)};
        frames.insert(frames.end(), pushes.begin(), pushes.end());
        return frames;
    });
}
} // namespace zrntest
