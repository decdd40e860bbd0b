#include "DemoScene.h"

#include "actions/CallFunc.h"
#include "actions/MoveBy.h"
#include "actions/RepeatForever.h"
#include "actions/Sequence.h"
#include "scene/LayerColor.h"

using namespace engine;

bool DemoScene::init()
{
    if (!Scene::init())
        return false;
    addChild(LayerColor::create(Color4B(20, 24, 32, 255)), -1);
    LayerColor* box = LayerColor::create(Color4B(200, 160, 60, 255), 80, 80);
    box->setPosition(getContentSize().width / 2 - 40, getContentSize().height / 2 - 40);
    addChild(box);
    box->runAction(RepeatForever::create(Sequence::create(MoveBy::create(0.5f, Vec2(100, 0)),
                                                          MoveBy::create(0.5f, Vec2(-100, 0)),
                                                          CallFunc::create([this] { ++m_turns; }), nullptr)));
    schedule([this](float) { ++m_timerCalls; }, 1.f, "DemoScene.second");
    return true;
}
