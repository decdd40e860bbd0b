#pragma once

#include <cstdint>
#include <functional>
#include <string>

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

    // Into a field that already holds a value: the field keeps it when the message lacks the
    // bytes (the reading is cut as above). True when the field was read.
    bool into(uint8_t& field);
    bool into(uint16_t& field);
    bool into(uint32_t& field);
    bool into(uint64_t& field);
    // A u16 count and that many bytes; a count of 0 reads as the empty text.
    bool into(std::string& field);

    // A u16 count, then the elements: readElement is called once per element, and the list
    // stops at the first element that fails to read. An element cut short is kept (its missing
    // fields are 0); an element with no bytes left is not read. The number of elements read.
    uint16_t readList(const std::function<void()>& readElement);

    // False once a field was missing.
    bool isComplete() const { return m_bComplete; }
    ZRN_MsgBuffer& getBuffer() { return m_buffer; }

private:
    // Cuts the reading when a read failed; returns what it was given.
    bool kept(bool read);
    void cut();

    ZRN_MsgBuffer& m_buffer;
    bool m_bComplete;
};
