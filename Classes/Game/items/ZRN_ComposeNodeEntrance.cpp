/*
 * Refreshes a menu entrance: after the base reset, its flag node shows only for an opened compose
 * function with material.
 */
#include "items/ZRN_ComposeNodeEntrance.h"

#include "items/ZRN_FunctionCompose.h"

ZRN_ComposeNodeEntrance* ZRN_ComposeNodeEntrance::create(ZRN_Function* function)
{
    auto* entrance = new ZRN_ComposeNodeEntrance();
    entrance->setFunctionInterface(function);
    return initialised(entrance);
}

void ZRN_ComposeNodeEntrance::onResetWnd()
{
    ZRN_FunctionEntrance::onResetWnd();
    // A null or different target casts to null, which hides the flag.
    auto* compose = dynamic_cast<ZRN_FunctionCompose*>(m_pTargetFunction);
    if (m_pNodeFlag1)
        m_pNodeFlag1->setVisible(compose && compose->getIsOpened() && compose->hasComposeMetrail());
}
