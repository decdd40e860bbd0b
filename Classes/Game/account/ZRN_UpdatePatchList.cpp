/*
 * Turns the patch list text of an update answer into patch records, in the order of the lines.
 * parse cuts the text into lines and skips blank ones; parseLine splits a line at its first three
 * commas and treats the rest as the address with an optional digest. A malformed line costs only
 * itself, not the rest of the list.
 */
#include "account/ZRN_UpdatePatchList.h"

#include "account/ZRN_Decimal.h"

#include "base/Log.h"

#include <cctype>

namespace
{
std::string trimmed(const std::string& text)
{
    // The carriage return is in the set so that lines ending in "\r\n" work too; the line feed has
    // already been cut off by parse.
    const size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos)
        return std::string();
    return text.substr(begin, text.find_last_not_of(" \t\r") - begin + 1);
}

bool isSha256(const std::string& text)
{
    if (text.size() != 64)
        return false;
    // The cast matters: isxdigit is undefined for negative values, which a plain char may hold.
    for (const char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}
} // namespace

ZRN_UpdatePatchList::Patches ZRN_UpdatePatchList::parse(const std::string& text)
{
    Patches patches;
    size_t start = 0;
    while (start < text.size())
    {
        size_t end = text.find('\n', start);
        // The last line may lack a line feed. Then end is the text size, start becomes one more,
        // and the loop ends.
        if (end == std::string::npos)
            end = text.size();
        const std::string line = trimmed(text.substr(start, end - start));
        start = end + 1;
        if (line.empty())
            continue;
        if (std::shared_ptr<ZRN_UpdatePatchUnit> patch = parseLine(line))
            patches.push_back(patch);
        else
            engine::log(engine::LogLevel::Warning,
                        "update: patch line " + std::to_string(patches.size() + 1) + " is malformed, skipped");
    }
    return patches;
}

std::shared_ptr<ZRN_UpdatePatchUnit> ZRN_UpdatePatchList::parseLine(const std::string& line)
{
    size_t commas[3];
    size_t from = 0;
    for (size_t& comma : commas)
    {
        comma = line.find(',', from);
        if (comma == std::string::npos)
            return nullptr;
        from = comma + 1;
    }
    // The address may hold commas itself, so only the part after its last comma is tried as a
    // digest. In "host/a,b.zip" that part is "b.zip", not 64 hexadecimal digits, and the address
    // stays whole.
    std::string address = line.substr(commas[2] + 1);
    std::string digest;
    const size_t last = address.rfind(',');
    if (last != std::string::npos && isSha256(trimmed(address.substr(last + 1))))
    {
        digest = trimmed(address.substr(last + 1));
        address = address.substr(0, last);
    }
    address = trimmed(address);
    // For "1.2,3,500,host/p.zip" the commas are at 3, 5 and 9, so this takes 3 characters from 6:
    // "500". The number is only checked here; the record keeps the text, which matchesFile parses
    // again.
    const std::string size = trimmed(line.substr(commas[1] + 1, commas[2] - commas[1] - 1));
    long long bytes = 0;
    if (address.empty() || !ZRN_Decimal::parse(size, bytes) || bytes < 0)
        return nullptr;

    int type = 0;
    // The result is deliberately not a condition: a type that is no number does not reject the
    // line.
    ZRN_Decimal::parse(trimmed(line.substr(commas[0] + 1, commas[1] - commas[0] - 1)), type);
    auto patch = std::make_shared<ZRN_UpdatePatchUnit>();
    patch->setVersion(trimmed(line.substr(0, commas[0])));
    patch->setType(type);
    patch->setSize(size);
    patch->setUpdateUrl(address);
    patch->setSha256(digest);
    return patch;
}
