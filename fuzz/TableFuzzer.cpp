// The configuration tables as the client loads them. An input is a line naming one shipped
// table file below config/, as plain XML ("card.xml", "shop/goods.xml") or as its scrambled
// variant ("card.cb"), then the file's bytes. Every table is then built through the data centre's own list, so a new table
// is fuzzed as soon as it joins that list and ships its sample under Resources/config.
#include "FuzzSupport.h"

#include "framework/app/ZRN_DataCenter.h"
#include "framework/tables/ZRN_Singleton.h"
#include "framework/tables/ZRN_XmlFile.h"
#include "platform/FileUtils.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
// The shipped table files, by the name an input uses for them.
const std::set<std::string>& tableNames()
{
    static const std::set<std::string> names = [] {
        std::set<std::string> out;
        const fs::path config = ZRN_RESOURCES_DIR "/config";
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(config))
        {
            if (!entry.is_regular_file())
                continue;
            const std::string name = entry.path().lexically_relative(config).generic_string();
            // A table shipped scrambled only is fuzzed by its ".cb" name.
            if (entry.path().extension() == ".cb")
                out.insert(name);
            if (entry.path().extension() != ".xml")
                continue;
            out.insert(name);
            std::string variant;
            ZRN_XmlFile::parseFileName(name, variant);
            out.insert(variant);
        }
        return out;
    }();
    return names;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fs::path root = zrnfuzz::startEngine();
    const uint8_t* end = data + size;
    const uint8_t* lineEnd = std::find(data, end, '\n');
    if (lineEnd == end)
        return 0;
    const std::string name(data, lineEnd);
    if (tableNames().count(name) == 0)
        return 0;

    // Only this file is found under the fuzz directory; every other table reads the shipped one.
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const fs::path config = root / "tables" / "config";
    fs::create_directories((config / name).parent_path());
    files->setSearchPaths({(root / "tables").string() + "/"});
    files->writeDataToFile(std::vector<unsigned char>(lineEnd + 1, end), (config / name).string());

    ZRN_Singleton<ZRN_DataCenter>::getInstance()->loadNativeData();
    ZRN_Singleton<ZRN_DataCenter>::getInstance()->destroyAllNativateData();

    std::error_code ec;
    fs::remove(config / name, ec);
    zrnfuzz::drainPool();
    return 0;
}
