#ifndef ZRN_ACCOUNT_ZRN_DELEGATEREGISTRATION_H
#define ZRN_ACCOUNT_ZRN_DELEGATEREGISTRATION_H

class ZRN_LoginDelegate;

// Makes a login screen the SDK object's delegate for as long as the registration lives; on
// destruction it is unregistered when it is still the delegate (a later screen may have taken
// over), without making an SDK object that is already gone.
class ZRN_DelegateRegistration
{
public:
    explicit ZRN_DelegateRegistration(ZRN_LoginDelegate* delegate);
    ~ZRN_DelegateRegistration();
    ZRN_DelegateRegistration(const ZRN_DelegateRegistration&) = delete;
    ZRN_DelegateRegistration& operator=(const ZRN_DelegateRegistration&) = delete;

private:
    ZRN_LoginDelegate* m_pDelegate;
};

#endif
