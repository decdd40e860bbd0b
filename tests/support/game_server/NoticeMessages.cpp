/*
 * Builds the notice reply from a list of ids and a list of full notices, and reads the id out of a
 * request.
 */
#include "NoticeMessages.h"

#include "BodyReader.h"
#include "BodyWriter.h"
#include "GameServer.h"

namespace zrntest
{
namespace NoticeMessages
{
GameFrame notice(uint8_t picture, const std::vector<uint32_t>& ids, const std::vector<SampleNotice>& notices)
{
    BodyWriter body;
    body.u8(picture).u16(static_cast<uint16_t>(ids.size()));
    for (uint32_t id : ids)
        body.u32(id);
    body.u16(static_cast<uint16_t>(notices.size()));
    for (const SampleNotice& n : notices)
        body.u32(n.id).str(n.title).str(n.text);
    // The three empty counts are still written, because the welfare list is part of the format.
    body.u16(0).u16(0).u16(0);
    return body.frame(kNoticeReply);
}

GameFrame notice(const SamplePlayer& player)
{
    std::vector<uint32_t> ids;
    for (const SampleNotice& n : player.notices)
        ids.push_back(n.id);
    return notice(player.noticePicture, ids, player.notices);
}

std::optional<uint32_t> readNoticeRequest(const GameFrame& frame)
{
    // A short body, extra bytes or another message number all give no value.
    BodyReader reader(frame.body);
    const uint32_t known = reader.u32();
    if (frame.number != kNotice || !reader.atEnd())
        return std::nullopt;
    return known;
}

void answerNotice(GameServer& server, const SamplePlayer& player)
{
    // Built once, here: later changes to the player do not reach the reply, and the id in the
    // request does not filter it.
    server.reply(kNotice, {notice(player)});
}
}
}
