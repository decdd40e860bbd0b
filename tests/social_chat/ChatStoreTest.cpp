/*
 * Feeds server frames to the chat store and checks what it keeps in memory, what it writes to the
 * player's cache file and what returns at the next login. Signing in comes first, since the role
 * id names the cache file; the offline reply then opens and reads that file, and later private
 * pushes rewrite it. The world channel is 1 and private chat is 2. New-message marks live in a
 * static map shared with the friend list, so logout has to clear them along with the store.
 */
#include "BodyWriter.h"
#include "ChatMessages.h"
#include "GameFixture.h"
#include "RoleMessages.h"
#include "SamplePlayer.h"

#include "base/LogCapture.h"
#include "framework/app/ZRN_DataCenter.h"
#include "framework/net/SocketHeartBit.h"
#include "framework/net/ZRN_ClientSocket.h"
#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/tables/ZRN_Singleton.h"
#include "platform/FileUtils.h"
#include "player/ZRN_RoleData.h"
#include "social/ZRN_ChatDataCenter.h"
#include "social/ZRN_ChatFriendDataSource.h"
#include "social/ZRN_DirtyWordsManager.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using zrntest::SampleChatMessage;
namespace Chat = zrntest::ChatMessages;

// The filter puts two asterisks in place of this two-character word. It is added and removed
// around each test because the word list is a singleton that outlives the fixture.
constexpr const char* kWord = "坏蛋";

class ChatStoreTest : public GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // The store takes the player's id and name from the role data: the id picks the cache
        // file, and both become the target of incoming offline messages.
        signIn(zrntest::SamplePlayer::first());
        ZRN_Singleton<ZRN_DirtyWordsManager>::getInstance()->addDirtyWords(kWord);
    }

    void TearDown() override
    {
        ZRN_Singleton<ZRN_DirtyWordsManager>::getInstance()->removeDirtyWords(kWord);
        GameFixture::TearDown();
    }

    void destroyExtraSingletons() override
    {
        // Messages and the open file object belong to this singleton, so it is destroyed between
        // tests to keep one test's history out of the next.
        ZRN_ChatDataCenter::destroyInstance();
        GameFixture::destroyExtraSingletons();
    }

    static void signIn(const zrntest::SamplePlayer& player)
    {
        deliver(ZRN_RoleData::getInstance(), zrntest::RoleMessages::roleInfo(player));
    }

    static ZRN_ChatDataCenter* store() { return ZRN_ChatDataCenter::getInstance(); }

    // A logout through the data centre, then a new store, as at the next login.
    static void relogin(const zrntest::SamplePlayer& player = zrntest::SamplePlayer::first())
    {
        ZRN_Singleton<ZRN_DataCenter>::getInstance()->destroyLoadingInstance();
        signIn(player);
    }

    // Valid for channels 1 to 3 as used here. For a channel such as 0 or 4 getChatListByType
    // returns null, and the loop would dereference it.
    static std::vector<std::string> texts(uint32_t channel)
    {
        std::vector<std::string> out;
        for (const ZRN_ChatData* record : store()->getChatListByType(channel)->data())
            out.push_back(record->getMessage());
        return out;
    }

    // A helper that returns a value cannot use ASSERT, so a refused path is recorded as a failure
    // and an empty string comes back. The 0 is the target id, which also becomes the file's name.
    static std::string cachePath(uint32_t roleId = zrntest::SamplePlayer::first().roleId)
    {
        std::string path;
        EXPECT_TRUE(ZRN_ChatMsgFile<ZRN_ChatData>::filePath(roleId, 0, path));
        return path;
    }

    static std::string cacheText() { return engine::FileUtils::getInstance()->getStringFromFile(cachePath()); }

    // The texts a fresh reader finds in the player's cache file.
    static std::vector<std::string> cachedTexts()
    {
        std::vector<std::string> out;
        // A separate file object parses what is on disk, so the result does not depend on what the
        // store holds in memory.
        ZRN_ChatMsgFile<ZRN_ChatData>* file = ZRN_ChatMsgFile<ZRN_ChatData>::create();
        EXPECT_TRUE(file->init(zrntest::SamplePlayer::first().roleId, 0));
        for (const ZRN_SaveMsgData* saved : file->getMsgList().data())
            out.push_back(static_cast<const ZRN_ChatData*>(saved)->getMessage());
        return out;
    }

    static SampleChatMessage message(const std::string& text, uint64_t time = 100, uint32_t sender = 200101)
    {
        // The order is sender name, text, sender id, time, the male flag 1 and the head 1005; the
        // tests below read these same values back from stored records.
        return {"云中客", text, sender, time, 1, 1005};
    }
};

