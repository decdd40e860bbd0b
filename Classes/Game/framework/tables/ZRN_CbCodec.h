#pragma once

#include <cstddef>
#include <string>

// The byte transform of the ".cb" table files. Each byte is transformed on its own: its two
// 4-bit halves exchange places and each half is combined with a fixed 4-bit mask. A ".cb" file
// is the transformed text followed by the transformed end marker. This only keeps the tables
// from being read at a glance; it protects nothing.
class ZRN_CbCodec
{
public:
    // The plain byte that ends the text; UTF-8 text never holds it.
    static constexpr unsigned char kEndMarker = 0xFF;

    static unsigned char encodeByte(unsigned char plain);
    static unsigned char decodeByte(unsigned char scrambled);

    // The text up to the first byte that decodes to the end marker, or all of it when none does.
    static std::string decode(const unsigned char* bytes, size_t size);

    // The scrambled form of the text, end marker included. False, leaving `out` untouched, when
    // the text holds the end marker's value (it would cut the text when read back).
    static bool encode(const std::string& text, std::string& out);
};
