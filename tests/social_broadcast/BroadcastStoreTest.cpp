/*
 * Checks how a broadcast travels through the store: a frame or typed list is read into a parameter
 * object, its placeholders are filled and coloured, and the result waits in a bounded queue until
 * it is popped. Some tests build the parameter object directly to reach the parsing and the
 * template filling; the others deliver whole frames and read the queue back through popDisplay.
 * The store is a shared singleton, so cases that run in a loop must leave its queue empty for the
 * next one.
 */
#include "BodyWriter.h"
#include "BroadcastFixture.h"
#include "BroadcastMessages.h"

#include "framework/net/ZRN_MsgBuffer.h"
#include "items/ZRN_ItemView.h"
#include "partners/ZRN_PartnerView.h"
#include "framework/windows/ZRN_IconDecorationData.h"
#include "framework/windows/ZRN_RichText.h"
#include "social/NSChatText.h"
#include "items/ZRN_ItemTemplateData.h"
#include "partners/ZRN_PartnerTemplateData.h"
#include "social/ZRN_SystemRemoteMsg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using zrntest::BodyWriter;
namespace Broadcast = zrntest::BroadcastMessages;

namespace
{
// The one-byte tags written before a plain value in a typed list. Partner and item views are led
// by a 16-bit number instead.
constexpr uint8_t kU8 = 241, kU16 = 242, kU32 = 243, kU64 = 244, kBool = 245, kStr = 246;

// Markup has the form {rrggbb|text}. Here ff6300 is red 255, green 99, blue 0, the colour the
// parsed runs are compared with further down.
std::string orange(const std::string& text)
{
    return "{ff6300|" + text + "}";
}
std::string green(const std::string& text)
{
    return "{00ff00|" + text + "}";
}
// The colour is looked up by star rather than written out, so the expected text follows the
// decoration data.
std::string inStarColour(const std::string& text, uint8_t star)
{
    std::string out;
    ZRN_RichElementText::convert2RichText(text, ZRN_IconDecorationData::getColorByStar(star), out);
    return out;
}

// The bytes as a received body, read from their start.
void bodyOf(const BodyWriter& body, ZRN_MsgBuffer& buffer)
{
    // The body is wrapped in a frame because the buffer takes whole received frames; the header
    // with it is skipped again below, so the frame number plays no part.
    const zrntest::Bytes wire = body.frame(1).encode();
    ASSERT_TRUE(buffer.setReceivedFrame(wire.data(), wire.size()));
    buffer.setReadPosition(ZRN_MsgBuffer::kHeaderSize);
}

// A broadcast with the template and the typed list written by `list`.
engine::RefPtr<ZRN_SystemRemoteMsgParam> paramOf(const std::string& text, const BodyWriter& list)
{
    engine::RefPtr<ZRN_SystemRemoteMsgParam> param(ZRN_SystemRemoteMsgParam::create());
    param->setTemplateString(text);
    ZRN_MsgBuffer buffer;
    bodyOf(list, buffer);
    // The result is left unchecked on purpose: an empty list makes the read return false, and the
    // cases without parameters still need the object.
    param->readMsgBuffer(buffer);
    return param;
}

// Writes the 16-bit count first, then a tag and a text for each entry: {"甲", "乙"} becomes 2, 246,
// 甲, 246, 乙.
BodyWriter strings(const std::vector<std::string>& texts)
{
    BodyWriter list;
    list.u16(static_cast<uint16_t>(texts.size()));
    for (const std::string& text : texts)
        list.u8(kStr).str(text);
    return list;
}

using BroadcastStore = BroadcastFixture;

TEST_F(BroadcastStore, TemplatesTakeTheirParametersInOrderWhateverTheirNumber)
{
    struct Case
    {
        const char* name;
        std::string text;
        std::vector<std::string> params;
        std::string shown; // "<nothing to show>" when there is none
    };
    // Parameters are used up from left to right, and the letter only picks the colour: r is
    // orange, s is green, others stay plain. Parameter text is escaped, so its braces and bar come
    // out full-width. With one parameter, "[r]和[s]和[x]!" gives 甲 to [r] and nothing to the other
    // two, leaving 甲和和!. With no parameters the template is not parsed at all, so its [r] stays
    // visible.
    const std::vector<Case> cases = {
        {"orange, a word, green", "[r]胜了[s]", {"甲", "乙"}, orange("甲") + "胜了" + green("乙")},
        {"any other letter inserts as it stands", "[p]到了", {"{ff0000|剑}"}, "｛ff0000｜剑｝到了"},
        {"fewer parameters: the rest of the placeholders show nothing", "[r]和[s]和[x]!", {"甲"},
         orange("甲") + "和和!"},
        {"more parameters: the rest are not shown", "[r]来了", {"甲", "乙", "丙"}, orange("甲") + "来了"},
        {"a [ that opens no placeholder is dropped", "a[b[r", {"甲"}, "abr"},
        {"two [ before a placeholder", "[[r]", {"甲"}, orange("甲")},
        {"no parameters: the template as it stands", "纯文本[r]", {}, "纯文本[r]"},
        {"an empty template has nothing to show", "", {"甲"}, "<nothing to show>"},
        {"nor has an empty template without parameters", "", {}, "<nothing to show>"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string shown;
        const bool any = paramOf(c.text, strings(c.params))->getDisplayString(shown);
        // A false return is mapped to the marker text, so one comparison covers both the result
        // and the string.
        EXPECT_EQ(any ? shown : "<nothing to show>", c.shown);
    }
}

TEST_F(BroadcastStore, TypedParametersGiveTheirTextsAndFailedOnesAddNothing)
{
    const ZRN_PartnerTemplate* partner = ZRN_PartnerTemplateData::getInstance()->getPartnerTemplate(1003);
    const ZRN_ItemTemplate* item = ZRN_ItemTemplateData::getInstance()->getItemTemplate(1101);
    ASSERT_NE(partner, nullptr);
    ASSERT_NE(item, nullptr);
    BodyWriter list;
    // Twelve entries give ten texts: partner 9999 and the record 0x3039 count towards the twelve
    // but add nothing. The fields of the failed partner must still be consumed, or the entries
    // after it would be read from the wrong place. The 32-bit value is shown as signed, so
    // 0xFFFFFFFF becomes -1.
    list.u16(12)
        .u8(kU8).u8(7)
        .u8(kU16).u16(300)
        .u8(kU32).u32(0xFFFFFFFF)
        .u8(kU64).u64(1234567890123ULL)
        .u8(kBool).u8(1)
        .u8(kBool).u8(0)
        .u8(kStr).str("名")
        .u16(10418).u16(2).u16(10).u16(1003) // a partner view
        .u16(10418).u16(0).u16(1).u16(9999)  // a partner without a template: nothing
        .u16(0x3039)                         // a record nobody knows: nothing more is read
        .u16(10616).u16(1101).u8(1).u8(0).u16(1) // an item view
        .u8(kU8).u8(9);
    // The template is empty because only the parsed parameters are looked at.
    const engine::RefPtr<ZRN_SystemRemoteMsgParam> param = paramOf("", list);
    std::string partnerText;
    std::string itemText;
    {
        ZRN_MsgBuffer view;
        // The same fields as in the list, without the leading 10418, read by the view itself to
        // get the text the list must produce.
        bodyOf(BodyWriter().u16(2).u16(10).u16(1003), view);
        ZRN_PartnerView partnerView;
        ASSERT_TRUE(partnerView.readMsgBuffer(view));
        ASSERT_NE(partnerView.getNameRichString(partnerText), 0);
    }
    {
        ZRN_MsgBuffer view;
        bodyOf(BodyWriter().u16(1101).u8(1).u8(0).u16(1), view);
        ZRN_ItemView itemView;
        itemView.readMsgBuffer(view);
        ASSERT_NE(itemView.getNameRichString(itemText), 0);
    }
    // The expected texts come from the views, so they are first tied to the template names;
    // otherwise a wrong name on both sides would still match.
    EXPECT_NE(partnerText.find(partner->getPartnerName(0)), std::string::npos);
    EXPECT_NE(itemText.find(item->getName()), std::string::npos);
    const std::vector<std::string> expected = {"7", "300", "-1", "1234567890123", "是", "否", "名",
                                               partnerText, itemText, "9"};
    EXPECT_EQ(param->getParams(), expected);

    // A list of no parameters is a failure and adds nothing.
    ZRN_MsgBuffer empty;
    // Only the count is written, and it is zero.
    bodyOf(BodyWriter().u16(0), empty);
    engine::RefPtr<ZRN_SystemRemoteMsgParam> none(ZRN_SystemRemoteMsgParam::create());
    EXPECT_FALSE(none->readMsgBuffer(empty));
    EXPECT_TRUE(none->getParams().empty());
}

TEST_F(BroadcastStore, EachPushBecomesItsText)
{
    ZRN_SystemRemoteMsg* store = ZRN_SystemRemoteMsg::getInstance();
    const ZRN_PartnerTemplate* partner = ZRN_PartnerTemplateData::getInstance()->getPartnerTemplate(1002);
    const ZRN_ItemTemplate* item = ZRN_ItemTemplateData::getInstance()->getItemTemplate(1101);
    ASSERT_NE(partner, nullptr);
    ASSERT_NE(item, nullptr);
    struct Case
    {
        const char* name;
        zrntest::GameFrame push;
        std::string shown;
    };
    // A free text keeps its own markup, while names put into a template are escaped and coloured.
    // A missing key or partner template still takes a place in the queue and only fails when its
    // text is asked for. In the rare drop the count joins the item name inside one coloured run,
    // as in " x2".
    const std::vector<Case> cases = {
        {"a free text", Broadcast::freeText("{ffe4a0|快讯}开服"), "{ffe4a0|快讯}开服"},
        {"a numbered text", Broadcast::templateText(Broadcast::kGatheringKey),
         store->getTemplate(Broadcast::kGatheringKey)},
        {"a numbered text whose key is missing is queued with nothing to show", Broadcast::templateText(999),
         "<nothing to show>"},
        {"a string in orange, the word, 7 in green",
         BodyWriter().u16(Broadcast::kRankTakenKey).u16(2).u8(kStr).str("甲").u8(kU8).u8(7).frame(10308),
         orange("甲") + "在竞技场中连战连胜,登上了第" + green("7") + "名!"},
        {"a partner promoted", Broadcast::partnerPromoted("甲", 2, 20, 1002),
         "恭喜" + orange("甲") + "成功进阶,获得:" + inStarColour(partner->getPartnerName(0), partner->getStar())},
        {"a promoted partner without a template is queued with nothing to show",
         Broadcast::partnerPromoted("甲", 2, 20, 9999), "<nothing to show>"},
        {"an equipment refined", Broadcast::equipmentRefined("乙", 1101, 5, 1),
         "恭喜" + orange("乙") + "精炼装备成功,获得:" + inStarColour(item->getName(), item->getItemStar())},
        {"a rare drop", Broadcast::rareDrop("丙", 1101, 2, 100101, 101),
         "恭喜 " + orange("丙") + ", 在副本 " + green("武当山脚-山门") + " 中,幸运的获得了 " +
             inStarColour(item->getName() + " x2", item->getItemStar()) + " !"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        deliver(store, c.push);
        // Exactly one entry must be waiting, since popDisplay then empties the queue for the next
        // case.
        ASSERT_EQ(store->getQueueSize(), 1u);
        EXPECT_EQ(popDisplay(), c.shown);
    }
}

TEST_F(BroadcastStore, RareDropsOfUnknownPlacesOrItemsAreNotQueued)
{
    ZRN_SystemRemoteMsg* store = ZRN_SystemRemoteMsg::getInstance();
    // Each push changes one argument of a drop that is otherwise accepted: two spoil the place,
    // two the item. The last item number is 65536 + 1101 = 66637, which would pass as the known
    // item 1101 if it were cut to 16 bits.
    for (const zrntest::GameFrame& push :
         {Broadcast::rareDrop("丙", 1101, 1, 100999, 101), Broadcast::rareDrop("丙", 1101, 1, 100101, 999),
          Broadcast::rareDrop("丙", 9999, 1, 100101, 101), Broadcast::rareDrop("丙", 0x10000 + 1101, 1, 100101, 101)})
        deliver(store, push);
    EXPECT_EQ(store->getQueueSize(), 0u);
}

// Names are the players' own text: whatever they hold, they show as typed and colour nothing.
TEST_F(BroadcastStore, HostileNamesShowAsTypedAndOpenNoColourRun)
{
    ZRN_SystemRemoteMsg* store = ZRN_SystemRemoteMsg::getInstance();
    // In turn: a brace that would open a green run, one that would close the orange run early, a
    // complete red run, and a very long name ending in an open brace.
    const std::vector<std::string> names = {"{00ff00|假", "}尾", "a|b{ff0000|红}", std::string(3000, 'x') + "{"};
    for (const std::string& name : names)
    {
        // Only the long name is shortened in the trace; the others take at most 15 bytes in UTF-8.
        SCOPED_TRACE(name.substr(0, 20));
        for (const zrntest::GameFrame& push :
             {Broadcast::partnerPromoted(name, 1, 1, 1002), Broadcast::rareDrop(name, 1101, 1, 100101, 101),
              Broadcast::rankTaken(name, 1)})
        {
            deliver(store, push);
            const std::string shown = popDisplay();
            ZRN_RichText* text = ZRN_RichText::create();
            // The text goes through the label's own parser, so the checks see the runs that result
            // and not just the markup string.
            text->setRichText(shown);
            // The name is one run in orange, its braces full-width.
            std::string escaped = NSChatText::escapeMarkup(name);
            bool found = false;
            for (engine::RichElement* element : text->getElements())
            {
                auto* run = dynamic_cast<engine::RichElementText*>(element);
                ASSERT_NE(run, nullptr);
                // Equality, not a search: a name split over several runs would not be found.
                if (run->getText() == escaped)
                {
                    found = true;
                    EXPECT_EQ(run->getColor(), engine::Color3B(255, 99, 0));
                }
                // Red could only come from the ff0000 inside the third name, had it been taken as
                // markup.
                EXPECT_NE(run->getColor(), engine::Color3B(255, 0, 0));
            }
            EXPECT_TRUE(found) << shown;
        }
    }
}

TEST_F(BroadcastStore, TheQueueHoldsFiftyAndIgnoresPushesBeyond)
{
    ZRN_SystemRemoteMsg* store = ZRN_SystemRemoteMsg::getInstance();
    EXPECT_EQ(store->getCapacity(), 50u);
    // Fills places 0 to 48; the push after the loop takes the fiftieth and last one.
    for (int i = 0; i < 49; ++i)
        deliver(store, Broadcast::freeText("第" + std::to_string(i) + "条"));
    deliver(store, Broadcast::freeText("第49条"));
    EXPECT_EQ(store->getQueueSize(), 50u);
    deliver(store, Broadcast::freeText("多余"));
    EXPECT_EQ(store->getQueueSize(), 50u);
    engine::RefPtr<ZRN_SystemRemoteMsgParam> extra(ZRN_SystemRemoteMsgParam::create());
    extra->setTemplateString("也多余");
    // The limit also holds for a direct pushBack, which reports the refusal by returning false.
    EXPECT_FALSE(store->pushBack(extra.get()));
    // The oldest first; what came beyond the fifty is nowhere.
    EXPECT_EQ(popDisplay(), "第0条");
    // Drops entries 1 to 48, so the next pop must give number 49 and the one after it must find
    // the queue empty.
    for (int i = 1; i < 49; ++i)
        popDisplay();
    EXPECT_EQ(popDisplay(), "第49条");
    EXPECT_EQ(popDisplay(), "<none>");
}

TEST_F(BroadcastStore, TheTableLoadsTheShippedTemplatesAndDestroyKeepsTheQueue)
{
    ZRN_SystemRemoteMsg* store = ZRN_SystemRemoteMsg::getInstance();
    EXPECT_EQ(store->getTemplate(Broadcast::kPartnerRecruitedKey), "恭喜[r]招募到了伙伴[p],如虎添翼!");
    deliver(store, Broadcast::freeText("留着"));
    // Clears the templates but keeps the instance and its queue, unlike the destroyInstance used
    // at teardown.
    store->destroy();
    // A key without a template gives an empty string.
    EXPECT_EQ(store->getTemplate(Broadcast::kPartnerRecruitedKey), "");
    EXPECT_EQ(store->getQueueSize(), 1u);
    EXPECT_TRUE(store->load());
    // The broadcast queued before destroy still has its text after the reload.
    EXPECT_EQ(popDisplay(), "留着");
}
} // namespace
