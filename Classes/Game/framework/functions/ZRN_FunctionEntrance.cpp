/*
 * Builds a feature's clickable icon from a layout file and dresses it with the pictures of its
 * table row. create() binds the controller, the layout loader then fills the members and resolves
 * the click handler, and onFinishedInitialize() looks up the row and sets the frames. After that
 * the class switches the name picture, button state and particle effect on request. Layout nodes
 * are checked for null before use, so a layout may lack some of them.
 */
#include "framework/functions/ZRN_FunctionEntrance.h"

#include <string>

#include "framework/functions/ZRN_Function.h"
#include "framework/functions/ZRN_FunctionConfigure.h"
#include "framework/functions/ZRN_FunctionItem.h"
#include "sprites/NineSliceSprite.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteFrameCache.h"
#include "ui/Label.h"
#include "ui/Menu.h"
#include "ui/MenuItemImage.h"
#include "ui/ParticleSystem.h"

namespace
{
engine::SpriteFrame* frameNamed(const std::string& name)
{
    // An empty name gives null without a cache lookup. Callers treat null as no change and keep
    // the picture already shown.
    return name.empty() ? nullptr : engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
}
} // namespace

ZRN_FunctionEntrance::ZRN_FunctionEntrance()
{
    // The path has to be in place before create() initialises the object, as it names the layout
    // to read.
    m_szResPath = kLayout;
}

ZRN_FunctionEntrance::~ZRN_FunctionEntrance() = default;

ZRN_FunctionEntrance* ZRN_FunctionEntrance::create(ZRN_Function* function)
{
    auto* entrance = new ZRN_FunctionEntrance();
    // Binding comes before initialisation because onFinishedInitialize() takes the node name and
    // the table row from the controller.
    entrance->setFunctionInterface(function);
    return initialised(entrance);
}

bool ZRN_FunctionEntrance::doAssignCCBMember(engine::Ref* target, const char* name, engine::Node* node)
{
    // Names meant for another target are declined, so that only this object's own layout entries
    // fill its members.
    if (target != this)
        return false;
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeMenu);
    ZRN_ASSIGN_MEMBER(name, node, m_pMenuIcon);
    ZRN_ASSIGN_MEMBER(name, node, m_pSpriteNameBg);
    ZRN_ASSIGN_MEMBER(name, node, m_pSpriteName);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeEffect);
    ZRN_ASSIGN_MEMBER(name, node, m_pNodeFlag1);
    ZRN_ASSIGN_MEMBER(name, node, m_pSpirteIcon);
    ZRN_ASSIGN_MEMBER(name, node, m_pLabelFlag1);
    return false;
}

engine::MenuHandler ZRN_FunctionEntrance::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name)
{
    if (target != this)
        return nullptr;
    ZRN_RESOLVE_MENU(name, ZRN_FunctionEntrance, onEntranceClicked);
    return nullptr;
}

void ZRN_FunctionEntrance::onFinishedInitialize()
{
    // The effect and both name sprites start hidden. enable() and disable() only change the frame
    // of the name sprite, so they do not make it visible.
    if (m_pNodeEffect)
        m_pNodeEffect->setVisible(false);
    if (m_pSpriteNameBg)
        m_pSpriteNameBg->setVisible(false);
    if (m_pSpriteName)
        m_pSpriteName->setVisible(false);
    stopParticleSystem();

    // Every icon has the same layout: its name tells the functions apart ("entrance_302").
    if (m_pTargetFunction)
        setName("entrance_" + std::to_string(m_pTargetFunction->getFunctionType()));

    ZRN_FunctionConfigure* table = ZRN_FunctionConfigure::getInstance();
    m_pFunctionItem = m_pTargetFunction ? table->queryFunctionItemByType(m_pTargetFunction->getFunctionType()) : nullptr;
    // The sheets must be in the cache before the frames are looked up by name below.
    table->loadResource2SpriteCache();
    if (m_pFunctionItem && m_pMenuIcon)
    {
        if (engine::SpriteFrame* frame = frameNamed(m_pFunctionItem->getEnableFile()))
        {
            // The open picture serves both the normal and the pressed state; the closed picture is
            // used only while the menu item is disabled.
            m_pMenuIcon->setNormalSpriteFrame(frame);
            m_pMenuIcon->setSelectedSpriteFrame(frame);
        }
        if (engine::SpriteFrame* frame = frameNamed(m_pFunctionItem->getDisableFile()))
            m_pMenuIcon->setDisabledSpriteFrame(frame);
    }
    // Runs last, when the row and the icon frames are already in place for whatever the reset
    // reads.
    onResetWnd();
}