TEST_F(ChatStoreTest, PushesAndListRepliesAreFilteredAndPushesMarked)
{
    // A world push: every occurrence of the word becomes "**"; mark 0 is set.
    deliver(store(), Chat::push(1, message(std::string(kWord) + "你" + kWord + kWord)));
    EXPECT_EQ(texts(1), (std::vector<std::string>{"**你****"}));
    // Key 0 stands for the world channel. Private messages are marked under the sender's role id
    // instead.
    EXPECT_TRUE(ZRN_ChatFriendDataSource::mapNewMsg[0]);

    // A list reply: the entries' own channel byte (7 here) is ignored, the text filtered like
    // a push, an empty sender or text named, the location kept empty.
    zrntest::BodyWriter list;
    // The reply opens with the channel the whole list belongs to, then the number of entries that
    // follow.
    list.u8(1).u16(2);
    Chat::writeEntry(list, 7, message(std::string("有") + kWord));
    Chat::writeEntry(list, 7, {"", "", 200102, 50, 0, 0});
    deliver(store(), list.frame(Chat::kRecentListReply));
    ASSERT_EQ(texts(1), (std::vector<std::string>{"**你****", "有**", "unknow message"}));
    // Index 0 still holds the earlier push; list entries are appended after it, so the first of
    // them is at 1.
    const ZRN_ChatData* taken = store()->getChatListByType(1)->at(1);
    EXPECT_EQ(taken->getChannelType(), 1u);
    EXPECT_EQ(taken->getRoleName(), "云中客");
    EXPECT_EQ(taken->getRoleID(), 200101u);
    EXPECT_EQ(taken->getTime(), 100u);
    EXPECT_EQ(taken->getHead(), 1005u);
    EXPECT_EQ(taken->getIsMale(), 1u);
    EXPECT_EQ(store()->getChatListByType(1)->at(2)->getRoleName(), "unknow role");

    // The third channel's list is stored; its pushes, and pushes of unknown channels, are not.
    deliver(store(), Chat::recentList(3, {message(std::string("三") + kWord)}));
    deliver(store(), Chat::push(3, message("推")));
    deliver(store(), Chat::push(9, message("九")));
    EXPECT_EQ(texts(3), (std::vector<std::string>{"三**"}));
    EXPECT_EQ(store()->getChatListByType(4), nullptr);
    EXPECT_EQ(store()->getChatListByType(0), nullptr);

    // The muted names: empty ones are skipped, the list grows.
    deliver(store(), Chat::gagList({"刷屏侠", ""}));
    deliver(store(), Chat::gagList({"路人"}));
    // The second reply adds to the first instead of replacing it, and the empty name leaves no
    // gap.
    EXPECT_EQ(store()->getGagList(), (std::vector<std::string>{"刷屏侠", "路人"}));
}

TEST_F(ChatStoreTest, AnEntryCutShortKeepsItsMissingFieldsAndIsStored)
{
    zrntest::BodyWriter full;
    Chat::writeEntry(full, 1, message("你好", 77, 200109));
    zrntest::GameFrame cut = full.frame(Chat::kPush);
    // Ends inside the u64 time: title kept, time and all after it at their initial values.
    cut.body.resize(1 + 2 + 9 + 2 + 6 + 1 + 4);
    deliver(store(), cut);
    ASSERT_EQ(store()->getChatListByType(1)->size(), 1u);
    const ZRN_ChatData* record = store()->getChatListByType(1)->at(0);
    EXPECT_EQ(record->getRoleName(), "云中客");
    EXPECT_EQ(record->getMessage(), "你好");
    EXPECT_EQ(record->getTime(), 0u);
    EXPECT_EQ(record->getRoleID(), 0u);
    EXPECT_EQ(record->getHead(), 0u);

    // In a list, a cut entry ends the list.
    zrntest::BodyWriter list;
    // The count promises three entries, but one is written and its last three bytes are then cut
    // off. The reader has to stop there and not invent the other two: one record from before plus
    // the cut one makes two.
    list.u8(1).u16(3);
    Chat::writeEntry(list, 1, message("一"));
    zrntest::GameFrame reply = list.frame(Chat::kRecentListReply);
    reply.body.resize(reply.body.size() - 3);
    deliver(store(), reply);
    EXPECT_EQ(texts(1).size(), 2u);
}

