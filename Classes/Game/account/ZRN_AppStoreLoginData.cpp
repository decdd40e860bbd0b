/*
 * Stores an account's name, credential and guest flag as given; withPassword converts the password
 * before constructing the object and marks the account as no guest.
 */
#include "account/ZRN_AppStoreLoginData.h"

#include "account/ZRN_AccountDigest.h"

ZRN_AppStoreLoginData::ZRN_AppStoreLoginData(const std::string& account, const std::string& credential, bool guest)
    : m_strAccount(account), m_strCredential(credential), m_bGuest(guest)
{
}

ZRN_AppStoreLoginData ZRN_AppStoreLoginData::withPassword(const std::string& account, const std::string& password)
{
    return ZRN_AppStoreLoginData(account, ZRN_AccountDigest::passwordCredential(password), false);
}
