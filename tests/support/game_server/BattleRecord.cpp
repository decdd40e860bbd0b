/*
 * Plays a battle from a setup and a seed, writes it down as steps for playback, and builds the
 * sides that go into one. sideOfTemplates and sideOf make the sides; generateBattle hands a setup
 * to a Battle, whose run goes through waves, rounds and slots while turn picks each action. An
 * action pushes the actor's own step first and the reaction steps of hit, heal or revive after it,
 * so the order of the pushes is the playback order. The record's actors keep their starting values
 * while the fight changes the Fighter copies. encode turns the finished record into bytes.
 */
#include "BattleRecord.h"

#include "BodyWriter.h"
#include "PartnerCatalog.h"
#include "SamplePlayer.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <random>

namespace zrntest
{
namespace
{
// With 25 more from a normal turn a fighter goes 50, 75, 100 and casts its first rage skill on the
// third such turn; from 0 it then takes four turns to fill up again.
constexpr uint32_t kStartSp = 50;
constexpr int8_t kSpPerTurn = 25;
constexpr uint32_t kRageSp = 100;
constexpr int16_t kTpPerTurn = 10;
constexpr int kMaxSkillTargets = 3;
// Bounds the combined cast only; a rage skill reaches every living enemy.
constexpr size_t kMaxTargets = 6;
constexpr double kCombinePower = 2.5;

// A fighter's state during the fight. hp and sp change here, while actor stays as fighterOf filled
// it, so run can restore hit points and sp from it between waves.
struct Fighter
{
    BattleActorRecord actor;
    uint64_t attack = 0;
    // Signed, so that a blow larger than what is left goes below zero and is then set to 0 instead
    // of wrapping.
    int64_t hp = 0;
    uint32_t sp = 0;
    bool alive = true;
    bool stunned = false;
    // Ticks still to come, one at the start of a round; a new poisoning sets the count back to 2
    // and does not add to it.
    int poisoned = 0;
    uint16_t combineSkill = 0;
    uint16_t changeBody = 0;
};

// Good for one battle: run appends to m_attackers and m_record without clearing them, so a second
// call would mix two fights.
class Battle
{
public:
    Battle(const BattleSetup& setup, uint32_t seed) : m_setup(setup), m_random(seed) {}

    BattleRecord run();

private:
    // The pointers lead into m_attackers or m_defenders and must not be kept past the wave,
    // because run refills m_defenders for the next one.
    std::vector<Fighter*> alive(bool attackers);
    bool anyAlive(bool attackers) { return !alive(attackers).empty(); }
    // Each call draws from m_random, so adding, dropping or reordering a draw can change
    // everything that follows for the same seed.
    bool chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(m_random) < p; }
    void turn(Fighter& actor);
    void poisonTicks();
    void hit(Fighter& actor, Fighter& target, double power, bool mayStun);
    void heal(Fighter& target, int64_t amount);
    void revive(Fighter& target);
    void combine(Fighter& actor, std::vector<Fighter*> enemies);
    void changeBody(Fighter& actor);
    // A turn's team points; a full gauge readies the side's combined skill.
    void gainTeamPoints(bool attackers);
    void push(const BattleStep& step) { m_record.steps.push_back(step); }