TEST_F(ChatStoreTest, EveryChannelKeepsTheFiftyNewestMessages)
{
    // Numbers w0 to w50 make 51 messages, one over the limit, so w0 drops out and w1 becomes the
    // oldest.
    for (int i = 0; i < 51; ++i)
        deliver(store(), Chat::push(1, message("w" + std::to_string(i))));
    // Pushes for channel 3 are not stored, so its limit is tested by inserting records directly.
    for (int i = 0; i < 51; ++i)
        store()->insertMessage(3, ZRN_ChatData::create());
    std::vector<SampleChatMessage> many;
    // Offline entries are trimmed by the same limit: p0 to p51 are 52 messages with rising times,
    // and the two oldest, p0 and p1, are gone.
    for (int i = 0; i < 52; ++i)
        many.push_back(message("p" + std::to_string(i), i));
    deliver(store(), Chat::offline(many));
    ASSERT_EQ(texts(1).size(), 50u);
    EXPECT_EQ(texts(1).front(), "w1");
    EXPECT_EQ(texts(1).back(), "w50");
    EXPECT_EQ(texts(3).size(), 50u);
    ASSERT_EQ(texts(2).size(), 50u);
    EXPECT_EQ(texts(2).front(), "p2");
}

TEST_F(ChatStoreTest, PrivateHistoryIsCachedAndComesBackSortedAtTheNextLogin)
{
    // First login: no cache yet; a push from a partner marks him and writes the file at once.
    deliver(store(), Chat::offline({message("离线一", 300, 200102)}));
    EXPECT_TRUE(ZRN_ChatFriendDataSource::mapNewMsg[200102]);
    // Offline messages alone do not create the file. The push that follows writes the whole
    // private list, including the offline entry that came before it.
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(cachePath()));
    deliver(store(), Chat::push(2, message(std::string("私") + kWord, 500, 200103)));
    EXPECT_TRUE(ZRN_ChatFriendDataSource::mapNewMsg[200103]);
    EXPECT_EQ(cachedTexts(), (std::vector<std::string>{"离线一", "私**"}));
    const std::string text = cacheText();
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u) << text;
    // Private chat is the owner's alone to read, as the saved login is.
    struct stat mode{};
    ASSERT_EQ(::stat(cachePath().c_str(), &mode), 0);
    EXPECT_EQ(mode.st_mode & 0777, 0600u);
    // The root element records whose file it is. On reading, that id is compared with the
    // signed-in role, as the damaged-cache test shows.
    EXPECT_NE(text.find("<Msgs m_nRoleID=\"700123\" m_nTargetID=\"0\" name=\"\">"), std::string::npos) << text;

    // The offline entry was addressed to the player.
    const ZRN_ChatData* offline = store()->getChatListByType(2)->at(0);
    EXPECT_EQ(offline->getTargetUID(), 700123u);
    EXPECT_EQ(offline->getRoleTarget(), "逍遥侠客");

    // Next login: the cached history and the new offline messages, sorted by time; every
    // field of a cached record comes back.
    relogin();
    deliver(store(), Chat::offline({message("离线二", 400, 200104), message("更早", 10, 200105)}));
    // The times are 10, 300, 400 and 500, so cached and new messages interleave; appending one
    // group to the other would give a different order.
    EXPECT_EQ(texts(2), (std::vector<std::string>{"更早", "离线一", "离线二", "私**"}));
    // The last entry by time is the private push of the first login, which now exists only because
    // the file was read.
    const ZRN_ChatData* cached = store()->getChatListByType(2)->at(3);
    EXPECT_EQ(cached->getChannelType(), 2u);
    EXPECT_EQ(cached->getRoleName(), "云中客");
    EXPECT_EQ(cached->getRoleID(), 200103u);
    EXPECT_EQ(cached->getTime(), 500u);
    EXPECT_EQ(cached->getHead(), 1005u);
    EXPECT_EQ(cached->getIsMale(), 1u);
    // Reading does not rewrite the file.
    EXPECT_EQ(cachedTexts(), (std::vector<std::string>{"离线一", "私**"}));

    // Another role never reads it.
    relogin(zrntest::SamplePlayer::second());
    // An empty offline reply is enough to make the store open its cache. The second role has a
    // path of its own, so the first role's messages stay out of the list.
    deliver(store(), Chat::offline({}));
    EXPECT_TRUE(texts(2).empty());
}

