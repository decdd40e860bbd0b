#include "player/ZRN_LayerMainMenu.h"

// Menu.h needs MenuItem complete.
#include "ui/MenuItem.h"
#include "ui/Menu.h"

#include "framework/ZRN_FunctionEntrance.h"
#include "framework/ZRN_FunctionManager.h"

const int ZRN_LayerMainMenu::kEntranceTypes[kEntranceCount] = {101, 102, 103, 205, 104};

ZRN_LayerMainMenu* ZRN_LayerMainMenu::create()
{
    return initialised(new (std::nothrow) ZRN_LayerMainMenu());
}

ZRN_LayerMainMenu::ZRN_LayerMainMenu()
{
    m_szResPath = "res/main_layer_homebutton.ccbi";
}

ZRN_LayerMainMenu::~ZRN_LayerMainMenu() = default;

void ZRN_LayerMainMenu::onFinishedInitialize()
{
    if (m_pMenuAdventureUntouch)
        m_pMenuAdventureUntouch->setTouchesSwallows(true);
    ZRN_FunctionManager* functions = ZRN_FunctionManager::getInstance();
    for (int slot = 0; slot < kEntranceCount; ++slot)
    {
        engine::Node* entrance = functions->bindFunction2Node(getEntranceHolder(slot), kEntranceTypes[slot]);
        if (!entrance)
            continue;
        entrance->setTag(kEntranceTypes[slot]);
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
    return slot >= 0 && slot < kEntranceCount ? holders[slot]->get() : nullptr;
}