    // Held by reference, so the setup must outlive the Battle; generateBattle creates and runs it
    // within one expression.
    const BattleSetup& m_setup;
    // The engine's numbers are fixed by the C++ standard, but the distributions and std::shuffle
    // are not, so another standard library may turn the same seed into a different fight.
    std::mt19937 m_random;
    BattleRecord m_record;
    std::vector<Fighter> m_attackers;
    std::vector<Fighter> m_defenders; // the current wave
    // Per side (attackers first): the team gauge and whether a combined skill is due.
    uint16_t m_teamPoints[2] = {0, 0};
    // A flag and not a count: filling the gauge again while a cast is still due adds nothing.
    bool m_combineDue[2] = {false, false};
};

// The position is passed in because the slot alone tells neither the side nor the wave.
Fighter fighterOf(const BattleFighter& f, int8_t position)
{
    Fighter fighter;
    fighter.actor.id = f.id;
    fighter.actor.typeId = f.typeId;
    fighter.actor.position = position;
    fighter.actor.hp = f.maxHp;
    fighter.actor.maxHp = f.maxHp;
    fighter.actor.sp = kStartSp;
    fighter.actor.rank = f.rank;
    fighter.actor.level = f.level;
    fighter.actor.kind = f.kind;
    fighter.attack = f.attack;
    fighter.hp = static_cast<int64_t>(f.maxHp);
    fighter.sp = kStartSp;
    fighter.combineSkill = f.combineSkill;
    // Zero for kinds other than 2, so turn needs no check of the kind.
    fighter.changeBody = f.kind == 2 ? f.changeBody : 0;
    return fighter;
}

BattleHeader headerOf(const BattleSide& side, uint16_t maxTp)
{
    return BattleHeader{side.roleId, side.name, side.level, side.fightPower, 0, maxTp};
}

std::vector<Fighter*> Battle::alive(bool attackers)
{
    std::vector<Fighter*> out;
    for (Fighter& f : attackers ? m_attackers : m_defenders)
        if (f.alive)
            out.push_back(&f);
    return out;
}

// Resolves one blow and pushes one reaction step for it. With attack 100 and power 1.3 the damage
// lies between 110 and 149, or half as much again when critical. mayStun lets a surviving target
// be stunned or, failing that, poisoned; only the ordinary skill passes true.
void Battle::hit(Fighter& actor, Fighter& target, double power, bool mayStun)
{
    BattleStep step;
    step.position = target.actor.position;
    if (chance(0.1))
    {
        step.actionId = BattleActions::kDodge;
        // A miss names its reaction by its add HP.
        step.addHp = BattleActions::kDodge;
        step.state = BattleSteps::kMiss;
        push(step);
        return;
    }
    step.actionId = BattleActions::kHurt;
    double damage = static_cast<double>(actor.attack) * power *
                    std::uniform_real_distribution<double>(0.85, 1.15)(m_random);
    if (chance(0.15))
    {
        damage *= 1.5;
        step.state |= BattleSteps::kCritical;
    }
    const int64_t amount = std::max<int64_t>(1, static_cast<int64_t>(damage));
    // The number in the step is capped to what 32 bits hold, while the full amount comes off the
    // target.
    step.addHp = static_cast<int32_t>(-std::min<int64_t>(amount, INT32_MAX));
    target.hp -= amount;
    if (target.hp <= 0)
    {
        target.hp = 0;
        target.alive = false;
        step.state |= BattleSteps::kDead;
    }
    else if (mayStun && !target.stunned && chance(0.15))
    {
        target.stunned = true;
        step.state |= BattleSteps::kStunned;
    }
    else if (mayStun && chance(0.15))
    {
        // No state bit marks the poisoning; it first shows in the steps of poisonTicks.
        target.poisoned = 2;
    }
    push(step);
}

// Never heals past the maximum: at 400 of 1000 hit points, an amount of 800 restores and records
// 600.
void Battle::heal(Fighter& target, int64_t amount)
{
    const int64_t missing = static_cast<int64_t>(target.actor.maxHp) - target.hp;
    const int64_t healed = std::max<int64_t>(0, std::min(amount, missing));
    target.hp += healed;
    BattleStep step;
    step.position = target.actor.position;
    step.actionId = BattleActions::kHealed;
    step.addHp = static_cast<int32_t>(healed);
    push(step);
}

// Leaves sp as it was when the fighter fell. The fighter can still act in the same round if its
// slot has not come up yet.
void Battle::revive(Fighter& target)
{
    target.alive = true;
    // At least 1, because half of a maximum of 1 rounds down to 0.
    target.hp = std::max<int64_t>(1, static_cast<int64_t>(target.actor.maxHp) / 2);
    target.stunned = false;
    target.poisoned = 0;
    BattleStep step;
    step.position = target.actor.position;
    step.actionId = BattleActions::kRevive;
    step.addHp = static_cast<int32_t>(std::min<int64_t>(target.hp, INT32_MAX));
    push(step);
}

// Runs for turns that get past the stun and the combined skill. With a maximum of 100, a side's
// tenth such turn in a wave makes the cast due; points above the maximum are dropped.
void Battle::gainTeamPoints(bool attackers)
{
    uint16_t& points = m_teamPoints[attackers ? 0 : 1];
    points = static_cast<uint16_t>(points + kTpPerTurn);
    if (points >= m_setup.maxTeamPoints)
    {
        // The stage empties a gauge that reaches its maximum.
        points = 0;
        m_combineDue[attackers ? 0 : 1] = true;
    }
}

// Works on its own copy of the list, so that cutting it keeps the step's targets and the hits the
// same.
void Battle::combine(Fighter& actor, std::vector<Fighter*> enemies)
{
    BattleStep step;
    step.position = actor.actor.position;
    step.type = BattleSteps::kCombineSkill;
    step.actionId = BattleActions::kCombine;
    // A combined step names its timing action by its add TP and its skill by its add HP.
    step.addTp = BattleActions::kCombine;
    step.addHp = actor.combineSkill;
    enemies.resize(std::min(enemies.size(), kMaxTargets));
    for (const Fighter* t : enemies)
        step.targets.push_back(t->actor.position);
    push(step);
    // The step after a combined step is passed over by the playback.
    BattleStep passed;
    passed.position = actor.actor.position;
    passed.actionId = BattleActions::kCombine;
    push(passed);
    for (Fighter* t : enemies)
        hit(actor, *t, kCombinePower, false);
}

void Battle::changeBody(Fighter& actor)
{
    BattleStep step;
    step.position = actor.actor.position;
    step.type = BattleSteps::kChangeBody;
    step.actionId = BattleActions::kSkill;
    step.addHp = actor.changeBody;
    push(step);
    // Makes the change happen once per battle, since run does not restore this value between
    // waves.
    actor.changeBody = 0;
}

// Tries the actions in a fixed order: waking, combined skill, rage, revival, healing, skill, plain
// attack. The first that applies ends the turn; a change of body does not and is followed by one
// of the others.
void Battle::turn(Fighter& actor)
{
    if (actor.stunned)
    {
        actor.stunned = false;
        BattleStep wake;
        wake.position = actor.actor.position;
        wake.actionId = BattleActions::kWake;
        push(wake);
        return;
    }
    // Attackers stand at positive positions and defenders at negative ones.
    const bool attacker = actor.actor.position > 0;
    std::vector<Fighter*> enemies = alive(!attacker);
    std::vector<Fighter*> friends = alive(attacker);
    if (enemies.empty())
        return;
    if (actor.changeBody && actor.hp < static_cast<int64_t>(actor.actor.maxHp) / 2)
        changeBody(actor);
    bool& combineDue = m_combineDue[attacker ? 0 : 1];
    // A fighter without a combined skill leaves the flag set for the next one on its side and
    // takes a normal turn. The cast itself brings neither team points nor sp.
    if (combineDue && actor.combineSkill)
    {
        combineDue = false;
        combine(actor, enemies);
        return;
    }

    BattleStep step;
    step.position = actor.actor.position;
    step.addTp = kTpPerTurn;
    gainTeamPoints(attacker);
    auto aim = [&step](const std::vector<Fighter*>& targets) {
        for (const Fighter* t : targets)
            step.targets.push_back(t->actor.position);
    };

    // Finds the lowest hit points among friends below half of their own maximum, the actor
    // included. With 400 of 1000 and 300 of 500 the first is chosen, because 300 is not below 250.
    Fighter* hurtFriend = nullptr;
    for (Fighter* f : friends)
        if (f->hp < static_cast<int64_t>(f->actor.maxHp) / 2 && (!hurtFriend || f->hp < hurtFriend->hp))
            hurtFriend = f;

    if (actor.sp >= kRageSp)
    {
        step.type = BattleSteps::kRage;
        step.actionId = BattleActions::kRage;
        step.addSp = -static_cast<int8_t>(kRageSp);
        actor.sp -= kRageSp;
        aim(enemies);
        push(step);
        for (Fighter* t : enemies)
            hit(actor, *t, 2.0, false);
        return;
    }
    step.addSp = kSpPerTurn;
    actor.sp += static_cast<uint32_t>(kSpPerTurn);
    Fighter* fallen = nullptr;
    for (Fighter& f : attacker ? m_attackers : m_defenders)
        if (!f.alive && !fallen)
            fallen = &f;
    // With nobody fallen no number is drawn, so the order of these two tests matters to the
    // outcome of a seed.
    if (fallen && chance(0.2))
    {
        step.actionId = BattleActions::kHeal;
        step.targets.push_back(fallen->actor.position);
        push(step);
        revive(*fallen);
        return;
    }
    if (hurtFriend && chance(0.4))
    {
        step.actionId = BattleActions::kHeal;
        aim({hurtFriend});
        push(step);
        heal(*hurtFriend, static_cast<int64_t>(actor.attack));
        return;
    }
    // Shuffling first gives the skill up to three different random targets and the plain attack a
    // random one at the front.
    std::shuffle(enemies.begin(), enemies.end(), m_random);
    if (chance(0.3))
    {
        step.actionId = BattleActions::kSkill;
        enemies.resize(std::min<size_t>(enemies.size(), kMaxSkillTargets));
        aim(enemies);
        push(step);
        for (Fighter* t : enemies)
            hit(actor, *t, 1.3, true);
        return;
    }
    step.actionId = BattleActions::kAttack;
    aim({enemies.front()});
    push(step);
    hit(actor, *enemies.front(), 1.0, false);
}

// Takes a twentieth of the maximum, at least 1: 50 from 1000, 1 from 15. A tick cannot miss and
// may fell the last fighter of a side, which is why run checks both sides again before a turn.
void Battle::poisonTicks()
{
    for (bool side : {true, false})
    {
        for (Fighter* f : alive(side))
        {
            if (f->poisoned <= 0)
                continue;
            --f->poisoned;
            BattleStep step;
            step.position = f->actor.position;
            step.type = BattleSteps::kBuff;
            step.actionId = BattleActions::kPoison;
            const int64_t amount = std::max<int64_t>(1, static_cast<int64_t>(f->actor.maxHp) / 20);
            step.addHp = static_cast<int32_t>(-std::min<int64_t>(amount, INT32_MAX));
            f->hp -= amount;
            if (f->hp <= 0)
            {
                f->hp = 0;
                f->alive = false;
                step.state |= BattleSteps::kDead;
            }
            push(step);
        }
    }
}

BattleRecord Battle::run()
{
    m_record.attacker = headerOf(m_setup.attacker, m_setup.maxTeamPoints);
    m_record.defender = headerOf(m_setup.defender, m_setup.maxTeamPoints);
    for (const BattleFighter& f : m_setup.attacker.fighters)
        m_attackers.push_back(fighterOf(f, static_cast<int8_t>(f.slot)));
    std::vector<std::vector<BattleFighter>> waves = m_setup.waves;
    if (waves.empty())
        waves.push_back(m_setup.defender.fighters);
    // With three waves the lowest position is -26 for slot 6, which fits the signed byte.
    waves.resize(std::min<size_t>(waves.size(), 3));

    for (const Fighter& f : m_attackers)
        m_record.actors.push_back(f.actor);
    // The record names the fighters of all waves up front, slot 3 of the second wave as -13. The
    // wave setup below must use the same formula, or steps would point at positions no actor has.
    for (size_t w = 0; w < waves.size(); ++w)
        for (const BattleFighter& f : waves[w])
            m_record.actors.push_back(fighterOf(f, static_cast<int8_t>(-(10 * static_cast<int>(w) + f.slot))).actor);

    if (m_setup.story)
    {
        BattleStep story;
        story.type = BattleSteps::kPlot;
        story.actionId = m_setup.story;
        push(story);
    }
    bool lost = false;
    for (size_t w = 0; w < waves.size() && !lost; ++w)
    {
        // Each wave starts from the headers' team points (none).
        m_teamPoints[0] = m_teamPoints[1] = 0;
        m_combineDue[0] = m_combineDue[1] = false;
        m_defenders.clear();
        for (const BattleFighter& f : waves[w])
            m_defenders.push_back(fighterOf(f, static_cast<int8_t>(-(10 * static_cast<int>(w) + f.slot))));
        uint8_t rounds = 0;
        while (rounds < m_setup.maxRounds && anyAlive(true) && anyAlive(false))
        {
            ++rounds;
            BattleStep round;
            round.type = BattleSteps::kNextRound;
            push(round);
            poisonTicks();
            // Within a slot attackers act before defenders. The remainder strips the wave, so -13
            // counts as slot 3. A fighter felled earlier in the round is passed over.
            for (uint8_t slot = 1; slot <= 6; ++slot)
            {
                for (std::vector<Fighter>* side : {&m_attackers, &m_defenders})
                    for (Fighter& f : *side)
                        if (f.alive && std::abs(f.actor.position) % 10 == slot && anyAlive(true) && anyAlive(false))
                            turn(f);
            }
        }
        m_record.rounds.push_back(rounds);
        // Running out of rounds with a defender standing is a loss, and so is poison felling the
        // last fighters of both sides at once.
        lost = anyAlive(false) || !anyAlive(true);
        if (!lost && w + 1 < waves.size())
        {
            BattleStep next;
            next.type = BattleSteps::kNextWave;
            push(next);
            // Every attacker stands again for the next wave, as the stage shows them.
            for (Fighter& f : m_attackers)
            {
                f.alive = true;
                f.hp = static_cast<int64_t>(f.actor.maxHp);
                f.sp = f.actor.sp;
                f.stunned = false;
                f.poisoned = 0;
            }
        }
    }
    m_record.attackerWon = !lost;
    return m_record;
}
} // namespace

