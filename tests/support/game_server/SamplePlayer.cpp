/*
 * Builds the sample accounts and keeps their derived values consistent. first fills a complete
 * player, and second and newRole start from a copy of it and override what differs, so a change in
 * first reaches them wherever they do not override it. Partners are made through
 * SamplePartner::of, which computes their stats from the catalog. settleRecovery works apart from
 * these on any timed gauge, given its points, cap and next recovery time.
 */
#include "SamplePlayer.h"

#include "PartnerCatalog.h"

namespace zrntest
{
SamplePartner SamplePartner::of(uint64_t uid, uint16_t typeId, uint16_t rank, uint16_t level, uint16_t fateLevel,
                                uint64_t exp)
{
    SamplePartner p;
    p.uid = uid;
    p.typeId = typeId;
    p.rank = rank;
    p.level = level;
    p.fateLevel = fateLevel;
    p.exp = exp;
    // Comes last because the stats depend on the type, level and rank set above.
    p.regrow();
    return p;
}

// Has to be called again after a change of type, level, rank or gear, since attack, maxHp and
// fightPower are stored results. It starts from the catalog values each time, so repeated calls do
// not add up.
void SamplePartner::regrow()
{
    const CatalogPartner* kind = PartnerCatalog::find(typeId);
    // An unknown type keeps the stats it had.
    if (kind == nullptr)
        return;
    // Gear is added after growth, so level and rank do not scale it.
    attack = PartnerCatalog::grown(kind->attack, level, rank) + gearAttack;
    maxHp = PartnerCatalog::grown(kind->maxHp, level, rank) + gearHp;
    // Five hit points count as much as one point of attack, rounded down: attack 100 with 504 hit
    // points gives 200.
    fightPower = attack + maxHp / 5;
}

// The pointer leads into the partners vector, so adding or removing partners can invalidate it. An
// unknown uid gives null.
SamplePartner* SamplePlayer::partner(uint64_t uid)
{
    for (SamplePartner& p : partners)
        if (p.uid == uid)
            return &p;
    return nullptr;
}

const SamplePartner* SamplePlayer::partner(uint64_t uid) const
{
    // The cast only reuses the search above, which changes nothing, and the result is const again
    // for the caller.
    return const_cast<SamplePlayer*>(this)->partner(uid);
}

bool SamplePlayer::inFormation(uint64_t uid) const
{
    for (const SampleSlot& slot : formation)
        if (slot.partnerUid == uid)
            return true;
    return false;
}

SamplePlayer SamplePlayer::first()
{
    SamplePlayer p;
    p.roleId = 700123;
    p.roleName = "逍遥侠客";
    p.isMale = 1;
    p.description = "行走江湖";
    p.guildId = 31;
    p.level = 23;
    p.exp = 21000;
    p.coin = 158000;
    p.badge = 420;
    p.gold = 360;
    p.goldBonus = 40;
    p.goldUsed = 1250;
    p.vipLevel = 3;
    p.goldTotalPaid = 980;
    p.energy = 86;
    p.energyMax = 120;
    p.discoveryTimesMax = 20;
    p.energyBuyTimes = 1;
    // At a clock of 1800000000 this is 360 seconds off, exactly one energy recovery period.
    p.nextEnergyTime = 1800000360;
    p.discoveryTimes = 12;
    p.nextDiscoveryTime = 1800000900;
    p.pvpArenaTimes = 5;
    p.title = 4;
    p.pvpArenaPushOpen = 1;
    p.pushNightMute = 1;
    p.discoveryBuyTimes = 2;
    p.pvpArenaBuyTimes = 3;
    p.coinBuyTimes = 4;
    p.nextPvpArenaTime = 1800000600;
    p.head = 1003;
    p.payExtReward = 0x5;
    p.maxLevel = 80;
    p.weiboBound = 1;
    p.inviteEntered = 0;
    p.inviteCode = 4321;
    p.inviter = "";
    p.firstPayRewards = 1;
    p.settings = {1, 0, 1, 1, 0};
    p.buyCoinValue = 12000;

    p.gates.speed2Vip = 2;
    p.gates.speed3Vip = 5;
    p.gates.speed2Level = 15;
    p.gates.speed3Level = 40;
    p.gates.chatVip = 3;
    p.gates.chatLevel = 20;
    p.gates.sweepVip = 3;
    p.gates.sweepLevel = 25;
    p.gates.hardDungeonLevel = 30;
    p.gates.goldDungeonLevel = 18;
    p.gates.arenaSkipLevel = 35;
    p.gates.arenaSkipVip = 6;
    p.gates.autoFlowerVip = 7;
    p.gates.autoCardVip = 8;
    p.gates.autoEquipVip = 9;
    p.gates.autoCoinVip = 10;
    p.feedbackOpen = 1;

    p.noticePicture = 2;
    p.notices = {{901, "维护公告", "本次维护已结束"}, {902, "活动公告", "欢迎来到江湖，新服活动火热进行中"}};
    p.worldMessages = {{"云中客", "有人一起打副本吗", 200101, 1767000000, 1, 0},
                       {"白衣少女", "新服开张，大家好", 200102, 1767000060, 0, 0},
                       {"孤鸿客", "求组队挑战试炼", 200103, 1767000120, 1, 1005}};
    p.mutedNames = {"刷屏侠"};
    // A reward mail (coins, two items, a partner), a text mail and a system mail.
    p.mails = {{7003, "擂台赛奖励", "少侠在擂台赛中名列前茅，奖励如下，请查收。", 1767000300,
                {{1, 2000}, {1001, 2}, {1901, 5}}, {{1004, 1}}, 1},
               {7002, "江湖来信", "{ffd04a|青衫客}托人带话：明日午时，城外竹林相见。", 1767000200, {}, {}, 2},
               {7001, "系统公告", "服务器每日凌晨例行维护，届时请少侠提前下线。", 1767000100, {}, {}, 3}};
    p.offlineMessages = {{"白衣少女", "明天一起闯关", 200102, 1767000180, 0, 0}};

    // Two spare 1002s feed a rank-up; 1011 and 1004 wait outside the formation.
    p.partners = {
        SamplePartner::of(880001, 1001, 3, 23, 2, 15000), SamplePartner::of(880002, 1005, 2, 20, 1, 9800),
        SamplePartner::of(880003, 1012, 1, 18, 0, 7600),  SamplePartner::of(880004, 1007, 0, 12, 0, 2100),
        SamplePartner::of(880005, 1002, 2, 15, 0, 1500),  SamplePartner::of(880006, 1002, 0, 1, 0, 0),
        SamplePartner::of(880007, 1004, 0, 8, 0, 600),    SamplePartner::of(880008, 1011, 0, 15, 1, 3000),
    };
    // The uids in the inner braces are worn items, and the rows of those items below carry the
    // partner's uid in return. Both sides have to change together, as do the partner uids here and
    // in the list above.
    p.formation = {
        {1, 1, 880001, {990001, 990002}},
        {2, 2, 880002, {}},
        {4, 3, 880003, {990007}},
    };
    // Every kind of item the bag shows: equipment of the six positions (three of them worn),
    // debris (one ready to combine), partner debris (enough for one partner), materials,
    // boxes, supplements and experience items.
    p.items = {
        {990001, 102, 12, 1, 0, 0, 880001, 1, {{1, 60}, {7, 12}}},
        {990002, 104, 8, 0, 0, 0, 880001, 3, {{2, 300}}},
        {990007, 105, 5, 0, 0, 0, 880003, 4, {}},
        {990011, 101, 3, 0, 1, 0, 0, 0, {}},
        {990012, 103, 1, 0, 1, 0, 0, 0, {}},
        {990013, 106, 6, 0, 1, 0, 0, 0, {{13, 2}}},
        {990014, 107, 1, 0, 1, 0, 0, 0, {}},
        {990021, 1201, 1, 0, 12, 0, 0, 0, {}},
        {990022, 1301, 1, 0, 7, 0, 0, 0, {}},
        {990023, 1701, 1, 0, 36, 0, 0, 0, {}},
        {990031, 1001, 1, 0, 3, 0, 0, 0, {}},
        {990032, 1901, 1, 0, 25, 0, 0, 0, {}},
        {990033, 1003, 1, 0, 1, 0, 0, 0, {}},
        {990041, 2401, 1, 0, 2, 0, 0, 0, {}},
        {990051, 3801, 1, 0, 5, 0, 0, 0, {}},
        {990052, 3802, 1, 0, 2, 0, 0, 0, {}},
        {990061, 3901, 1, 0, 10, 0, 0, 0, {}},
        {990062, 3903, 1, 0, 1, 0, 0, 0, {}},
        {990071, 20001, 1, 0, 8, 0, 0, 0, {}},
        {990072, 30010, 1, 0, 12, 0, 0, 0, {}},
    };
    // The first dungeon won with three stars: it can be swept.
    p.clearedDungeons = {{100101, 3}};
    p.dungeonResets = 2;
    // One energy supplement bought today.
    p.shopBought = {{10001, 1, 1}};
    // Reputation shop: soul stones for reputation; black market: hammers and a recruit token
    // for gold, one slot already bought.
    p.shopSlots = {
        {10004, 0, 1, 201, 1701, 5, 3, 40, false},
        {10004, 1, 1, 5, 1901, 2, 3, 50, false},
        {10003, 0, 1, 3, 1002, 2, 2, 15, false},
        {10003, 1, 1, 4, 1001, 1, 2, 80, true},
    };
    p.blackMarketRefreshes = 3;
    p.reputationRefreshes = 2;
    return p;
}

// Replaces partners, formation and items together, since the formation of first names uids this
// role does not own. Its new uids do not overlap those of first. What is not set here, such as the
// guild, the gates and the shop slots, stays as in first.
SamplePlayer SamplePlayer::second()
{
    SamplePlayer p = first();
    p.roleId = 700456;
    p.roleName = "白衣剑客";
    p.isMale = 0;
    p.description = "";
    p.level = 41;
    p.exp = 98000;
    p.coin = 7000;
    p.gold = 12;
    p.goldBonus = 0;
    p.vipLevel = 0;
    p.dungeonResets = 0;
    p.energyMax = 150;
    p.discoveryTimesMax = 25;
    p.head = 0;
    p.partners = {SamplePartner::of(880101, 1020, 4, 41, 3, 42000)};
    p.formation = {{1, 1, 880101, {}}};
    p.items = {{991001, 101, 1, 0, 1, 0, 0, 0, {}}, {991002, 3801, 1, 0, 1, 0, 0, 0, {}}};
    p.notices = {};
    p.mails = {};
    return p;
}

// Keeps the role id, coins, gold and VIP level of first; only the name, sex, progress and
// belongings start afresh.
SamplePlayer SamplePlayer::newRole(const std::string& roleName, uint8_t isMale)
{
    SamplePlayer p = first();
    p.roleName = roleName;
    p.isMale = isMale;
    p.level = 1;
    p.exp = 0;
    // Reuses uid 880001 for a partner of another type, so a uid identifies a partner only within
    // one player.
    p.partners = {SamplePartner::of(880001, 1002, 0, 1, 0, 0)};
    p.formation = {{1, 1, 880001, {}}};
    p.items = {};
    p.mails = {{7101, "欢迎来到江湖", "少侠初入江湖，前路漫漫，望多加保重。", 1767000000, {}, {}, 3}};
    p.shopBought = {};
    // The offers stay as they are, but none counts as bought, just as shopBought is emptied.
    for (SampleShopSlot& slot : p.shopSlots)
        slot.bought = false;
    return p;
}

// Gives back the points that have come due and moves next to the first period still ahead. With 5
// points, a cap of 10, next at 1000, a period of 360 and now at 1400, points are added for 1000
// and 1360, which leaves 7 points and next at 1720.
void settleRecovery(uint16_t& points, uint16_t cap, uint32_t& next, uint32_t now, uint32_t period)
{
    // This has to come before the loop: a next of 0 would count as long overdue and could fill the
    // gauge at once. A time exactly one period away is kept.
    if (points < cap && (next == 0 || next > now + period))
        next = now + period;
    while (points < cap && now >= next)
    {
        ++points;
        // Steps from the due time, not from now, so the part of a period already waited is not
        // lost.
        next += period;
    }
    // Points above the cap are kept, and only the recovery time is cleared.
    if (points >= cap)
        next = 0;
}
}