TEST_F(ChatStoreTest, ClearingEmptiesTheListAndRewritesTheFileWithoutMessages)
{
    // Before the offline reply there is no file object: only the list is emptied.
    deliver(store(), Chat::push(2, message("早")));
    store()->clearChatCache();
    EXPECT_TRUE(texts(2).empty());
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(cachePath()));

    deliver(store(), Chat::offline({message("一", 1)}));
    deliver(store(), Chat::push(2, message("二", 2)));
    ASSERT_EQ(cachedTexts().size(), 2u);
    store()->clearChatCache();
    EXPECT_TRUE(texts(2).empty());
    EXPECT_TRUE(cachedTexts().empty());
    const std::string text = cacheText();
    EXPECT_NE(text.find("<Msgs "), std::string::npos) << text;
    // The space after the tag name matters: it tells a message element from the root element,
    // whose name begins with the same letters.
    EXPECT_EQ(text.find("<Msg "), std::string::npos) << text;

    // The world channel is untouched.
    deliver(store(), Chat::push(1, message("世界")));
    store()->clearChatCache();
    EXPECT_EQ(texts(1), (std::vector<std::string>{"世界"}));
}

TEST_F(ChatStoreTest, ADamagedCacheIsRefusedKeptAsideAndTheNextWriteStartsAfresh)
{
    struct Case
    {
        const char* name;
        std::string text;
    };
    const std::string good = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Msgs m_nRoleID=\"700123\" m_nTargetID=\"0\" "
                             "name=\"\">\n    <Msg m_nTime=\"5\" m_strMessage=\"旧\" m_nChannelType=\"2\"/>\n</Msgs>\n";
    // Cutting 12 bytes removes the closing root tag, the end of the message element and the quote
    // of its last attribute, so the XML stops inside an attribute value. The binary case gives its
    // length of 11 explicitly, and the foreign file is sound XML that fails on the role id alone.
    const std::vector<Case> cases = {
        {"truncated", good.substr(0, good.size() - 12)},
        {"not xml", std::string("\x01\x02garbage<<", 11)},
        {"no Msgs root", "<Other/>"},
        {"another role's", "<Msgs m_nRoleID=\"700456\"><Msg m_strMessage=\"他的\"/></Msgs>"},
    };
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = cachePath();
    // The damaged file is planted before the store has written anything, so its directory has to
    // be made by hand.
    ASSERT_TRUE(files->createDirectory(path.substr(0, path.rfind('/'))));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new store is needed for each case, because the cache is read when the offline reply
        // reaches a fresh one.
        relogin();
        // The copy set aside by the previous case would otherwise still be there and could hide a
        // missing one.
        files->removeFile(path + ".bad");
        ASSERT_TRUE(files->writeStringToFile(c.text, path));
        engine::LogCapture log;
        deliver(store(), Chat::offline({message("离线", 9)}));
        EXPECT_EQ(texts(2), (std::vector<std::string>{"离线"}));
        EXPECT_EQ(log.count(engine::LogLevel::Error, "refused"), 1u);
        EXPECT_EQ(files->getStringFromFile(path + ".bad"), c.text);
        // The refused file has been moved, not copied. The next push can then write a new file
        // without losing the damaged text.
        EXPECT_FALSE(files->isFileExist(path));

        deliver(store(), Chat::push(2, message("新", 10)));
        EXPECT_EQ(cachedTexts(), (std::vector<std::string>{"离线", "新"}));
    }

    // The sound file is read.
    relogin();
    // The last case left a valid file with two messages here; it is overwritten so that the single
    // old message can only have come from this text.
    ASSERT_TRUE(files->writeStringToFile(good, path));
    deliver(store(), Chat::offline({}));
    EXPECT_EQ(texts(2), (std::vector<std::string>{"旧"}));
}

