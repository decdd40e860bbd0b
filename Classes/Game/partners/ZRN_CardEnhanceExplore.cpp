/*
 * Shows the outcome of a rank-up over the current screen until it is touched. The constructor
 * names the layout, init loads it and starts listening for touches, and doAssignCCBMember binds
 * the layout's nodes to the members. setRefreshData then writes the values into those nodes, so it
 * has to come after init. The first touch removes the window and notifies the tutorial system.
 */
#include "partners/ZRN_CardEnhanceExplore.h"

#include "actions/RemoveSelf.h"
#include "events/EventDispatcher.h"
#include "events/EventListenerTouchOneByOne.h"
#include "framework/windows/NSGameHelper.h"
#include "partners/NSCardCulture.h"
#include "framework/tables/ZRN_Singleton.h"
#include "player/ZRN_TutorialSystem.h"
#include "scene/Director.h"
#include "sprites/Sprite.h"
#include "ui/Label.h"

ZRN_CardEnhanceExplore::ZRN_CardEnhanceExplore() : m_bClosing(false)
{
    // Set in the constructor so that the path is there when init runs the base class's init.
    m_szResPath = "res/UI_JinJie_Tx_001.ccbi";
}

ZRN_CardEnhanceExplore::~ZRN_CardEnhanceExplore() = default;

bool ZRN_CardEnhanceExplore::init()
{
    if (!ZRN_ResWindow::init())
        return false;
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    // Together with the true returned by onTouchBegan this keeps touches from reaching what lies
    // beneath.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

bool ZRN_CardEnhanceExplore::doAssignCCBMember(engine::Ref* target, const char* memberName, engine::Node* node)
{
    // Nodes meant for another target are not bound here.
    if (target != this)
        return false;
    // Each member name has to equal the name given in the layout; a node that is not bound leaves
    // its member null, which setRefreshData checks for.
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelCurLevel);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelTargetLv);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelProperty1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelProperty2);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelProperty3);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelProperty4);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelTargetProperty1);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelTargetProperty2);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelTargetProperty3);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pLabelTargetProperty4);
    ZRN_ASSIGN_MEMBER(memberName, node, m_pSpriteCard);
    return false;
}

// Both maps go from attribute type to value. The rank is the one before the rise: 3 shows 3 and 4.
void ZRN_CardEnhanceExplore::setRefreshData(std::string cardPicture, int rank, Values& before, Values& after)
{
    if (m_pSpriteCard)
        NSGameHelper::setSpriteFrame(m_pSpriteCard.get(), cardPicture.c_str());
    if (m_pLabelCurLevel)
        m_pLabelCurLevel->setString(formatString("%d", rank));
    if (m_pLabelTargetLv)
        m_pLabelTargetLv->setString(formatString("%d", rank + 1));
    // Array order must follow the rows of rowOfType: type 2 is row 0 and lands in
    // m_pLabelProperty1, type 6 is row 3 and lands in m_pLabelProperty4.
    engine::Label* values[NSCardCulture::kPropertyRows] = {m_pLabelProperty1.get(), m_pLabelProperty2.get(),
                                                           m_pLabelProperty3.get(), m_pLabelProperty4.get()};
    engine::Label* targets[NSCardCulture::kPropertyRows] = {m_pLabelTargetProperty1.get(), m_pLabelTargetProperty2.get(),
                                                            m_pLabelTargetProperty3.get(), m_pLabelTargetProperty4.get()};
    // Types without a row are skipped, and a row whose type is not in the map keeps its present
    // text. "%.f" rounds to a whole number, so 120.6 shows as 121.
    for (const auto& [type, value] : before)
        if (const int row = NSCardCulture::rowOfType(type); row >= 0 && values[row])
            values[row]->setString(formatString("%.f", value));
    for (const auto& [type, value] : after)
        if (const int row = NSCardCulture::rowOfType(type); row >= 0 && targets[row])
            targets[row]->setString(formatString("%.f", value));
}

bool ZRN_CardEnhanceExplore::onTouchBegan(engine::Touch*, engine::Event*)
{
    // Removal runs as an action, so another touch may arrive before the window is gone; the flag
    // keeps the tutorial system from being told twice.
    if (!m_bClosing)
    {
        m_bClosing = true;
        runAction(engine::RemoveSelf::create());
        if (ZRN_Singleton<ZRN_TutorialSystem>::hasInstance())
            ZRN_Singleton<ZRN_TutorialSystem>::getInstance()->onEnhanceSuccess();
    }
    // Touches during closing are claimed as well.
    return true;
}
