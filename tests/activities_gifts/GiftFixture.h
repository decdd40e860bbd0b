#pragma once

#include "ActivityFixture.h"
#include "GiftMessages.h"
#include "RoleMessages.h"
#include "SamplePlayer.h"
#include "activities/ZRN_FunctionGift.h"
#include "activities/ZRN_FunctionLoginReward.h"
#include "activities/ZRN_FunctionSign.h"
#include "framework/net/SocketHeartBit.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "player/ZRN_RoleData.h"
#include "ui/Label.h"
#include "ui/TableView.h"

#include <atomic>
#include <string>

namespace gifttest
{
using namespace activitytest;
namespace Gifts = zrntest::GiftMessages;

// The activity fixture with the player's level and VIP level and the server clock set, and
// the stand-in's gifts answering on the fixture's frozen clock (its opening is the sign-in
// month's day 1). Coins paid out are counted.
class GiftFixture : public ActivityFixture
{
protected:
    void SetUp() override
    {
        ActivityFixture::SetUp();
        gifts = std::make_shared<Gifts::State>();
        zrntest::GainSinks sinks;
        sinks.coin = [this](uint32_t coins) {
            m_coins += coins;
            return std::vector<GameFrame>{};
        };
        Gifts::answerGifts(m_server, clock, kOpening, [this] { return gifts; },
                           {[this] { return m_level.load(); }, [this] { return m_vip.load(); }}, sinks);
        setRole(23, 3);
        setServerTime(clock->now());
    }

    void setRole(uint16_t level, uint8_t vip)
    {
        m_level = level;
        m_vip = vip;
        zrntest::SamplePlayer player = zrntest::SamplePlayer::first();
        player.level = level;
        player.vipLevel = vip;
        deliver(ZRN_RoleData::getInstance(), zrntest::RoleMessages::roleInfo(player));
    }
    static void setServerTime(uint32_t time)
    {
        deliver(ZRN_ClientSocket::getInstance()->getHeartBit(),
                BodyWriter().u32(time).frame(SocketHeartBit::kHeartReply));
    }

    static ZRN_FunctionGift* gift()
    {
        return dynamic_cast<ZRN_FunctionGift*>(
            ZRN_FunctionManager::getInstance()->queryFunctionByType(ZRN_FunctionGift::kFunctionType));
    }
    static ZRN_FunctionSign* sign()
    {
        return dynamic_cast<ZRN_FunctionSign*>(
            ZRN_FunctionManager::getInstance()->queryFunctionByType(ZRN_FunctionSign::kFunctionType));
    }
    static ZRN_FunctionLoginReward* login()
    {
        return dynamic_cast<ZRN_FunctionLoginReward*>(
            ZRN_FunctionManager::getInstance()->queryFunctionByType(ZRN_FunctionLoginReward::kFunctionType));
    }

    // The pane of the activity as the centre opens it, with the activity listed alone.
    template <class Pane>
    Pane* openPane(uint16_t activityId)
    {
        pushList({activityId});
        int id = activityId;
        ZRN_ActivityLayerMainNew* window = openCentre(&id);
        return window ? findOfType<Pane>(window->getPaneHolder()) : nullptr;
    }

    // Every label text under the node.
    static void texts(engine::Node* node, std::vector<std::string>& out)
    {
        if (!node)
            return;
        if (auto* label = dynamic_cast<engine::Label*>(node))
            out.push_back(label->getString());
        for (engine::Node* child : node->getChildren())
            texts(child, out);
    }
    static bool showsText(engine::Node* node, const std::string& text)
    {
        std::vector<std::string> all;
        texts(node, all);
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    // The row of the top of a table's view: offset y = view height - content height + index x row.
    static float offsetOfRow(engine::TableView* table, int index, float rowHeight)
    {
        return std::min(0.f, table->getViewSize().height - table->getContentSize().height + index * rowHeight);
    }

    std::shared_ptr<Gifts::State> gifts;
    std::atomic<uint32_t> m_coins{0};
    std::atomic<uint16_t> m_level{23};
    std::atomic<uint8_t> m_vip{3};
};
} // namespace gifttest