// Signed values go out in two's complement, position -13 as 243. Only the steps are reversed;
// actors, targets and round counts keep their order.
Bytes BattleRecord::encode() const
{
    BodyWriter w;
    w.u16(static_cast<uint16_t>(actors.size()));
    for (const BattleActorRecord& a : actors)
        w.u64(a.id).u16(a.typeId).u8(static_cast<uint8_t>(a.position)).u64(a.hp).u64(a.maxHp).u32(a.sp).u8(a.rank)
            .u16(a.level).u8(a.kind);
    w.u16(static_cast<uint16_t>(steps.size()));
    for (auto it = steps.rbegin(); it != steps.rend(); ++it)
    {
        w.u8(static_cast<uint8_t>(it->position)).u8(static_cast<uint8_t>(it->type))
            .u16(static_cast<uint16_t>(it->actionId)).u16(static_cast<uint16_t>(it->targets.size()));
        for (int8_t t : it->targets)
            w.u8(static_cast<uint8_t>(t));
        w.u16(static_cast<uint16_t>(it->addTp)).u8(static_cast<uint8_t>(it->addSp))
            .u32(static_cast<uint32_t>(it->addHp)).u8(it->state);
    }
    w.u8(attackerWon ? 1 : 0);
    for (const BattleHeader* h : {&attacker, &defender})
        w.u64(h->roleId).str(h->name).u16(h->level).u32(h->fightPower).u16(h->initTp).u16(h->maxTp);
    w.u16(static_cast<uint16_t>(rounds.size()));
    for (uint8_t r : rounds)
        w.u8(r);
    return w.bytes();
}

