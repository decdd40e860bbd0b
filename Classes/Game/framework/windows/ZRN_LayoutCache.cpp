/*
 * Holds layout bytes in one map shared by find, insert and clear. readFromStorage does not touch
 * that map, so its caller inserts the result itself. Bytes already handed out survive clear(),
 * because their holders share ownership.
 */
#include "framework/windows/ZRN_LayoutCache.h"

#include "platform/FileUtils.h"

#include <map>

namespace {

std::map<std::string, ZRN_LayoutCache::Bytes>& entries()
{
    static std::map<std::string, ZRN_LayoutCache::Bytes> cache;
    return cache;
}

} // namespace

ZRN_LayoutCache::Bytes ZRN_LayoutCache::find(const std::string& file)
{
    auto it = entries().find(file);
    return it == entries().end() ? Bytes() : it->second;
}

void ZRN_LayoutCache::insert(const std::string& file, const Bytes& bytes)
{
    // A failed read is not remembered, so find keeps returning null for that name and the file can
    // be tried again.
    if (bytes)
        entries()[file] = bytes;
}

void ZRN_LayoutCache::clear()
{
    entries().clear();
}

ZRN_LayoutCache::Bytes ZRN_LayoutCache::readFromStorage(const std::string& file)
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::string path = files->fullPathForFilename(file);
    if (path.empty())
        return Bytes();
    std::vector<unsigned char> data = files->getDataFromFile(path);
    if (data.empty())
        return Bytes();
    return std::make_shared<const std::vector<unsigned char>>(std::move(data));
}
