/*
 * Builds a scene that exercises drawing, actions, a timer, touch, keys and text entry without the
 * game library. init() makes the nodes and registers the listeners, and two of its callbacks add
 * to counters that the host's summary prints. onEnter() and onExit() work on the text field init()
 * made, so init() must have succeeded before the scene is entered.
 */
#include "DemoScene.h"

#include "actions/CallFunc.h"
#include "actions/MoveBy.h"
#include "actions/RepeatForever.h"
#include "actions/Sequence.h"
#include "events/EventDispatcher.h"
#include "events/EventListenerKeyboard.h"
#include "events/EventListenerTouchOneByOne.h"
#include "events/Touch.h"
#include "scene/Director.h"
#include "scene/LayerColor.h"
#include "scene/LayerGradient.h"
#include "ui/Label.h"
#include "ui/TextField.h"

using namespace engine;

namespace {
constexpr float kBox = 80.f;
}

bool DemoScene::init()
{
    if (!Scene::init())
        return false;
    const Size size = getContentSize();
    addChild(LayerGradient::create(Color4B(20, 24, 48, 255), Color4B(8, 8, 12, 255)), -1);

    Label* title = Label::createWithSystemFont("演示场景", "", 40);
    title->setTextColor(Color4B(240, 220, 160, 255));
    title->setPosition(size.width / 2, size.height - 80);
    title->setName("title");
    addChild(title);

    m_field = TextField::create("输入文字", "", 28);
    m_field->setPosition(size.width / 2, size.height - 160);
    addChild(m_field);

    m_box = LayerColor::create(Color4B(200, 160, 60, 255), kBox, kBox);
    // The position is the box's lower-left corner, so half of kBox (40) is taken off to centre it:
    // in a 640 by 1136 scene it lands at 280, 528.
    m_box->setPosition(size.width / 2 - kBox / 2, size.height / 2 - kBox / 2);
    addChild(m_box);
    // One round is half a second right and half a second back, so m_turns grows by about one a
    // second. The nullptr ends the argument list.
    m_box->runAction(RepeatForever::create(Sequence::create(MoveBy::create(0.5f, Vec2(100, 0)),
                                                            MoveBy::create(0.5f, Vec2(-100, 0)),
                                                            CallFunc::create([this] { ++m_turns; }), nullptr)));
    schedule([this](float) { ++m_timerCalls; }, 1.f, "DemoScene.second");

    auto touches = EventListenerTouchOneByOne::create();
    touches->onTouchBegan = [](Touch*, Event*) { return true; };
    touches->onTouchEnded = [this](Touch* touch, Event*) {
        m_box->setPosition(touch->getLocation() - Vec2(kBox / 2, kBox / 2));
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
    auto keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [](EventKeyboard::KeyCode code, Event*) {
        if (code == EventKeyboard::KeyCode::KEY_BACK)
            Director::getInstance()->end();
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    return true;
}

void DemoScene::onEnter()
{
    Scene::onEnter();
    m_field->attachWithIME();
}

void DemoScene::onExit()
{
    // The field gives up the keyboard before the base class leaves, the reverse of onEnter().
    m_field->detachWithIME();
    Scene::onExit();
}
