// "userData.bin" as the client finds it in its writable directory: read, decoded, parsed, and
// what parses saves and reads back the same.
#include "FuzzSupport.h"

#include "account/ZRN_UserDataFile.h"
#include "platform/FileUtils.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    zrnfuzz::startEngine();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = ZRN_UserDataFile::getPath();
    files->writeDataToFile(std::vector<unsigned char>(data, data + size), path);

    std::string text;
    ZRN_SavedLogin login;
    if (ZRN_UserDataFile::read(text) && ZRN_UserDataFile::parse(text, login))
    {
        zrnfuzz::check(ZRN_UserDataFile::save(login), "a parsed login saves");
        std::string again;
        ZRN_SavedLogin reread;
        zrnfuzz::check(ZRN_UserDataFile::read(again) && ZRN_UserDataFile::parse(again, reread),
                       "a saved login reads back");
        zrnfuzz::check(ZRN_UserDataFile::format(reread) == ZRN_UserDataFile::format(login),
                       "a saved login reads back unchanged");
    }
    files->removeFile(path);
    return 0;
}
