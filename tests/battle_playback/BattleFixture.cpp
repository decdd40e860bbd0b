/*
 * Loads the battle timing data for each test and turns an encoded battle record into the client's
 * own object by sending it through the real message buffer.
 */
#include "BattleFixture.h"

#include "SamplePlayer.h"

#include "battle/ZRN_ActionData.h"
#include "battle/ZRN_BattleData.h"
#include "framework/net/ZRN_MsgBuffer.h"

void BattleFixture::SetUp()
{
    GameFixture::SetUp();
    ZRN_ActionData::getInstance()->load();
}

engine::RefPtr<ZRN_BattleData> BattleFixture::readRecord(const zrntest::Bytes& wire)
{
    // The record is wrapped in a complete frame because the buffer takes in whole received frames;
    // reading then starts behind the header.
    const zrntest::Bytes frame = zrntest::GameFrame{10207, 0, wire}.encode();
    ZRN_MsgBuffer buffer;
    EXPECT_TRUE(buffer.setReceivedFrame(frame.data(), frame.size()));
    buffer.setReadPosition(ZRN_MsgBuffer::kHeaderSize);
    // adopt takes over the reference made by new, so the caller ends up as the only owner.
    auto record = engine::RefPtr<ZRN_BattleData>::adopt(new ZRN_BattleData());
    record->readMsgBuffer(buffer);
    return record;
}

engine::RefPtr<ZRN_BattleData> BattleFixture::readRecord(const zrntest::BattleRecord& record)
{
    return readRecord(record.encode());
}

std::string BattleFixture::fixturePath(const std::string& name)
{
    return std::string(ZRN_TESTS_DIR) + "/battle_playback/fixtures/" + name;
}

zrntest::BattleRecord BattleFixture::sampleRecord(int waves, uint32_t seed)
{
    return zrntest::sampleBattle(zrntest::SamplePlayer::first(), zrntest::SamplePlayer::second(), waves, seed);
}
