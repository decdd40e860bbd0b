/*
 * Draws what the guide's steps ask for: pictures, story dialogue and the click mask on three
 * stacked child nodes, and captions on the layer itself. Starting a story clears the mask and
 * starting a click clears the story, so one replaces the other. When a story or a caption ends,
 * onTutorialOver tells the tutorial system to take the next step. Where a step uses the returned
 * bool, true means there is nothing to wait for.
 */
#include "player/ZRN_TutorialLayerMain.h"

#include "framework/tables/ZRN_Singleton.h"
#include "player/ZRN_LayerStoryPlayer.h"
#include "player/ZRN_SynopsisConfig.h"
#include "player/ZRN_SynopsisItem.h"
#include "player/ZRN_TutorialMaskPointer.h"
#include "player/ZRN_TutorialSystem.h"

#include "actions/CallFunc.h"
#include "actions/DelayTime.h"
#include "actions/FadeIn.h"
#include "actions/FadeOut.h"
#include "actions/Sequence.h"
#include "base/Log.h"
#include "scene/Director.h"
#include "scene/LayerColor.h"
#include "scene/Scene.h"
#include "sprites/Sprite.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"
#include "ui/MenuItem.h"

namespace
{
// A static inside the function is built on first use, so the factory can be installed from another
// file's start-up code whatever the order of initialisation.
ZRN_TutorialLayerMain::SceneFactory& roleCreateScene()
{
    static ZRN_TutorialLayerMain::SceneFactory factory;
    return factory;
}
} // namespace

