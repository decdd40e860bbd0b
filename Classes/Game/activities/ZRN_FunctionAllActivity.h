#pragma once

#include <cstdint>
#include <vector>

#include "framework/functions/ZRN_Function.h"

// The controller of the activity centre (function type 307). It hears the server's list of
// open activities and hands it to the centre, which makes the activity objects; its window
// opens at the activity whose id the entry data points to (an int; none: the first).
//
//   10332 push  u16 n, n x u16 activity id, in banner order
class ZRN_FunctionAllActivity : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 307;
    static constexpr int kActivityListPush = 10332;

    ZRN_FunctionAllActivity();
    ~ZRN_FunctionAllActivity() override;

    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;
    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }

    const std::vector<uint16_t>& getActivityIds() const { return m_vActivityIds; }

private:
    void recvActivityList(ZRN_MsgBuffer* body);

    std::vector<uint16_t> m_vActivityIds;
};
