#pragma once

#include <cstdint>
#include <functional>

class ZRN_MsgBuffer;

// Reads the fields of a record from a message, giving 0 for every field the message lacks.
// The first field that is missing moves the read position to the end of the buffer, so
// nothing after a cut is read out of place, and marks the reading incomplete.
class ZRN_MsgFieldReader
{
public:
    explicit ZRN_MsgFieldReader(ZRN_MsgBuffer& buffer);

    uint8_t u8();
    uint16_t u16();
    uint32_t u32();
    void skip(uint32_t n);

    // A u16 count, then the elements: readElement is called once per element, and the list
    // stops at the first element that fails to read. An element cut short is kept (its missing
    // fields are 0); an element with no bytes left is not read. The number of elements read.
    uint16_t readList(const std::function<void()>& readElement);

    // False once a field was missing.
    bool isComplete() const { return m_bComplete; }
    ZRN_MsgBuffer& getBuffer() { return m_buffer; }

private:
    void cut();

    ZRN_MsgBuffer& m_buffer;
    bool m_bComplete;
};
