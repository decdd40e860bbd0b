#pragma once

#include "framework/functions/ZRN_FunctionBuildingEntrance.h"

class ZRN_FunctionToy;

// The recruit building of the home screen. Its mark shows while a draw costs nothing: the
// single draw is free, the player owns a recruit token, or a free token draw is left. The
// free-draw state 12014 and the draw reply 12004 redraw it.
class ZRN_ToyNodeEntrance : public ZRN_FunctionBuildingEntrance
{
public:
    static ZRN_ToyNodeEntrance* create(ZRN_Function* function);
    ~ZRN_ToyNodeEntrance() override;

    // Keeps only the recruit controller.
    bool setFunctionInterface(ZRN_Function* function) override;
    void onResetWnd() override;
    void refresh() override;
    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override;

protected:
    friend class ZRN_FunctionBuildingEntrance;
    ZRN_ToyNodeEntrance();

private:
    ZRN_FunctionToy* m_pToy;
};
