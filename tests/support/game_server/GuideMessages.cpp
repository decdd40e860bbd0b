/*
 * Keeps the last saved guide step per account behind one mutex and answers the guide's two
 * requests from it. The requests carry no account, so the step read or saved belongs to the
 * account last given to setPlaying.
 */
#include "GuideMessages.h"

#include "BodyReader.h"
#include "BodyWriter.h"
#include "GameServer.h"

namespace zrntest
{
void GuideProgress::setPlaying(uint32_t accid)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_playing = accid;
}

void GuideProgress::setSaved(uint32_t accid, uint16_t step)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_saved[accid] = step;
}

uint16_t GuideProgress::saved() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_saved.find(m_playing);
    return found == m_saved.end() ? 0 : found->second;
}

uint16_t GuideProgress::savedOf(uint32_t accid) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_saved.find(accid);
    return found == m_saved.end() ? 0 : found->second;
}

void GuideProgress::save(uint16_t step)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_saved[m_playing] = step;
}

namespace GuideMessages
{
GameFrame savedStep(uint16_t step)
{
    return BodyWriter().u16(step).frame(kSavedStepReply);
}

std::optional<uint16_t> readSaveStep(const GameFrame& frame)
{
    BodyReader reader(frame.body);
    const uint16_t step = reader.u16();
    // A different number, a missing byte or a trailing byte makes the request malformed, and it
    // then gets no reply.
    if (frame.number != kSaveStep || !reader.atEnd())
        return std::nullopt;
    return step;
}

void answerGuide(GameServer& server, GuideProgress& progress, std::function<void(uint16_t step)> saved)
{
    // Both handlers hold the progress by reference, so it must outlive their registration.
    server.reply(kSavedStep, [&progress](const GameFrame&) {
        return std::vector<GameFrame>{savedStep(progress.saved())};
    });
    server.reply(kSaveStep, [&progress, saved](const GameFrame& request) {
        const std::optional<uint16_t> step = readSaveStep(request);
        if (!step)
            return std::vector<GameFrame>{};
        // Saved first, with the lock released again, so the callback may read the new step without
        // deadlock.
        progress.save(*step);
        if (saved)
            saved(*step);
        return std::vector<GameFrame>{BodyWriter().frame(kSaveStepReply)};
    });
}
}
}
