/*
 * Builds functions that take a valid reply body and return a damaged copy, and sample lists
 * emptied of all but their uids. The battle variants first locate the action count from the
 * record's own actor count.
 */
#include "HostileRecords.h"

#include <algorithm>

namespace zrntest
{
namespace HostileRecords
{
GameServer::BodyChange countBeyondPayload(size_t countAt, Bytes cutRecord)
{
    return [countAt, cutRecord](const Bytes& body) {
        Bytes changed = body;
        // A body too short for both count bytes keeps its bytes and only gains the cut record.
        if (changed.size() >= countAt + 2)
            changed[countAt] = changed[countAt + 1] = 0xFF;
        changed.insert(changed.end(), cutRecord.begin(), cutRecord.end());
        return changed;
    };
}

namespace
{
// A fighter of a battle record: u64 id, then 27 bytes of fields.
constexpr size_t kActorSize = 35;
constexpr size_t kActorIdSize = 8;
}

size_t actionCountAt(const Bytes& body, size_t recordAt)
{
    if (body.size() < recordAt + 2)
        return body.size();
    const size_t actors = (static_cast<size_t>(body[recordAt]) << 8) | body[recordAt + 1];
    // Big-endian count: with recordAt 10 and two actors the result is 10 + 2 + 70 = 82.
    return recordAt + 2 + kActorSize * actors;
}

GameServer::BodyChange actionsBeyondPayload(size_t recordAt)
{
    // The position is worked out per body because it moves with the number of actors.
    return [recordAt](const Bytes& body) { return countBeyondPayload(actionCountAt(body, recordAt))(body); };
}

GameServer::BodyChange zeroFighters(size_t recordAt)
{
    return [recordAt](const Bytes& body) {
        Bytes changed = body;
        // The stated actor count may reach past the body, so the end is clamped and a partial
        // actor is left alone.
        const size_t end = std::min(actionCountAt(body, recordAt), changed.size());
        for (size_t at = recordAt + 2; at + kActorSize <= end; at += kActorSize)
            std::fill(changed.begin() + static_cast<long>(at + kActorIdSize),
                      changed.begin() + static_cast<long>(at + kActorSize), 0);
        return changed;
    };
}

std::vector<SamplePartner> zeroed(const std::vector<SamplePartner>& partners)
{
    std::vector<SamplePartner> zeros;
    for (const SamplePartner& p : partners)
    {
        SamplePartner zero;
        zero.uid = p.uid;
        zeros.push_back(zero);
    }
    return zeros;
}

std::vector<SampleItem> zeroed(const std::vector<SampleItem>& items)
{
    std::vector<SampleItem> zeros;
    for (const SampleItem& item : items)
    {
        SampleItem zero;
        zero.uid = item.uid;
        zero.level = 0;
        zero.count = 0;
        zeros.push_back(zero);
    }
    return zeros;
}
}
}
