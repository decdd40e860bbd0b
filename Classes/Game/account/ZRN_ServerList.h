#pragma once

#include "base/Ref.h"
#include "base/RefVector.h"
#include "network/CallbackToken.h"

#include <string>

namespace engine
{
class HttpClient;
class HttpResponse;
}
class ZRN_ServerZoneDetail;

// The zones of the account service, the selected zone and the last two zones played.
// A reference-counted singleton: made on first use, destroyed at logout. Main thread only.
class ZRN_ServerList : public engine::Ref
{
public:
    static ZRN_ServerList* getInstance();
    static void destroyInstance();

    // server_list?srctype&version, under the loading overlay.
    void send_request_server_list(int channel);
    // {"result": 0 success, "server_list": the zone lines}. A failed request or a refusal
    // keeps the zones there are.
    void recv_request_server_list(engine::HttpClient* client, engine::HttpResponse* response);

    // Replaces the zones with the lines of the text ("status,name,server id,address,port",
    // one per line). Lines that lack a field, hold a malformed number, an empty address or a
    // port outside 1..65535 are dropped.
    void resolvServerList(const std::string& text);
    // "id" or "id0,id1": the last zone played and the one before; missing ids are 0.
    void setLoginHistroy(const std::string& text);

    int getServerZoneCount() const { return static_cast<int>(m_vZones.size()); }
    ZRN_ServerZoneDetail* getServerZoneDetailByIndex(int index) const;
    ZRN_ServerZoneDetail* getServerZoneDetailByServerID(int id) const;
    ZRN_ServerZoneDetail* getLastServerZone() const { return m_vZones.back(); }
    // The zone of last-logged-in id 0 or 1; none for other indices or an unknown id.
    ZRN_ServerZoneDetail* getLastLoginedServerZone(int index) const;
    void setLastLoginedServerZone(int index, int id);
    // From the end of the list, the first zone not in maintenance.
    ZRN_ServerZoneDetail* getBestServerZone() const;

    void setSelectedServerID(int id) { m_nSelectedServerID = id; }
    int getSelectedServerID() const { return m_nSelectedServerID; }
    ZRN_ServerZoneDetail* getSelectedServerZone() const;

private:
    ZRN_ServerList();
    ~ZRN_ServerList() override;

    static ZRN_ServerList* s_pInstance;

    engine::RefVector<ZRN_ServerZoneDetail> m_vZones;
    int m_nLastLoginedServerID[2];
    int m_nSelectedServerID;
    // Answers that arrive after the list is gone are dropped.
    engine::CallbackToken m_httpOwner;
};
