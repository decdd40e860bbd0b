/*
 * Checks the reset popup by setting its texts, costs and callbacks and then reading its nodes back
 * by name. The fixture puts a fresh popup on the scene for each test and keeps a reference to it,
 * so the popup can still be asked for its parent after a button has closed it. The tests cover the
 * two panels, the layout of the price line and the closing by either button.
 */
#include "WindowFixture.h"

#include "adventure/ZRN_SupplentmentLayerReset.h"
#include "base/RefPtr.h"
#include "sprites/Sprite.h"
#include "ui/ControlButton.h"
#include "ui/Label.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Node;

namespace
{
class ResetPopup : public WindowFixture
{
protected:
    // Turns the test layouts off, because the node names, positions and icon scale checked here
    // belong to the popup's own layout.
    bool useTestLayouts() const override { return false; }

    void SetUp() override
    {
        WindowFixture::SetUp();
        m_popup = ZRN_SupplentmentLayerReset::create();
        ASSERT_TRUE(m_popup);
        scene()->addChild(m_popup.get());
    }

    // The popup may have closed itself during the test, so it is removed only while it still has a
    // parent. It is let go before the base fixture takes the scene down.
    void TearDown() override
    {
        if (m_popup && m_popup->getParent())
            m_popup->removeFromParent();
        m_popup = nullptr;
        WindowFixture::TearDown();
    }

    // Depth-first search that includes the root. The first match wins, so a name used twice gives
    // the earlier node.
    static Node* find(Node* root, const std::string& name)
    {
        if (root->getName() == name)
            return root;
        for (Node* child : root->getChildren())
            if (Node* found = find(child, name))
                return found;
        return nullptr;
    }
    // Null both for a missing name and for a node of another type.
    template <class T> T* node(const std::string& name) const
    {
        return dynamic_cast<T*>(find(m_popup.get(), name));
    }
    // A missing label gives a marker text, so the comparison fails with a readable message and an
    // empty label stays distinguishable.
    std::string text(const std::string& name) const
    {
        auto* label = node<engine::Label>(name);
        return label ? label->getString() : "<missing>";
    }
    // The node must exist. The sum is the right edge for a node positioned by its left side, and
    // it takes the content width as already scaled.
    float right(const std::string& name) const
    {
        Node* n = find(m_popup.get(), name);
        return n->getPositionX() + n->getContentSize().width;
    }

    engine::RefPtr<ZRN_SupplentmentLayerReset> m_popup;
};

// The line is laid out left to right: prefix, icon, cost. With the icon hidden, the cost moves up
// to the prefix's right edge and leaves no gap.
TEST_F(ResetPopup, PriceLineFollowsThePrefixWithOrWithoutTheIcon)
{
    m_popup->setCanResetData("副本重置", "重置需要花费", false, "20", 2);
    EXPECT_EQ("副本重置", text("title"));
    EXPECT_TRUE(node<Node>("can_reset")->isVisible());
    EXPECT_FALSE(node<Node>("disable_reset")->isVisible());
    EXPECT_EQ("重置需要花费", text("des1"));
    EXPECT_EQ("20", text("des2"));
    EXPECT_EQ("2", text("left"));
    auto* icon = node<engine::Sprite>("icon");
    ASSERT_TRUE(icon);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_FLOAT_EQ(right("des1"), icon->getPositionX());
    EXPECT_FLOAT_EQ(right("icon"), node<Node>("des2")->getPositionX());

    m_popup->setCanResetData("武当历练重置", "您选择了重置武当历练，是否继续？", true, "", 1);
    EXPECT_FALSE(icon->isVisible());
    EXPECT_EQ("", text("des2"));
    EXPECT_FLOAT_EQ(right("des1"), node<Node>("des2")->getPositionX());
}

// The price line is placed by content width, so the icon's content size must include its scale, or
// the cost would start at the wrong place.
TEST_F(ResetPopup, IconWidthIsItsDisplayedWidth)
{
    auto* icon = node<engine::Sprite>("icon");
    ASSERT_TRUE(icon);
    // At a scale of 1 both widths would be equal anyway and the check below would prove nothing.
    ASSERT_NE(1.f, icon->getScaleX());
    EXPECT_FLOAT_EQ(icon->getTextureRect().size.width * icon->getScaleX(), icon->getContentSize().width);
}

TEST_F(ResetPopup, NoResetLeftShowsOnlyTheDisabledPanel)
{
    // Costs given earlier do not bring the price panel back.
    m_popup->setCanResetData("副本重置", "重置需要花费", false, "20", 0);
    EXPECT_FALSE(node<Node>("can_reset")->isVisible());
    EXPECT_TRUE(node<Node>("disable_reset")->isVisible());

    // Brings the price panel up with three resets left, so the next call really has to switch
    // panels.
    m_popup->setCanResetData("副本重置", "重置需要花费", false, "20", 3);
    m_popup->setDisableReset("副本重置", 0);
    EXPECT_FALSE(node<Node>("can_reset")->isVisible());
    EXPECT_TRUE(node<Node>("disable_reset")->isVisible());
    EXPECT_EQ("副本重置", text("title"));
}

TEST_F(ResetPopup, EachButtonRunsItsCallbackWithThePopupThenCloses)
{
    struct Case
    {
        bool sure;
    };
    for (const Case c : {Case{true}, Case{false}})
    {
        SCOPED_TRACE(c.sure ? "sure" : "cancel");
        // The first pass closed the popup, so the second one needs a new popup on the scene.
        if (!m_popup->getParent())
        {
            m_popup = ZRN_SupplentmentLayerReset::create();
            scene()->addChild(m_popup.get());
        }
        std::vector<std::string> calls;
        engine::Ref* seen = nullptr;
        m_popup->setSureCallback([&](engine::Ref* popup) { calls.push_back("sure"); seen = popup; }, "重置");
        m_popup->setCancelCallback([&](engine::Ref* popup) { calls.push_back("cancel"); seen = popup; }, "提升VIP");
        auto* sure = node<engine::ControlButton>("sure");
        auto* cancel = node<engine::ControlButton>("cancel");
        // The title must be set for all four states, otherwise the text would change while the
        // button is pressed or disabled.
        for (engine::ControlState state : {engine::ControlState::Normal, engine::ControlState::Highlighted,
                                           engine::ControlState::Disabled, engine::ControlState::Selected})
        {
            EXPECT_EQ("重置", sure->getTitleForState(state));
            EXPECT_EQ("提升VIP", cancel->getTitleForState(state));
        }
        ZRN_SupplentmentLayerReset* popup = m_popup.get();
        // The caller may drop its own reference inside the callback.
        if (c.sure)
            popup->onSureClicked(nullptr, engine::ControlEvent::TouchUpInside);
        else
            popup->onCancelClicked(nullptr, engine::ControlEvent::TouchUpInside);
        // Compares the whole list, so a callback run twice or the other button's callback fails
        // too.
        EXPECT_EQ(std::vector<std::string>{c.sure ? "sure" : "cancel"}, calls);
        EXPECT_EQ(popup, seen);
        EXPECT_EQ(nullptr, m_popup->getParent());
    }
}

TEST_F(ResetPopup, ButtonsWithoutCallbacksStillClose)
{
    m_popup->onSureClicked(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(nullptr, m_popup->getParent());
}
} // namespace
