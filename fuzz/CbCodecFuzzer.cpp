// The ".cb" table files: decoding any bytes, and encoding text so that it decodes back.
#include "FuzzSupport.h"

#include "framework/tables/ZRN_CbCodec.h"
#include "framework/tables/ZRN_XmlFile.h"

#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The input reaches the decoder unfiltered, so it must cope with any bytes, an empty input
    // included.
    const std::string decoded = ZRN_CbCodec::decode(data, size);
    zrnfuzz::check(decoded.size() <= size, "decoding never grows the text");
    zrnfuzz::check(ZRN_XmlFile::decrypt_stream_cache(data, size) == decoded, "both decoders agree");

    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string encoded;
    // The encoder may refuse a text; there is then no encoded form to compare, and the round trip
    // is skipped.
    if (ZRN_CbCodec::encode(text, encoded))
    {
        const std::string back = ZRN_CbCodec::decode(reinterpret_cast<const unsigned char*>(encoded.data()),
                                                     encoded.size());
        zrnfuzz::check(back == text, "encoded text decodes to itself");
        // The stream encoder must accept whatever the buffer encoder accepted and give identical
        // bytes, so either one's output can stand for the other's.
        std::istringstream in(text);
        std::ostringstream out;
        zrnfuzz::check(ZRN_XmlFile::encrypt_stream(in, out) && out.str() == encoded, "both encoders agree");
    }
    return 0;
}
