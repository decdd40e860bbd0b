#pragma once

#include "framework/functions/ZRN_FunctionBuildingEntrance.h"

// The partners' building on the home screen. Its mark shows while some partner debris can
// be composed; any message it receives refreshes it.
class ZRN_PartnerNodeEntrance : public ZRN_FunctionBuildingEntrance
{
public:
    static ZRN_PartnerNodeEntrance* create(ZRN_Function* function);
    ~ZRN_PartnerNodeEntrance() override;

    // Keeps only the partner function.
    bool setFunctionInterface(ZRN_Function* function) override;
    void onResetWnd() override;
    void refresh() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

protected:
    friend class ZRN_FunctionBuildingEntrance;
    ZRN_PartnerNodeEntrance();
};
