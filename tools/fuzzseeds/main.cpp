// Seeds for fuzz_messages (a u16 message number, then the body) from the messages the stand-in
// game server sends the sample player at login, for fuzz_battlereplies (a selector byte, then
// the body) from its fight replies, and for fuzz_tables (a line naming the table below config/,
// then its bytes) from every shipped table.
#include "BodyWriter.h"
#include "BroadcastMessages.h"
#include "CarnivalMessages.h"
#include "CampaignMessages.h"
#include "ChallengeMessages.h"
#include "TrainerRoadMessages.h"
#include "FormationMessages.h"
#include "GiftMessages.h"
#include "ItemMessages.h"
#include "PartnerMessages.h"
#include "RoleMessages.h"
#include "SamplePlayer.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;
using namespace zrntest;

namespace
{
bool write(const fs::path& path, const std::string& head, const Bytes& body)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << head;
    out.write(reinterpret_cast<const char*>(body.data()), static_cast<std::streamsize>(body.size()));
    return static_cast<bool>(out);
}

bool message(const fs::path& dir, const std::string& name, const GameFrame& frame)
{
    const std::string number{static_cast<char>(frame.number >> 8), static_cast<char>(frame.number & 0xFF)};
    return write(dir / name, number, frame.body);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: zrnfuzzseeds CORPUS_DIR (fuzz/corpus)\n");
        return 2;
    }
    const fs::path corpus = argv[1];
    const fs::path messages = corpus / "fuzz_messages";
    const fs::path tables = corpus / "fuzz_tables";
    fs::create_directories(messages);
    fs::create_directories(tables);

    const SamplePlayer player = SamplePlayer::first();
    bool ok = message(messages, "login-role", RoleMessages::roleInfo(player)) &&
              message(messages, "login-partners", PartnerMessages::partnerList(player)) &&
              message(messages, "login-formation", FormationMessages::slotList(player)) &&
              message(messages, "login-bag", ItemMessages::bagList(player.items)) &&
              message(messages, "login-equipment", ItemMessages::equipList(player.items));
    int news = 0;
    for (const GameFrame& frame : SampleBroadcasts::sampleNews())
        ok = message(messages, "broadcast-" + std::to_string(++news), frame) && ok;
    // The daily gifts of a first login on the sign-in month's day 1.
    GiftMessages::State gifts;
    const uint32_t day1 = 20000u * StandInClock::kDaySeconds;
    ok = message(messages, "gift-list", GiftMessages::giftList(gifts, day1)) &&
         message(messages, "sign-list", GiftMessages::signList(gifts, day1, day1)) &&
         message(messages, "login-reward-list", GiftMessages::loginList(gifts, day1)) && ok;
    const auto carnivalClock = std::make_shared<StandInClock>(20000u * StandInClock::kDaySeconds);
    ok = message(messages, "carnival-info", SampleCarnival(carnivalClock, carnivalClock->now()).info()) && ok;

    const fs::path config = ZRN_RESOURCES_DIR "/config";
    // The fight replies of the battle windows, by the target's selector: the campaign's first
    // dungeon, a trainer-road stage and its mysterious stage, each daily challenge's first
    // difficulty.
    const fs::path battles = corpus / "fuzz_battlereplies";
    fs::create_directories(battles);
    const auto battle = [&](const std::string& name, uint8_t selector, const Bytes& body) {
        return write(battles / name, std::string(1, static_cast<char>(selector)), body);
    };
    SampleCampaign campaign(SampleCampaign::readChapters(config.string()), player);
    ok = battle("campaign-fight", 0,
                campaign.fight(BodyWriter().u8(1).u32(100101).frame(SampleCampaign::kFight)).back().body) && ok;
    SampleTrainerRoad road(SampleTrainerRoad::readStages(config.string()), player);
    const Bytes roadFight = road.fight().body;
    // The mysterious stage's reply is the stage's without the byte that tells of it.
    Bytes extFight = roadFight;
    if (extFight.size() > 2)
        extFight.erase(extFight.begin() + 2);
    ok = battle("road-fight", 1, roadFight) && battle("road-fight-ext", 2, extFight) && ok;
    SampleChallenges challenges(SampleChallenges::readLevels(config.string()), player, [] { return 1800000000u; });
    for (uint8_t mode : {1, 2})
    {
        const std::vector<GameFrame> replies =
            challenges.fight(BodyWriter().u8(mode).u8(1).frame(SampleChallenges::kFight), {});
        ok = !replies.empty() && battle("daily-fight-" + std::to_string(mode), static_cast<uint8_t>(2 + mode),
                                        replies.back().body) && ok;
    }

    int count = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(config))
    {
        if (!entry.is_regular_file())
            continue;
        const std::string name = entry.path().lexically_relative(config).generic_string();
        std::ifstream in(entry.path(), std::ios::binary);
        const Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string seed = name;
        for (char& c : seed)
            if (c == '/' || c == '.')
                c = '-';
        ok = write(tables / ("shipped-" + seed), name + "\n", bytes) && ok;
        ++count;
    }
    std::printf("zrnfuzzseeds: %d messages, 5 fight replies and %d tables written under %s\n", 8 + news, count, corpus.string().c_str());
    return ok ? 0 : 1;
}
