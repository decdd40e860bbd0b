/*
 * Tests the carousel of team figures, from the scale at a given angle to dragging, snapping and
 * filling an empty seat. A figure's angle drives its place, size and drawing order, with the front
 * at three quarters of a turn. Touches go in through the fixture and time through direct calls to
 * update, so the amount of turning is exact. The data of the figures comes from the formation,
 * which the tests change through the server rather than by writing to a figure.
 */
#include "FormationFixture.h"

#include "partners/ZRN_FormationConfigure.h"
#include "partners/ZRN_FormationLayerSelectPartner.h"
#include "partners/ZRN_FormationNodeShow.h"
#include "partners/ZRN_FunctionFormation.h"
#include "partners/ZRN_LayerTeamRound.h"
#include "partners/ZRN_TeamPartner.h"
#include "scene/Director.h"
#include "scene/LayerColor.h"
#include "scene/Scene.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// 3/2 pi is the lowest point of the circle, as y grows upwards there.
constexpr float kFront = static_cast<float>(3 * M_PI / 2);

TEST(TeamRoundScale, FrontBackAndSides)
{
    // The scale is not symmetric about the sides: from 0.5 it gains 0.2 towards the front but
    // loses 0.1 towards the back, so one factor on the sine could not give both ends.
    EXPECT_NEAR(ZRN_LayerTeamRound::scaleAt(kFront), 0.7f, 1e-6);
    EXPECT_NEAR(ZRN_LayerTeamRound::scaleAt(static_cast<float>(M_PI / 2)), 0.4f, 1e-6);
    EXPECT_NEAR(ZRN_LayerTeamRound::scaleAt(0), 0.5f, 1e-6);
    EXPECT_NEAR(ZRN_LayerTeamRound::scaleAt(static_cast<float>(M_PI)), 0.5f, 1e-6);
}

class TeamRound : public FormationFixture
{
protected:
    ZRN_LayerTeamRound* open()
    {
        auto* carousel = static_cast<ZRN_LayerTeamRound*>(formation()->createTeamRound(nullptr));
        if (carousel)
            director()->getRunningScene()->addChild(carousel);
        return carousel;
    }

    // Angles may have run past a full turn. The remainder brings the distance into -pi to pi, so a
    // figure just before or just past the front gives a small signed number.
    static float frontAngle(const ZRN_FormationNodeShow* figure)
    {
        return static_cast<float>(std::remainder(figure->getAngle() - kFront, 2 * M_PI));
    }
};

TEST_F(TeamRound, FiguresFollowTheTeamInStandOrderThenTheSeats)
{
    login();
    ZRN_LayerTeamRound* carousel = open();
    ASSERT_NE(carousel, nullptr);
    const int limit = ZRN_FormationConfigure::getInstance()->getLimitPartner();
    for (int tag = 1; tag <= ZRN_LayerTeamRound::kFigures; ++tag)
    {
        ZRN_FormationNodeShow* figure = carousel->getFigure(tag);
        ASSERT_NE(figure, nullptr) << tag;
        ZRN_TeamPartner* slot = formation()->getTeamMemberByStandIndex(static_cast<uint8_t>(tag));
        // The team after login has three members, at stand indexes 1 to 3. Later seats are empty
        // and show either the lock or the add sign, depending on the configured limit.
        if (tag <= 3)
        {
            ASSERT_NE(slot, nullptr);
            EXPECT_EQ(figure->getData(), slot->getPartnerData()) << tag;
            continue;
        }
        EXPECT_EQ(figure->getData(), nullptr) << tag;
        EXPECT_EQ(findNode(figure, "lock")->isVisible(), tag > limit) << tag;
        EXPECT_EQ(findNode(figure, "add")->isVisible(), tag <= limit) << tag;
    }
    // Figure 1 stands in front, lowest on screen and largest.
    ZRN_FormationNodeShow* first = carousel->getFigure(1);
    EXPECT_EQ(first->getLocalZOrder(), 5);
    EXPECT_NEAR(first->getRootNode()->getScale(), 0.7f, 1e-5);
    EXPECT_EQ(findNode(first, "name_plate")->isVisible(), true);
}

