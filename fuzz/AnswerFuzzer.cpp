// The JSON answers of the HTTP services and the zone list they carry. The first byte picks
// the reader, the rest is the answer's body.
#include "FuzzSupport.h"

#include "account/ZRN_JsonAnswer.h"
#include "account/ZRN_ServerList.h"
#include "account/ZRN_ServerZoneDetail.h"
#include "network/HttpResponse.h"

#include <string>
#include <vector>

namespace
{
// Every key a service answer is read for, with each getter the client uses.
void readEveryField(const ZRN_JsonAnswer& answer)
{
    static const char* const kKeys[] = {"accid",      "account",       "content",     "login_history",
                                        "login_ticket", "password",    "resource_result", "result",
                                        "server_list", "type",         "update_notice", "url",
                                        "urllist",    "valid_time",    "version"};
    for (const char* key : kKeys)
    {
        int64_t wide = 0;
        int narrow = 0;
        uint32_t unsigned32 = 0;
        std::string text;
        answer.getInt(key, wide);
        answer.getInt(key, narrow);
        answer.getUInt32(key, unsigned32);
        answer.getText(key, text);
    }
}

void checkZones()
{
    ZRN_ServerList* list = ZRN_ServerList::getInstance();
    for (int i = 0; i < list->getServerZoneCount(); ++i)
    {
        const ZRN_ServerZoneDetail* zone = list->getServerZoneDetailByIndex(i);
        zrnfuzz::check(zone != nullptr, "every zone counted is there");
        zrnfuzz::check(!zone->getServerIp().empty(), "a zone has an address");
        zrnfuzz::check(zone->getServerPort() >= 1 && zone->getServerPort() <= 65535, "a zone has a port");
        zone->getServerStatusText();
    }
    list->getBestServerZone();
    list->getLastLoginedServerZone(0);
    list->getLastLoginedServerZone(1);
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    zrnfuzz::startEngine();
    const uint8_t reader = data[0] % 4;
    const std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
    engine::HttpResponse response(engine::HttpRequest(), true, 200, std::vector<char>(body.begin(), body.end()), "");
    switch (reader)
    {
    case 0: // any service answer
    {
        ZRN_JsonAnswer answer;
        if (answer.read(&response))
            readEveryField(answer);
        break;
    }
    case 1: // the zone list service
        ZRN_ServerList::getInstance()->recv_request_server_list(nullptr, &response);
        checkZones();
        break;
    case 2: // zone lines as a login answer carries them
        ZRN_ServerList::getInstance()->resolvServerList(body);
        checkZones();
        break;
    default: // the login history
        ZRN_ServerList::getInstance()->setLoginHistroy(body);
        checkZones();
        break;
    }
    ZRN_ServerList::destroyInstance();
    zrnfuzz::drainPool();
    return 0;
}
