#ifndef ZRN_TESTS_GAME_SERVER_GAMEFRAME_H
#define ZRN_TESTS_GAME_SERVER_GAMEFRAME_H

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zrntest
{
using Bytes = std::vector<uint8_t>;

// One frame as the stand-in game server sees it. Encoded on the wire as u16 BE total length
// (counting itself), u8 flag, u16 BE number, body. Written independently of the client's
// own buffer class, so a fault there cannot hide behind the same fault here.
struct GameFrame
{
    uint16_t number = 0;
    uint8_t flag = 0;
    Bytes body;

    // The wire bytes; an empty result when the frame would exceed 65,535 bytes.
    Bytes encode() const;
};

// Cuts frames out of a byte stream; a length below 5 marks the stream broken.
class GameFrameReader
{
public:
    void append(const uint8_t* bytes, size_t n);
    bool next(GameFrame& frame);
    bool isBroken() const { return m_broken; }

private:
    Bytes m_bytes;
    bool m_broken = false;
};
}

#endif