TEST_F(TeamRound, DragTurnsAndReleaseSnapsTheNearestFigureToTheFront)
{
    login();
    ZRN_LayerTeamRound* carousel = open();
    ASSERT_NE(carousel, nullptr);
    ZRN_FormationNodeShow* first = carousel->getFigure(1);
    const float before = carousel->getFigure(4)->getAngle();
    // Outside the band: nothing turns.
    touchBegan(engine::Vec2(320, 700));
    touchMoved(engine::Vec2(420, 700));
    touchEnded(engine::Vec2(420, 700));
    EXPECT_FLOAT_EQ(carousel->getFigure(4)->getAngle(), before);
    EXPECT_FALSE(carousel->isSnapping());

    // 157 points turn every figure by 1.57 rad.
    touchBegan(engine::Vec2(100, 200));
    touchMoved(engine::Vec2(257, 200));
    // One point is 0.01 rad. The difference is taken modulo a full turn because the stored angle
    // may have wrapped during the drag.
    EXPECT_NEAR(std::remainder(carousel->getFigure(4)->getAngle() - before - 1.57, 2 * M_PI), 0.0, 1e-4);
    // Back to 0.2 rad past the front, then released.
    touchMoved(engine::Vec2(120, 200));
    EXPECT_NEAR(frontAngle(first), 0.2f, 1e-4);
    touchEnded(engine::Vec2(120, 200));
    ASSERT_TRUE(carousel->isSnapping());
    // A touch while snapping is refused.
    touchBegan(engine::Vec2(120, 200));
    touchMoved(engine::Vec2(220, 200));
    touchEnded(engine::Vec2(220, 200));

    // Snapping turns 1 rad per second: 0.2 - 0.15 leaves 0.05. A second full step would overshoot
    // by 0.1, so it is cut to what is left and ends the snap.
    carousel->update(0.15f);
    EXPECT_NEAR(frontAngle(first), 0.05f, 1e-4);
    EXPECT_TRUE(carousel->isSnapping());
    carousel->update(0.15f);
    EXPECT_FALSE(carousel->isSnapping());
    EXPECT_NEAR(frontAngle(first), 0.0f, 1e-5) << "the last frame turns exactly the remainder";
    EXPECT_EQ(first->getLocalZOrder(), 5);
}

TEST_F(TeamRound, AnEmptyFigureOpensThePickerAndTakesTheNewPartner)
{
    login();
    ZRN_LayerTeamRound* carousel = open();
    ASSERT_NE(carousel, nullptr);
    const uint8_t position = formation()->getUpablePos();
    // Zero means that no position is free, and then there would be nothing for the picker to fill.
    ASSERT_NE(position, 0);
    carousel->onSelect(4);
    ZRN_FormationLayerSelectPartner* picker = nullptr;
    // The picker is added to the running scene, not to the carousel, so it is searched for there.
    for (engine::Node* child : director()->getRunningScene()->getChildren())
        if (auto* found = dynamic_cast<ZRN_FormationLayerSelectPartner*>(child))
            picker = found;
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->getSourcePos(), position);
    ASSERT_EQ(sendAndWait([position] { ZRN_FunctionFormation::send_partner_standup(position, 880004); }, 10408), 1)
        << int(position);
    ASSERT_TRUE(pumpUntil([&] { return carousel->getFigure(4)->getData() != nullptr; }));
    EXPECT_EQ(carousel->getFigure(4)->getData(), formation()->getTeamMemberByPos(position)->getPartnerData());
    // One partner fills one seat: the newcomer takes stand index 4, and the next figure stays
    // empty.
    EXPECT_EQ(carousel->getFigure(5)->getData(), nullptr);
}
} // namespace
