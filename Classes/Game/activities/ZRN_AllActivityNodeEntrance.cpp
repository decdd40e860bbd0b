/*
 * Builds the home entrance around its controller and sets its flag from the activity centre's
 * state.
 */
#include "activities/ZRN_AllActivityNodeEntrance.h"

#include "activities/ZRN_ActivityCenter.h"
#include "activities/ZRN_FunctionAllActivity.h"

ZRN_AllActivityNodeEntrance* ZRN_AllActivityNodeEntrance::create(ZRN_FunctionAllActivity* function)
{
    auto* entrance = new ZRN_AllActivityNodeEntrance();
    if (!entrance->setFunctionInterface(function))
    {
        // The entrance is deleted by hand here because initialised has not yet been given it.
        delete entrance;
        return nullptr;
    }
    return initialised(entrance);
}

void ZRN_AllActivityNodeEntrance::onResetWnd()
{
    // The base resets first, so the flag set below has the last word.
    ZRN_FunctionEntrance::onResetWnd();
    if (m_pNodeFlag1)
        m_pNodeFlag1->setVisible(ZRN_Singleton<ZRN_ActivityCenter>::getInstance()->hasActived());
}
