#ifndef ZRN_ACCOUNT_ZRN_LOGINDATA_H
#define ZRN_ACCOUNT_ZRN_LOGINDATA_H

#include <string>

// Base of the account data a login screen hands to the SDK object.
class ZRN_LoginData
{
public:
    virtual ~ZRN_LoginData() = default;

    // The client version, asked of the SDK object once and kept for the process.
    virtual std::string getVirsion() const;

private:
    static std::string s_strVersion;
};

#endif
