/*
 * Lets the login code drive a login screen without knowing its concrete class, and keeps one
 * callback for others to set and fetch; nothing here calls it.
 */
#ifndef ZRN_ACCOUNT_ZRN_LOGINDELEGATE_H
#define ZRN_ACCOUNT_ZRN_LOGINDELEGATE_H

#include <functional>
#include <string>

class ZRN_ServerZoneDetail;

// What the login module asks of the login screen currently shown.
class ZRN_LoginDelegate
{
public:
    virtual ~ZRN_LoginDelegate() = default;

    virtual void showServerNode(bool show) = 0;
    virtual void showAccountNode(bool show) = 0;
    virtual void setAccount(const char* account) = 0;
    virtual void setServerDetail(const ZRN_ServerZoneDetail* zone) = 0;
    virtual void onRegisterAccountSuccessed() = 0;
    virtual void showLogin() = 0;

    // Replaces the earlier callback. It may be empty, and calling an empty std::function throws,
    // so test it first.
    void setReadyCallback(std::function<void(const std::string&)> callback) { m_readyCallback = std::move(callback); }
    const std::function<void(const std::string&)>& getReadyCallback() const { return m_readyCallback; }

private:
    std::function<void(const std::string&)> m_readyCallback;
};

#endif