BattleRecord generateBattle(const BattleSetup& setup, uint32_t seed)
{
    return Battle(setup, seed).run();
}

BattleSide sideOfTemplates(uint64_t roleId, const std::string& name, uint16_t level,
                           const std::vector<TeamMember>& members)
{
    BattleSide side;
    side.roleId = roleId;
    side.name = name;
    side.level = level;
    for (const TeamMember& member : members)
    {
        const CatalogPartner* partner = PartnerCatalog::find(member.typeId);
        if (!partner)
            continue;
        BattleFighter f;
        // Role 7 with slot 3 gives 73; the ids stay distinct as long as slots are below 10.
        f.id = roleId * 10 + member.slot;
        f.typeId = member.typeId;
        f.level = member.level;
        f.rank = member.rank;
        f.attack = PartnerCatalog::grown(partner->attack, member.level, member.rank);
        f.maxHp = PartnerCatalog::grown(partner->maxHp, member.level, member.rank);
        f.slot = member.slot;
        f.combineSkill = partner->combineSkill;
        side.fighters.push_back(f);
        // Attack 200 and 1500 hit points add 350.
        side.fightPower += f.attack + static_cast<uint32_t>(f.maxHp / 10);
    }
    return side;
}

// Fighters follow the order of the formation, and a slot whose uid matches no partner adds none. A
// type the catalog lacks still fights, but without a combined skill.
BattleSide sideOf(const SamplePlayer& player)
{
    BattleSide side;
    side.roleId = player.roleId;
    side.name = player.roleName;
    side.level = player.level;
    for (const SampleSlot& slot : player.formation)
    {
        for (const SamplePartner& partner : player.partners)
        {
            if (partner.uid != slot.partnerUid)
                continue;
            BattleFighter f;
            f.id = partner.uid;
            f.typeId = partner.typeId;
            f.level = partner.level;
            f.rank = static_cast<uint8_t>(partner.rank);
            f.maxHp = partner.maxHp;
            f.attack = partner.attack;
            f.slot = slot.position;
            if (const CatalogPartner* kind = PartnerCatalog::find(partner.typeId))
                f.combineSkill = kind->combineSkill;
            side.fighters.push_back(f);
            side.fightPower += static_cast<uint32_t>(partner.fightPower);
        }
    }
    return side;
}

BattleSetup sampleSetup(const SamplePlayer& player, const SamplePlayer& opponent, int waves)
{
    BattleSetup setup;
    setup.attacker = sideOf(player);
    setup.defender = sideOf(opponent);
    // Out-of-range counts are pulled in, 0 to one wave and 5 to three; each wave is a fresh copy
    // of the opponent's team.
    for (int w = 0; w < std::clamp(waves, 1, 3); ++w)
        setup.waves.push_back(setup.defender.fighters);
    return setup;
}

BattleRecord sampleBattle(const SamplePlayer& player, const SamplePlayer& opponent, int waves, uint32_t seed)
{
    return generateBattle(sampleSetup(player, opponent, waves), seed);
}
}
