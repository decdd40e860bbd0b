#pragma once

#include "base/Ref.h"

#include <string>

// One zone (game server) of the server list.
class ZRN_ServerZoneDetail : public engine::Ref
{
public:
    enum Status
    {
        kStatusMaintenance = 1,
        kStatusNew = 2,
        // any other value: full
    };

    ZRN_ServerZoneDetail();
    ZRN_ServerZoneDetail(const ZRN_ServerZoneDetail& other);
    ZRN_ServerZoneDetail& operator=(const ZRN_ServerZoneDetail&) = delete;

    virtual int getStatus() const { return m_nStatus; }
    virtual int getServerID() const { return m_nServerID; }
    virtual const std::string& getServerName() const { return m_strServerName; }
    virtual const std::string& getServerIp() const { return m_strServerIp; }
    virtual int getServerPort() const { return m_nServerPort; }

    // "维护" for maintenance, "新" for new, "爆满" otherwise.
    const char* getServerStatusText() const;
    void show() const {}

    // Fills the record from one line "status,name,server id,address,port\n". False when a
    // separator is missing or a number is not decimal; the fields read so far stay set.
    bool resolvWithString(const std::string& line);
    // A zone the client can connect to: an address and a port within 1..65535.
    bool isReachable() const;

private:
    int m_nStatus;
    int m_nServerID;
    std::string m_strServerName;
    std::string m_strServerIp;
    int m_nServerPort;
};
