#ifndef ZRN_TESTS_GAME_SERVER_GUIDEMESSAGES_H
#define ZRN_TESTS_GAME_SERVER_GUIDEMESSAGES_H

#include "GameFrame.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>

namespace zrntest
{
class GameServer;

// The guide's progress by account: the step number each account saved last, 0 for an account
// that never saved. The account signed in on the current connection is the one asked for and
// saved. Thread-safe: the server thread and the test use it alike.
class GuideProgress
{
public:
    void setPlaying(uint32_t accid);
    void setSaved(uint32_t accid, uint16_t step);
    // The saved step of the playing account.
    uint16_t saved() const;
    uint16_t savedOf(uint32_t accid) const;
    void save(uint16_t step);

private:
    mutable std::mutex m_mutex;
    uint32_t m_playing = 0;
    std::map<uint32_t, uint16_t> m_saved;
};

// The guide's messages: 10153 (empty) asks for the saved step, answered by 10154 (u16 step);
// 10155 (u16 step) saves it, answered by 10156 (empty).
namespace GuideMessages
{
constexpr uint16_t kSavedStep = 10153;
constexpr uint16_t kSavedStepReply = 10154;
constexpr uint16_t kSaveStep = 10155;
constexpr uint16_t kSaveStepReply = 10156;

GameFrame savedStep(uint16_t step);
// The step of a 10155; none when the body is not exactly one u16.
std::optional<uint16_t> readSaveStep(const GameFrame& frame);

// Every 10153 gets the playing account's saved step; every well-formed 10155 is saved for it
// and then told to `saved` (on the server's thread) when one is given.
void answerGuide(GameServer& server, GuideProgress& progress, std::function<void(uint16_t step)> saved = {});
}
}

#endif
