#ifndef ZRN_TESTS_GAME_SERVER_SAMPLEPLAYER_H
#define ZRN_TESTS_GAME_SERVER_SAMPLEPLAYER_H

#include "GameFrame.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zrntest
{
// One owned partner as the partner list carries it.
struct SamplePartner
{
    uint64_t uid = 0;
    uint16_t typeId = 0;
    uint16_t rank = 0;
    uint16_t level = 0;
    uint16_t fateLevel = 0;
    uint32_t attack = 0;
    uint32_t maxHp = 0;
    uint64_t fightPower = 0;
    uint64_t exp = 0;
    // What the pieces the partner wears add to attack and max hp.
    uint32_t gearAttack = 0;
    uint32_t gearHp = 0;

    // A partner of the sample tables: attack and max hp grown from its template, fight power
    // from both.
    static SamplePartner of(uint64_t uid, uint16_t typeId, uint16_t rank, uint16_t level, uint16_t fateLevel,
                            uint64_t exp);
    // Attack, max hp and fight power again after a change of level, rank or gear.
    void regrow();
};

// One owned item. A worn item has a wearer uid and an equipment position 1..6; the bag
// list carries the others, the equipment list the worn ones.
struct SampleItem
{
    uint64_t uid = 0;
    uint16_t templateId = 0;
    uint8_t level = 1;
    uint8_t rank = 0;
    uint16_t count = 1;
    uint16_t exp = 0;
    uint64_t wearerUid = 0;
    uint8_t equipPos = 0;
    // Refine attributes: type and value.
    std::vector<std::pair<uint8_t, int32_t>> attributes;
};

// One formation slot of the player's own team.
struct SampleSlot
{
    uint8_t position = 0;
    uint8_t standIndex = 0;
    uint64_t partnerUid = 0;
    std::vector<uint64_t> wornUids;
};

// The server's feature gates, each a role level and/or a VIP level.
struct SampleGates
{
    uint8_t speed2Vip = 0;
    uint8_t speed3Vip = 0;
    uint16_t speed2Level = 0;
    uint16_t speed3Level = 0;
    uint8_t chatVip = 0;
    uint16_t chatLevel = 0;
    uint8_t sweepVip = 0;
    uint16_t sweepLevel = 0;
    uint16_t hardDungeonLevel = 0;
    uint16_t goldDungeonLevel = 0;
    uint16_t arenaSkipLevel = 0;
    uint8_t arenaSkipVip = 0;
    uint8_t autoFlowerVip = 0;
    uint8_t autoCardVip = 0;
    uint8_t autoEquipVip = 0;
    uint8_t autoCoinVip = 0;
};

// Purchases of a table shop's goods made today.
struct SampleBought
{
    uint16_t shopId = 0;
    uint16_t goodsId = 0;
    uint16_t count = 0;
};

// One slot of a server-made shop list (black market 10003, reputation shop 10004).
struct SampleShopSlot
{
    uint16_t shopId = 0;
    uint8_t index = 0;
    uint8_t type = 1;
    uint16_t goodsId = 0;
    uint16_t templateId = 0;
    uint32_t number = 1;
    uint8_t costType = 2;
    uint32_t costValue = 0;
    bool bought = false;
};

struct SampleNotice
{
    uint32_t id = 0;
    std::string title;
    std::string text;
};

// One mail in the player's mailbox: items (kind 1) and partners (kind 2) to claim, or none
// for a mail that can only be deleted.
struct SampleMail
{
    struct Reward
    {
        uint16_t id = 0;
        uint32_t amount = 0;
    };
    uint64_t uid = 0;
    std::string title;
    std::string content;
    uint32_t time = 0;
    std::vector<Reward> items;
    std::vector<Reward> partners;
    uint16_t icon = 0;
};

// One signed-in player as the stand-in game server describes it in every reply of the
// loading burst: the record, the gates, the notice, the partners and the formation agree
// with each other. first() and second() are two different accounts.
// One chat message as the server lists it.
struct SampleChatMessage
{
    std::string sender;
    std::string text;
    uint32_t senderId = 0;
    uint64_t time = 0;
    uint8_t isMale = 1;
    uint32_t head = 0;
};

struct SamplePlayer
{
    static SamplePlayer first();
    static SamplePlayer second();
    // A role just created with that name and sex: first()'s record at level 1, one starting
    // partner in the formation, an empty bag, nothing bought today and the server-made shops'
    // slots all for sale.
    static SamplePlayer newRole(const std::string& roleName, uint8_t isMale);

    // The player record.
    uint32_t roleId = 0;
    std::string roleName;
    uint8_t isMale = 1;
    std::string description;
    uint32_t guildId = 0;
    uint16_t level = 0;
    uint64_t exp = 0;
    uint32_t coin = 0;
    uint32_t badge = 0;
    uint32_t gold = 0;
    uint32_t goldBonus = 0;
    uint32_t goldUsed = 0;
    uint8_t vipLevel = 0;
    uint32_t goldTotalPaid = 0;
    uint16_t energy = 0;
    uint16_t energyBuyTimes = 0;
    uint32_t nextEnergyTime = 0;
    uint16_t discoveryTimes = 0;
    uint32_t nextDiscoveryTime = 0;
    uint8_t pvpArenaTimes = 0;
    uint8_t title = 0;
    uint8_t pvpArenaPushOpen = 1;
    uint8_t pushNightMute = 0;
    uint16_t discoveryBuyTimes = 0;
    // Caps pushed in 10186 after the record.
    uint8_t energyMax = 0;
    uint8_t discoveryTimesMax = 0;
    uint16_t pvpArenaBuyTimes = 0;
    uint16_t coinBuyTimes = 0;
    uint32_t nextPvpArenaTime = 0;
    uint32_t head = 0;
    uint32_t payExtReward = 0;
    uint16_t maxLevel = 0;
    // Invite data, the setting block and the next coin purchase.
    uint8_t weiboBound = 0;
    uint8_t inviteEntered = 0;
    uint16_t inviteCode = 0;
    std::string inviter;
    uint16_t firstPayRewards = 0;
    Bytes settings;
    uint32_t buyCoinValue = 0;

    SampleGates gates;
    uint8_t feedbackOpen = 0;

    uint8_t noticePicture = 0;
    std::vector<SampleNotice> notices;
    // The mailbox, newest first.
    std::vector<SampleMail> mails;

    // The world channel's recent messages, the muted names and the private messages that
    // arrived while the player was away.
    std::vector<SampleChatMessage> worldMessages;
    std::vector<std::string> mutedNames;
    std::vector<SampleChatMessage> offlineMessages;

    std::vector<SamplePartner> partners;
    SamplePartner* partner(uint64_t uid);
    const SamplePartner* partner(uint64_t uid) const;
    bool inFormation(uint64_t uid) const;
    std::vector<SampleSlot> formation;
    // The inventory; the worn items agree with the formation's worn uids.
    std::vector<SampleItem> items;

    // Campaign dungeons won before, with their best stars.
    std::vector<std::pair<uint32_t, uint8_t>> clearedDungeons;
    // Dungeon resets a day at the player's VIP level ("advanture_reset" of config/vip_limit.xml).
    uint8_t dungeonResets = 0;
    // Today's purchases in the table shops.
    std::vector<SampleBought> shopBought;
    // The server-made shops: their slots and refreshes left today.
    std::vector<SampleShopSlot> shopSlots;
    uint16_t blackMarketRefreshes = 0;
    uint16_t reputationRefreshes = 0;
    // The server time of their next automatic refresh; 0 until the shops are first asked for.
    uint32_t shopRefreshAt = 0;
};

// A gauge that gets one point back per period while below its cap: a recovery time further off
// than one period (or none) restarts at now + one period, points due by now come back, and a
// full gauge has no recovery time.
void settleRecovery(uint16_t& points, uint16_t cap, uint32_t& next, uint32_t now, uint32_t period);
}

#endif