void ZRN_FunctionEntrance::onEntranceClicked(engine::Ref*)
{
    enterThroughGate(false);
}

void ZRN_FunctionEntrance::showNamePicture(bool open)
{
    // The closed name picture decides for both states: a row without one keeps the layout's
    // picture even when the open one is asked for.
    if (!m_pFunctionItem || !m_pSpriteName || m_pFunctionItem->getNameDisable().empty())
        return;
    const std::string& name = open ? m_pFunctionItem->getNameEnable() : m_pFunctionItem->getNameDisable();
    if (engine::SpriteFrame* frame = frameNamed(name))
        m_pSpriteName->setSpriteFrame(frame);
}

void ZRN_FunctionEntrance::useBarButtonLook()
{
    // Copies whatever picture is normal at this moment to the pressed state, so it has to be
    // called again if the normal frame changes later.
    if (m_pMenuIcon)
        if (auto* normal = dynamic_cast<engine::Sprite*>(m_pMenuIcon->getNormalImage()))
        {
            // The cached frame itself where it has one, so that it keeps its name.
            engine::SpriteFrame* frame = frameNamed(normal->getSpriteFrameName());
            // Without a cached frame of that name, the sprite's own frame is used instead.
            m_pMenuIcon->setSelectedSpriteFrame(frame ? frame : normal->getSpriteFrame());
        }
    setMenuStyle(0);
    if (m_pNodeMenu)
        m_pNodeMenu->setTouchesSwallows(true);
}

void ZRN_FunctionEntrance::enable()
{
    showNamePicture(true);
}

void ZRN_FunctionEntrance::disable()
{
    showNamePicture(false);
}

void ZRN_FunctionEntrance::enbleClick(bool enabled)
{
    setMenuEnable(enabled);
}

void ZRN_FunctionEntrance::setMenuEnable(bool enabled)
{
    // Disabling the item also brings up its disabled frame, which onFinishedInitialize() took from
    // the row's closed picture. The name picture is separate and changes only through enable() and
    // disable().
    if (m_pMenuIcon)
        m_pMenuIcon->setEnabled(enabled);
}

void ZRN_FunctionEntrance::setMenuStyle(int style)
{
    if (m_pMenuIcon)
        m_pMenuIcon->setActivationStyle(style);
}

void ZRN_FunctionEntrance::setFlagNodePos(const engine::Vec2& position)
{
    if (m_pNodeFlag1)
        m_pNodeFlag1->setPosition(position);
}

void ZRN_FunctionEntrance::showEffect()
{
    // The node is made visible before its particle systems restart; hideEffect() undoes both.
    if (m_pNodeEffect)
        m_pNodeEffect->setVisible(true);
    startParticleSystem();
}

void ZRN_FunctionEntrance::hideEffect()
{
    if (m_pNodeEffect)
        m_pNodeEffect->setVisible(false);
    stopParticleSystem();
}

void ZRN_FunctionEntrance::startParticleSystem()
{
    runParticleSystems(true);
}

void ZRN_FunctionEntrance::stopParticleSystem()
{
    runParticleSystems(false);
}

void ZRN_FunctionEntrance::runParticleSystems(bool run)
{
    if (!m_pNodeEffect)
        return;
    // Only direct children are examined. A particle system nested deeper in the effect node is
    // neither restarted nor stopped, and children of other kinds are passed over.
    for (engine::Node* child : m_pNodeEffect->getChildren())
    {
        if (auto* particles = dynamic_cast<engine::ParticleSystem*>(child))
        {
            if (run)
                particles->resetSystem();
            else
                particles->stopSystem();
        }
    }
}
