#include "HostileRecords.h"

namespace zrntest
{
namespace HostileRecords
{
GameServer::BodyChange countBeyondPayload(size_t countAt, Bytes cutRecord)
{
    return [countAt, cutRecord](const Bytes& body) {
        Bytes changed = body;
        if (changed.size() >= countAt + 2)
            changed[countAt] = changed[countAt + 1] = 0xFF;
        changed.insert(changed.end(), cutRecord.begin(), cutRecord.end());
        return changed;
    };
}

size_t actionCountAt(const Bytes& body, size_t recordAt)
{
    constexpr size_t kActorSize = 35;
    if (body.size() < recordAt + 2)
        return body.size();
    const size_t actors = (static_cast<size_t>(body[recordAt]) << 8) | body[recordAt + 1];
    return recordAt + 2 + kActorSize * actors;
}

GameServer::BodyChange actionsBeyondPayload(size_t recordAt)
{
    return [recordAt](const Bytes& body) { return countBeyondPayload(actionCountAt(body, recordAt))(body); };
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
