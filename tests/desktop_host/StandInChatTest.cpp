#include "BodyReader.h"
#include "BodyWriter.h"
#include "ChatMessages.h"
#include "StandInClient.h"
#include "StandInServices.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{
namespace Chat = zrntest::ChatMessages;
using zrntest::BodyReader;
using zrntest::BodyWriter;

// Holds the fields the tests compare; readEntry() reads past the rest.
struct Entry
{
    uint8_t channel = 0;
    std::string sender;
    std::string text;
    uint32_t senderId = 0;
};

// One message entry of 12603 or a list.
Entry readEntry(BodyReader& in)
{
    Entry entry;
    entry.channel = in.u8();
    entry.sender = in.str();
    entry.text = in.str();
    // Values that are not kept must still be read, with their exact widths and in this order:
    // entries in a list follow one another directly, so a skipped read would shift the sender id
    // and the entries after it.
    in.u8();
    in.u64();
    entry.senderId = in.u32();
    in.u8();
    in.str();
    in.u8();
    in.u32();
    return entry;
}

// With withChannel set, one byte before the count is skipped, as in the recent list; the offline
// list starts with the count. A missing reply gives an empty vector, the same as an empty list.
std::vector<Entry> readList(const std::optional<zrntest::GameFrame>& frame, bool withChannel)
{
    std::vector<Entry> out;
    if (!frame)
        return out;
    BodyReader in(frame->body);
    if (withChannel)
        in.u8();
    // The ok() check ends the loop when the body is shorter than its count claims.
    for (uint16_t n = in.u16(); n > 0 && in.ok(); --n)
        out.push_back(readEntry(in));
    return out;
}

// Adds chat and role requests to the signed-in client. roleId() gives 0 and the list calls give an
// empty vector when no reply comes, so tests assert on the results they rely on.
class ChatClient : public StandInClient
{
public:
    using StandInClient::StandInClient;

    // The role's id from its record (10101 answers 10102 with the id first).
    uint32_t roleId()
    {
        const std::optional<zrntest::GameFrame> record = ask(BodyWriter().frame(10101), 10102);
        return record ? BodyReader(record->body).u32() : 0;
    }
    // Joins the chat as every login does; the messages that waited.
    std::vector<Entry> join() { return readList(ask(BodyWriter().frame(Chat::kOffline), Chat::kOfflineReply), false); }
    std::vector<Entry> worldList()
    {
        return readList(ask(BodyWriter().u8(1).frame(Chat::kRecentList), Chat::kRecentListReply), true);
    }
    int world(const std::string& text)
    {
        return first(ask(BodyWriter().u8(1).str(text).frame(Chat::kTalkWorld), Chat::kTalkWorldReply));
    }
    int whisper(uint32_t to, const std::string& text)
    {
        return first(ask(BodyWriter().u32(to).str(text).frame(Chat::kTalkPerson), Chat::kTalkPersonReply));
    }
    int createRole(const std::string& name) { return first(ask(BodyWriter().str(name).u8(1).frame(10003), 10004)); }
    // The next push of a message.
    std::optional<Entry> heard()
    {
        // A push carries a single entry with no count before it, so it is decoded directly and not
        // through readList().
        const std::optional<zrntest::GameFrame> frame = answer(Chat::kPush);
        if (!frame)
            return std::nullopt;
        BodyReader in(frame->body);
        return readEntry(in);
    }
};

TEST(StandInChat, WorldAndPrivateMessagesGoBetweenTheSignedInPlayers)
{
    StandInServices services;
    // A fresh guest has no role yet, so the test creates one before asking for its id.
    const zrntest::StandInAccount guest = services.accountService()->book().addGuest();
    ChatClient newcomer(services, guest.name);
    ASSERT_TRUE(newcomer.signedIn());
    ASSERT_EQ(newcomer.createRole("新来的侠客"), 1);
    const uint32_t newcomerId = newcomer.roleId();
    ChatClient sample(services, StandInServices::kSampleAccount);
    ASSERT_TRUE(sample.signedIn());
    const uint32_t sampleId = sample.roleId();
    ASSERT_NE(newcomerId, sampleId) << "each role its own id";

    // Joined: the sample finds what waited for it; the newcomer nothing.
    ASSERT_FALSE(sample.join().empty());
    EXPECT_TRUE(sample.join().empty()) << "handed out once";
    EXPECT_TRUE(newcomer.join().empty());

    // A world message reaches both, the sender after its reply.
    ASSERT_EQ(sample.world("大家好"), 1);
    // Taking the sender's own copy here also clears the way for the private message, which is the
    // next push the sample reads.
    const std::optional<Entry> own = sample.heard();
    ASSERT_TRUE(own) << "the sender hears its own";
    EXPECT_EQ(own->text, "大家好");
    const std::optional<Entry> heard = newcomer.heard();
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->channel, 1u);
    EXPECT_EQ(heard->text, "大家好");
    EXPECT_EQ(heard->senderId, sampleId);
    EXPECT_EQ(newcomer.worldList().back().text, "大家好") << "kept in the history";

    // A private message reaches the addressee alone.
    ASSERT_EQ(newcomer.whisper(sampleId, "你好"), 1);
    const std::optional<Entry> whispered = sample.heard();
    ASSERT_TRUE(whispered);
    // Private messages carry channel 2, where the world message above carried 1.
    EXPECT_EQ(whispered->channel, 2u);
    EXPECT_EQ(whispered->sender, "新来的侠客");
    EXPECT_EQ(whispered->senderId, newcomerId);

    // Empty and over-long texts are refused and relayed to no one.
    EXPECT_EQ(sample.world(""), 4);
    // One byte past the limit, since 'a' takes a single byte. World talk refuses both bad texts
    // with 4, while a whisper refuses an empty one with 3.
    EXPECT_EQ(sample.world(std::string(Chat::kMaxText + 1, 'a')), 4);
    EXPECT_EQ(sample.whisper(newcomerId, ""), 3);
}

TEST(StandInChat, APrivateMessageWaitsForAPlayerSignedOut)
{
    StandInServices services;
    const zrntest::StandInAccount guest = services.accountService()->book().addGuest();
    // Kept outside the block because the id is needed as the address after the newcomer's client
    // is destroyed.
    uint32_t newcomerId = 0;
    {
        ChatClient newcomer(services, guest.name);
        ASSERT_TRUE(newcomer.signedIn());
        ASSERT_EQ(newcomer.createRole("远行客"), 1);
        newcomerId = newcomer.roleId();
        // Collects whatever waited before the player leaves, so that the single message found on
        // return can be the whisper.
        newcomer.join();
    }
    ChatClient sample(services, StandInServices::kSampleAccount);
    ASSERT_TRUE(sample.signedIn());
    sample.join();
    // The newcomer's connection has closed, or closes soon: either way the message waits.
    ASSERT_EQ(sample.whisper(newcomerId, "回来了吗"), 1);

    // Signs in with the same account and creates no role: the one made earlier lives on in the
    // services, and the message was addressed to its id.
    ChatClient back(services, guest.name);
    ASSERT_TRUE(back.signedIn());
    const std::vector<Entry> waited = back.join();
    ASSERT_EQ(waited.size(), 1u);
    EXPECT_EQ(waited[0].text, "回来了吗");
    EXPECT_EQ(waited[0].sender, "逍遥侠客");
    EXPECT_TRUE(back.join().empty());
}
} // namespace