TEST_F(ChatStoreTest, TheCachePathIsMadeOfDigitsOnly)
{
    using File = ZRN_ChatMsgFile<ZRN_ChatData>;
    struct Case
    {
        const char* text;
        bool accepted;
    };
    for (const Case& c : std::vector<Case>{{"700123", true}, {"0", true}, {"", false}, {"../1", false},
                                           {"1/2", false}, {"-5", false}, {"12a", false}, {" 1", false},
                                           {"..", false}})
        EXPECT_EQ(File::isPathComponent(c.text), c.accepted) << c.text;

    std::string path;
    // The text "0" is a valid path component, yet role id 0 is refused, since it means that nobody
    // is signed in.
    EXPECT_FALSE(File::filePath(0, 0, path));
    // The largest 32-bit id must come out as ten digits, without turning negative or being cut.
    ASSERT_TRUE(File::filePath(4294967295u, 0, path));
    EXPECT_EQ(path, engine::FileUtils::getInstance()->getWritablePath() + "MsgCache/4294967295/0.cb");

    // A hostile role name changes nothing: the file is named by the id alone.
    zrntest::SamplePlayer player = zrntest::SamplePlayer::first();
    player.roleName = "../../escape";
    relogin(player);
    deliver(store(), Chat::offline({}));
    deliver(store(), Chat::push(2, message("你好")));
    EXPECT_EQ(cachedTexts(), (std::vector<std::string>{"你好"}));
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(engine::FileUtils::getInstance()->getWritablePath()
                                                               + "../escape"));
}

TEST_F(ChatStoreTest, ThePlayersOwnPrivateMessageIsStoredOnlyWhenTheServerSentIt)
{
    deliver(store(), Chat::offline({}));
    // Sending only remembers the text and the partner. The reply carries a single result byte, so
    // the stored record is built from what was remembered: 0 stores nothing, and the later 1 still
    // finds the text.
    store()->sendtalk_person(200102, "白衣少女", "在吗");
    deliver(store(), 12611, {0});
    EXPECT_TRUE(texts(2).empty());
    deliver(store(), 12611, {1});
    ASSERT_EQ(texts(2), (std::vector<std::string>{"在吗"}));
    const ZRN_ChatData* own = store()->getChatListByType(2)->at(0);
    EXPECT_EQ(own->getRoleID(), 700123u);
    EXPECT_EQ(own->getRoleName(), "逍遥侠客");
    // Sender and target are the reverse of an incoming message: the player is the sender and the
    // partner is the target.
    EXPECT_EQ(own->getTargetUID(), 200102u);
    EXPECT_EQ(own->getRoleTarget(), "白衣少女");
    EXPECT_EQ(cachedTexts(), (std::vector<std::string>{"在吗"}));
}
} // namespace

