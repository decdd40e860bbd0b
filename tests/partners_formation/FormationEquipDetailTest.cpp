#include "BodyReader.h"
#include "BodyWriter.h"
#include "FormationFixture.h"
#include "ItemMessages.h"
#include "PopUps.h"

#include "base/RefPtr.h"
#include "items/ZRN_ItemData.h"
#include "items/ZRN_ItemDataCenter.h"
#include "items/ZRN_ItemLayerDetailEntrance.h"
#include "items/ZRN_ItemLayerDetailMain.h"
#include "items/ZRN_ItemLayerExchangeEquip.h"
#include "items/ZRN_LayerEquipExchange.h"
#include "items/ZRN_ItemNodeDetailSuit.h"
#include "items/ZRN_LayerSuitDetail.h"
#include "items/ZRN_SuitEquipmentData.h"
#include "partners/ZRN_TeamPartner.h"
#include "scene/Director.h"
#include "scene/Scene.h"

#include <gtest/gtest.h>

namespace
{
namespace Msg = zrntest::ItemMessages;

// The equipment detail window of the first slot's partner (880001 wears 990001 at position 1
// and 990002 at position 3), as the formation opens it for a worn position.
class FormationEquipDetail : public FormationFixture
{
protected:
    void TearDown() override
    {
        engine::Director::getInstance()->getRunningScene()->removeAllChildren();
        FormationFixture::TearDown();
    }

    ZRN_ItemLayerDetailMain* open(int position)
    {
        auto* window = dynamic_cast<ZRN_ItemLayerDetailMain*>(
            ZRN_ItemLayerDetailEntrance::createEquipChangePanel(slot(1), position));
        if (window)
            engine::Director::getInstance()->getRunningScene()->addChild(window);
        return window;
    }
    static ZRN_ItemData* item(uint64_t uid) { return ZRN_ItemDataCenter::getInstance()->queryItemByUid(uid); }
};

TEST_F(FormationEquipDetail, OnlyWornPositionsOpenAPanelOverTheSixPositions)
{
    login();
    EXPECT_EQ(ZRN_ItemLayerDetailEntrance::createEquipChangePanel(slot(1), 2), nullptr) << "nothing worn there";
    EXPECT_EQ(ZRN_ItemLayerDetailEntrance::createEquipChangePanel(slot(1), 7), nullptr);
    EXPECT_EQ(ZRN_ItemLayerDetailEntrance::createEquipChangePanel(nullptr, 1), nullptr);
    ZRN_ItemLayerDetailMain* window = open(3);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getCurrentItem(), item(990002));
    EXPECT_EQ(window->getCurrentPage(), 2);
    EXPECT_EQ(window->getSlotIndex(), 2);
    EXPECT_TRUE(window->getOperatNode()->isVisible());
    EXPECT_TRUE(window->getLeftArrow()->isVisible());
    EXPECT_FALSE(window->getRightArrow()->isVisible());
}

// Against the stand-in server: 10609 carries the wearer and the position; success closes.
TEST_F(FormationEquipDetail, UnloadSendsTheWearerAndPositionAndClosesOnSuccess)
{
    login();
    engine::RefPtr<ZRN_ItemLayerDetailMain> window = open(3);
    ASSERT_NE(window, nullptr);
    window->onUnLoadClick(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_TRUE(PopUps::hasLoading());
    const auto request = server.waitForFrame(Msg::kEquipDown, kDeadline);
    ASSERT_TRUE(request);
    zrntest::BodyReader body(request->body);
    EXPECT_EQ(body.u64(), 880001u);
    EXPECT_EQ(body.u8(), 3);
    EXPECT_TRUE(body.atEnd());
    ASSERT_TRUE(pumpUntil([&] { return window->getParent() == nullptr; }));
    EXPECT_FALSE(PopUps::hasLoading());
    EXPECT_EQ(item(990002)->getTargetPartnerID(), 0u);

    // A refusal keeps the window.
    ZRN_ItemLayerDetailMain* kept = open(1);
    ASSERT_NE(kept, nullptr);
    deliver(kept, ZRN_ItemLayerDetailMain::kUnloadReply, zrntest::BodyWriter().u8(0).bytes());
    EXPECT_NE(kept->getParent(), nullptr);
}

// The exchange lists only free pieces of the position's type; a wear closes both windows.
TEST_F(FormationEquipDetail, ExchangeWearsAFreePieceAndClosesBothWindows)
{
    login();
    engine::RefPtr<ZRN_ItemLayerDetailMain> window = open(1);
    ASSERT_NE(window, nullptr);
    window->onEquipExchangeClicked(nullptr, engine::ControlEvent::TouchUpInside);
    auto* popup = findOfType<ZRN_ItemLayerExchangeEquip>(window.get());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_nEquipPos, 1);
    EXPECT_EQ(popup->m_nTargetPartnerUid, 880001u);
    auto* list = findOfType<ZRN_LayerEquipExchange>(popup);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getCount(), 1) << "990011 is the only free piece of type 1";

    list->onEquipExchange(item(990011));
    const auto request = server.waitForFrame(Msg::kEquipUp, kDeadline);
    ASSERT_TRUE(request);
    zrntest::BodyReader body(request->body);
    EXPECT_EQ(body.u64(), 880001u);
    EXPECT_EQ(body.u8(), 1);
    EXPECT_EQ(body.u64(), 990011u);
    EXPECT_EQ(body.u64(), 0u);
    EXPECT_TRUE(body.atEnd());
    ASSERT_TRUE(pumpUntil([&] { return window->getParent() == nullptr; }));
    EXPECT_EQ(item(990011)->getTargetPartnerID(), 880001u);

    // Refusals show their texts and keep the windows (990001 is free now).
    ZRN_ItemLayerDetailMain* kept = open(1);
    ASSERT_NE(kept, nullptr);
    kept->onEquipExchangeClicked(nullptr, engine::ControlEvent::TouchUpInside);
    auto* keptList = findOfType<ZRN_LayerEquipExchange>(kept);
    ASSERT_NE(keptList, nullptr);
    deliver(keptList, Msg::kEquipUpReply, zrntest::BodyWriter().u8(7).bytes());
    EXPECT_EQ(PopUps::floatingMessages().back(), "该伙伴未出战");
    deliver(keptList, Msg::kEquipUpReply, zrntest::BodyWriter().u8(6).bytes());
    EXPECT_NE(findOfType<ZRN_ItemLayerExchangeEquip>(kept), nullptr);
}

} // namespace

