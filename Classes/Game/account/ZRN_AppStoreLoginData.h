#ifndef ZRN_ACCOUNT_ZRN_APPSTORELOGINDATA_H
#define ZRN_ACCOUNT_ZRN_APPSTORELOGINDATA_H

#include "account/ZRN_LoginData.h"

#include <string>

// An account of the game's own service: its name, its credential and the guest flag. A
// typed password is turned into its credential as it is handed over (withPassword); the
// password itself is never kept.
class ZRN_AppStoreLoginData : public ZRN_LoginData
{
public:
    ZRN_AppStoreLoginData() = default;
    ZRN_AppStoreLoginData(const std::string& account, const std::string& credential, bool guest);
    static ZRN_AppStoreLoginData withPassword(const std::string& account, const std::string& password);

    const std::string& getAccount() const { return m_strAccount; }
    const std::string& getCredential() const { return m_strCredential; }
    bool isGuest() const { return m_bGuest; }

private:
    std::string m_strAccount;
    std::string m_strCredential;
    bool m_bGuest = false;
};

#endif
