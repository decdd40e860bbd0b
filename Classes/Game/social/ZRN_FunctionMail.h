#pragma once

#include <cstdint>

#include "framework/functions/ZRN_Function.h"

// The controller of the mail (function type 403).
class ZRN_FunctionMail : public ZRN_Function
{
public:
    static constexpr int kFunctionType = 403;

    ZRN_FunctionMail();
    ~ZRN_FunctionMail() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }

    // The number of unread mails.
    virtual uint16_t getReadCount() const { return m_nReadCount; }
    virtual void setReadCount(uint16_t count) { m_nReadCount = count; }

private:
    uint16_t m_nReadCount;
};
