#ifndef ZRN_FRAMEWORK_ZRN_CONNECTINGSTATE_H
#define ZRN_FRAMEWORK_ZRN_CONNECTINGSTATE_H

// The login module's "reconnection in progress" flag as the message client uses it: while it
// is set, unforced requests are dropped; the end of every connection attempt clears it.
// Called on the main thread only.
class ZRN_ConnectingState
{
public:
    virtual ~ZRN_ConnectingState() = default;
    virtual bool getIsConnecting() const = 0;
    virtual void setIsConnecting(bool connecting) = 0;
};

#endif
