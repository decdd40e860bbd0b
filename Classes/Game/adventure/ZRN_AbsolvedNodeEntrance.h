#pragma once

#include "framework/functions/ZRN_FunctionEntrance.h"

class ZRN_FunctionAbsolved;

// The campaign's home entrance. Its red dot shows a claimable star chest in either mode and
// follows the chapter, fight and chest replies one second after they arrive. Entering from
// here always opens the normal list on the current chapter.
class ZRN_AbsolvedNodeEntrance : public ZRN_FunctionEntrance
{
public:
    static constexpr float kRefreshDelay = 1.0f;

    static ZRN_AbsolvedNodeEntrance* create(ZRN_FunctionAbsolved* function);

    // Keeps the function only when it is the campaign controller.
    bool setFunctionInterface(ZRN_Function* function) override;
    void onFinishedInitialize() override;
    void onResetWnd() override;
    void onEntranceClicked(engine::Ref* sender) override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

protected:
    ZRN_AbsolvedNodeEntrance();

private:
    ZRN_FunctionAbsolved* m_pCampaign = nullptr;
};
