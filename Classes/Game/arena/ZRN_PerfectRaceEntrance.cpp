/*
 * Draws the tournament's banner from the controller's state and sends its clicks back to the
 * controller. The messages only mark the banner dirty; onResetWnd() then reads the step from
 * m_pRace, never from a message body.
 */
#include "arena/ZRN_PerfectRaceEntrance.h"

#include "arena/ZRN_PerfectRaceInterface.h"

ZRN_PerfectRaceEntrance::ZRN_PerfectRaceEntrance()
{
    msgRegister(kRoleLevelPush);
    msgRegister(ZRN_PerfectRaceInterface::kInfoReply);
}

ZRN_PerfectRaceEntrance::~ZRN_PerfectRaceEntrance() = default;

ZRN_PerfectRaceEntrance* ZRN_PerfectRaceEntrance::create(ZRN_PerfectRaceInterface* race)
{
    auto* banner = new (std::nothrow) ZRN_PerfectRaceEntrance();
    if (banner)
        banner->setFunctionInterface(race);
    return initialised(banner);
}

bool ZRN_PerfectRaceEntrance::setFunctionInterface(ZRN_Function* function)
{
    auto* race = dynamic_cast<ZRN_PerfectRaceInterface*>(function);
    if (!race)
        return false;
    // A typed copy for this class's own calls. It is a plain pointer and keeps nothing alive, so
    // the controller must outlive the banner.
    m_pRace = race;
    return ZRN_NodeBannerEntrance::setFunctionInterface(function);
}

engine::MenuHandler ZRN_PerfectRaceEntrance::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_PerfectRaceEntrance, onEnterClicked);
    return nullptr;
}

void ZRN_PerfectRaceEntrance::onMsgDeliver(int, ZRN_MsgBuffer*)
{
    dirtyWindow();
}

void ZRN_PerfectRaceEntrance::onResetWnd()
{
    ZRN_NodeBannerEntrance::onResetWnd();
    // The base draws first, since the active mark is set only on an enabled banner.
    if (isEnabled() && m_pRace)
        activate(m_pRace->getStep() != 0);
}

void ZRN_PerfectRaceEntrance::onEnterClicked(engine::Ref*)
{
    // The banner passes itself as sender, because onEntryClicked() looks at the sender and its
    // parents to tell where the click came from.
    if (m_pRace)
        m_pRace->onEntryClicked(this);
}