namespace
{
// Worn by a team member, a suit piece counts the member's worn parts of its suit.
TEST_F(FormationEquipDetail, AWornSuitPieceCountsItsWearersParts)
{
    login();
    ASSERT_TRUE(ZRN_SuitEquipmentData::getInstance()->load());
    // 880001 wears 青霜剑 and 玄铁甲, two of the suit's three parts.
    auto* before = findOfType<ZRN_ItemNodeDetailSuit>(open(1));
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->getWornParts(), 2u);
    ASSERT_EQ(sendAndWait([] { ZRN_ItemDataCenter::getInstance()->send_item_up_equip(880001, 6, 990014, 0); }, 10612), 1);
    ZRN_ItemLayerDetailMain* window = open(6);
    ASSERT_NE(window, nullptr);
    auto* suit = findOfType<ZRN_ItemNodeDetailSuit>(window);
    ASSERT_NE(suit, nullptr);
    EXPECT_EQ(suit->getWornParts(), 3u) << "with 护心符 all three parts are worn";
    ZRN_SuitEquipmentData::destroyInstance();
}
} // namespace

namespace
{
// The suit layer keyed by a worn piece knows what its wearer wears; keyed by a template it
// knows nothing worn; pieces and templates without a suit give no layer.
TEST_F(FormationEquipDetail, TheSuitLayerOfAWornPieceAsksItsWearersParts)
{
    login();
    // 880001 wears 青霜剑 (102) and 玄铁甲 (104); 护心符 (107) is in the bag.
    engine::RefPtr<ZRN_LayerSuitDetail> worn(ZRN_LayerSuitDetail::create(990001));
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->getSuitId(), 1);
    EXPECT_EQ(worn->getTid(), 0);
    EXPECT_EQ(worn->getContentSize(), engine::Size(520, 50));
    EXPECT_TRUE(worn->itemHasActivated(104));
    EXPECT_FALSE(worn->itemHasActivated(107));

    engine::RefPtr<ZRN_LayerSuitDetail> kind(ZRN_LayerSuitDetail::createByTid(104));
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->getUid(), 0u);
    EXPECT_FALSE(kind->itemHasActivated(104));
    EXPECT_FALSE(kind->setUid(990013)) << "a piece without a suit";
    EXPECT_EQ(kind->getTid(), 104) << "a refused key changes nothing";

    EXPECT_EQ(ZRN_LayerSuitDetail::create(990013), nullptr);
    EXPECT_EQ(ZRN_LayerSuitDetail::create(424242), nullptr);
    EXPECT_EQ(ZRN_LayerSuitDetail::createByTid(106), nullptr);
    EXPECT_EQ(ZRN_LayerSuitDetail::createByTid(4242), nullptr);

    // Children stack from the bottom in child order.
    engine::Node* low = engine::Node::create();
    low->setContentSize(engine::Size(520, 50));
    engine::Node* high = engine::Node::create();
    high->setContentSize(engine::Size(400, 110));
    kind->addChild(low);
    kind->addChild(high);
    kind->adjustGuid();
    EXPECT_EQ(low->getPosition(), engine::Vec2(260, 25));
    EXPECT_EQ(high->getPosition(), engine::Vec2(200, 105));
    EXPECT_EQ(kind->getContentSize(), engine::Size(520, 160));
}
} // namespace
