#ifndef ZRN_FRAMEWORK_ZRN_DATACENTER_H
#define ZRN_FRAMEWORK_ZRN_DATACENTER_H

#include "framework/ZRN_Singleton.h"

// Coordinates the moments when the client's data changes wholesale: every configuration
// table is built after a version check, and the player's stores and the tables go at logout.
// Reached through ZRN_Singleton<ZRN_DataCenter>. Main thread only.
class ZRN_DataCenter
{
public:
    ZRN_DataCenter();
    ~ZRN_DataCenter();

    // Rebuilds every configuration table, then tells the login module the data is loaded.
    void loadNativeData();
    // Destroys every configuration table, then tells the login module the data is gone.
    void destroyAllNativateData();
    // Destroys the signed-in player's stores.
    void destroyLoadingInstance();

    bool getTablesLoaded() const { return m_bTablesLoaded; }

private:
    bool m_bTablesLoaded;
};

#endif
