/*
 * Runs the player record against a test game server, covering the requests it sends and the pushes
 * it receives. The request tests call the record and then inspect the frames that reached the
 * server. The push test sends frames the other way and pumps until a second listener has seen
 * them, which shows the order of delivery within the client. Network work takes time, so results
 * are awaited up to kDeadline or by pumping before they are compared.
 */
#include "BodyReader.h"
#include "BodyWriter.h"
#include "GameServer.h"
#include "RoleFixture.h"
#include "RoleMessages.h"

#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgDeliver.h"
#include "player/ZRN_RoleData.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

using zrntest::BodyReader;
using zrntest::BodyWriter;
using zrntest::GameFrame;
using zrntest::GameServer;
namespace Msg = zrntest::RoleMessages;

namespace
{
class RoleWire : public RoleFixture
{
protected:
    void SetUp() override
    {
        RoleFixture::SetUp();
        // Aims the client at the test server. The push test still waits for the connection itself
        // before it pushes.
        connectTo(server);
    }

    // Keeps the order of the server's frames, so a comparison also checks the order of sending.
    std::vector<uint16_t> numbersSent() const
    {
        std::vector<uint16_t> numbers;
        for (const GameFrame& frame : server.frames())
            numbers.push_back(frame.number);
        return numbers;
    }

    GameServer server;
};

TEST_F(RoleWire, LoadingAsksForTheRecordTheInvitesTheSettingsAndTheCoinValue)
{
    role()->onLoading();
    // The coin value is the last of the four requests, so once it has arrived the earlier ones are
    // there to be compared.
    ASSERT_TRUE(server.waitForFrames(Msg::kBuyCoinValue, 1, kDeadline));
    EXPECT_EQ(numbersSent(),
              (std::vector<uint16_t>{Msg::kRoleInfo, Msg::kInviteInfo, Msg::kRoleSetting, Msg::kBuyCoinValue}));
    for (const GameFrame& frame : server.frames())
        EXPECT_TRUE(frame.body.empty()) << frame.number;
}

TEST_F(RoleWire, StoreReceiptCarriesTheReceiptTwoOnesAndTheFlag)
{
    role()->send_appstore_receipt("receipt-data==", 3);
    const auto frame = server.waitForFrame(10190, kDeadline);
    ASSERT_TRUE(frame);
    BodyReader reader(frame->body);
    EXPECT_EQ(reader.str(), "receipt-data==");
    EXPECT_EQ(reader.u32(), 0u);
    // These two ones travel as texts with their own lengths, unlike the zero before them and the
    // flag after them, which are plain numbers.
    EXPECT_EQ(reader.str(), "1");
    EXPECT_EQ(reader.str(), "1");
    EXPECT_EQ(reader.u8(), 3);
    EXPECT_TRUE(reader.atEnd());
}

// A window that registers after the record, as the resource bars do, and reads the record in
// its hook.
class LaterReader : public ZRN_MsgDeliver
{
public:
    // Registers for exactly the numbers that have a reader, so the at() in the hook finds an entry
    // for each message delivered.
    explicit LaterReader(std::map<int, std::function<uint64_t()>> readers) : m_readers(std::move(readers))
    {
        for (const auto& entry : m_readers)
            msgRegister(entry.first);
    }

    // Ignores the buffer and asks the record at the moment of the call. If the record were updated
    // after this hook, an old value would stay in seen.
    void onMsgDeliver(int number, ZRN_MsgBuffer*) override { seen[number] = m_readers.at(number)(); }

    std::map<int, uint64_t> seen;

private:
    std::map<int, std::function<uint64_t()>> m_readers;
};

TEST_F(RoleWire, PushesReachTheRecordBeforeTheWindowsThatShowThem)
{
    // Creates the record before the bar, so that it registers first; the order checked below
    // depends on it.
    role();
    LaterReader bar({
        {10107, [] { return role()->getLevel(); }},
        {10108, [] { return role()->getExp(); }},
        {10109, [] { return role()->getCoin(); }},
        {10111, [] { return role()->getGold(); }},
        {10113, [] { return role()->getVipLevel(); }},
        {10114, [] { return role()->getEnergy(); }},
        {10158, [] { return role()->getHead(); }},
    });
    // A request brings the connection up, and the server needs one before it can push. It is also
    // the first coin value request, which is why the end of the test waits for two.
    role()->send_role_buy_coin_value();
    ASSERT_TRUE(server.waitForConnections(1, kDeadline));
    ASSERT_TRUE(server.waitForFrames(Msg::kBuyCoinValue, 1, kDeadline));

    const std::vector<GameFrame> pushes = {
        BodyWriter().u16(31).frame(10107),       BodyWriter().u64(88888).frame(10108),
        BodyWriter().u32(123456).frame(10109),   BodyWriter().u32(640).frame(10111),
        BodyWriter().u8(5).frame(10113),         BodyWriter().u16(77).u32(1).frame(10114),
        BodyWriter().u8(1).u32(1012).frame(10158),
    };
    for (const GameFrame& push : pushes)
        ASSERT_TRUE(server.push(push));
    // The seven pushes all have different numbers, so the map reaches their count only when each
    // has been delivered.
    ASSERT_TRUE(pumpUntil([&] { return bar.seen.size() == pushes.size(); }));
    EXPECT_EQ(bar.seen, (std::map<int, uint64_t>{{10107, 31}, {10108, 88888}, {10109, 123456}, {10111, 640},
                                                  {10113, 5}, {10114, 77}, {10158, 1012}}));

    // The level push asked for the coin value again.
    EXPECT_TRUE(server.waitForFrames(Msg::kBuyCoinValue, 2, kDeadline));
}
}
