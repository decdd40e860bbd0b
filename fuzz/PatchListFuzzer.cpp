// The patch list of an update answer.
#include "FuzzSupport.h"

#include "account/ZRN_UpdatePatchList.h"

#include <string>

// The zone between a kept patch and a dropped one is decided in parse; the checks below look only
// at what it returned, so a text that yields no patches passes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    zrnfuzz::startEngine();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const ZRN_UpdatePatchList::Patches patches = ZRN_UpdatePatchList::parse(text);
    for (const auto& patch : patches)
    {
        zrnfuzz::check(patch != nullptr, "every patch kept is one");
        zrnfuzz::check(!patch->getUpdateUrl().empty(), "a kept patch has an address");
        // An empty digest passes as absent, while a present one needs 64 characters, the length of
        // a SHA-256 in hex: 63 or 65 fails.
        zrnfuzz::check(patch->getSha256().empty() || patch->getSha256().size() == 64, "a digest is whole");
    }
    return 0;
}
