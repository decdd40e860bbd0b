/*
 * Drives a ZRN_InputLayerTextField with simulated touches and hand-made keyboard notices, and
 * reads the effect back from its text field. The fixture puts a fresh 200 by 40 layer into a
 * running scene for each test, so no test depends on another. Expected places are worked out from
 * the window size and the field's own position instead of being written as screen numbers.
 */
#include "EngineFixture.h"

#include "scene/Director.h"
#include "scene/Scene.h"
#include "social/ZRN_InputLayerTextField.h"
#include "ui/TextField.h"

#include <gtest/gtest.h>

namespace
{
class InputLayer : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        engine::Scene* scene = runScene();
        m_pLayer = ZRN_InputLayerTextField::create();
        ASSERT_NE(m_pLayer, nullptr);
        m_pLayer->setContentSize(engine::Size(200, 40));
        scene->addChild(m_pLayer);
    }

    ZRN_InputLayerTextField* m_pLayer = nullptr;
};

TEST_F(InputLayer, TheFieldStandsAboveTheCentreAndTakesItsSizeFromTheLayer)
{
    engine::TextField* field = m_pLayer->getTextField();
    EXPECT_EQ(field->getPlaceHolder(), "点击输入内容");
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    EXPECT_FLOAT_EQ(field->getPositionX(), window.width / 2);
    EXPECT_FLOAT_EQ(field->getPositionY(), window.height / 2 + ZRN_InputLayerTextField::kRaise);
    EXPECT_FLOAT_EQ(field->getContentSize().width, 200.f);
    field->setString("内容");
    EXPECT_EQ(m_pLayer->getContentText(), "内容");
}

TEST_F(InputLayer, ATapOnTheFieldTakesTheKeyboardAndATapElsewhereGivesItBack)
{
    engine::TextField* field = m_pLayer->getTextField();
    // Half of the 200 by 40 size is added to the field's position, which lands the tap on the
    // field.
    const engine::Vec2 inside = field->getPosition() + engine::Vec2(100, 20);
    const engine::Vec2 outside(20, 20);
    tap(inside);
    EXPECT_TRUE(field->isAttachedWithIME());
    // A drag of more than 5 points is no tap, whatever it ends on.
    touchBegan(outside);
    touchEnded(outside + engine::Vec2(0, 6));
    EXPECT_TRUE(field->isAttachedWithIME());
    tap(outside);
    EXPECT_FALSE(field->isAttachedWithIME());
}

TEST_F(InputLayer, AKeyboardOverTheFieldLiftsEveryChildOntoIt)
{
    engine::TextField* field = m_pLayer->getTextField();
    const float bottom = field->getPositionY();
    engine::ImeKeyboardNotificationInfo low;
    // The keyboard's top edge is y plus height: here 10 points under the field, so nothing moves.
    // The second keyboard ends 30 points above the field's position and lifts it by exactly those
    // 30.
    low.end = engine::Rect(0, 0, 640, bottom - 10);
    m_pLayer->keyboardWillShow(low);
    EXPECT_FLOAT_EQ(field->getPositionY(), bottom);
    engine::ImeKeyboardNotificationInfo high;
    high.end = engine::Rect(0, 0, 640, bottom + 30);
    m_pLayer->keyboardWillShow(high);
    EXPECT_FLOAT_EQ(field->getPositionY(), bottom + 30);
}
} // namespace
