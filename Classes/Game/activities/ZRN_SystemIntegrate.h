#pragma once

#include <cstdint>
#include <map>

#include "framework/net/ZRN_MsgDeliver.h"
#include "framework/tables/ZRN_Singleton.h"

// The player's activity points, one number per points type (the partner-draw event's draw
// points, the welfare exchanges' points). Loaded at every login and kept current by a push;
// windows that show points register the push themselves. Reached through
// ZRN_Singleton<ZRN_SystemIntegrate>. Main thread only.
//
//   10147 request (empty)                   loading; awaits 10148
//   10148 reply   u16 n, n x (u16 type, u32 points); a type listed twice keeps its first
//   10149 push    u16 type, u32 points
class ZRN_SystemIntegrate : public ZRN_MsgDeliver
{
public:
    static constexpr int kRequest = 10147;
    static constexpr int kReply = 10148;
    static constexpr int kPush = 10149;

    ZRN_SystemIntegrate();
    ~ZRN_SystemIntegrate() override;

    bool sendGetIntegrate();
    void onLoading() override;
    // Forgets the points.
    void onDestroy() override { m_mapIntegrate.clear(); }
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

    // 0 for a type not held.
    uint32_t getIntegrateByType(uint16_t type) const;

private:
    std::map<uint16_t, uint32_t> m_mapIntegrate;
};
