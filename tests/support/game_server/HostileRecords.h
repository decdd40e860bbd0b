#ifndef ZRN_TESTS_GAME_SERVER_HOSTILERECORDS_H
#define ZRN_TESTS_GAME_SERVER_HOSTILERECORDS_H

#include "GameServer.h"
#include "SamplePlayer.h"

#include <cstddef>
#include <vector>

namespace zrntest
{
// Hostile forms of replies that keep the records' own bytes, so a client that reads past its
// data or takes a broken record as a whole one shows it in what it kept.
namespace HostileRecords
{
// The list's u16 count at `countAt` raised to 65,535, and after the records the body holds a
// record that does not read: `cutRecord`, a record cut inside its fields.
GameServer::BodyChange countBeyondPayload(size_t countAt, Bytes cutRecord = {});
// The same for the action list of the battle record that starts at `recordAt` (a u16 actor
// count, the 35-byte actors, then the actions' count).
GameServer::BodyChange actionsBeyondPayload(size_t recordAt);
// Where the action count of the battle record at `recordAt` stands in the body.
size_t actionCountAt(const Bytes& body, size_t recordAt);
// The fighters of the battle record at `recordAt` with every field zero but their ids (type,
// position, HP, max HP, rage, rank, level, kind); the rest of the body as it was.
GameServer::BodyChange zeroFighters(size_t recordAt);

// The records with every field zero but their uids, distinct as they were.
std::vector<SamplePartner> zeroed(const std::vector<SamplePartner>& partners);
std::vector<SampleItem> zeroed(const std::vector<SampleItem>& items);
}
}

#endif
