#include "BodyWriter.h"
#include "BroadcastFixture.h"
#include "BroadcastMessages.h"

#include "framework/windows/NSGameHelper.h"
#include "framework/windows/ZRN_RichText.h"
#include "items/ZRN_ItemView.h"
#include "partners/ZRN_PartnerView.h"
#include "social/ZRN_LayerSystemMsg.h"
#include "social/ZRN_SystemRemoteMsg.h"
#include "ui/Label.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Broadcast = zrntest::BroadcastMessages;

namespace
{
template <class T> T* findIn(engine::Node* root)
{
    if (T* found = dynamic_cast<T*>(root))
        return found;
    for (engine::Node* child : root->getChildren())
        if (T* found = findIn<T>(child))
            return found;
    return nullptr;
}

// The plain text of a rich-text label, its runs joined.
std::string shownText(const ZRN_RichText* label)
{
    std::string text;
    for (engine::RichElement* element : label->getElements())
        if (auto* run = dynamic_cast<engine::RichElementText*>(element))
            text += run->getText();
    return text;
}

class BroadcastBanner : public BroadcastFixture
{
protected:
    void SetUp() override
    {
        BroadcastFixture::SetUp();
        m_pBanner = findIn<ZRN_LayerSystemMsg>(m_pScene);
        ASSERT_NE(m_pBanner, nullptr);
        ASSERT_NE(m_pBanner->getRunningArea(), nullptr);
    }

    // The text running now; empty when none runs.
    std::string running() const
    {
        const ZRN_RichText* label = nullptr;
        for (engine::Node* child : m_pBanner->getRunningArea()->getChildren())
            if (auto* text = dynamic_cast<ZRN_RichText*>(child))
                label = text;
        return label ? shownText(label) : std::string();
    }

    // Runs frames until a text other than `current` runs, collecting each text seen.
    bool waitForNext(std::vector<std::string>& seen)
    {
        const std::string current = running();
        if (!waitUntil([&] { return running() != current; }))
            return false;
        seen.push_back(running());
        return true;
    }

