#ifndef ZRN_TESTS_GAME_SESSION_MSGRECORDER_H
#define ZRN_TESTS_GAME_SESSION_MSGRECORDER_H

#include "framework/net/ZRN_MsgBuffer.h"
#include "framework/net/ZRN_MsgDeliver.h"

#include <cstdint>
#include <vector>

// A receiver that keeps the body of every message it gets, from the read position on.
class MsgRecorder : public ZRN_MsgDeliver
{
public:
    struct Got
    {
        int number;
        std::vector<uint8_t> body;
    };

    void onMsgDeliver(int number, ZRN_MsgBuffer* body) override
    {
        std::vector<uint8_t> rest(body->getRemaining());
        body->read(rest.data(), rest.size());
        got.push_back({number, rest});
    }

    size_t countOf(int number) const
    {
        size_t n = 0;
        for (const Got& g : got)
            n += g.number == number ? 1 : 0;
        return n;
    }

    std::vector<Got> got;
};

#endif