ZRN_TutorialLayerMain* ZRN_TutorialLayerMain::create()
{
    ZRN_TutorialLayerMain* layer = new ZRN_TutorialLayerMain();
    if (!layer->init())
    {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

ZRN_TutorialLayerMain::ZRN_TutorialLayerMain()
    : m_pNodeBackground(nullptr)
    , m_pNodeDialogue(nullptr)
    , m_pNodeMask(nullptr)
{
}

ZRN_TutorialLayerMain::~ZRN_TutorialLayerMain()
{
    // Gives back the references taken in init(); a pointer is still null if init() failed before
    // reaching it.
    for (engine::Node* node : {m_pNodeBackground, m_pNodeDialogue, m_pNodeMask})
        if (node != nullptr)
            node->release();
}

bool ZRN_TutorialLayerMain::init()
{
    if (!engine::Layer::init())
        return false;
    engine::Node** nodes[] = {&m_pNodeBackground, &m_pNodeDialogue, &m_pNodeMask};
    for (int z = 0; z < 3; ++z)
    {
        engine::Node* node = engine::Node::create();
        // Held in addition to the parent's reference, so the member pointers stay valid until the
        // destructor even if the children are removed.
        node->retain();
        addChild(node, z);
        *nodes[z] = node;
    }
    return true;
}

bool ZRN_TutorialLayerMain::setBackground(const std::string& picture)
{
    if (picture.empty())
    {
        cleanBackground();
        return true;
    }
    // A picture is added to those already there; they go only with an empty path or
    // cleanBackground(). One that cannot be created is passed over.
    if (engine::Sprite* sprite = engine::Sprite::create(picture))
    {
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        sprite->setPosition(engine::Vec2(win.width / 2, win.height / 2));
        addNode2Background(sprite);
    }
    return true;
}

void ZRN_TutorialLayerMain::addNode2Background(engine::Node* node)
{
    if (node)
        m_pNodeBackground->addChild(node);
}

void ZRN_TutorialLayerMain::cleanBackground()
{
    m_pNodeBackground->removeAllChildren();
}

bool ZRN_TutorialLayerMain::playPlot(int plotId)
{
    // The mask is cleared before the lookup, so it goes even when no story is found.
    exitClickTutorial();
    ZRN_SynopsisItem* story = ZRN_Singleton<ZRN_SynopsisConfig>::getInstance()->querySynopsisItemWithOutCondition(plotId);
    if (!story)
        return true;
    ZRN_LayerStoryPlayer* player = ZRN_LayerStoryPlayer::create();
    if (!player)
        return true;
    // The end of the story arrives here and moves the guide on; the false returned below tells the
    // step to wait for it.
    player->setTarget([this](engine::Ref* sender) { onTutorialOver(sender); });
    m_pNodeDialogue->addChild(player);
    player->setData(story->getPlots());
    return false;
}

void ZRN_TutorialLayerMain::removePlot()
{
    m_pNodeDialogue->removeAllChildren();
}

bool ZRN_TutorialLayerMain::clickTutorial(engine::Node* target)
{
    removePlot();
    // A mask that is already up is shown again and bound to the new target, so that a second veil
    // does not darken the window further.
    if (auto* mask = dynamic_cast<ZRN_TutorialMaskPointer*>(m_pNodeMask->getChildByTag(kMaskPointerTag)))
    {
        mask->setVisible(true);
        mask->bindPointNode(target);
        return false;
    }
    engine::Size size = target->getContentSize();
    const bool button = dynamic_cast<engine::ControlButton*>(target) || dynamic_cast<engine::MenuItem*>(target);
    ZRN_TutorialMaskPointer* mask = nullptr;
    // Buttons, menu items and nodes no wider than 1 get the default mask with its sprite hole.
    // Others get a rectangle of their scaled size: 100 by 40 at scale 1.5 becomes 150 by 60.
    if (!button && size.width > 1.f)
    {
        size.width *= target->getScaleX();
        size.height *= target->getScaleY();
        mask = ZRN_TutorialMaskPointer::createWithSize(size);
    }
    else
    {
        mask = ZRN_TutorialMaskPointer::create();
    }
    if (!mask)
        return false;
    // The next call finds the mask by this tag.
    mask->setTag(kMaskPointerTag);
    m_pNodeMask->addChild(mask);
    mask->bindPointNode(target);
    return false;
}

void ZRN_TutorialLayerMain::exitClickTutorial()
{
    m_pNodeMask->removeAllChildren();
}

bool ZRN_TutorialLayerMain::setBarrage(const std::string& text)
{
    if (text.empty())
        return true;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    engine::LayerColor* veil = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), win.width, win.height);
    engine::Label* label = engine::Label::createWithSystemFont(text, "", kBarrageFontSize, win,
                                                               engine::TextHAlignment::Center,
                                                               engine::TextVAlignment::Center);
    // Starts invisible, so that the fade-in begins from nothing on the black veil.
    label->setOpacity(0);
    label->setPosition(engine::Vec2(win.width / 2, win.height / 2));
    veil->addChild(label);
    addChild(veil);
    // The caption's own sequence moves the guide on; the veil goes with it.
    label->runAction(engine::Sequence::create(
        engine::FadeIn::create(1.f), engine::DelayTime::create(1.f), engine::FadeOut::create(1.f),
        engine::CallFunc::create([this, veil] {
            // The next step may already change or take down this layer, so the veil is held by a
            // reference of its own until it has been removed. Nothing after onTutorialOver uses
            // the layer itself.
            veil->retain();
            onTutorialOver(this);
            veil->removeFromParent();
            veil->release();
        })));
    return false;
}

void ZRN_TutorialLayerMain::enterRoleCreate()
{
    engine::Scene* scene = roleCreateScene() ? roleCreateScene()() : nullptr;
    // With no factory installed, or none of its scenes made, the layer stays on the running scene
    // and only an error is logged.
    if (!scene)
    {
        engine::log(engine::LogLevel::Error, "ZRN_TutorialLayerMain: no role-creation scene");
        return;
    }
    // Leaving the parent drops the parent's reference, so this one keeps the layer alive until the
    // new scene holds it. Passing false keeps its actions and schedules.
    retain();
    removeFromParentAndCleanup(false);
    scene->addChild(this, getLocalZOrder());
    release();
    // Comes last, so the layer already belongs to the new scene when the old one is replaced.
    engine::Director::getInstance()->replaceScene(scene);
}

void ZRN_TutorialLayerMain::onTutorialOver(engine::Ref*)
{
    ZRN_Singleton<ZRN_TutorialSystem>::getInstance()->onNextStep();
}

void ZRN_TutorialLayerMain::setRoleCreateScene(SceneFactory factory)
{
    roleCreateScene() = std::move(factory);
}