    ZRN_LayerSystemMsg* m_pBanner = nullptr;
};

TEST_F(BroadcastBanner, PushesWhileATextRunsFollowItInArrivalOrder)
{
    // The band shows only while a text runs: idle, nothing darkens the windows under it.
    ASSERT_NE(m_pBanner->getBar(), nullptr);
    EXPECT_FALSE(m_pBanner->isScrolling());
    EXPECT_FALSE(m_pBanner->getBar()->isVisible());
    ASSERT_TRUE(push(Broadcast::freeText("第一条"), [this] { return running() == "第一条"; }));
    EXPECT_TRUE(m_pBanner->isScrolling());
    EXPECT_TRUE(m_pBanner->getBar()->isVisible());
    // Both arrive while the first runs and wait in the store's queue.
    ASSERT_TRUE(push(Broadcast::freeText("第二条"), [] { return ZRN_SystemRemoteMsg::getInstance()->getQueueSize() == 1; }));
    ASSERT_TRUE(push(Broadcast::freeText("第三条"), [] { return ZRN_SystemRemoteMsg::getInstance()->getQueueSize() == 2; }));
    EXPECT_EQ(running(), "第一条");

    std::vector<std::string> seen;
    ASSERT_TRUE(waitForNext(seen));
    ASSERT_TRUE(waitForNext(seen));
    EXPECT_EQ(seen, (std::vector<std::string>{"第二条", "第三条"}));
    // The last one runs out and the bar falls idle with its area empty.
    ASSERT_TRUE(waitUntil([this] { return !m_pBanner->isScrolling(); }));
    EXPECT_EQ(m_pBanner->getRunningArea()->getChildrenCount(), 0u);
    EXPECT_FALSE(m_pBanner->getBar()->isVisible());
}

TEST_F(BroadcastBanner, ABroadcastWithNothingToShowGivesWayToTheNextAtOnce)
{
    ZRN_SystemRemoteMsg* store = ZRN_SystemRemoteMsg::getInstance();
    // Queued without the bar hearing of them: an unknown key, then a text.
    deliver(store, Broadcast::templateText(999));
    deliver(store, Broadcast::freeText("下一条"));
    ASSERT_EQ(store->getQueueSize(), 2u);
    m_pBanner->onMsgScrollOver(nullptr);
    EXPECT_EQ(running(), "下一条");
    EXPECT_EQ(store->getQueueSize(), 0u);

    // Nothing left but one without a text: it is dropped and nothing runs.
    ASSERT_TRUE(waitUntil([this] { return !m_pBanner->isScrolling(); }));
    deliver(store, Broadcast::templateText(999));
    m_pBanner->onMsgScrollOver(nullptr);
    EXPECT_FALSE(m_pBanner->isScrolling());
    EXPECT_EQ(store->getQueueSize(), 0u);
    EXPECT_EQ(m_pBanner->getRunningArea()->getChildrenCount(), 0u);
}

// A text runs for its width / 30 seconds, from right of the area to left of it.
TEST_F(BroadcastBanner, ATextRunsForItsWidthOverThirtySeconds)
{
    for (const char* text : {"短", "一条很长很长的广播,从右向左跑过整条横幅"})
    {
        SCOPED_TRACE(text);
        engine::RefPtr<ZRN_SystemRemoteMsgParam> param(ZRN_SystemRemoteMsgParam::create());
        param->setTemplateString(text);
        ASSERT_TRUE(m_pBanner->scrollMsg(param.get()));
        ASSERT_EQ(m_pBanner->getRunningArea()->getChildrenCount(), 1u);
        auto* label = dynamic_cast<ZRN_RichText*>(m_pBanner->getRunningArea()->getChildren().at(0));
        ASSERT_NE(label, nullptr);
        const float width = label->getRealSize().width;
        ASSERT_GT(width, 0.f);
        EXPECT_FLOAT_EQ(label->getPositionX(), m_pBanner->getRunningWidth() + width);
        const float seconds = width / ZRN_LayerSystemMsg::kSpeed;
        runFor(seconds - 0.1f);
        EXPECT_EQ(label->getParent(), m_pBanner->getRunningArea());
        EXPECT_GT(label->getPositionX(), -width);
        runFor(0.2f);
        EXPECT_EQ(m_pBanner->getRunningArea()->getChildrenCount(), 0u);
        EXPECT_FALSE(m_pBanner->isScrolling());
    }
}
} // namespace

namespace
{
TEST_F(BroadcastBanner, LabelsOfNamesTakeTheBarsFontAndTheirStarsColour)
{
    // The style sample's font size, taken when the bar started.
    engine::Label* plain = ZRN_LayerSystemMsg::createLabelWithString("广播");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getString(), "广播");
    EXPECT_FLOAT_EQ(plain->getSystemFontSize(), ZRN_LayerSystemMsg::m_fFontSize);

    ZRN_PartnerView partner;
    partner.setTypeID(1002);
    std::string name;
    const uint8_t star = partner.getNameString(name);
    ASSERT_NE(star, 0);
    engine::Label* named = ZRN_LayerSystemMsg::createLabelWithPetView(partner);
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->getString(), name);
    engine::Label* expected = ZRN_LayerSystemMsg::createLabelWithString(name);
    NSGameHelper::setLabelColor(expected, NSGameHelper::LABEL_COLOR_DEEPBG_ITEM, star);
    EXPECT_EQ(named->getTextColor(), expected->getTextColor());

    partner.setTypeID(9999);
    EXPECT_EQ(ZRN_LayerSystemMsg::createLabelWithPetView(partner), nullptr);
    EXPECT_EQ(ZRN_LayerSystemMsg::createLabelWithItemView(ZRN_ItemView()), nullptr);
}
} // namespace