namespace
{
TEST_F(ChatStoreTest, MarksAndChatTimesLeaveWithTheLogout)
{
    deliver(store(), Chat::push(1, message("世界")));
    deliver(store(), Chat::push(2, message("私", 40, 200102)));
    // Set by hand, because this test is about clearing the map and not about how it gets filled.
    ZRN_ChatFriendDataSource::mapLastChatTime[200102] = 40;
    ASSERT_TRUE(ZRN_ChatFriendDataSource::mapNewMsg[0]);
    ASSERT_TRUE(ZRN_ChatFriendDataSource::mapNewMsg[200102]);

    // The data centre's logout alone: the next account starts without them.
    ZRN_Singleton<ZRN_DataCenter>::getInstance()->destroyLoadingInstance();
    EXPECT_TRUE(ZRN_ChatFriendDataSource::mapNewMsg.empty());
    EXPECT_TRUE(ZRN_ChatFriendDataSource::mapLastChatTime.empty());
}

TEST_F(ChatStoreTest, ControlCharactersNeverReachTheCacheAndCachedWordsAreFiltered)
{
    deliver(store(), Chat::offline({}));
    std::string hostile = "a";
    // The NUL is appended as a single character because a string literal would end at it. The
    // eight bytes of the finished text come out as the three letters abc.
    hostile += '\0';
    hostile += "b\x01\x1f\x7f\nc";
    SampleChatMessage bad = message(hostile, 5);
    bad.sender = std::string("名\x02字");
    deliver(store(), Chat::push(2, bad));
    // With the word off the list the push is stored and cached unfiltered. Putting it back before
    // the next login shows that texts read from the file pass through the filter too.
    ZRN_Singleton<ZRN_DirtyWordsManager>::getInstance()->removeDirtyWords(kWord);
    deliver(store(), Chat::push(2, message(std::string("旧") + kWord, 6)));
    ZRN_Singleton<ZRN_DirtyWordsManager>::getInstance()->addDirtyWords(kWord);

    // The file parses at the next login, its texts without the control characters, and a word
    // banned since it was written is replaced on the way in.
    relogin();
    engine::LogCapture log;
    deliver(store(), Chat::offline({}));
    EXPECT_EQ(log.count(engine::LogLevel::Error, "refused"), 0u);
    EXPECT_EQ(texts(2), (std::vector<std::string>{"abc", "旧**"}));
    EXPECT_EQ(store()->getChatListByType(2)->at(0)->getRoleName(), "名字");
}

TEST_F(ChatStoreTest, TheStoresOwnPauseAndWorldReader)
{
    auto setServerTime = [](uint32_t time) {
        // The store takes its time from the heartbeat, so delivering a heartbeat reply sets the
        // clock without any waiting.
        deliver(ZRN_ClientSocket::getInstance()->getHeartBit(),
                zrntest::BodyWriter().u32(time).frame(SocketHeartBit::kHeartReply));
    };
    setServerTime(1000);
    store()->readConfigData();
    EXPECT_EQ(store()->getTalkLimit(), 5u);
    EXPECT_TRUE(store()->talkCDFinished());

    // Builds a received reply as a reader finds it: a whole encoded frame with the read position
    // already moved past the header, so the next byte read is the result code.
    auto reply = [](uint8_t code) {
        const zrntest::Bytes wire = zrntest::GameFrame{12602, 0, {code}}.encode();
        auto buffer = std::make_unique<ZRN_MsgBuffer>();
        EXPECT_TRUE(buffer->setReceivedFrame(wire.data(), wire.size()));
        buffer->setReadPosition(ZRN_MsgBuffer::kHeaderSize);
        return buffer;
    };
    // A refused text is neither stored nor starts the pause. Code 1 stores the text passed in by
    // the caller, as the reply itself holds only the code.
    store()->recvtalk_world(reply(3).get(), "慢点");
    EXPECT_TRUE(texts(1).empty());
    store()->recvtalk_world(reply(1).get(), "大家好");
    ASSERT_EQ(texts(1), (std::vector<std::string>{"大家好"}));
    const ZRN_ChatData* own = store()->getChatListByType(1)->at(0);
    EXPECT_EQ(own->getRoleID(), zrntest::SamplePlayer::first().roleId);
    EXPECT_EQ(own->getTargetUID(), 0u);
    EXPECT_TRUE(own->getLocation().empty());
    EXPECT_EQ(own->getTime(), 1000u);
    EXPECT_FALSE(store()->talkCDFinished());
    // The pause runs from the accepted message at 1000 for the limit of 5 seconds, so it is over
    // at 1005 exactly.
    EXPECT_EQ(store()->getLeftCDTime(), 5);
    setServerTime(1005);
    EXPECT_TRUE(store()->talkCDFinished());
    EXPECT_EQ(store()->getLeftCDTime(), 0);
}
} // namespace
