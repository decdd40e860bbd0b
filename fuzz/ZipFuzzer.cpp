// The patch archive extractor: whatever the archive holds, nothing is written outside the
// target directory, and each name it reports is a file inside it.
#include "FuzzSupport.h"

#include "network/ZipExtractor.h"
#include "platform/FileUtils.h"

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fs::path root = zrnfuzz::startEngine();
    const fs::path archive = root / "patch.zip";
    const fs::path target = root / "target";
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->writeDataToFile(std::vector<unsigned char>(data, data + size), archive.string());
    fs::create_directories(target);

    const engine::ZipResult result = engine::ZipExtractor::extract(archive.string(), target.string());
    zrnfuzz::check(result.ok == result.error.empty(), "an error comes with its reason");
    for (const std::string& name : result.files)
    {
        const fs::path written = fs::weakly_canonical(target / name);
        const std::string inside = fs::weakly_canonical(target).string() + "/";
        zrnfuzz::check(written.string().compare(0, inside.size(), inside) == 0, "a file lands inside its target");
    }
    // Only the archive and the target may be left beside each other.
    for (const fs::directory_entry& entry : fs::directory_iterator(root))
        zrnfuzz::check(entry.path() == archive || entry.path() == target, "nothing is written beside the target");
    std::error_code ec;
    fs::remove_all(target, ec);
    fs::remove(archive, ec);
    return 0;
}
