#ifndef ZRN_FRAMEWORK_ZRN_FRAMEASSEMBLER_H
#define ZRN_FRAMEWORK_ZRN_FRAMEASSEMBLER_H

#include <cstddef>
#include <vector>

// Cuts whole frames out of a byte stream that arrives in pieces of any size. A frame comes
// out once, whole, when its last byte is in, however long it is. A length field below the
// five header bytes carries no message number and leaves the stream unusable: the assembler
// is then broken and yields nothing more. Used by the receive thread only.
class ZRN_FrameAssembler
{
public:
    ZRN_FrameAssembler();

    void append(const unsigned char* bytes, size_t n);
    // Moves the next whole frame (length field first) into frame; false when none is
    // complete yet or the stream is broken.
    bool nextFrame(std::vector<unsigned char>& frame);
    bool isBroken() const { return m_bBroken; }
    // Bytes held that do not yet form a whole frame.
    size_t getPending() const { return m_vBytes.size() - m_nStart; }

private:
    std::vector<unsigned char> m_vBytes;
    size_t m_nStart;
    bool m_bBroken;
};

#endif
