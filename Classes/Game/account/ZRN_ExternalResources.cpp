/*
 * Keeps downloaded resources in directories under the writable path and installs archives there.
 * Unpacking goes through a staging directory, from which the files are renamed one by one into
 * "external/". An empty path from underWritable means there is no usable root, and both unpack and
 * remove stop on it before touching the disk.
 */
#include "account/ZRN_ExternalResources.h"

#include "network/ZipExtractor.h"
#include "platform/FileUtils.h"

namespace
{
// Where an archive is unpacked before its files move into "external/"; apart from
// "packages/", so that no download can take its name.
constexpr const char* kUnpackDir = "external.part/";

// Keeps the trailing slash: "a/b/c.png" gives "a/b/", while "c.png" gives "", so such a file lands
// directly in "external/".
std::string parentOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}
} // namespace

std::string ZRN_ExternalResources::underWritable(const char* directory)
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string root = files->getWritablePath();
    // The length test refuses a bare "/", which would put the directories, and their recursive
    // removal, at the root of the file system.
    if (!files->isAbsolutePath(root) || root.size() < 2)
        return std::string();
    return root + directory;
}

std::string ZRN_ExternalResources::packagesDirectory()
{
    return underWritable(kPackagesDir);
}

std::string ZRN_ExternalResources::externalDirectory()
{
    return underWritable(kExternalDir);
}

bool ZRN_ExternalResources::unpack(const std::string& archive, std::string& error)
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string external = externalDirectory();
    const std::string staging = underWritable(kUnpackDir);
    if (external.empty() || staging.empty() || !files->createDirectory(external))
    {
        error = "no directory for the unpacked resources";
        return false;
    }
    // Clears whatever an interrupted run left behind, so that only files of this archive are
    // staged.
    files->removeDirectory(staging);
    const engine::ZipResult unpacked = engine::ZipExtractor::extract(archive, staging);
    bool moved = unpacked.ok;
    for (size_t i = 0; moved && i < unpacked.files.size(); ++i)
    {
        const std::string& name = unpacked.files[i];
        // The parent directory has to exist before the rename; the loop ends at the first step
        // that fails.
        moved = files->createDirectory(external + parentOf(name)) && files->renameFile(staging + name, external + name);
    }
    files->removeDirectory(staging);
    // Done whether or not the moves succeeded, because entries cached earlier may no longer match
    // the disk.
    files->purgeCachedEntries();
    if (!unpacked.ok)
        error = unpacked.error;
    else if (!moved)
        error = "cannot move the unpacked files into place";
    return unpacked.ok && moved;
}

bool ZRN_ExternalResources::remove()
{
    const std::string external = externalDirectory();
    if (external.empty())
        return false;
    const bool removed = engine::FileUtils::getInstance()->removeDirectory(external);
    engine::FileUtils::getInstance()->purgeCachedEntries();
    return removed;
}
