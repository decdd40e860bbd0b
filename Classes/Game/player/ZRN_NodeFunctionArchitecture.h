#pragma once

#include "framework/functions/ZRN_FunctionEntrance.h"

class ZRN_DelegateMenuItem;

// A function icon that takes its touches on a 150 x 150 area in front of the icon, which shows
// the icon's pressed look; the icon itself takes none.
class ZRN_NodeFunctionArchitecture : public ZRN_FunctionEntrance
{
public:
    static constexpr float kTouchSide = 150.f;

    static ZRN_NodeFunctionArchitecture* create(ZRN_Function* function);

    void onFinishedInitialize() override;

    ZRN_DelegateMenuItem* getTouchItem() const { return m_pTouchItem; }

protected:
    ZRN_NodeFunctionArchitecture() = default;

private:
    // Child of the icon's menu.
    ZRN_DelegateMenuItem* m_pTouchItem = nullptr;
};
