/*
 * Keeps the red dot of the friends' entrance in step with the controller. Each registered message
 * leads to onMsgDeliver, which ignores number and body and simply redraws from the controller's
 * current state.
 */
#include "social/ZRN_FriendNodeEntrance.h"

#include "social/ZRN_FunctionFriend.h"
#include "sprites/Sprite.h"
#include "ui/MenuItemImage.h"

ZRN_FriendNodeEntrance::ZRN_FriendNodeEntrance()
{
    for (int number : {11743, 11713, 11707, 11717, 11715, 11742, 11745, 11705, 11731, 11732, 11746, 11709, 11721, 11740})
        msgRegister(number);
}

ZRN_FriendNodeEntrance* ZRN_FriendNodeEntrance::create(ZRN_Function* function)
{
    auto* entrance = new ZRN_FriendNodeEntrance();
    // Set before initialisation, so the controller is already known when the finishing and reset
    // steps use it.
    entrance->setFunctionInterface(function);
    return initialised(entrance);
}

bool ZRN_FriendNodeEntrance::setFunctionInterface(ZRN_Function* function)
{
    ZRN_FunctionEntrance::setFunctionInterface(function);
    // Another kind of function leaves this null, and onResetWnd then leaves the dot as the base
    // class set it.
    m_pFriend = dynamic_cast<ZRN_FunctionFriend*>(function);
    return m_pFriend != nullptr;
}

void ZRN_FriendNodeEntrance::onFinishedInitialize()
{
    ZRN_FunctionEntrance::onFinishedInitialize();
    // Pressing keeps the picture.
    if (m_pMenuIcon)
        if (auto* normal = dynamic_cast<engine::Sprite*>(m_pMenuIcon->getNormalImage()))
            m_pMenuIcon->setSelectedSpriteFrame(normal->getSpriteFrame());
}

void ZRN_FriendNodeEntrance::onResetWnd()
{
    ZRN_FunctionEntrance::onResetWnd();
    // While the function is not open, the base class's result for the dot stands.
    if (m_pFriend && m_pNodeFlag1 && m_pFriend->getIsOpened())
        m_pNodeFlag1->setVisible(m_pFriend->actived());
}

void ZRN_FriendNodeEntrance::onMsgDeliver(int, ZRN_MsgBuffer*)
{
    onResetWnd();
}
