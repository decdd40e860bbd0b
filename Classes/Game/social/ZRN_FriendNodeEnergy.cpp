/*
 * Extends the friend list row with two energy actions, drawing and giving. Display and record
 * keeping stay in the list row; this class adds the buttons, sets whether they can be pressed each
 * time setData runs, and forwards their clicks with the role id.
 */
#include "social/ZRN_FriendNodeEnergy.h"

#include "base/Ref.h"
#include "sprites/Sprite.h"
#include "ui/ControlButton.h"

namespace
{
engine::Size s_nodeSize(-1, -1);
}

ZRN_FriendNodeEnergy::ZRN_FriendNodeEnergy()
{
    // The list row's constructor has already run and stored its own path; this assignment replaces
    // it, so the energy layout is used.
    m_szResPath = kLayout;
}

ZRN_FriendNodeEnergy::~ZRN_FriendNodeEnergy() = default;

ZRN_FriendNodeEnergy* ZRN_FriendNodeEnergy::create()
{
    return initialised(new ZRN_FriendNodeEnergy());
}

engine::Size ZRN_FriendNodeEnergy::getNodeSize()
{
    return measureOnce(s_nodeSize, [] { return create(); }, [](ZRN_FriendNodeEnergy* row) { return row->m_pNodeSize.get(); });
}

bool ZRN_FriendNodeEnergy::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(name, node, m_pMenuDrawEnergy);
    ZRN_ASSIGN_MEMBER(name, node, m_pMenuGivenEnergy);
    return ZRN_FriendNodeList::doAssignCCBMember(target, name, node);
}

engine::ControlHandler ZRN_FriendNodeEnergy::onResolveCCBCCControlSelector(engine::Ref* target, const char* name)
{
    // The list row's resolver is not called, so its chat and remove handlers are not offered to
    // this layout. The head click still works through the inherited menu item resolver.
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_CONTROL(name, ZRN_FriendNodeEnergy, onDrawEnergyClicked);
    ZRN_RESOLVE_CONTROL(name, ZRN_FriendNodeEnergy, onGivenEnergyClicked);
    return nullptr;
}

void ZRN_FriendNodeEnergy::setData(ZRN_FriendData* data)
{
    ZRN_FriendNodeList::setData(data);
    // The two states are independent, so one button can be enabled while the other is not. The
    // list row returns early on null, but these lines still run and disable both.
    if (m_pMenuDrawEnergy)
        m_pMenuDrawEnergy->setEnabled(data && data->getDrawEnergy() == ZRN_FriendData::kEnergyOpen);
    if (m_pMenuGivenEnergy)
        m_pMenuGivenEnergy->setEnabled(data && data->getGivenEnergy() == ZRN_FriendData::kEnergyOpen);
}

void ZRN_FriendNodeEnergy::onDrawEnergyClicked(engine::Ref*, engine::ControlEvent)
{
    call(&ZRN_FriendProcess::drawEnergy);
}

void ZRN_FriendNodeEnergy::onGivenEnergyClicked(engine::Ref*, engine::ControlEvent)
{
    call(&ZRN_FriendProcess::givenEnergy);
}
