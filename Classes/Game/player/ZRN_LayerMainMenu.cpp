/*
 * Fills the holders of the bottom bar with entrances made by the function manager and reacts to
 * each entry into a function. The entrances' addresses sit in one file-wide table, which lets the
 * static lookup and the free function onEnterFunction reach them without a pointer to the bar. The
 * bar clears that table at its birth and death and fills it once the layout's holders are bound.
 */
#include "player/ZRN_LayerMainMenu.h"

// Menu.h needs MenuItem complete.
#include "ui/MenuItem.h"
#include "ui/Menu.h"

#include "framework/functions/ZRN_FunctionEntrance.h"
#include "framework/functions/ZRN_FunctionManager.h"
#include "player/ZRN_SystemAudio.h"
#include "player/ZRN_TutorialSystem.h"

// Indexed by slot, in the same order as the array in getEntranceHolder; a change of order has to
// be made in both.
const int ZRN_LayerMainMenu::kEntranceTypes[kEntranceCount] = {101, 102, 103, 205, 104};

namespace
{
// The living bar's entrances, children of its holders: cleared with the bar.
engine::Node* g_entrances[ZRN_LayerMainMenu::kEntranceCount] = {};

// The table holds plain pointers and owns nothing. A null entry is a valid state: getEntrance
// returns it and onEnterFunction skips it.
void clearEntrances()
{
    for (engine::Node*& entrance : g_entrances)
        entrance = nullptr;
}
} // namespace

ZRN_LayerMainMenu* ZRN_LayerMainMenu::create()
{
    return initialised(new (std::nothrow) ZRN_LayerMainMenu());
}

ZRN_LayerMainMenu::ZRN_LayerMainMenu()
{
    m_szResPath = "res/main_layer_homebutton.ccbi";
    clearEntrances();
}

ZRN_LayerMainMenu::~ZRN_LayerMainMenu()
{
    // The entrances go with their holders, so the pointers must not outlast the bar.
    clearEntrances();
}

void ZRN_LayerMainMenu::onFinishedInitialize()
{
    if (m_pMenuAdventureUntouch)
        m_pMenuAdventureUntouch->setTouchesSwallows(true);
    ZRN_FunctionManager* functions = ZRN_FunctionManager::getInstance();
    for (int slot = 0; slot < kEntranceCount; ++slot)
    {
        engine::Node* holder = getEntranceHolder(slot);
        engine::Node* entrance = functions->bindFunction2Node(holder, kEntranceTypes[slot]);
        if (!entrance)
            continue;
        // The entrance's anchor is its centre: on the holder's centre it stays inside the bar.
        const engine::Size& box = holder->getContentSize();
        // In the holder's own coordinates: a holder of 100 by 80 puts the entrance at (50, 40).
        entrance->setPosition(engine::Vec2(box.width / 2, box.height / 2));
        // onEnterFunction reads this tag back to tell which button belongs to the entered
        // function.
        entrance->setTag(kEntranceTypes[slot]);
        g_entrances[slot] = entrance;
        if (auto* functionEntrance = dynamic_cast<ZRN_FunctionEntrance*>(entrance))
            functionEntrance->setFlagNodePos(engine::Vec2(27.f, 27.f));
    }
    onResetWnd();
}

void ZRN_LayerMainMenu::onResetWnd() {}

bool ZRN_LayerMainMenu::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNode1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNode2);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNode3);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNode4);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pNode5);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pMenuAdventureUntouch);
    return false;
}

engine::Node* ZRN_LayerMainMenu::getEntranceHolder(int slot) const
{
    const engine::RefPtr<engine::Node>* holders[kEntranceCount] = {&m_pNode1, &m_pNode2, &m_pNode3, &m_pNode4,
                                                                   &m_pNode5};
    // The range is tested before the index is used, so slot -1 or 5 gives null.
    return slot >= 0 && slot < kEntranceCount ? holders[slot]->get() : nullptr;
}

engine::Node* ZRN_LayerMainMenu::getEntrance(int slot)
{
    return slot >= 0 && slot < kEntranceCount ? g_entrances[slot] : nullptr;
}

// Several types share a track: 103 and 501 give 2, 205 and 502 give 3, while 101 falls to the
// default 0.
int ZRN_LayerMainMenu::musicOfFunction(int type)
{
    switch (type)
    {
    case 103:
    case 501:
        return 2;
    case 205:
    case 502:
    case 503:
    case 505:
    case 506:
    case 507:
        return 3;
    default:
        return 0;
    }
}

void onEnterFunction(int type)
{
    // Type 205 disables slot 3 and enables the rest; type 501 matches no tag, so each entrance
    // present is enabled. The cast of a null entry yields null, which makes this loop harmless
    // without a living bar.
    for (engine::Node* entrance : g_entrances)
        if (auto* functionEntrance = dynamic_cast<ZRN_FunctionEntrance*>(entrance))
            functionEntrance->enbleClick(functionEntrance->getTag() != type);
    ZRN_Singleton<ZRN_SystemAudio>::getInstance()->playMusic(ZRN_LayerMainMenu::musicOfFunction(type), true);
    if (ZRN_Singleton<ZRN_TutorialSystem>::hasInstance())
        ZRN_Singleton<ZRN_TutorialSystem>::getInstance()->onEnterFunction(type);
}
