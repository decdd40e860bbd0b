/*
 * Binds the layout's one label, starts listening for touches once loading has finished, and
 * removes the layer on the first touch, wherever it lands.
 */
#include "battle/ZRN_BattleLayerMoqiDescription.h"

#include "actions/RemoveSelf.h"
#include "events/EventDispatcher.h"
#include "events/EventListenerTouchOneByOne.h"
#include "scene/Director.h"
#include "ui/Label.h"

ZRN_BattleLayerMoqiDescription::ZRN_BattleLayerMoqiDescription()
{
    m_szResPath = kLayoutFile;
}

bool ZRN_BattleLayerMoqiDescription::doAssignCCBMember(engine::Ref* target, const char* memberName,
                                                       engine::Node* node)
{
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelDescription);
    return false;
}

void ZRN_BattleLayerMoqiDescription::onFinishedInitialize()
{
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    // Tied to this node in the scene graph, so the listener goes when the node does and the
    // captured this stays valid.
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

bool ZRN_BattleLayerMoqiDescription::onTouchBegan(engine::Touch*, engine::Event*)
{
    // Queued as an action, so the layer still exists while the touch is being handled.
    runAction(engine::RemoveSelf::create());
    return true;
}
