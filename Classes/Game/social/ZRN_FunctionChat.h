#pragma once

#include <cstdint>
#include <string>

#include "framework/functions/ZRN_Function.h"

// The controller of the chat (function type 1901): it makes the chat window and the floating
// chat button, and holds the world channel's send pause, which outlives the window.
//
// The pause: each world message the server accepts within 60 s of the one before raises the
// step by one (at most 5); the accepted message locks the send button for `step` seconds (the
// time flag), counted down once a second by the open window. After 60 s without an accepted
// message the step falls back by one, once per 60 s, never below 1.
class ZRN_FunctionChat : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 1901;
    static constexpr uint16_t kMaxStep = 5;
    static constexpr int kStepWindow = 60;

    ZRN_FunctionChat();
    ~ZRN_FunctionChat() override;

    // The controller made by the function manager while it exists; null otherwise.
    static ZRN_FunctionChat* getInstance() { return m_pInstance; }

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }

    virtual uint16_t getTimeFlag() const { return m_nTimeFlag; }
    virtual void setTimeFlag(uint16_t flag) { m_nTimeFlag = flag; }
    virtual int32_t getSendTime() const { return m_nSendTime; }
    virtual void setSendTime(int32_t time) { m_nSendTime = time; }
    virtual uint16_t getcdTime() const { return m_nCdTime; }
    virtual void setcdTime(uint16_t step) { m_nCdTime = step; }

    // A world message accepted at server time `now`: the step and the lock.
    void onWorldMessageAccepted(uint32_t now);
    // The once-a-second step of the open window at server time `now`: the step kept within
    // 1..5, falling back after silence; then, after the button is updated, the lock counted
    // down by one.
    void settleStep(uint32_t now);
    void countDown();

    // A chat window on the main scene's detail layer with the friend of that role id (or
    // name) selected; nothing outside the main scene.
    static void ChatByUID(uint32_t roleId);
    static void ChatByName(const std::string& name);

private:
    static ZRN_FunctionChat* m_pInstance;

    uint16_t m_nTimeFlag;
    int32_t m_nSendTime;
    uint16_t m_nCdTime;
    // When the step last fell back (server seconds).
    int64_t m_nStepLoweredAt;
};
