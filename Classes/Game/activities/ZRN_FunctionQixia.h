#pragma once

#include "base/RefPtr.h"
#include "framework/functions/ZRN_Function.h"
#include "framework/functions/ZRN_RulePartnerSource.h"

class ZRN_QixiaInfo;

// The controller of the partner-draw event (function type 314): the limited draw and the
// points draw, each with its own event record. It has no window or entrance of its own; the
// activity centre shows its sub-events. It names the partner of the two draws' rules.
class ZRN_FunctionQixia : public ZRN_Function, public ZRN_RulePartnerSource
{
public:
    static constexpr int kFunctionType = 314;

    ZRN_FunctionQixia();
    ~ZRN_FunctionQixia() override;

    ZRN_Window* createMainWindow(void* data) override;
    engine::Node* createEntrance() override;
    int getFunctionType() const override { return kFunctionType; }

    // Whether the limited draw and the points draw are open.
    virtual bool getStatusQXLX() const { return m_bStatusQXLX; }
    virtual void setStatusQXLX(bool open) { m_bStatusQXLX = open; }
    virtual bool getStatusQXJF() const { return m_bStatusQXJF; }
    virtual void setStatusQXJF(bool open) { m_bStatusQXJF = open; }

    // The limited draw's and the points draw's records; never null.
    ZRN_QixiaInfo* getInfoQXLX() const { return m_pInfoQXLX.get(); }
    ZRN_QixiaInfo* getInfoQXJF() const { return m_pInfoQXJF.get(); }

    // The limited rule names the limited draw's partner, any other rule the points draw's.
    bool getRulePartnerName(int ruleType, std::string& name) const override;

private:
    engine::RefPtr<ZRN_QixiaInfo> m_pInfoQXLX;
    engine::RefPtr<ZRN_QixiaInfo> m_pInfoQXJF;
    bool m_bStatusQXLX = false;
    bool m_bStatusQXJF = false;
};
