#ifndef ZRN_FRAMEWORK_ZRN_DATACENTER_H
#define ZRN_FRAMEWORK_ZRN_DATACENTER_H

#include "framework/net/ZRN_MsgDeliver.h"
#include "framework/tables/ZRN_Singleton.h"

#include <cstdint>
#include <string>

// Coordinates the three moments when the client's data changes wholesale: every
// configuration table is built after a version check; the loading scene rebuilds the
// player's stores, lets each send its loading requests and waits for four replies before the
// main scene; logout destroys the stores and the tables. Reached through
// ZRN_Singleton<ZRN_DataCenter>. Main thread only.
//
// Messages counted (the stores that own them read them):
//   10102 the player record, 10303 the notice, 10412 the formation, 10402 the partner list
class ZRN_DataCenter : public ZRN_MsgDeliver
{
public:
    static constexpr uint16_t kNoticeRequest = 10302;
    static constexpr uint16_t kNoticeReply = 10303;

    ZRN_DataCenter();
    ~ZRN_DataCenter() override;

    // Rebuilds every configuration table in its order, then tells the login module the data
    // is loaded. A table whose file is missing stays empty.
    void loadNativeData();
    // Destroys every configuration table, then tells the login module the data is gone.
    void destroyAllNativateData();
    // The loading layer, one frame after it is shown: syncLoading().
    void onLoading() override;
    // destroyLoadingInstance(), loadNetworkData(), and the player's data is held again.
    void syncLoading();
    // Destroys the signed-in player's stores.
    void destroyLoadingInstance();
    // The loading burst: every store and feature controller sends its loading requests; the
    // notice request goes last.
    void loadNetworkData();
    void send_message_notice();
    void registerMsgs();
    void unregisterMsgs();
    // Counts a loading reply; the fourth completes the loading.
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    // Stops counting; once every other receiver has had its copy of the counted replies,
    // removes the loading overlay, tells the SDK object the game was entered and replaces the
    // running scene with the main scene on the home function, showing the notice once.
    virtual void onLoadingComplete();
    // Tells the stores to forget the player, once per loading.
    void onDestroy() override;
    virtual std::string getNoticeTitle() const { return m_strNoticeTitle; }
    virtual std::string getNoticeContent() const { return m_strNoticeContent; }

    bool getTablesLoaded() const { return m_bTablesLoaded; }
    bool getPlayerDataReleased() const { return m_bPlayerDataReleased; }
    int getReplyCount() const { return m_nReplyCount; }

private:
    // True while the message client still holds a copy of a counted reply for a receiver.
    bool countedRepliesQueued() const;
    void enterMainScene();
    // A box with the reason whose button logs out to the login window.
    static void showLoadingFailure(const char* reason);
    void cancelEnterMainScene();

    int m_nReplyCount;
    bool m_bTablesLoaded;
    bool m_bPlayerDataReleased;
    bool m_bEnteringMainScene;
    std::string m_strNoticeTitle;
    std::string m_strNoticeContent;
};

#endif
