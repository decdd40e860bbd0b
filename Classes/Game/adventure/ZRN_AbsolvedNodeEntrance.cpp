/*
 * Runs the campaign's home button and its red dot. The constructor registers for three replies;
 * when one arrives, onMsgDeliver marks the window dirty after a delay, and onResetWnd then asks
 * the controller again for unclaimed chests. m_pCampaign is a plain pointer, so it is compared
 * with the current controller instance before it is used.
 */
#include "adventure/ZRN_AbsolvedNodeEntrance.h"

#include "actions/CallFunc.h"
#include "actions/DelayTime.h"
#include "actions/Sequence.h"
#include "adventure/ZRN_FunctionAbsolved.h"
#include "sprites/Sprite.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"
#include "ui/MenuItemImage.h"

ZRN_AbsolvedNodeEntrance::ZRN_AbsolvedNodeEntrance()
{
    for (int number : {ZRN_FunctionAbsolved::kChapterReply, ZRN_FunctionAbsolved::kChestReply,
                       ZRN_FunctionAbsolved::kFightReply})
        msgRegister(number);
}

ZRN_AbsolvedNodeEntrance* ZRN_AbsolvedNodeEntrance::create(ZRN_FunctionAbsolved* function)
{
    auto* entrance = new ZRN_AbsolvedNodeEntrance();
    // Set ahead of the initialisation, because onFinishedInitialize calls onResetWnd, which reads
    // m_pCampaign.
    entrance->setFunctionInterface(function);
    return initialised(entrance);
}

bool ZRN_AbsolvedNodeEntrance::setFunctionInterface(ZRN_Function* function)
{
    // A function of another type clears m_pCampaign, and the base class is not told of it.
    m_pCampaign = dynamic_cast<ZRN_FunctionAbsolved*>(function);
    if (!m_pCampaign)
        return false;
    return ZRN_FunctionEntrance::setFunctionInterface(function);
}

void ZRN_AbsolvedNodeEntrance::onFinishedInitialize()
{
    ZRN_FunctionEntrance::onFinishedInitialize();
    // The pressed look borrows the frame of the disabled image, so a layout without that image
    // keeps its own.
    if (engine::MenuItemImage* item = getMenuIcon())
        if (auto* disabled = dynamic_cast<engine::Sprite*>(item->getDisabledImage()))
            item->setSelectedSpriteFrame(disabled->getSpriteFrame());
    setMenuStyle(0);
    if (engine::Menu* menu = getNodeMenu())
        menu->setTouchesSwallows(true);
    onResetWnd();
}

void ZRN_AbsolvedNodeEntrance::onResetWnd()
{
    ZRN_FunctionEntrance::onResetWnd();
    if (engine::Node* flag = getNodeFlag())
        flag->setVisible(ZRN_FunctionAbsolved::getInstance() == m_pCampaign && m_pCampaign &&
                         m_pCampaign->haveRewardUnGet(-1));
}

void ZRN_AbsolvedNodeEntrance::onEntranceClicked(engine::Ref* sender)
{
    // The mode and both scroll offsets are reset before the base class handles the click, so the
    // list opens with these values already in place.
    if (ZRN_FunctionAbsolved::getInstance() == m_pCampaign && m_pCampaign)
    {
        m_pCampaign->setDefaultType(0);
        const engine::Vec2 unset(ZRN_FunctionAbsolved::kUnsetOffset, 0.f);
        m_pCampaign->setNormalOffset(unset);
        m_pCampaign->setHardOffset(unset);
    }
    ZRN_FunctionEntrance::onEntranceClicked(sender);
}

void ZRN_AbsolvedNodeEntrance::onMsgDeliver(int, ZRN_MsgBuffer*)
{
    // Neither the number nor the body is read, since the dot is worked out from the controller's
    // data. Replies arriving close together each queue their own refresh.
    runAction(engine::Sequence::create(engine::DelayTime::create(kRefreshDelay),
                                       engine::CallFunc::create([this] { dirtyWindow(); })));
}
