#ifndef ZRN_ACCOUNT_ZRN_SDKMANAGER_H
#define ZRN_ACCOUNT_ZRN_SDKMANAGER_H

class ZRN_UnitySdk;

// Holder of the one channel SDK object, whose class follows the channel number the shell
// reports. Main thread only.
class ZRN_SdkManager
{
public:
    // Creates the object on first use.
    static ZRN_UnitySdk* getSdkInstance();
    static bool hasSdkInstance();
    static void destroyInstance();
    // Replaces the object with one made elsewhere (a host, a test); the manager takes a reference.
    static void setSdkInstance(ZRN_UnitySdk* sdk);

    // Reads the channel number once per process, creates its class and initialises it.
    static ZRN_UnitySdk* createInstance();
    // 9 the Xiaomi channel; 3, 6, 16, 22, 57 and 99 the multi-channel SDK; any other the own
    // accounts. A new object, not initialised.
    static ZRN_UnitySdk* createChannelSdk(int channel);

private:
    static ZRN_UnitySdk* m_pSdkInstance;
};

#endif
