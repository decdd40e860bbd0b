#pragma once

#include <cstdint>
#include <string>

#include "base/RefPtr.h"
#include "framework/windows/ZRN_ResWindow.h"

namespace engine
{
class Label;
}

// The time between chat messages far apart, relative to the server clock: "2周前" beyond 14
// days, "1周前" beyond 7, the weekday and the time of day beyond one day, else the time of day
// (local time of the device).
//
// Layout "res/chat_node_time.ccbi": m_pNodeSize (size), m_pTime (label).
class ZRN_NodeChatTime : public ZRN_ResWindow
{
public:
    static constexpr const char* kLayout = "res/chat_node_time.ccbi";

    static ZRN_NodeChatTime* create();
    ~ZRN_NodeChatTime() override;

    bool doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onResetWnd() override;

    void setTime(uint64_t seconds);
    uint64_t getTime() const { return m_nTime; }
    engine::Size getNodeSize() const;
    engine::Label* getTimeLabel() const { return m_pTime.get(); }

    // The text for a message at `time` seen at server time `now`.
    static std::string timeText(uint64_t time, uint64_t now);

private:
    ZRN_NodeChatTime();

    uint64_t m_nTime;
    engine::RefPtr<engine::Node> m_pNodeSize;
    engine::RefPtr<engine::Label> m_pTime;
};
