/*
 * Fetches the server zones over HTTP, keeps the reachable ones in the order received and finds
 * them by index, id, login history or status. An accepted answer rebuilds the whole list and then
 * notifies the SDK object. History and selection are kept as server ids rather than pointers, so
 * they outlast a rebuild; an id no longer listed simply finds no zone.
 */
#include "account/ZRN_ServerList.h"

#include "account/ZRN_AccountRequest.h"
#include "account/ZRN_Decimal.h"
#include "account/ZRN_JsonAnswer.h"
#include "account/ZRN_SdkManager.h"
#include "account/ZRN_ServerZoneDetail.h"
#include "account/ZRN_UnitySdk.h"
#include "base/Log.h"
#include "framework/windows/ZRN_ResWindow.h"
#include "network/HttpClient.h"


ZRN_ServerList* ZRN_ServerList::s_pInstance = nullptr;

namespace
{
constexpr int kLoadingSeconds = 15;

// A decimal server id; 0 for a missing or malformed one.
int parseServerID(const std::string& text)
{
    int id = 0;
    // 0 doubles as the mark for no server, so "-3" and "abc" both end as 0.
    return ZRN_Decimal::parse(text, id) && id > 0 ? id : 0;
}
} // namespace

ZRN_ServerList* ZRN_ServerList::getInstance()
{
    if (!s_pInstance)
        s_pInstance = new ZRN_ServerList();
    return s_pInstance;
}

void ZRN_ServerList::destroyInstance()
{
    // The static pointer is cleared before the release, so it never refers to an object being
    // destroyed.
    ZRN_ServerList* instance = s_pInstance;
    s_pInstance = nullptr;
    if (instance)
        instance->release();
}

ZRN_ServerList::ZRN_ServerList()
    : m_nLastLoginedServerID{0, 0}, m_nSelectedServerID(0)
{
}

ZRN_ServerList::~ZRN_ServerList() = default;

void ZRN_ServerList::send_request_server_list(int channel)
{
    ZRN_UnitySdk* sdk = ZRN_SdkManager::getSdkInstance();
    engine::HttpRequest request = ZRN_AccountRequest::serverList(sdk->accountServiceBase(), channel, sdk->getVersion());
    request.setOwner(m_httpOwner);
    // The callback holds a plain this, so it must not run once the list is gone.
    request.setResponseCallback([this](engine::HttpClient* client, engine::HttpResponse* response) {
        recv_request_server_list(client, response);
    });
    ZRN_ResWindow::showLoading(kLoadingSeconds, nullptr);
    engine::HttpClient::getInstance()->send(request);
}

void ZRN_ServerList::recv_request_server_list(engine::HttpClient*, engine::HttpResponse* response)
{
    // Removed before the answer is examined, so each outcome below clears the overlay.
    ZRN_ResWindow::removeLoading();
    ZRN_JsonAnswer answer;
    if (!answer.read(response))
    {
        ZRN_ResWindow::showMessage("无法获取服务器列表");
        return;
    }
    int result = -1;
    std::string zones;
    // Evaluation stops at the first failure, so the zone text is read only when the result is 0.
    if (!answer.getInt("result", result) || result != 0 || !answer.getText("server_list", zones))
    {
        engine::logf(engine::LogLevel::Info, "server list refused, result %d", result);
        ZRN_ResWindow::showMessage("服务器列表无法获取");
        return;
    }
    resolvServerList(zones);
}

void ZRN_ServerList::resolvServerList(const std::string& text)
{
    // Zones from the previous list may be destroyed here; callers should keep ids, not pointers,
    // across a refresh.
    m_vZones.clear();
    // The added newline guarantees that find() succeeds for each start. "a\nb" becomes "a\nb\n"
    // and gives the lines "a\n" and "b\n"; an empty text gives a single "\n".
    const std::string lines = text + "\n";
    size_t start = 0;
    while (start < lines.size())
    {
        const size_t end = lines.find('\n', start);
        auto* zone = new ZRN_ServerZoneDetail();
        if (zone->resolvWithString(lines.substr(start, end - start + 1)) && zone->isReachable())
            m_vZones.pushBack(zone);
        // Gives up the reference from new. A kept zone lives on through the list's own reference,
        // a rejected one ends here.
        zone->release();
        start = end + 1;
    }
    // The SDK object offers a zone on the login screen.
    ZRN_SdkManager::getSdkInstance()->onReceivedServerList();
}

void ZRN_ServerList::setLoginHistroy(const std::string& text)
{
    // Both slots are cleared first, so an empty text erases the history and a single id leaves the
    // second slot at 0.
    m_nLastLoginedServerID[0] = 0;
    m_nLastLoginedServerID[1] = 0;
    if (text.empty())
        return;
    // For "12,7,3" the comma is at 2: the first id is 12, the second starts at 3 with length 4 - 2
    // - 1 = 1 and is 7, and the rest is ignored. Without a second comma the length is huge and
    // substr() stops at the end of the text.
    const size_t comma = text.find(',');
    m_nLastLoginedServerID[0] = parseServerID(text.substr(0, comma));
    if (comma != std::string::npos)
        m_nLastLoginedServerID[1] = parseServerID(text.substr(comma + 1, text.find(',', comma + 1) - comma - 1));
}

ZRN_ServerZoneDetail* ZRN_ServerList::getServerZoneDetailByIndex(int index) const
{
    // A negative index is caught before the cast, which would turn it into a huge one.
    return index < 0 ? nullptr : m_vZones.at(static_cast<size_t>(index));
}

ZRN_ServerZoneDetail* ZRN_ServerList::getServerZoneDetailByServerID(int id) const
{
    for (ZRN_ServerZoneDetail* zone : m_vZones)
    {
        if (zone->getServerID() == id)
            return zone;
    }
    return nullptr;
}

ZRN_ServerZoneDetail* ZRN_ServerList::getLastLoginedServerZone(int index) const
{
    if (index < 0 || index > 1 || m_nLastLoginedServerID[index] == 0)
        return nullptr;
    return getServerZoneDetailByServerID(m_nLastLoginedServerID[index]);
}

void ZRN_ServerList::setLastLoginedServerZone(int index, int id)
{
    // Any other index is ignored; the id is stored without checking that its zone is listed.
    if (index == 0 || index == 1)
        m_nLastLoginedServerID[index] = id;
}

ZRN_ServerZoneDetail* ZRN_ServerList::getBestServerZone() const
{
    // Searches from the back, so the last listed zone not under maintenance wins. The result is
    // null if the list is empty or all its zones are under maintenance.
    for (auto it = m_vZones.rbegin(); it != m_vZones.rend(); ++it)
    {
        if ((*it)->getStatus() != ZRN_ServerZoneDetail::kStatusMaintenance)
            return *it;
    }
    return nullptr;
}

ZRN_ServerZoneDetail* ZRN_ServerList::getSelectedServerZone() const
{
    return m_nSelectedServerID == 0 ? nullptr : getServerZoneDetailByServerID(m_nSelectedServerID);
}
